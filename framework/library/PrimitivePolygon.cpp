/*
 * Turns a host polygon, polyline or triangle into GDL 2D statements. The constructors copy the
 * geometry into the MorPolygon base and the drawing attributes into the Primitive base; the fill
 * is kept here. Write2D then works in a fixed order: WritePutList writes the coordinates and
 * counts the triplets, and that count goes on to WritePolygonStatement, which has to ask for as
 * many as were put. A count of 0 ends the writing before any attribute or polygon statement.
 */
#include "framework/library/PrimitivePolygon.h"

#include "framework/library/GDLStatements.h"
#include "framework/library/GDLWriter.h"
#include "framework/project/Specification.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/foundation/DataBufferOut.h"
#include "host/acapi/ShapePrims.h"

#include <vector>

namespace morvaine {
namespace {

// The end codes of a value list's contours: a contour of a polygon with holes, and the whole polygon.
constexpr int32_t kEndOfContour = -1;
constexpr int32_t kEndOfPolygon = 700;
// The status of a contour's first vertex.
constexpr int32_t kFirstContourPoint = 1;

AttributeIndex FillPenOf(const API_PrimPoly& primitive, AttributeIndex given)
{
    // Index 0 means that no pen was given, so any other index wins over what the host's polygon
    // says.
    if (given.GetIndex() != 0)
        return given;
    if (!primitive.fillRGBGiven)
        return AttributeIndex(primitive.fillPen);
    Specification* attributes = HostEnvironment::Get().GetSpecification();
    // A project without an attribute database has no pens but the first.
    if (attributes == nullptr)
        return AttributeIndex(1);
    // The pen width takes part in the search, so two polygons with the same fill colour can get
    // different pens.
    return attributes->FindNearestPen(primitive.fillRGB.f_red, primitive.fillRGB.f_green, primitive.fillRGB.f_blue,
                                      primitive.penWidth);
}

}  // namespace

PrimitivePolygon::PrimitivePolygon(const API_PrimPoly& primitive, const MorPolygon& polygon, AttributeIndex fillPen,
                                   bool writes2D, bool writes3D)
    : MorPolygon(polygon),
      Primitive(primitive.head, AttributeIndex(primitive.ltypeInd), writes2D, writes3D),
      fillPen_(FillPenOf(primitive, fillPen)),
      isFilled_(primitive.solid)
{
}

// The fill members keep their defaults here, so such a polyline is written as an outline until
// SetFilled(true) is called.
PrimitivePolygon::PrimitivePolygon(const API_PrimPolyLine& primitive, const MorPolygon& polygon, bool writes2D,
                                   bool writes3D)
    : MorPolygon(polygon), Primitive(primitive.head, AttributeIndex(primitive.ltypeInd), writes2D, writes3D)
{
}

PrimitivePolygon::PrimitivePolygon(const API_PrimTri& primitive, const MorPolygon& triangle, bool writes2D,
                                   bool writes3D)
    : MorPolygon(triangle),
      Primitive(primitive.head, AttributeIndex(1), writes2D, writes3D),
      fillPen_(primitive.head.pen),
      isFilled_(primitive.solid)
{
}

PrimitivePolygon::PrimitivePolygon(const MorPolygon& polygon, int16_t drawIndex, AttributeIndex pen,
                                   AttributeIndex lineType, bool writes2D, bool writes3D)
    : MorPolygon(polygon), Primitive(drawIndex, pen, lineType, writes2D, writes3D)
{
}

// The base is named because a plain GetBounds() would call this override again without end.
std::unique_ptr<Cube> PrimitivePolygon::GetBounds() const { return MorPolygon::GetBounds(); }

bool PrimitivePolygon::Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                               uint16_t indent) const
{
    // The list is written first because only writing it tells the number of triplets, which the
    // polygon statement needs.
    const uint32_t count = WritePutList(out, map, offset, indent, true);
    // Nothing to draw counts as success; false is kept for a buffer that went bad.
    if (count == 0)
        return true;
    WriteLineAttributes(out, map, indent);
    WritePolygonStatement(out, count, map, offset, indent);
    return IsGood(out);
}

bool PrimitivePolygon::Write3D(DataBufferOut& /*out*/, AttributeParameterMap* /*map*/, const MorPoint& /*offset*/,
                               uint16_t /*indent*/) const
{
    return true;
}

bool PrimitivePolygon::IsFilled() const { return isFilled_; }

AttributeIndex PrimitivePolygon::GetFillPen() const { return fillPen_; }

void PrimitivePolygon::SetFilled(bool filled) { isFilled_ = filled; }

// Leaves the filled flag alone: the pen shows in the output only while IsFilled() answers true.
void PrimitivePolygon::SetFillPen(AttributeIndex fillPen) { fillPen_ = fillPen; }

uint32_t PrimitivePolygon::WritePutList(DataBufferOut& out, AttributeParameterMap* /*map*/, const MorPoint& offset,
                                        uint16_t indent, bool withHead) const
{
    // Checked before the head is written, so that a refused polygon leaves no "put" without values
    // behind it.
    if (!writes2D || !IsValid(true))
        return 0;
    // The outer contour and every hole with a vertex: an empty hole draws nothing and has no first
    // vertex to start from.
    std::vector<const MorPolygon*> contours{GetContour(0)};
    // Contour 0 is the outer one, so the holes run from 1 up to and including the hole count.
    for (int32_t hole = 1; hole <= GetHoleCount(); ++hole)
        if (const MorPolygon* contour = GetContour(hole); contour != nullptr && contour->GetSize() > 0)
            contours.push_back(contour);
    const bool holes = contours.size() > 1;
    // With holes, every contour gets an end triplet, even when the outer contour itself is open.
    const bool close = holes || IsClosed();
    const auto inner = static_cast<uint16_t>(indent + 1);
    if (withHead)
        WriteGDLPutHead(out, indent);

    // Counts triplets, not vertices. A closed square without holes gives 1 + 4 + 1 = 6; with a
    // triangular hole it gives (1 + 4 + 1) + (1 + 3 + 1) = 11; an open polyline of three vertices
    // gives 1 + 2 = 3, all with straight edges.
    uint32_t count = 0;
    for (size_t contour = 0; contour < contours.size(); ++contour) {
        const MorPolygon& vertices = *contours[contour];
        const int32_t size = vertices.GetSize();
        const bool lastContour = contour + 1 == contours.size();
        // The first vertex of the outer contour stands on the head's line.
        WriteGDLVertexData(out, *vertices.GetVertex(0), offset, contour == 0 && withHead ? 0 : inner,
                           kFirstContourPoint, true);
        ++count;
        // A closed contour has one more edge, back to its start: four vertices give 4 edges when
        // closed and 3 when open.
        const int32_t edges = vertices.IsClosed() ? size : size - 1;
        for (int32_t edge = 1; edge <= edges; ++edge) {
            // Only an open polyline ends with an edge; otherwise an end triplet follows, so the
            // last edge still needs its comma.
            const bool openEnd = !close && edge == edges;
            count += static_cast<uint32_t>(WriteGDLPolyEdge(out, vertices.GetEdge(edge), offset, inner, !openEnd));
        }
        if (!close)
            continue;
        // The repeated first vertex is moved by the offset like the others, while the closing
        // triplet of a polygon without holes gets a zero offset, so that it stays 0, 0 wherever
        // the drawing is placed.
        if (holes)
            WriteGDLVertexData(out, *vertices.GetVertex(0), offset, inner, kEndOfContour, !lastContour);
        else
            WriteGDLVertexData(out, MorPoint(), MorPoint(), inner, kEndOfPolygon, false);
        ++count;
    }
    return count;
}

void PrimitivePolygon::WriteLineAttributes(DataBufferOut& out, AttributeParameterMap* map, uint16_t indent) const
{
    WritePenAndLineType(out, map, indent);
}

void PrimitivePolygon::WritePolygonStatement(DataBufferOut& out, uint32_t count, AttributeParameterMap* map,
                                             const MorPoint& /*offset*/, uint16_t indent) const
{
    // The virtual getters are asked rather than the members, so a derived class that overrides
    // them changes the statement too.
    if (!IsFilled()) {
        WriteGDLOutlinePolygon(out, count, pen, indent);
        return;
    }
    // Pen 3 gives 1 + 2 = 3, frame and fill; pen 0 gives 2, the fill alone.
    const int32_t frameAndFill = (pen.GetIndex() > 0 ? 1 : 0) + 2;
    WriteGDLFilledPolygon(out, count, frameAndFill, GetFillPen(), GetFillPen(), map, indent);
}

}  // namespace morvaine
