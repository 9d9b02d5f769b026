// An element's 2D drawing as the host draws it on the floor plan, handed out as a stream of shape
// primitives: the call ACAPI_Element_ShapePrims, the module's callback, the primitive records and the
// data that come with them.
//
// Every record starts with the common head (pen, drawing order, kind). Beside the record the callback
// receives up to three data pointers whose meaning the kind fixes:
// - text (4): the text in the system code page (NUL-terminated) and, when the host has it, the same text
//   in UTF-16 (NUL-terminated UniChars); the third is null.
// - polyline (5): the coordinates, counted from 1 (entry 0 is no coordinate); null; the arc records
//   {begin index, end index, arc angle} with 1-based indexes, null without arcs.
// - polygon (7): the coordinate, sub-polygon end and arc handles in the host polygon format of element
//   memos (API_ElementMemo's coords, pends, parcs); the record holds their counts. The handles stay the
//   host's: a callback that keeps them copies them.
// - hatch border begin (10): the hatch record (API_PrimHatchBorder) of the hatch whose border and fill
//   follow, or null when the host gives none; the others null.
// Every other kind comes without data. The data live only for the length of the callback.
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

namespace acapi {

// The kinds of shape primitives.
constexpr int32_t kPrimPoint = 1;  // a hotspot
constexpr int32_t kPrimLine = 2;
constexpr int32_t kPrimArc = 3;  // an arc, a circle or an ellipse
constexpr int32_t kPrimText = 4;
constexpr int32_t kPrimPolyLine = 5;
constexpr int32_t kPrimTriangle = 6;
constexpr int32_t kPrimPolygon = 7;
constexpr int32_t kPrimPicture = 8;
// Markers around the whole drawing of one element.
constexpr int32_t kPrimElementBegin = 9;
constexpr int32_t kPrimElementEnd = 14;
// Markers around the border polygon of a hatch and around the lines of its pattern.
constexpr int32_t kPrimHatchBorderBegin = 10;
constexpr int32_t kPrimHatchBorderEnd = 11;
constexpr int32_t kPrimHatchLinesBegin = 12;
constexpr int32_t kPrimHatchLinesEnd = 13;

// The element family's selector of ACAPI_Element_ShapePrims (FunctionTable::element): internal to the
// stub and the host.
constexpr uint32_t kElementShapePrims = FourCC("ELSP");

}  // namespace acapi

// The head every primitive record starts with.
struct API_PrimHead {
    int16_t pen;  // the pen the primitive is drawn with
    uint8_t drawIndex;  // the drawing order of the element it belongs to
    uint8_t filler;
    int32_t typeID;  // the kind (acapi::kPrimPoint ...)
};

// A hotspot.
struct API_PrimPoint {
    API_PrimHead head;
    API_Coord loc;
};

// A straight line from c1 to c2.
struct API_PrimLine {
    API_PrimHead head;
    int16_t ltypeInd;  // the line type
    int16_t filler[3];
    API_Coord c1;
    API_Coord c2;
};

// An arc about orig from begAng to endAng (radians, counter-clockwise); whole marks a full circle. An
// ellipse has an axis ratio other than 1 (the other axis is r times ratio) and turns its first axis by
// angle (radians).
struct API_PrimArc {
    API_PrimHead head;
    int16_t ltypeInd;
    bool whole;
    uint8_t filler[5];
    API_Coord orig;
    double r;
    double begAng;
    double endAng;
    double ratio;
    double angle;
};

// A text placed at loc; the text itself comes as data.
struct API_PrimText {
    API_PrimHead head;
    API_Coord loc;
};

// An open polyline of nCoords coordinates, nArcs of its edges curved; both come as data.
struct API_PrimPolyLine {
    API_PrimHead head;
    int16_t ltypeInd;
    int16_t filler;
    int32_t nCoords;
    int32_t nArcs;
    int32_t filler2;
};

// A triangle; solid when it is filled with its pen.
struct API_PrimTri {
    API_PrimHead head;
    bool solid;
    uint8_t filler[7];
    API_Coord c[3];
};

// A polygon, possibly with holes and curved edges, in the host polygon format; its arrays come as data.
// solid: filled with fillPen, or, when fillRGBGiven, with the colour fillRGB (then fillPen means
// nothing). penWidth is the width of the pen it is drawn with.
struct API_PrimPoly {
    API_PrimHead head;
    int16_t ltypeInd;
    int16_t fillPen;
    bool solid;
    bool fillRGBGiven;
    uint8_t filler[2];
    int32_t nCoords;
    int32_t nSubPolys;
    int32_t nArcs;
    int32_t filler2;
    API_RGBColor fillRGB;
    double penWidth;
};

// How a hatch's fill is laid: its kind (0: the fill's own, not distorted; any other: distorted), the
// origin of the fill, the inner radius of a radial fill and the fill's two axes.
struct API_HatchOrientation {
    int32_t type;
    int32_t filler;
    API_Coord origo;
    double innerRadius;
    API_Coord xAxis;
    API_Coord yAxis;
};

// The hatch whose border and fill follow a hatch-border-begin marker.
struct API_PrimHatchBorder {
    int16_t fillPen;
    int16_t backgroundPen;
    int16_t fillIndex;  // the fill attribute; 0 for none
    int16_t filler;
    bool hasContour;
    bool isGradient;
    bool isLinearGradient;  // a linear gradient, else a radial one (with isGradient)
    uint8_t filler2[5];
    API_HatchOrientation orientation;
};

static_assert(sizeof(API_PrimHead) == 8);
static_assert(offsetof(API_PrimHead, drawIndex) == 2 && offsetof(API_PrimHead, typeID) == 4);
static_assert(sizeof(API_PrimPoint) == 24 && offsetof(API_PrimPoint, loc) == 8);
static_assert(sizeof(API_PrimLine) == 48);
static_assert(offsetof(API_PrimLine, ltypeInd) == 8 && offsetof(API_PrimLine, c1) == 16 &&
              offsetof(API_PrimLine, c2) == 32);
static_assert(sizeof(API_PrimArc) == 72);
static_assert(offsetof(API_PrimArc, whole) == 10 && offsetof(API_PrimArc, orig) == 16 &&
              offsetof(API_PrimArc, r) == 32 && offsetof(API_PrimArc, begAng) == 40 &&
              offsetof(API_PrimArc, endAng) == 48 && offsetof(API_PrimArc, ratio) == 56 &&
              offsetof(API_PrimArc, angle) == 64);
static_assert(sizeof(API_PrimText) == 24 && offsetof(API_PrimText, loc) == 8);
static_assert(sizeof(API_PrimPolyLine) == 24);
static_assert(offsetof(API_PrimPolyLine, nCoords) == 12 && offsetof(API_PrimPolyLine, nArcs) == 16);
static_assert(sizeof(API_PrimTri) == 64 && offsetof(API_PrimTri, solid) == 8 && offsetof(API_PrimTri, c) == 16);
static_assert(sizeof(API_PrimPoly) == 64);
static_assert(offsetof(API_PrimPoly, fillPen) == 10 && offsetof(API_PrimPoly, solid) == 12 &&
              offsetof(API_PrimPoly, fillRGBGiven) == 13 && offsetof(API_PrimPoly, nCoords) == 16 &&
              offsetof(API_PrimPoly, nSubPolys) == 20 && offsetof(API_PrimPoly, nArcs) == 24 &&
              offsetof(API_PrimPoly, fillRGB) == 32 && offsetof(API_PrimPoly, penWidth) == 56);
static_assert(sizeof(API_HatchOrientation) == 64);
static_assert(offsetof(API_HatchOrientation, origo) == 8 && offsetof(API_HatchOrientation, innerRadius) == 24 &&
              offsetof(API_HatchOrientation, xAxis) == 32 && offsetof(API_HatchOrientation, yAxis) == 48);
static_assert(sizeof(API_PrimHatchBorder) == 80);
static_assert(offsetof(API_PrimHatchBorder, backgroundPen) == 2 && offsetof(API_PrimHatchBorder, fillIndex) == 4 &&
              offsetof(API_PrimHatchBorder, hasContour) == 8 && offsetof(API_PrimHatchBorder, isGradient) == 9 &&
              offsetof(API_PrimHatchBorder, isLinearGradient) == 10 &&
              offsetof(API_PrimHatchBorder, orientation) == 16);

// The module's callback for one primitive: the record (its head tells the kind) and the kind's data.
// Any answer but 0 stops the stream; acapi::kErrStopShapePrimitives is the module's way to ask for it.
using ShapePrimsProc = GSErrCode (*)(const API_PrimHead* primitive, const void* par1, const void* par2,
                                     const void* par3);

// Calls the callback once per primitive of the element's drawing, in the order drawn, and answers 0 when
// the stream was delivered whole. The element is the one the header's guid names in the current
// database; kErrBadParameter for one the current database lacks or a null callback. A callback's
// non-zero answer ends the stream and becomes the answer.
GSErrCode ACAPI_Element_ShapePrims(const API_Elem_Head& head, ShapePrimsProc proc);
