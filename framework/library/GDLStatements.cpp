/*
 * Turns geometry and numbers into the text of GDL statements, appended to a buffer. A writer
 * starts with the indentation and keyword, adds its arguments through the formatters of GDLWriter,
 * ends the line and returns the same buffer so that calls can be chained. Nothing is remembered
 * between calls: the caller keeps the order of statements, the counts of triplets and the numbers
 * of vertices, edges and polygons. Only the pens of filled polygons can go through an attribute
 * map, which may replace an index by a parameter's name.
 */
#include "framework/library/GDLStatements.h"

#include "framework/library/AttributeParameterMap.h"
#include "framework/library/GDLWriter.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Pen.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Vector3.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/Numbers.h"

namespace morvaine {
namespace {

// The pen slots of a polygon's fill pen and background pen.
constexpr int32_t kFillPenSlot = 2;
constexpr int32_t kBackgroundPenSlot = 3;
// Edge numbers of a 3D polygon per line.
constexpr size_t kEdgesPerLine = 4;

// The keyword is written as given, so it has to bring its own trailing blank when arguments
// follow.
DataBufferOut& StartStatement(DataBufferOut& out, uint16_t indent, const char* keyword)
{
    return WriteGDLIndent(out, indent) << keyword;
}

DataBufferOut& EndStatement(DataBufferOut& out) { return out << '\n'; }

// A pen argument of a polygon statement: with a map the attribute value of the slot, written after
// the statement's indentation; without one the index.
void WritePenArgument(DataBufferOut& out, AttributeIndex pen, AttributeParameterMap* map, int32_t penSlot,
                      uint16_t indent)
{
    // With no map there is nothing to bind the pen to, and no indentation is put before the index.
    if (map == nullptr) {
        out << pen.GetIndex();
        return;
    }
    Pen attribute(AttributeVuve(pen, Pen::kTypeCode, nullptr));
    // The two false flags make the pen go out even if the script already has it, and as a bare
    // argument: no keyword, no line end, nothing recorded in the map. If the map yields no value,
    // the index is written, so the statement does not lose an argument.
    WriteGDLAttribute(attribute, out, *map, indent, penSlot, false, false);
}

// "get(3n)": the values of a value list of n triplets.
DataBufferOut& WriteGetValues(DataBufferOut& out, uint32_t count)
{
    // The product is formed in 64 bits, since three times a large 32-bit count would wrap. A count
    // of 5 gives "get(15)".
    return out << "get(" << NumberToString(uint64_t{3} * count) << ')';
}

}  // namespace

DataBufferOut& WriteGDLHotspot2D(DataBufferOut& out, const MorPoint& point, const MorPoint& offset, uint16_t indent)
{
    StartStatement(out, indent, "hotspot2 ");
    WriteGDLCoordinate2D(out, point, offset, false);
    return EndStatement(out);
}

DataBufferOut& WriteGDLLine2D(DataBufferOut& out, const MorPoint& start, const MorPoint& end, const MorPoint& offset,
                              uint16_t indent)
{
    StartStatement(out, indent, "line2 ");
    // The first point brings its own trailing comma, so only a blank is added; the last point of a
    // statement is written without one.
    WriteGDLCoordinate2D(out, start, offset, true) << ' ';
    WriteGDLCoordinate2D(out, end, offset, false);
    return EndStatement(out);
}

DataBufferOut& WriteGDLCircle2D(DataBufferOut& out, const MorPoint& centre, double radius, const MorPoint& offset,
                                uint16_t indent)
{
    StartStatement(out, indent, "circle2 ");
    WriteGDLCoordinate2D(out, centre, offset, true) << ' ';
    WriteGDLNumber(out, radius);
    return EndStatement(out);
}

// The angles are converted but neither sorted nor normalised, so swapping them draws the other
// part of the circle. From 0 to a quarter turn in radians, the arguments are 0 and 90.
DataBufferOut& WriteGDLArc2D(DataBufferOut& out, const MorPoint& centre, double radius, double firstAngle,
                             double secondAngle, const MorPoint& offset, uint16_t indent)
{
    StartStatement(out, indent, "arc2 ");
    WriteGDLCoordinate2D(out, centre, offset, true) << ' ';
    WriteGDLNumber(out, radius) << ", ";
    WriteGDLAngle(out, firstAngle) << ", ";
    WriteGDLAngle(out, secondAngle);
    return EndStatement(out);
}

DataBufferOut& WriteGDLRotation2D(DataBufferOut& out, double angle, uint16_t indent)
{
    StartStatement(out, indent, "rot2 ");
    WriteGDLNumber(out, angle);
    return EndStatement(out);
}

DataBufferOut& WriteGDLStretchX(DataBufferOut& out, double factor, uint16_t indent)
{
    StartStatement(out, indent, "mulx ");
    WriteGDLNumber(out, factor);
    return EndStatement(out);
}

// The count is fixed at 2. A caller that wrote only one of the two transformations would also end
// one that belongs to the script around it.
DataBufferOut& WriteGDLEndTransformations(DataBufferOut& out, uint16_t indent)
{
    StartStatement(out, indent, "del 2");
    return EndStatement(out);
}

DataBufferOut& WriteGDLText2D(DataBufferOut& out, const MorPoint& position, const String& text,
                              const MorPoint& offset, uint16_t indent)
{
    StartStatement(out, indent, "text2 ");
    WriteGDLCoordinate2D(out, position, offset, true) << ' ';
    // Line breaks in the text become blanks in the literal, which keeps the statement on one line.
    WriteGDLTextLiteral(out, text);
    return EndStatement(out);
}

DataBufferOut& WriteGDLPutHead(DataBufferOut& out, uint16_t indent) { return StartStatement(out, indent, "put "); }

// The count is of triplets, not of corners, because an arc edge takes two. A start point, two
// straight edges and one arc make 1 + 1 + 1 + 2 = 5, read with "get(15)"; a wrong count would
// misread the value list.
DataBufferOut& WriteGDLFilledPolygon(DataBufferOut& out, uint32_t count, int32_t frameAndFill, AttributeIndex fillPen,
                                     AttributeIndex backgroundPen, AttributeParameterMap* map, uint16_t indent)
{
    StartStatement(out, indent, "poly2_b ") << count << ", " << frameAndFill << ", ";
    WritePenArgument(out, fillPen, map, kFillPenSlot, indent);
    out << ", ";
    WritePenArgument(out, backgroundPen, map, kBackgroundPenSlot, indent);
    out << ", ";
    WriteGetValues(out, count);
    return EndStatement(out);
}

// There is no map here, so the pen stays a fixed number in the script.
DataBufferOut& WriteGDLOutlinePolygon(DataBufferOut& out, uint32_t count, AttributeIndex pen, uint16_t indent)
{
    StartStatement(out, indent, "poly2_a ") << count << ", 1, " << pen.GetIndex() << ", ";
    WriteGetValues(out, count);
    return EndStatement(out);
}

DataBufferOut& WriteGDLDistortedPolygon(DataBufferOut& out, uint32_t count, int32_t frameAndFill, int32_t distortion,
                                        AttributeIndex fillPen, AttributeIndex backgroundPen,
                                        AttributeParameterMap* map, const MorPoint& fillOrigin,
                                        const std::array<double, 4>& axes, double innerRadius,
                                        const MorPoint& offset, uint16_t indent)
{
    // The sum is an int, hence the cast back to the width the writers take.
    const auto inner = static_cast<uint16_t>(indent + 1);
    StartStatement(out, indent, "poly2_b{5} ") << count << ", " << frameAndFill << ", 1, " << distortion << ",\n";

    WriteGDLIndent(out, inner);
    // The pens get the statement's indentation, not the inner one. With a map those tabs come on
    // top of the line's own: at indentation 1 the fill pen stands after 2 + 1 = 3 tabs.
    WritePenArgument(out, fillPen, map, kFillPenSlot, indent);
    out << ", ";
    WritePenArgument(out, backgroundPen, map, kBackgroundPenSlot, indent);
    out << ",\n";

    WriteGDLIndent(out, inner);
    // The comma that ends this line comes from the coordinate writer, so only the line break is
    // added.
    WriteGDLCoordinate2D(out, fillOrigin, offset, true) << '\n';

    WriteGDLIndent(out, inner);
    // The axis values are written without the offset, which moves the fill origin alone.
    for (size_t axis = 0; axis < axes.size(); ++axis) {
        if (axis > 0)
            out << ", ";
        WriteGDLNumber(out, axes[axis]);
    }
    out << ",\n";

    WriteGDLIndent(out, inner);
    WriteGDLNumber(out, innerRadius) << ",\n";

    WriteGDLIndent(out, inner);
    WriteGetValues(out, count);
    return EndStatement(out);
}

// The name is written as it stands, with no quotes added, and WriteGDLSetFill has to be given the
// same one to select this fill.
DataBufferOut& WriteGDLGradientDeclaration(DataBufferOut& out, bool linear, const String& name, uint16_t indent)
{
    StartStatement(out, indent, linear ? "define linear_gradient_fill " : "define radial_gradient_fill ") << name;
    return EndStatement(out);
}

DataBufferOut& WriteGDLSetFill(DataBufferOut& out, const String& name, uint16_t indent)
{
    StartStatement(out, indent, "set fill ") << name;
    return EndStatement(out);
}

DataBufferOut& WriteGDLHotspot3D(DataBufferOut& out, const MorPoint& point, const MorPoint& offset, uint16_t indent)
{
    StartStatement(out, indent, "hotspot ");
    WriteGDLCoordinate3D(out, point, offset, false);
    return EndStatement(out);
}

DataBufferOut& WriteGDLLine3D(DataBufferOut& out, const MorPoint& start, const MorPoint& end, const MorPoint& offset,
                              uint16_t indent)
{
    StartStatement(out, indent, "lin_ ");
    WriteGDLCoordinate3D(out, start, offset, true) << ' ';
    WriteGDLCoordinate3D(out, end, offset, false);
    return EndStatement(out);
}

DataBufferOut& WriteGDLVertex(DataBufferOut& out, const MorPoint& vertex, const MorPoint& offset, uint16_t indent)
{
    StartStatement(out, indent, "vert ");
    WriteGDLCoordinate3D(out, vertex, offset, false);
    return EndStatement(out);
}

// Vertex and polygon numbers follow the order in which their statements appear in the script. They
// are written unchecked, so the caller has to count along.
DataBufferOut& WriteGDLEdge(DataBufferOut& out, int32_t firstVertex, int32_t secondVertex, int32_t firstPolygon,
                            int32_t secondPolygon, int32_t status, uint16_t indent)
{
    StartStatement(out, indent, "edge ") << firstVertex << ", " << secondVertex << ", " << firstPolygon << ", "
                                         << secondPolygon << ", " << status;
    return EndStatement(out);
}

// The components are written as given; the vector is not brought to unit length.
DataBufferOut& WriteGDLNormal(DataBufferOut& out, const Vector3& normal, uint16_t indent)
{
    StartStatement(out, indent, "vect ");
    WriteGDLNumber(out, normal.GetX()) << ", ";
    WriteGDLNumber(out, normal.GetY()) << ", ";
    WriteGDLNumber(out, normal.GetZ());
    return EndStatement(out);
}

DataBufferOut& WriteGDLPolygon3D(DataBufferOut& out, int32_t normal, int32_t status, const std::vector<int32_t>& edges,
                                 uint16_t indent)
{
    StartStatement(out, indent, "pgon ") << NumberToString(static_cast<uint64_t>(edges.size())) << ", " << normal
                                         << ", " << status;
    // A comma goes before each edge, so a line break always falls after a comma, where GDL lets a
    // statement continue. Six edges at indentation 1 give the head, a line of four and a line of
    // two, both after three tabs. With no edges the statement ends after the status.
    for (size_t edge = 0; edge < edges.size(); ++edge) {
        out << ", ";
        if (edge % kEdgesPerLine == 0)
            WriteGDLIndent(out << '\n', static_cast<uint16_t>(indent + 2));
        out << edges[edge];
    }
    return EndStatement(out);
}

// This statement composes the body from the primitives before it, so it has to follow their
// vertices, edges and polygons.
DataBufferOut& WriteGDLBody(DataBufferOut& out, int32_t status, uint16_t indent)
{
    StartStatement(out, indent, "body ") << status;
    return EndStatement(out);
}

}  // namespace morvaine
