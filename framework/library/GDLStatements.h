// The statements of GDL scripts that the drawing primitives of elements write, one writer each. Every
// writer writes the indentation (that many tabs), the statement and its line end, in the number and
// coordinate formats of GDLWriter.h; coordinates are those of point + offset.
#pragma once

#include "framework/library/Forward.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/Forward.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/String.h"

#include <array>
#include <cstdint>
#include <vector>

namespace morvaine {

// The names under which a script declares its gradient fills, and the codes the attribute map keeps as
// its last fill once a script has selected one of them.
constexpr const char* kGDLLinearGradientName = "morvaineLinearGradient";
constexpr const char* kGDLRadialGradientName = "morvaineRadialGradient";
constexpr int16_t kGDLLinearGradientFill = 32767;
constexpr int16_t kGDLRadialGradientFill = 32766;

// 2D statements.

// "hotspot2 x, y"
DataBufferOut& WriteGDLHotspot2D(DataBufferOut& out, const MorPoint& point, const MorPoint& offset, uint16_t indent);
// "line2 x1, y1, x2, y2"
DataBufferOut& WriteGDLLine2D(DataBufferOut& out, const MorPoint& start, const MorPoint& end, const MorPoint& offset,
                              uint16_t indent);
// "circle2 x, y, r"
DataBufferOut& WriteGDLCircle2D(DataBufferOut& out, const MorPoint& centre, double radius, const MorPoint& offset,
                                uint16_t indent);
// "arc2 x, y, r, alpha, beta": the arc runs counter-clockwise from the first angle to the second, both
// given in radians and written in degrees.
DataBufferOut& WriteGDLArc2D(DataBufferOut& out, const MorPoint& centre, double radius, double firstAngle,
                             double secondAngle, const MorPoint& offset, uint16_t indent);
// "rot2 angle", the angle written as given (the caller says whether it is in degrees).
DataBufferOut& WriteGDLRotation2D(DataBufferOut& out, double angle, uint16_t indent);
// "mulx factor"
DataBufferOut& WriteGDLStretchX(DataBufferOut& out, double factor, uint16_t indent);
// "del 2": ends the two transformations before it (a rotation and a stretch).
DataBufferOut& WriteGDLEndTransformations(DataBufferOut& out, uint16_t indent);
// "text2 x, y, " and the text as a literal (MakeGDLTextLiteral).
DataBufferOut& WriteGDLText2D(DataBufferOut& out, const MorPoint& position, const String& text,
                              const MorPoint& offset, uint16_t indent);

// A value list: the head "put " at the indentation, with no line end, since the first triplet follows
// on the same line (WriteGDLVertexData with indentation 0); the further triplets follow on lines of
// their own (WriteGDLVertexData, WriteGDLPolyEdge). The polygon statement after it takes the list's
// triplet count n and reads its 3n values with "get(3n)".
DataBufferOut& WriteGDLPutHead(DataBufferOut& out, uint16_t indent);

// "poly2_b n, frameAndFill, fillPen, backgroundPen, get(3n)". frameAndFill is 1 for a visible contour
// plus 2 for a fill. With a map the two pens are attribute values of pen slots 2 and 3
// (WriteGDLAttribute inside the statement, so the statement's indentation stands before each);
// without one their indexes.
DataBufferOut& WriteGDLFilledPolygon(DataBufferOut& out, uint32_t count, int32_t frameAndFill, AttributeIndex fillPen,
                                     AttributeIndex backgroundPen, AttributeParameterMap* map, uint16_t indent);
// "poly2_a n, 1, pen, get(3n)"; the pen is its index.
DataBufferOut& WriteGDLOutlinePolygon(DataBufferOut& out, uint32_t count, AttributeIndex pen, uint16_t indent);
// The six lines of a polygon with a distorted fill: "poly2_b{5} n, frameAndFill, 1, distortion,"; then,
// each at indentation + 1: the fill pen and the background pen (as in WriteGDLFilledPolygon); the fill
// origin as 2D; the four axis values (first axis x and y, second axis x and y); the inner radius; each
// line ending with ","; and "get(3n)".
DataBufferOut& WriteGDLDistortedPolygon(DataBufferOut& out, uint32_t count, int32_t frameAndFill, int32_t distortion,
                                        AttributeIndex fillPen, AttributeIndex backgroundPen,
                                        AttributeParameterMap* map, const MorPoint& fillOrigin,
                                        const std::array<double, 4>& axes, double innerRadius,
                                        const MorPoint& offset, uint16_t indent);
// "define linear_gradient_fill name" or "define radial_gradient_fill name".
DataBufferOut& WriteGDLGradientDeclaration(DataBufferOut& out, bool linear, const String& name, uint16_t indent);
// "set fill name": selects a declared gradient fill.
DataBufferOut& WriteGDLSetFill(DataBufferOut& out, const String& name, uint16_t indent);

// 3D statements.

// "hotspot x, y, z"
DataBufferOut& WriteGDLHotspot3D(DataBufferOut& out, const MorPoint& point, const MorPoint& offset, uint16_t indent);
// "lin_ x1, y1, z1, x2, y2, z2"
DataBufferOut& WriteGDLLine3D(DataBufferOut& out, const MorPoint& start, const MorPoint& end, const MorPoint& offset,
                              uint16_t indent);
// "vert x, y, z"
DataBufferOut& WriteGDLVertex(DataBufferOut& out, const MorPoint& vertex, const MorPoint& offset, uint16_t indent);
// "edge vert1, vert2, pgon1, pgon2, status". Vertex and polygon numbers count from 1; 0 is none.
DataBufferOut& WriteGDLEdge(DataBufferOut& out, int32_t firstVertex, int32_t secondVertex, int32_t firstPolygon,
                            int32_t secondPolygon, int32_t status, uint16_t indent);
// "vect x, y, z"
DataBufferOut& WriteGDLNormal(DataBufferOut& out, const Vector3& normal, uint16_t indent);
// "pgon n, normal, status, edge1, ..." with the n signed edge numbers (negative: the edge runs the
// other way) four to a line, each line of them at indentation + 2.
DataBufferOut& WriteGDLPolygon3D(DataBufferOut& out, int32_t normal, int32_t status, const std::vector<int32_t>& edges,
                                 uint16_t indent);
// "body status"
DataBufferOut& WriteGDLBody(DataBufferOut& out, int32_t status, uint16_t indent);

}  // namespace morvaine
