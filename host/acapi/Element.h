// Elements as the add-on interface passes them: the element record (its header and the neig are in
// host/acapi/ElementHead.h), the host's element-type and neig numbers, the element functions
// (ACAPI_Element_...), element links (ACAPI_ElementVuve_...) and the element tool commands.
//
// The host finds an element by its Guid in whichever database of the project holds it, so the functions
// that name an element by header or Guid work whatever database is current; selecting works in the
// current database only (host/acapi/Selection.h).
#pragma once

#include "host/acapi/Arrows.h"
#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/StoryVisibility.h"
#include "host/acapi/Text.h"
#include "host/gs/Array.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

struct API_EditPars;
struct API_ElementMemo;

// The section element (type 29): what a section, elevation or detail view shows of a model element.
// Its record names the element it stands for.
struct API_SectionElemType {
    API_Elem_Head head;
    int32_t parentType;  // the type of the element it stands for
    uint32_t parentVariation;
    API_Guid parentGuid;  // the element it stands for
};
static_assert(offsetof(API_SectionElemType, parentType) == 96 && offsetof(API_SectionElemType, parentGuid) == 104);

// The text element (type 15): a block of text placed at a point, with its box in paper millimetres. Its
// characters and their formatting are memo parts (host/acapi/Text.h); a record whose header has the memo
// flag set has them.
struct API_TextType {
    API_Elem_Head head;
    int16_t pen;  // the pen's attribute index
    uint16_t faceBits;  // 1 bold, 2 italic, 4 underline; the other bits are the host's
    int16_t font;  // the font's attribute index
    int16_t filler1;
    uint32_t anchor;  // the anchor code (host/acapi/Text.h): which point of the box the location is
    uint32_t just;  // the host's justification code
    double size;  // the character size in paper millimetres
    double spacing;  // the line spacing
    API_Coord loc;  // the reference point
    double width;  // the box in paper millimetres
    double height;
    uint8_t option;  // a flag of the host's
    uint8_t multiStyle;  // the characters have more than one style
    uint16_t filler2;
    uint32_t nLine;  // the number of lines
    uint8_t filler3[24];
};
static_assert(offsetof(API_TextType, pen) == 96 && offsetof(API_TextType, faceBits) == 98 &&
              offsetof(API_TextType, font) == 100 && offsetof(API_TextType, anchor) == 104 &&
              offsetof(API_TextType, just) == 108 && offsetof(API_TextType, size) == 112 &&
              offsetof(API_TextType, spacing) == 120 && offsetof(API_TextType, loc) == 128 &&
              offsetof(API_TextType, width) == 144 && offsetof(API_TextType, height) == 152 &&
              offsetof(API_TextType, option) == 160 && offsetof(API_TextType, multiStyle) == 161 &&
              offsetof(API_TextType, nLine) == 164);

// The label element (type 16): a leader line from a point of the drawing to a text or to a symbol drawn
// by a library part of the label type (9). The class tells the two apart: 'TEXT' or 'SYMB'. A text
// label's characters and their formatting are memo parts as a text's are (host/acapi/Text.h); a symbol
// label's parameters are the memo's library-part parameters (field 7).
//
// The text part and the symbol part share their storage: a record is one or the other, by its class.
// The symbol option lies where the text size does, the symbol angle where the text spacing does.
//
// The label tool's defaults (ACAPI_Element_GetDefaults), until the module changes them: a text label
// whose text has the text tool's default style (pen 1, font 1, anchor 6, size and spacing 3.0), leader
// pens and line type 1, an arrow of type 1 with pen 1 and size 2.0, a symbol text style of font 1,
// size 3.0 and anchor row 2, and all points at the origin. Its default memo holds an empty text (field
// 15: one zero byte); when the defaults are a symbol label, the memo holds the default parameters of
// its symbol part instead (field 7), and none when the library has no such part.
struct API_LabelTextPart {
    int16_t pen;  // the pen's attribute index
    uint16_t faceBits;  // 1 bold, 2 italic, 4 underline; the other bits are the host's
    uint16_t font;  // the font's attribute index
    uint16_t filler1;
    uint32_t anchor;  // the anchor code (host/acapi/Text.h)
    uint32_t just;  // the host's justification code
    double size;  // the character size in paper millimetres
    double spacing;  // the line spacing
    double value;  // a value of the host's, kept with the text
    double width;  // the text box in paper millimetres
    double height;
};
struct API_LabelSymbolPart {
    uint8_t filler1[16];
    uint8_t symbolOption;  // a flag of the host's
    // Set: A and B are lengths; clear: factors of the part's default A and B.
    uint8_t sizeMode;
    uint8_t filler2[6];
    double angle;  // the symbol's angle in radians
    double a;  // the symbol's sizes, lengths or factors by the size mode
    double b;
    uint32_t partIndex;  // the library part's index
    uint32_t filler3;
};
static_assert(sizeof(API_LabelTextPart) == 56 && sizeof(API_LabelSymbolPart) == 56);
static_assert(offsetof(API_LabelSymbolPart, symbolOption) == offsetof(API_LabelTextPart, size) &&
              offsetof(API_LabelSymbolPart, angle) == offsetof(API_LabelTextPart, spacing));

struct API_LabelType {
    API_Elem_Head head;
    union {
        API_LabelTextPart text;  // class 'TEXT'
        API_LabelSymbolPart symbol;  // class 'SYMB'
    };
    API_Coord labelPoint;  // a point of the host's, kept with the label
    uint32_t labelClass;  // acapi::kLabelClassText or acapi::kLabelClassSymbol
    uint8_t leaderOption;  // a flag of the host's
    uint8_t filler1;
    uint16_t symbolFont;  // a symbol label's text style: font, face bits and size
    uint16_t symbolFaceBits;
    uint8_t filler2[6];
    double symbolSize;
    uint16_t pen;  // the pen of the label's part 8
    uint16_t leaderPen;  // the pen of the label's parts 0 and 1 (the leader), and a symbol label's text pen
    uint16_t lineType;  // the line type's attribute index of parts 0 and 1
    uint16_t filler3;
    API_ArrowData arrow;  // the leader's arrow
    uint32_t symbolAnchor;  // a symbol label's text anchor: the row of the anchor code (0 top, 1 middle, 2 bottom)
    uint32_t filler4;
    API_Coord begC;  // the leader: where it begins (on what the label tells of), its middle and its end
    API_Coord midC;
    API_Coord endC;
    uint8_t filler5[32];
};
static_assert(offsetof(API_LabelType, text) == 96 && offsetof(API_LabelType, labelPoint) == 152 &&
              offsetof(API_LabelType, labelClass) == 168 && offsetof(API_LabelType, leaderOption) == 172 &&
              offsetof(API_LabelType, symbolFont) == 174 && offsetof(API_LabelType, symbolFaceBits) == 176 &&
              offsetof(API_LabelType, symbolSize) == 184 && offsetof(API_LabelType, pen) == 192 &&
              offsetof(API_LabelType, leaderPen) == 194 && offsetof(API_LabelType, lineType) == 196 &&
              offsetof(API_LabelType, arrow) == 200 && offsetof(API_LabelType, symbolAnchor) == 216 &&
              offsetof(API_LabelType, begC) == 224 && offsetof(API_LabelType, midC) == 240 &&
              offsetof(API_LabelType, endC) == 256);
static_assert(sizeof(API_LabelType) == 304);

// The marker of a section (type 25) or an elevation (type 33) on the floor plan: the line along which
// the view cuts or looks at the model, the heights between which it does, and the view it opens. The
// points of the section line are a memo part of their own (host/acapi/ElementMemo.h); the host counts
// them: whatever a record says, creating or changing a marker with a memo that has a section line sets
// nSectionCoords and the counts record from that line (its number of points, one sub-polygon when it
// has any, no arcs), and the counts of a marker whose line the memo leaves as it was stay.
struct API_CutPlaneType {
    API_Elem_Head head;
    int32_t pen;  // the pen's attribute index
    int32_t filler1;
    double baseLevel;  // where the view begins, above the project zero
    double topLevel;  // where it ends, above the project zero
    API_Guid referredElement;  // the element the marker refers to; null when none
    uint8_t option;  // a flag of the marker's: which side of its line the view looks to
    uint8_t filler2[7];
    API_Guid viewDatabase;  // the view database the marker opens
    int32_t nSectionCoords;  // the number of points of the section line
    API_Polygon poly;  // the section line's counts
    uint8_t filler3[16];
};
static_assert(offsetof(API_CutPlaneType, pen) == 96 && offsetof(API_CutPlaneType, baseLevel) == 104 &&
              offsetof(API_CutPlaneType, topLevel) == 112 && offsetof(API_CutPlaneType, referredElement) == 120 &&
              offsetof(API_CutPlaneType, option) == 136 && offsetof(API_CutPlaneType, viewDatabase) == 144 &&
              offsetof(API_CutPlaneType, nSectionCoords) == 160 && offsetof(API_CutPlaneType, poly) == 164);
static_assert(sizeof(API_CutPlaneType) == 192);

// ---- The drafting kinds: lines, arcs, polylines, splines, fills, hotspots, drawings, pictures and
// dimensions ----------------------------------------------------------------------------------------------
// Pens, line types and fills are attribute indexes. A field that holds a part's pen is named after what
// it draws; the element part codes of the module name the same pens by number. The texts of these
// records are 8-bit texts of the system code page, terminated with a zero within their field.
//
// The host's defaults of these kinds (ACAPI_Element_GetDefaults), until the module changes them: every
// pen, line type and fill index 1, arrows of type 1 with pen 1 and size 2.0, text settings of pen 1,
// font 1 and size 3.0, every point at the origin; besides what each kind says.

// The line (type 19): a straight segment.
struct API_LineType {
    API_Elem_Head head;
    int16_t pen;  // parts 0 and 1
    int16_t lineType;  // parts 0 and 1
    bool lineFlag;  // a flag of the host's
    uint8_t filler1[3];
    API_ArrowData arrow;  // its pen is the pen of part 17
    API_Coord begC;
    API_Coord endC;
};
static_assert(offsetof(API_LineType, pen) == 96 && offsetof(API_LineType, lineType) == 98 &&
              offsetof(API_LineType, lineFlag) == 100 && offsetof(API_LineType, arrow) == 104 &&
              offsetof(API_LineType, begC) == 120 && offsetof(API_LineType, endC) == 136);
static_assert(sizeof(API_LineType) == 152);

// The polyline (type 20): an open path of straight and curved edges. Its vertices and arcs are the
// memo's polygon (fields 1 to 4, without closing coordinates); the record counts them, as the module
// gives the counts.
struct API_PolyLineType {
    API_Elem_Head head;
    int16_t pen;  // parts 0 and 1
    int16_t lineType;  // parts 0 and 1
    bool lineFlag;  // a flag of the host's
    uint8_t filler1;
    int16_t arrowPen;  // the pen of part 17: the arrows'
    API_Polygon poly;
    uint8_t filler2[4];
};
static_assert(offsetof(API_PolyLineType, pen) == 96 && offsetof(API_PolyLineType, lineType) == 98 &&
              offsetof(API_PolyLineType, lineFlag) == 100 && offsetof(API_PolyLineType, arrowPen) == 102 &&
              offsetof(API_PolyLineType, poly) == 104);
static_assert(sizeof(API_PolyLineType) == 120);

// The arc (type 21) and the circle (type 22): an arc of an ellipse from the start angle to the end
// angle about its centre. The host's defaults: radius 1.0, ratio 1.0, angles 0.
struct API_ArcType {
    API_Elem_Head head;
    int16_t pen;  // parts 0 and 1
    int16_t lineType;  // parts 0 and 1
    bool lineFlag;  // a flag of the host's
    uint8_t filler1;
    int16_t arrowPen;  // the pen of part 17: the arrows'
    char recordText[16];  // a short text of the element's
    API_Coord origC;  // the centre
    double r;  // the radius (along the main axis)
    double mainAxisDir;  // the main axis's angle in radians
    double ratio;  // the other axis over the main axis: 1.0 for a circular arc
    double begAng;  // radians
    double endAng;
    bool reversed;  // the arc runs clockwise from the start angle to the end angle
    uint8_t filler2[7];
};
static_assert(offsetof(API_ArcType, pen) == 96 && offsetof(API_ArcType, lineFlag) == 100 &&
              offsetof(API_ArcType, arrowPen) == 102 && offsetof(API_ArcType, recordText) == 104 &&
              offsetof(API_ArcType, origC) == 120 && offsetof(API_ArcType, r) == 136 &&
              offsetof(API_ArcType, mainAxisDir) == 144 && offsetof(API_ArcType, ratio) == 152 &&
              offsetof(API_ArcType, begAng) == 160 && offsetof(API_ArcType, endAng) == 168 &&
              offsetof(API_ArcType, reversed) == 176);
static_assert(sizeof(API_ArcType) == 184);

// The spline (type 23): a Bézier curve through its points. Its points are the memo's coordinates
// (field 1, laid out as a polygon's: entry 0 a header entry, then one per point, no closing point)
// and their directions the memo's spline directions (field 17, host/acapi/ElementMemo.h); the record
// keeps no counts.
struct API_SplineType {
    API_Elem_Head head;
    int16_t pen;  // parts 0 and 1
    int16_t lineType;  // parts 0 and 1
    int16_t arrowPen;  // the pen of part 17: the arrows'
    bool autoSmooth;  // the host works out the directions itself; the memo need hold none
    uint8_t filler1[9];
};
static_assert(offsetof(API_SplineType, pen) == 96 && offsetof(API_SplineType, lineType) == 98 &&
              offsetof(API_SplineType, arrowPen) == 100 && offsetof(API_SplineType, autoSmooth) == 102);
static_assert(sizeof(API_SplineType) == 112);

// The fill (type 18): a closed polygon with holes and arcs, filled. Its polygon is the memo's (fields 1
// to 4, each contour closed by its first coordinate repeated); the record counts it.
struct API_HatchType {
    API_Elem_Head head;
    int16_t pen;  // the contour's: parts 0 and 1
    int16_t fillPen;  // the fill pattern's: part 6
    int16_t backgroundPen;  // the fill's background: part 8
    int16_t fill;  // the fill's attribute index, 0 for none: parts 0 and 1
    int16_t lineType;  // the contour's: parts 0 and 1
    bool hatchFlag;  // a flag of the host's
    uint8_t filler1;
    char recordText[16];  // a short text of the element's
    uint8_t filler2[4];
    API_CompactTextType textStyle;  // the text of its area
    API_Polygon poly;
    uint8_t filler3[4];
};
static_assert(offsetof(API_HatchType, pen) == 96 && offsetof(API_HatchType, fillPen) == 98 &&
              offsetof(API_HatchType, backgroundPen) == 100 && offsetof(API_HatchType, fill) == 102 &&
              offsetof(API_HatchType, lineType) == 104 && offsetof(API_HatchType, hatchFlag) == 106 &&
              offsetof(API_HatchType, recordText) == 108 && offsetof(API_HatchType, textStyle) == 128 &&
              offsetof(API_HatchType, poly) == 144);
static_assert(sizeof(API_HatchType) == 160);

// The hotspot (type 24): a point that snaps.
struct API_HotspotType {
    API_Elem_Head head;
    int16_t pen;  // parts 0 and 1
    uint8_t filler1[6];
    API_Coord pos;
};
static_assert(offsetof(API_HotspotType, pen) == 96 && offsetof(API_HotspotType, pos) == 104);
static_assert(sizeof(API_HotspotType) == 120);

namespace acapi {

// The length of a placed drawing's two names, the terminator included.
constexpr size_t kDrawingNameLength = 256;
// How a placed drawing's name or number is made: 2 is the module's own text; the host makes the others
// from the view (0 its name, 1 its reference id).
constexpr int32_t kDrawingNameCustom = 2;

}  // namespace acapi

// The placed drawing (type 30): a view of the project placed on a layout or in another view. Its
// clipping polygon is the memo's polygon (fields 1 to 4, contours closed), which the record counts, and
// the host's drawing data is the memo's drawing-data block (field 19), bytes the host keeps as they are.
// The host's defaults: names of the view's (naming 0), scale 1.0, placement 4 (its centre), no title.
struct API_DrawingType {
    API_Elem_Head head;
    char name[acapi::kDrawingNameLength];
    int32_t nameType;  // how the name is made (acapi::kDrawingNameCustom ...)
    int32_t numberingType;  // how the number is made
    char number[acapi::kDrawingNameLength];
    uint8_t drawingFlag;  // a flag of the host's
    uint8_t filler1[7];
    double scale;  // the drawing's own scale over the view's; 1.0 keeps the view's
    int32_t anchorPoint;  // which point of its box the position is: 0 to 8 as text anchors, row by row
    int16_t pen;  // parts 0 and 1
    int16_t filler2;
    int32_t titleIndex;  // the library index of the title's part; 0 for no title
    int32_t filler3;
    API_Box bounds;  // its box in plan
    API_Coord pos;
    API_Polygon poly;  // the clipping polygon's counts
    int32_t filler4;
    API_Guid drawingGuid;  // the view it shows
    API_Coord pos2;  // a second point of the host's, kept with the position
};
static_assert(offsetof(API_DrawingType, name) == 96 && offsetof(API_DrawingType, nameType) == 352 &&
              offsetof(API_DrawingType, numberingType) == 356 && offsetof(API_DrawingType, number) == 360 &&
              offsetof(API_DrawingType, drawingFlag) == 616 && offsetof(API_DrawingType, scale) == 624 &&
              offsetof(API_DrawingType, anchorPoint) == 632 && offsetof(API_DrawingType, pen) == 636 &&
              offsetof(API_DrawingType, titleIndex) == 640 && offsetof(API_DrawingType, bounds) == 648 &&
              offsetof(API_DrawingType, pos) == 680 && offsetof(API_DrawingType, poly) == 696 &&
              offsetof(API_DrawingType, drawingGuid) == 712 && offsetof(API_DrawingType, pos2) == 728);
static_assert(sizeof(API_DrawingType) == 744);

// The picture (type 31): an image placed in a box of the plan. The image is the memo's picture handle
// (field 14): the encoded image's bytes, which the host keeps as they are. The host's defaults: placement
// 4, an empty box at the origin.
struct API_PictureType {
    API_Elem_Head head;
    API_Box bounds;  // its box in plan
    int32_t anchorPoint;  // which point of its box is fixed: 0 to 8 as text anchors, row by row
    uint8_t filler1[4];
};
static_assert(offsetof(API_PictureType, bounds) == 96 && offsetof(API_PictureType, anchorPoint) == 128);
static_assert(sizeof(API_PictureType) == 136);

// The linear dimension (type 11): a chain of measured points along its direction, the memo's dimension
// elements (field 18, API_DimElem records, host/acapi/ElementMemo.h). The record's count of points is
// the module's to keep; the host does not set it. The host's defaults: direction (1, 0), orientation 0,
// witness form 1 and value 1.0, every mode and option 0.
struct API_DimensionType {
    API_Elem_Head head;
    int16_t linPen;  // the dimension line's: parts 0 and 1
    int16_t filler1;
    int32_t mode1;  // where the texts stand (the host's code)
    int32_t orientation;  // 0 free, 1 horizontal (along x), 2 vertical (along y)
    int32_t mode2;  // how the texts turn (the host's code)
    bool option1;  // four flags of the host's
    bool option2;
    bool option3;
    bool option4;
    int32_t witnessForm;  // the witness lines' form (the host's code), given to new points
    double witnessVal;  // the witness lines' length, given to new points
    API_CompactTextType textStyle;  // its pen is the pen of part 16
    bool option5;  // two flags of the host's
    bool option6;
    int16_t markerPen;  // the pen of part 8: the markers'
    int16_t witnessPen;  // the pen of part 2: the witness lines'
    int16_t filler2;
    API_ArrowData arrow;  // its pen is the pen of part 17
    uint8_t arrowValue;  // three values of the arrows the host keeps beside their record
    uint8_t arrowFlag1;
    uint8_t arrowFlag2;
    bool option7;  // a flag of the host's
    int32_t filler3;
    API_Coord refC;  // the reference point: on the dimension line
    API_Coord direction;  // the dimension line's direction (any length but 0)
    int32_t nDimElem;  // the number of points
    int32_t filler4;
};
static_assert(offsetof(API_DimensionType, linPen) == 96 && offsetof(API_DimensionType, mode1) == 100 &&
              offsetof(API_DimensionType, orientation) == 104 && offsetof(API_DimensionType, mode2) == 108 &&
              offsetof(API_DimensionType, option1) == 112 && offsetof(API_DimensionType, option4) == 115 &&
              offsetof(API_DimensionType, witnessForm) == 116 && offsetof(API_DimensionType, witnessVal) == 120 &&
              offsetof(API_DimensionType, textStyle) == 128 && offsetof(API_DimensionType, option5) == 144 &&
              offsetof(API_DimensionType, option6) == 145 && offsetof(API_DimensionType, markerPen) == 146 &&
              offsetof(API_DimensionType, witnessPen) == 148 && offsetof(API_DimensionType, arrow) == 152 &&
              offsetof(API_DimensionType, arrowValue) == 168 && offsetof(API_DimensionType, arrowFlag2) == 170 &&
              offsetof(API_DimensionType, option7) == 171 && offsetof(API_DimensionType, refC) == 176 &&
              offsetof(API_DimensionType, direction) == 192 && offsetof(API_DimensionType, nDimElem) == 208);
static_assert(sizeof(API_DimensionType) == 216);

// The radial dimension (type 12): the radius of an arc, written at its reference point.
struct API_RadialDimensionType {
    API_Elem_Head head;
    int16_t linPen;  // the dimension line's: parts 0 and 1
    int16_t filler1;
    int32_t mode1;  // where the text stands (the host's code)
    int32_t orientation;  // how the text turns (the host's code)
    int32_t filler2;
    API_ArrowData arrow;  // its pen is the pen of part 17
    API_CompactTextType textStyle;  // its pen is the pen of part 16
    API_Coord refC;
};
static_assert(offsetof(API_RadialDimensionType, linPen) == 96 && offsetof(API_RadialDimensionType, mode1) == 100 &&
              offsetof(API_RadialDimensionType, orientation) == 104 && offsetof(API_RadialDimensionType, arrow) == 112 &&
              offsetof(API_RadialDimensionType, textStyle) == 128 && offsetof(API_RadialDimensionType, refC) == 144);
static_assert(sizeof(API_RadialDimensionType) == 160);

// The level dimension (type 13): the height of a point, written at its reference point.
struct API_LevelDimensionType {
    API_Elem_Head head;
    int16_t pen;  // the marker's: parts 0 and 1
    uint8_t filler1[6];
    API_CompactTextType textStyle;  // its pen is the pen of part 16
    API_Coord refC;
};
static_assert(offsetof(API_LevelDimensionType, pen) == 96 && offsetof(API_LevelDimensionType, textStyle) == 104 &&
              offsetof(API_LevelDimensionType, refC) == 120);
static_assert(sizeof(API_LevelDimensionType) == 136);

// The angular dimension (type 14): the angle between two lines, each given by two base points. The
// first base point is the element's reference point.
struct API_AngleDimensionType {
    API_Elem_Head head;
    int16_t linPen;  // the dimension arc's: parts 0 and 1
    int16_t filler1;
    int32_t mode1;  // where the text stands (the host's code)
    int32_t orientation;  // how the text turns (the host's code)
    int32_t mode2;  // which of the angles it measures (the host's code)
    double dimValue;  // the measured angle as the host last worked it out
    API_ArrowData arrow;  // its pen is the pen of part 17
    API_CompactTextType textStyle;  // its pen is the pen of part 16
    API_Coord base[4];  // the first line's two points, then the second's
};
static_assert(offsetof(API_AngleDimensionType, linPen) == 96 && offsetof(API_AngleDimensionType, mode1) == 100 &&
              offsetof(API_AngleDimensionType, orientation) == 104 && offsetof(API_AngleDimensionType, mode2) == 108 &&
              offsetof(API_AngleDimensionType, dimValue) == 112 && offsetof(API_AngleDimensionType, arrow) == 120 &&
              offsetof(API_AngleDimensionType, textStyle) == 136 && offsetof(API_AngleDimensionType, base) == 152);
static_assert(sizeof(API_AngleDimensionType) == 216);

// ---- The model kinds: walls, windows and doors, objects and lamps -------------------------------------
// Pens, line types, fills, materials, composites and profiles are attribute indexes. Texts are 8-bit
// texts of the system code page, terminated with a zero within their field. Lengths and elevations are
// in metres, angles in radians; an elevation is above the home storey's level.

// A surface of an element whose kind lets it override its material's: the surface's attribute index
// and whether it applies (non-zero) or the material's does.
struct API_OverriddenSurface {
    int16_t index;
    uint8_t overridden;
    uint8_t filler;
};
static_assert(sizeof(API_OverriddenSurface) == 4 && offsetof(API_OverriddenSurface, overridden) == 2);

// The wall (type 1): a straight or curved wall from its begin point to its end point, standing on its
// home storey. Its plan polygon and its connections to other walls are the wall relation query's
// (ACAPI_Element_GetRelations); its memo holds its gables, and the host lists the windows and doors
// it holds there (memo fields 22 and 23, host/acapi/ElementMemo.h).
//
// The wall tool's defaults (ACAPI_Element_GetDefaults), until the module changes them: pens, line type,
// material and composite 1, structure type 0, thickness and end thickness 0.3, height 3.0, wall type 0,
// the storey offset code 4200 (no offset), every point at the origin, a straight wall.
struct API_WallType {
    API_Elem_Head head;
    uint16_t contPen;  // the contour's: parts 0 and 1
    uint16_t contLineType;  // the contour's line type: parts 0 and 1
    uint16_t secondPen;  // part 10
    uint16_t filler1;
    uint32_t structureType;  // 1: a composite fills the cut; any other value: the material's fill
    int16_t material;  // the building material: the cut's fill and pens, and each surface not overridden
    int16_t composite;  // the composite structure (structure type 1); either sign names it
    int32_t storeyOffsetCode;  // (storeys from the home storey + 42) * 100
    uint16_t cutFillPen;  // the wall's own pens of its cut's fill, when ownCutFillPens is set
    uint16_t cutFillBackgroundPen;
    uint8_t ownCutFillPens;  // non-zero: the wall's own cut-fill pens apply, else the material's
    uint8_t wallFlag;  // a flag of the host's
    uint16_t filler2;
    API_OverriddenSurface surfaces[3];  // the reference-line side, the other side, the edges
    int16_t profile;  // the complex profile; 0 for none
    int16_t profileFlag;  // a value of the host's kept with the profile
    uint8_t flipped;  // the body lies on the other side of the reference line
    uint8_t filler3[3];
    uint32_t wallType;  // 1: the end thickness applies at the end point; any other value: one thickness
    uint32_t wallValue1;  // a value of the host's
    double height;
    double bottom;  // the bottom's elevation above the home storey
    double thickness;  // at the begin point
    double endThickness;  // at the end point (wall type 1)
    double wallValue2;  // a value of the host's
    double bodyOffset;  // the body's distance from the reference line
    char recordText[16];  // a short text of the element's
    uint8_t relevantStoreys;  // non-zero: shown on every storey its height range crosses
    uint8_t filler4;
    int16_t relativeTopStorey;  // the storey its top is bound to, counted from the home storey; 0 for none
    uint32_t filler5;
    API_Coord begC;  // the reference line's begin point
    API_Coord endC;  // and end point
    uint32_t wallValue3;  // two values of the host's
    uint32_t wallValue4;
    double arcAngle;  // 0 for a straight wall; else the angle of the reference line's arc
    uint16_t thirdPen;  // part 5
    uint8_t filler6[6];
};
static_assert(offsetof(API_WallType, contPen) == 96 && offsetof(API_WallType, secondPen) == 100 &&
              offsetof(API_WallType, structureType) == 104 && offsetof(API_WallType, material) == 108 &&
              offsetof(API_WallType, composite) == 110 && offsetof(API_WallType, storeyOffsetCode) == 112 &&
              offsetof(API_WallType, cutFillPen) == 116 && offsetof(API_WallType, ownCutFillPens) == 120 &&
              offsetof(API_WallType, wallFlag) == 121 && offsetof(API_WallType, surfaces) == 124 &&
              offsetof(API_WallType, profile) == 136 && offsetof(API_WallType, profileFlag) == 138 &&
              offsetof(API_WallType, flipped) == 140 && offsetof(API_WallType, wallType) == 144 &&
              offsetof(API_WallType, wallValue1) == 148 && offsetof(API_WallType, height) == 152 &&
              offsetof(API_WallType, bottom) == 160 && offsetof(API_WallType, thickness) == 168 &&
              offsetof(API_WallType, endThickness) == 176 && offsetof(API_WallType, wallValue2) == 184 &&
              offsetof(API_WallType, bodyOffset) == 192 && offsetof(API_WallType, recordText) == 200 &&
              offsetof(API_WallType, relevantStoreys) == 216 && offsetof(API_WallType, relativeTopStorey) == 218 &&
              offsetof(API_WallType, begC) == 224 && offsetof(API_WallType, endC) == 240 &&
              offsetof(API_WallType, wallValue3) == 256 && offsetof(API_WallType, arcAngle) == 264 &&
              offsetof(API_WallType, thirdPen) == 272);
static_assert(sizeof(API_WallType) == 280);

// What windows, doors and skylights share, after their header: an opening placed from a library part
// in another element.
struct API_OpeningPart {
    int16_t pen;  // the contour's: parts 0 and 1
    int16_t lineType;  // parts 0 and 1
    int16_t surface;  // parts 0 and 1
    int16_t fill;  // the cut's fill; 0 for none
    int16_t cutFillPen;  // part 11
    int16_t cutFillBackgroundPen;  // part 12
    int16_t secondPen;  // part 10
    uint8_t option1;  // two flags of the host's
    uint8_t option2;
    uint8_t componentFlag;  // a flag of the host's about the library part
    uint8_t filler1[7];
    double width;  // the width it spans along its owner
    double height;
    char recordText[16];  // a short text of the element's
    uint32_t libInd;  // the library part's index
    uint32_t filler2;
    API_Guid openingLink;  // an element it is linked to; null for none
    uint8_t option3;  // two flags of the host's
    uint8_t option4;
    uint8_t placementFlag;  // how it sits in a curved wall, with option3
    uint8_t option5;  // a flag of the host's
    uint32_t filler3;
};
static_assert(offsetof(API_OpeningPart, secondPen) == 12 && offsetof(API_OpeningPart, option1) == 14 &&
              offsetof(API_OpeningPart, componentFlag) == 16 && offsetof(API_OpeningPart, width) == 24 &&
              offsetof(API_OpeningPart, height) == 32 && offsetof(API_OpeningPart, recordText) == 40 &&
              offsetof(API_OpeningPart, libInd) == 56 && offsetof(API_OpeningPart, openingLink) == 64 &&
              offsetof(API_OpeningPart, option3) == 80 && offsetof(API_OpeningPart, placementFlag) == 82 &&
              offsetof(API_OpeningPart, option5) == 83);
static_assert(sizeof(API_OpeningPart) == 88);

// The window (type 4) and the door (type 5): an opening placed in its owner wall, at a position along
// the wall's reference line (where its middle stands, from the begin point) and an elevation above the
// wall's bottom. The two have one record. A wall's memo lists the windows and doors whose owner it is.
//
// The tools' defaults, until the module changes them: pens, line type, surface and fill 1, a window
// 1.0 wide and 1.5 high at wall elevation 0.9, a door 0.9 wide and 2.1 high at wall elevation 0, no
// owner, no library part.
struct API_WindowType {
    API_Elem_Head head;
    API_OpeningPart opening;
    double joineryValue1;  // five values of the host's
    double joineryValue2;
    double joineryValue3;
    double joineryValue4;
    double joineryValue5;
    API_Guid owner;  // the wall that holds it
    double wallPosition;  // along the owner's reference line
    double wallElevation;  // above the owner's bottom
};
static_assert(offsetof(API_WindowType, opening) == 96 && offsetof(API_WindowType, joineryValue1) == 184 &&
              offsetof(API_WindowType, joineryValue5) == 216 && offsetof(API_WindowType, owner) == 224 &&
              offsetof(API_WindowType, wallPosition) == 240 && offsetof(API_WindowType, wallElevation) == 248);
static_assert(sizeof(API_WindowType) == 256);
using API_DoorType = API_WindowType;

// The skylight (type 44): an opening placed from a library part in its owner roof, at a point in space.
//
// The tool's defaults, until the module changes them: pens, line type, surface and fill 1, 1.0 wide
// and 1.0 high, no owner, no library part.
struct API_SkylightType {
    API_Elem_Head head;
    API_OpeningPart opening;
    API_Guid owner;  // the roof that holds it
    uint32_t skylightValue1;  // three values of the host's
    uint32_t skylightValue2;
    uint32_t skylightValue3;
    uint32_t filler1;
    API_Coord3D anchor;  // where it sits on its roof
    double skylightValue4;  // two values of the host's
    double skylightValue5;
};
static_assert(offsetof(API_SkylightType, opening) == 96 && offsetof(API_SkylightType, owner) == 184 &&
              offsetof(API_SkylightType, skylightValue1) == 200 && offsetof(API_SkylightType, anchor) == 216 &&
              offsetof(API_SkylightType, skylightValue4) == 240 && offsetof(API_SkylightType, skylightValue5) == 248);
static_assert(sizeof(API_SkylightType) == 256);

// The object (type 6) and the lamp (type 7): an element placed from a library part (an object part, a
// lamp part) at a point of its home storey. The two have one record. Its parameters are the memo's
// library-part parameters (field 7). A and B are lengths when fixedSize is set, else factors of the
// part's default A and B.
//
// The tools' defaults, until the module changes them: pens, line type, surface and fill 1, A and B
// 1.0 as factors, shown on its home storey only, no library part.
struct API_ObjectType {
    API_Elem_Head head;
    uint16_t pen;  // the contour's: parts 0 and 1
    uint16_t lineType;  // parts 0 and 1
    uint16_t surface;  // parts 0 and 1
    int16_t fill;  // the cut's fill; 0 for none
    uint16_t cutFillPen;  // part 11
    uint16_t cutFillBackgroundPen;  // part 12
    uint16_t secondPen;  // part 10
    uint8_t option1;  // two flags of the host's
    uint8_t option2;
    uint8_t componentFlag;  // a flag of the host's about the library part
    uint8_t mirrored;
    uint8_t fixedSize;  // A and B are lengths, not factors
    uint8_t option3;  // a flag of the host's
    uint16_t objectValue;  // a value of the host's
    uint16_t filler1;
    double angle;  // the rotation about the placement point
    double level;  // the elevation above the home storey
    double a;  // the sizes, lengths or factors as fixedSize says
    double b;
    API_Coord secondPoint;  // a point of the host's
    char recordText[16];  // a short text of the element's
    API_StoryVisibility visibility;  // the storeys it is shown on
    API_StoryOffset storeyOffset;  // the storey its elevation is measured from, counted from the home storey
    uint32_t filler2;
    API_Guid owner;  // an element it belongs to; null for none
    uint32_t libInd;  // the library part's index
    uint32_t filler3;
    API_Coord pos;  // the placement point
    API_Guid secondLink;  // another element it is linked to; null for none
    uint8_t option4;  // a flag of the host's
    uint8_t filler4[7];
};
static_assert(offsetof(API_ObjectType, pen) == 96 && offsetof(API_ObjectType, fill) == 102 &&
              offsetof(API_ObjectType, secondPen) == 108 && offsetof(API_ObjectType, option1) == 110 &&
              offsetof(API_ObjectType, componentFlag) == 112 && offsetof(API_ObjectType, mirrored) == 113 &&
              offsetof(API_ObjectType, fixedSize) == 114 && offsetof(API_ObjectType, option3) == 115 &&
              offsetof(API_ObjectType, objectValue) == 116 && offsetof(API_ObjectType, angle) == 120 &&
              offsetof(API_ObjectType, level) == 128 && offsetof(API_ObjectType, a) == 136 &&
              offsetof(API_ObjectType, b) == 144 && offsetof(API_ObjectType, secondPoint) == 152 &&
              offsetof(API_ObjectType, recordText) == 168 && offsetof(API_ObjectType, visibility) == 184 &&
              offsetof(API_ObjectType, storeyOffset) == 192 && offsetof(API_ObjectType, owner) == 200 &&
              offsetof(API_ObjectType, libInd) == 216 && offsetof(API_ObjectType, pos) == 224 &&
              offsetof(API_ObjectType, secondLink) == 240 && offsetof(API_ObjectType, option4) == 256);
static_assert(sizeof(API_ObjectType) == 264);
using API_LampType = API_ObjectType;

// ---- Columns and beams -----------------------------------------------------------------------------
// Their pens, line types, materials and profiles are attribute indexes; a kind's own cut-fill pens apply
// when its ownCutFillPens flag is set, else its building material's do. Their memo holds their gables
// (field 8). Lengths in metres, angles in radians; an elevation is above the home storey's level.

// The column (type 2): a core section of width by depth, with a veneer of its thickness on every side,
// standing at its origin from its bottom up its height; a circular column's section is the circle of its
// width. The tool's defaults: every pen, line type and material 1, the surface 1 (not overridden), a
// 0.3 by 0.3 core without veneer, 3.0 high, on its home storey only.
struct API_ColumnType {
    API_Elem_Head head;
    int16_t contPen;  // parts 0 and 1
    uint16_t filler1;
    uint32_t structureType;  // a value of the host's
    int16_t coreMaterial;  // the core's building material: its cut fill, pens and surface
    int16_t veneerMaterial;  // the veneer's building material
    int16_t cutFillPen;  // the column's own cut-fill pens, when ownCutFillPens is set
    int16_t cutFillBackgroundPen;
    uint8_t ownCutFillPens;
    uint8_t filler2;
    int16_t secondPen;  // parts 4 and 10
    uint16_t contLineType;  // parts 0 and 1
    uint16_t filler3;
    API_OverriddenSurface surface;  // parts 0 and 1
    uint8_t columnFlag1;  // a flag of the host's
    uint8_t circular;  // non-zero: a circular section
    int16_t profile;  // the complex profile; 0 for none
    int16_t profileFlag;  // a value of the host's kept with the profile
    int16_t columnValue4;  // two values of the host's
    uint16_t columnValue1;
    uint16_t filler4;
    double depth;  // the core section's
    double width;
    double veneerThickness;  // on every side of the core
    double height;
    double bottom;  // the bottom's elevation above the home storey
    char recordText[16];  // a short text of the element's
    int16_t thirdPen;  // part 2
    int16_t fourthPen;  // part 3
    uint32_t filler5;
    API_Coord origin;  // the reference point in plan
    double columnValue2;  // an angle of the host's, added to the axis angle
    int16_t fifthPen;  // part 5
    uint8_t relevantStoreys;  // non-zero: on every storey its height range crosses
    uint8_t filler6[5];
    double columnValue3;  // a value of the host's
    double axisAngle;  // the plan angle of the section's axis
};
static_assert(offsetof(API_ColumnType, contPen) == 96 && offsetof(API_ColumnType, structureType) == 100 &&
              offsetof(API_ColumnType, coreMaterial) == 104 && offsetof(API_ColumnType, cutFillPen) == 108 &&
              offsetof(API_ColumnType, ownCutFillPens) == 112 && offsetof(API_ColumnType, secondPen) == 114 &&
              offsetof(API_ColumnType, contLineType) == 116 && offsetof(API_ColumnType, surface) == 120 &&
              offsetof(API_ColumnType, columnFlag1) == 124 && offsetof(API_ColumnType, circular) == 125 &&
              offsetof(API_ColumnType, profile) == 126 && offsetof(API_ColumnType, profileFlag) == 128 &&
              offsetof(API_ColumnType, columnValue4) == 130 && offsetof(API_ColumnType, columnValue1) == 132 &&
              offsetof(API_ColumnType, depth) == 136 && offsetof(API_ColumnType, width) == 144 &&
              offsetof(API_ColumnType, veneerThickness) == 152 && offsetof(API_ColumnType, height) == 160 &&
              offsetof(API_ColumnType, bottom) == 168 && offsetof(API_ColumnType, recordText) == 176 &&
              offsetof(API_ColumnType, thirdPen) == 192 && offsetof(API_ColumnType, fourthPen) == 194 &&
              offsetof(API_ColumnType, origin) == 200 && offsetof(API_ColumnType, columnValue2) == 216 &&
              offsetof(API_ColumnType, fifthPen) == 224 && offsetof(API_ColumnType, relevantStoreys) == 226 &&
              offsetof(API_ColumnType, columnValue3) == 232 && offsetof(API_ColumnType, axisAngle) == 240);
static_assert(sizeof(API_ColumnType) == 248);

// The beam (type 3): a body of its height along its reference line from its begin point to its end
// point, at its elevation. The tool's defaults: every pen, line type and material 1, the five surfaces
// 1 (not overridden), 0.3 high, both points at the origin.
struct API_BeamType {
    API_Elem_Head head;
    int16_t contPen;  // parts 0 and 1
    uint16_t contLineType;  // parts 0 and 1
    int16_t secondPen;  // part 2
    uint16_t secondLineType;  // part 2
    int16_t thirdPen;  // part 10
    int16_t material;  // the building material: its cut fill, pens and surface
    int16_t cutFillPen;  // the beam's own cut-fill pens, when ownCutFillPens is set
    int16_t cutFillBackgroundPen;
    uint8_t ownCutFillPens;
    uint8_t filler1[3];
    API_OverriddenSurface surfaces[5];  // of parts 2, 0 and 1, 3, 7, 5
    int16_t profile;  // the complex profile; 0 for none
    int16_t profileFlag;  // a value of the host's kept with the profile
    uint32_t filler2;
    double height;
    double beamValue1;  // a value of the host's
    double level;  // the elevation above the home storey
    char recordText[16];  // a short text of the element's
    API_Coord begC;  // the reference line's begin point
    API_Coord endC;  // and end point
    int16_t fourthPen;  // part 4
    uint8_t filler3[6];
};
static_assert(offsetof(API_BeamType, contPen) == 96 && offsetof(API_BeamType, secondLineType) == 102 &&
              offsetof(API_BeamType, thirdPen) == 104 && offsetof(API_BeamType, material) == 106 &&
              offsetof(API_BeamType, cutFillPen) == 108 && offsetof(API_BeamType, ownCutFillPens) == 112 &&
              offsetof(API_BeamType, surfaces) == 116 && offsetof(API_BeamType, profile) == 136 &&
              offsetof(API_BeamType, profileFlag) == 138 && offsetof(API_BeamType, height) == 144 &&
              offsetof(API_BeamType, beamValue1) == 152 && offsetof(API_BeamType, level) == 160 &&
              offsetof(API_BeamType, recordText) == 168 && offsetof(API_BeamType, begC) == 184 &&
              offsetof(API_BeamType, endC) == 200 && offsetof(API_BeamType, fourthPen) == 216);
static_assert(sizeof(API_BeamType) == 224);

// ---- The shape kinds: meshes, shells, free-form elements and zones ------------------------------------
// Their pens, line types, materials and surfaces are attribute indexes; a kind's cut-fill pens apply when
// its ownCutFillPens flag is set, else its building material's do. The two flag triples are three flag
// bytes of the host's each: one of the element's main part (1), one of its other part (6).
//
// The tools' defaults (ACAPI_Element_GetDefaults), until the module changes them: every pen, line type,
// building material and surface index 1 (no surface overridden), besides what each kind says.

// The mesh (type 10): a terrain whose contour vertices carry heights, with level lines and level points
// inside it. Its contour is the memo's polygon (fields 1 to 4, contours closed) with a height per
// coordinate (field 10); its level data are the memo's level coordinates and level ends (fields 24 and
// 25, host/acapi/ElementMemo.h). The record counts the contour as the module gives the counts. The
// tool's defaults: elevation 0, no flags.
struct API_MeshType {
    API_Elem_Head head;
    int16_t contPen;  // parts 0 and 1
    int16_t secondPen;  // part 2
    int16_t contLineType;  // parts 0 and 1
    int16_t material;  // the building material
    int16_t cutFillPen;  // part 11
    int16_t cutFillBackgroundPen;  // part 12
    uint8_t ownCutFillPens;
    uint8_t filler1;
    int16_t pen6;  // parts 6, 8 and 10
    int16_t pen8;
    int16_t pen10;
    uint32_t filler2;
    API_OverriddenSurface surfaces[3];  // parts 0 and 1, 5, 7
    uint8_t meshFlag;  // a flag of the host's
    uint8_t filler3[3];
    double level;  // the elevation above the home storey
    char recordText[16];  // a short text of the element's
    uint8_t mainTriple[3];  // the flag triples of part 1 and of part 6
    uint8_t otherTriple[3];
    uint16_t filler4;
    API_Polygon poly;  // the contour's counts
    uint32_t filler5;
    uint8_t recordBlock[32];  // bytes of the host's, kept as they are
};
static_assert(offsetof(API_MeshType, contPen) == 96 && offsetof(API_MeshType, ownCutFillPens) == 108 &&
              offsetof(API_MeshType, pen6) == 110 && offsetof(API_MeshType, surfaces) == 120 &&
              offsetof(API_MeshType, meshFlag) == 132 && offsetof(API_MeshType, level) == 136 &&
              offsetof(API_MeshType, recordText) == 144 && offsetof(API_MeshType, mainTriple) == 160 &&
              offsetof(API_MeshType, poly) == 168 && offsetof(API_MeshType, recordBlock) == 184);
static_assert(sizeof(API_MeshType) == 216);

// The shell (type 43): a thin body made from profiles, by its class: 0 extruded, 1 revolved, 2 ruled.
// The host keeps its shape data in its memo, which the module neither reads nor writes. The tool has
// defaults of its own for each class (its variations 0, 1 and 2), each with that class.
struct API_ShellType {
    API_Elem_Head head;
    int32_t shellClass;
    int16_t contPen;  // parts 0 and 1
    int16_t contLineType;  // parts 0 and 1
    int16_t secondLineType;  // part 3
    int16_t material;  // the building material
    int16_t cutFillPen;  // part 11
    int16_t cutFillBackgroundPen;  // part 12
    uint8_t ownCutFillPens;
    uint8_t filler1;
    int16_t pen6;  // parts 6, 8 and 10
    int16_t pen8;
    int16_t pen10;
    char recordText[16];  // a short text of the element's
    API_OverriddenSurface surfaces[3];  // parts 0, 1 and 6; 5; 7
    uint8_t mainTriple[3];  // the flag triples of part 1 and of part 6
    uint8_t otherTriple[3];
    uint8_t filler2[6];
};
static_assert(offsetof(API_ShellType, shellClass) == 96 && offsetof(API_ShellType, contPen) == 100 &&
              offsetof(API_ShellType, ownCutFillPens) == 112 && offsetof(API_ShellType, pen6) == 114 &&
              offsetof(API_ShellType, recordText) == 120 && offsetof(API_ShellType, surfaces) == 136 &&
              offsetof(API_ShellType, mainTriple) == 148);
static_assert(sizeof(API_ShellType) == 160);

// The free-form element (type 45): a body of any faces. The host keeps its body in its memo, which the
// module neither reads nor writes.
struct API_MorphType {
    API_Elem_Head head;
    char recordText[16];  // a short text of the element's
    uint8_t mainTriple[3];  // the flag triples of part 1 and of part 6
    uint8_t otherTriple[3];
    int16_t material;  // the building material
    int16_t cutFillPen;  // part 11
    int16_t cutFillBackgroundPen;  // part 12
    uint8_t ownCutFillPens;
    uint8_t filler1;
    int16_t secondLineType;  // part 3
    int16_t contLineType;  // parts 0 and 1
    int16_t contPen;  // parts 0 and 1
    int16_t pen6;  // parts 6, 8 and 10
    int16_t pen8;
    int16_t pen10;
    API_OverriddenSurface surface;  // parts 0 and 1
    uint8_t filler2[2];
    double level;  // the elevation above the home storey
};
static_assert(offsetof(API_MorphType, recordText) == 96 && offsetof(API_MorphType, mainTriple) == 112 &&
              offsetof(API_MorphType, material) == 118 && offsetof(API_MorphType, ownCutFillPens) == 124 &&
              offsetof(API_MorphType, contPen) == 130 && offsetof(API_MorphType, surface) == 138 &&
              offsetof(API_MorphType, level) == 144);
static_assert(sizeof(API_MorphType) == 152);

// The roof (type 9), by its class: 0 a single plane rising from its pivot line at its slope, on the side
// the side flag names; 1 a polygonal roof, planes over its pivot polygon. Its contour is the memo's
// polygon (fields 1 to 4, contours closed), each edge with its edge trim, roof edge type and side
// surface (fields 9, 11 and 12, host/acapi/ElementMemo.h); a polygonal roof's pivot polygon is the memo's
// fields 26 to 30. The record counts them as the module gives the counts: a single plane's contour in
// poly, a polygonal roof's in polyContour and its pivot polygon in pivotPoly. The tool has defaults of
// its own for each class (its variations 0 and 1), each with that class: elevation 0, thickness 0.3, a
// single plane of slope 0.5 along the x axis.
struct API_RoofType {
    API_Elem_Head head;
    int32_t roofClass;  // 0 a single plane, 1 polygonal
    int16_t contPen;  // parts 0 and 1
    int16_t contLineType;  // parts 0 and 1
    uint32_t structureType;  // 1: a composite fills the cut; any other value: the building material's fill
    int16_t material;  // the building material
    int16_t composite;  // the composite structure (structure type 1); either sign names it
    int16_t cutFillPen;  // part 11
    int16_t cutFillBackgroundPen;  // part 12
    uint8_t ownCutFillPens;  // set: the record's cut-fill pens apply, else the material's
    uint8_t roofFlag2;  // a flag of the host's
    int16_t pen5;  // parts 5, 6, 8 and 10
    int16_t pen6;
    int16_t pen8;
    int16_t pen10;
    char recordText[16];  // a short text of the element's
    API_OverriddenSurface surfaces[3];  // parts 0 and 1, 5, 7
    uint8_t mainTriple[3];  // the flag triples of part 1 and of part 6
    uint8_t otherTriple[3];
    double level;  // the elevation above the home storey
    double thickness;
    int32_t option;  // a value of the host's
    uint32_t filler1;
    double slopeAngle;  // a single plane's, in radians
    API_Coord pivotBegin;  // a single plane's pivot line in plan
    API_Coord pivotEnd;
    uint8_t sideFlag;  // set: the plane rises on the right of the pivot line (for a positive slope)
    uint8_t filler2[3];
    API_Polygon poly;  // a single plane's contour counts
    API_Polygon pivotPoly;  // a polygonal roof's pivot polygon counts
    API_Polygon polyContour;  // a polygonal roof's contour counts
};
static_assert(offsetof(API_RoofType, roofClass) == 96 && offsetof(API_RoofType, structureType) == 104 &&
              offsetof(API_RoofType, material) == 108 && offsetof(API_RoofType, ownCutFillPens) == 116 &&
              offsetof(API_RoofType, pen5) == 118 && offsetof(API_RoofType, recordText) == 126 &&
              offsetof(API_RoofType, surfaces) == 142 && offsetof(API_RoofType, mainTriple) == 154 &&
              offsetof(API_RoofType, level) == 160 && offsetof(API_RoofType, thickness) == 168 &&
              offsetof(API_RoofType, option) == 176 && offsetof(API_RoofType, slopeAngle) == 184 &&
              offsetof(API_RoofType, pivotBegin) == 192 && offsetof(API_RoofType, sideFlag) == 224 &&
              offsetof(API_RoofType, poly) == 228 && offsetof(API_RoofType, pivotPoly) == 240 &&
              offsetof(API_RoofType, polyContour) == 252);
static_assert(sizeof(API_RoofType) == 264);

// The slab (type 8): a horizontal plate of its thickness whose top lies at its elevation. Its contour is
// the memo's polygon (fields 1 to 4, contours closed), each edge with its edge trim and side surface
// (fields 9 and 12, host/acapi/ElementMemo.h); a slab has no roof edge types. The record counts the
// contour as the module gives the counts. The tool's defaults: elevation 0, thickness 0.3, no option.
struct API_SlabType {
    API_Elem_Head head;
    int16_t contPen;  // parts 0 and 1
    int16_t contLineType;  // parts 0 and 1
    uint32_t structureType;  // 1: a composite fills the cut; any other value: the building material's fill
    int16_t material;  // the building material
    int16_t composite;  // the composite structure (structure type 1); either sign names it
    int16_t cutFillPen;  // part 11
    int16_t cutFillBackgroundPen;  // part 12
    uint8_t ownCutFillPens;  // set: the record's cut-fill pens apply, else the material's
    uint8_t slabFlag2;  // a flag of the host's
    int16_t pen6;  // parts 6, 8 and 10
    int16_t pen8;
    int16_t pen10;
    API_OverriddenSurface surfaces[3];  // parts 0, 1 and 6; 5; 7
    uint32_t filler1;
    double thickness;
    double level;  // the elevation above the home storey
    char recordText[16];  // a short text of the element's
    uint8_t optionFlag;  // set: the option's value, point and cosine apply
    uint8_t filler2[3];
    int32_t optionValue;  // values of the host's
    API_Coord optionPoint;
    double optionCosine;
    uint8_t mainTriple[3];  // the flag triples of part 1 and of part 6
    uint8_t otherTriple[3];
    uint16_t filler3;
    API_Polygon poly;  // the contour's counts
    uint32_t filler4;
};
static_assert(offsetof(API_SlabType, contPen) == 96 && offsetof(API_SlabType, structureType) == 100 &&
              offsetof(API_SlabType, material) == 104 && offsetof(API_SlabType, ownCutFillPens) == 112 &&
              offsetof(API_SlabType, pen6) == 114 && offsetof(API_SlabType, surfaces) == 120 &&
              offsetof(API_SlabType, thickness) == 136 && offsetof(API_SlabType, level) == 144 &&
              offsetof(API_SlabType, recordText) == 152 && offsetof(API_SlabType, optionFlag) == 168 &&
              offsetof(API_SlabType, optionValue) == 172 && offsetof(API_SlabType, optionPoint) == 176 &&
              offsetof(API_SlabType, optionCosine) == 192 && offsetof(API_SlabType, mainTriple) == 200 &&
              offsetof(API_SlabType, poly) == 208);
static_assert(sizeof(API_SlabType) == 224);

// The lengths of a zone's room name and number, the terminator included: UTF-16 texts.
namespace acapi {
constexpr size_t kRoomNameLength = 256;
constexpr size_t kRoomNumberLength = 32;
}  // namespace acapi

// The zone (type 17): a room of the plan with its name and number, its category and its stamp, a library
// part of the zone stamp type (6). Its polygon is the memo's (fields 1 to 4, contours closed), which the
// record counts as the module gives the counts; its stamp's parameters are the memo's library-part
// parameters (field 7). The tool's defaults: category 1, stamp index 0, height 3.0, no name or number,
// position and reference position at the origin.
struct API_ZoneType {
    API_Elem_Head head;
    int16_t pen;  // parts 0 and 1
    int16_t category;  // the zone category's attribute index
    bool zoneFlag1;  // two flags of the host's
    uint8_t zoneFlag3;
    char recordText[16];  // a short text of the element's
    GS::UniChar roomName[acapi::kRoomNameLength];
    GS::UniChar roomNumber[acapi::kRoomNumberLength];
    uint8_t filler1[2];
    double baseLevel;  // the base elevation above the home storey
    double height;
    double zoneValue1;  // a value of the host's
    bool zoneFlag2;  // a flag of the host's
    uint8_t filler2;
    int16_t finish;  // the surface of parts 0 and 1
    uint32_t filler3;
    double zoneValue2;  // a value of the host's
    int16_t pen6;  // parts 6, 8 and 2
    int16_t pen8;
    int16_t pen2;
    uint16_t filler4;
    int32_t stampIndex;  // the library index of the zone stamp
    int16_t relativeTopStorey;  // the storey its top is bound to, counted from the home storey; 0 for none
    uint16_t filler5;
    API_Polygon poly;  // the polygon's counts
    API_Coord pos;  // where its stamp stands
    API_Coord refPos;  // its reference position
};
static_assert(offsetof(API_ZoneType, category) == 98 && offsetof(API_ZoneType, zoneFlag1) == 100 &&
              offsetof(API_ZoneType, recordText) == 102 && offsetof(API_ZoneType, roomName) == 118 &&
              offsetof(API_ZoneType, roomNumber) == 630 && offsetof(API_ZoneType, baseLevel) == 696 &&
              offsetof(API_ZoneType, zoneFlag2) == 720 && offsetof(API_ZoneType, finish) == 722 &&
              offsetof(API_ZoneType, zoneValue2) == 728 && offsetof(API_ZoneType, pen6) == 736 &&
              offsetof(API_ZoneType, stampIndex) == 744 && offsetof(API_ZoneType, relativeTopStorey) == 748 &&
              offsetof(API_ZoneType, poly) == 752 && offsetof(API_ZoneType, pos) == 768 &&
              offsetof(API_ZoneType, refPos) == 784);
static_assert(sizeof(API_ZoneType) == 800);

// The curtain wall (type 37): a wall of segments along its base line, with frames, panels, junctions and
// accessories, each of which the host also keeps as an element of its own type (38 to 42) that names the
// curtain wall as its owner. Its base polygon is the memo's polygon (fields 1 to 4, contours closed),
// which the record counts as the module gives the counts; its parts are pointer blocks of their records
// in the memo (fields 34 to 38, host/acapi/ElementMemo.h). The tool's defaults: every pen, line type and
// building material 1.
struct API_CurtainWallType {
    API_Elem_Head head;
    char recordText[16];  // a short text of the element's
    int16_t contPen;  // parts 0 and 1
    uint8_t filler1[6];
    double value1;  // a value of the host's
    uint8_t storeyFlag;  // 0: shown on its home storey only
    uint8_t filler2;
    uint16_t contLineType;  // parts 0 and 1
    int16_t material;  // the building material
    int16_t cutFillPen;  // part 6
    int16_t cutFillBackgroundPen;  // part 8
    uint8_t ownCutFillPens;  // 0: the building material's cut-fill pens apply
    uint8_t filler3[5];
    API_Coord3D refPoint;  // the start of the base line
    API_Coord3D endPoint;  // its end
    API_Polygon poly;  // the base polygon's counts
    uint32_t value3;  // a value of the host's
};
static_assert(offsetof(API_CurtainWallType, recordText) == 96 && offsetof(API_CurtainWallType, contPen) == 112 &&
              offsetof(API_CurtainWallType, value1) == 120 && offsetof(API_CurtainWallType, storeyFlag) == 128 &&
              offsetof(API_CurtainWallType, contLineType) == 130 && offsetof(API_CurtainWallType, material) == 132 &&
              offsetof(API_CurtainWallType, ownCutFillPens) == 138 && offsetof(API_CurtainWallType, refPoint) == 144 &&
              offsetof(API_CurtainWallType, endPoint) == 168 && offsetof(API_CurtainWallType, poly) == 192 &&
              offsetof(API_CurtainWallType, value3) == 204);
static_assert(sizeof(API_CurtainWallType) == 208);

// A segment of a curtain wall (type 38): a stretch of its base line, with a contour of its own (an open
// polyline in the memo's contour record, field 33) and the frames along it (field 35).
struct API_CWSegmentType {
    API_Elem_Head head;
    char recordText[16];
    API_Coord3D refPoint;  // where the segment starts
    API_Coord3D endPoint;  // where it ends
    API_Guid owner;  // the curtain wall
};
static_assert(offsetof(API_CWSegmentType, refPoint) == 112 && offsetof(API_CWSegmentType, endPoint) == 136 &&
              offsetof(API_CWSegmentType, owner) == 160);
static_assert(sizeof(API_CWSegmentType) == 176);

// A frame of a curtain wall (type 39): a member from its reference point to its end point.
struct API_CWFrameType {
    API_Elem_Head head;
    char recordText[16];
    API_Guid owner;  // the curtain wall
    API_Coord3D refPoint;
    API_Coord3D endPoint;
};
static_assert(offsetof(API_CWFrameType, owner) == 112 && offsetof(API_CWFrameType, refPoint) == 128 &&
              offsetof(API_CWFrameType, endPoint) == 152);
static_assert(sizeof(API_CWFrameType) == 176);

// A panel of a curtain wall (type 40).
struct API_CWPanelType {
    API_Elem_Head head;
    char recordText[16];
    double value1;  // a value of the host's
    API_Guid owner;  // the curtain wall
};
static_assert(offsetof(API_CWPanelType, value1) == 112 && offsetof(API_CWPanelType, owner) == 120);
static_assert(sizeof(API_CWPanelType) == 136);

// A junction (type 41) or an accessory (type 42) of a curtain wall: they share one layout.
struct API_CWJunctionType {
    API_Elem_Head head;
    char recordText[16];
    API_Guid owner;  // the curtain wall
};
static_assert(offsetof(API_CWJunctionType, owner) == 112 && sizeof(API_CWJunctionType) == 128);

struct API_CWAccessoryType {
    API_Elem_Head head;
    char recordText[16];
    API_Guid owner;  // the curtain wall
};
static_assert(offsetof(API_CWAccessoryType, owner) == 112 && sizeof(API_CWAccessoryType) == 128);

namespace acapi {

// The model kinds.
constexpr int32_t kWallType = 1;
constexpr int32_t kColumnType = 2;
constexpr int32_t kBeamType = 3;
constexpr int32_t kWindowType = 4;
constexpr int32_t kDoorType = 5;
constexpr int32_t kObjectType = 6;
constexpr int32_t kLampType = 7;
constexpr int32_t kSlabType = 8;
constexpr int32_t kRoofType = 9;
constexpr int32_t kMeshType = 10;
constexpr int32_t kZoneType = 17;
constexpr int32_t kShellType = 43;
constexpr int32_t kMorphType = 45;
constexpr int32_t kSkylightType = 44;
// The curtain wall and its parts.
constexpr int32_t kCurtainWallType = 37;
constexpr int32_t kCWSegmentType = 38;
constexpr int32_t kCWFrameType = 39;
constexpr int32_t kCWPanelType = 40;
constexpr int32_t kCWJunctionType = 41;
constexpr int32_t kCWAccessoryType = 42;
constexpr int32_t kTextElementType = 15;
constexpr int32_t kLabelElementType = 16;
// The label classes.
constexpr uint32_t kLabelClassText = FourCC("TEXT");
constexpr uint32_t kLabelClassSymbol = FourCC("SYMB");
// The markers of sections and of elevations share one record (API_CutPlaneType).
constexpr int32_t kSectionMarkerType = 25;
constexpr int32_t kElevationMarkerType = 33;
// The drafting kinds.
constexpr int32_t kLinearDimensionType = 11;
constexpr int32_t kRadialDimensionType = 12;
constexpr int32_t kLevelDimensionType = 13;
constexpr int32_t kAngularDimensionType = 14;
constexpr int32_t kHatchType = 18;
constexpr int32_t kLineType = 19;
constexpr int32_t kPolyLineType = 20;
constexpr int32_t kArcType = 21;  // the arc and the circle share one record (API_ArcType)
constexpr int32_t kCircleType = 22;
constexpr int32_t kSplineType = 23;
constexpr int32_t kHotspotType = 24;
constexpr int32_t kDrawingType = 30;
constexpr int32_t kPictureType = 31;

}  // namespace acapi

// An element record: the header, then the part of the element's kind. Every record has the same size;
// the bytes a kind does not use stay zero.
union API_Element {
    static constexpr size_t kSize = 2048;

    // A record is made cleared.
    API_Element() : bytes{} {}

    API_Elem_Head header;
    API_WallType wall;
    API_ColumnType column;
    API_BeamType beam;
    API_WindowType window;
    API_DoorType door;
    API_SkylightType skylight;
    API_SlabType slab;
    API_ObjectType object;
    API_LampType lamp;
    API_MeshType mesh;
    API_RoofType roof;
    API_ShellType shell;
    API_MorphType morph;
    API_ZoneType zone;
    API_CurtainWallType curtainWall;
    API_CWSegmentType cwSegment;
    API_CWFrameType cwFrame;
    API_CWPanelType cwPanel;
    API_CWJunctionType cwJunction;
    API_CWAccessoryType cwAccessory;
    API_SectionElemType sectElem;
    API_TextType text;
    API_LabelType label;
    API_CutPlaneType cutPlane;  // a section marker (type 25) or an elevation marker (type 33)
    API_DimensionType dimension;
    API_RadialDimensionType radialDimension;
    API_LevelDimensionType levelDimension;
    API_AngleDimensionType angleDimension;
    API_HatchType hatch;
    API_LineType line;
    API_PolyLineType polyLine;
    API_ArcType arc;  // an arc (type 21) or a circle (type 22)
    API_SplineType spline;
    API_HotspotType hotspot;
    API_DrawingType drawing;
    API_PictureType picture;
    uint8_t bytes[kSize];
};
static_assert(sizeof(API_Element) == API_Element::kSize);

// The add-on's data attached to an element. Storing them, the host keeps a copy of the bytes of the
// handle with version, sign and flags (the handle stays the caller's); reading hands out a new handle
// of the bytes, which the caller frees, with the version, sign and flags they were stored with.
struct API_ElementUserData {
    int16_t dataVersion;  // the add-on's own version of its data
    uint16_t platformSign;  // the writing platform's sign (acapi::kPlatformWindows ...)
    uint32_t flags;  // the add-on's flags word; the host keeps it and does not read it
    uint8_t filler[8];
    GSHandle dataHdl;  // the bytes
};
static_assert(sizeof(API_ElementUserData) == 24);
static_assert(offsetof(API_ElementUserData, platformSign) == 2 && offsetof(API_ElementUserData, flags) == 4 &&
              offsetof(API_ElementUserData, filler) == 8 && offsetof(API_ElementUserData, dataHdl) == 16);

namespace acapi {

// The section element that shows an element in a section view is type 29.
constexpr int32_t kSectionElementType = 29;

// 'NTOE': ACAPI_Goodies(kNeigToElementType, const uint32_t* neigId, int32_t* typeID). The element type
// of a neig id (the host's number for a selectable element kind). kErrBadParameter for a neig id that
// names no element type, or a null argument; *typeID is untouched then.
constexpr uint32_t kNeigToElementType = FourCC("NTOE");
// 'NTOC': ACAPI_Goodies(kNeigToCoord, const API_Neig* neig, API_Coord* coord, API_Coord3D* coord3D).
// The point of the vertex neig->inIndex of the element neig->guid names (whichever database holds
// it), as the project keeps the element: in plan into *coord and, when coord3D is not null, in space
// into *coord3D (at the height the element stands at). The vertices count from 1: of an element whose
// memo holds polygon coordinates (field 1) they are its coordinates, closing ones included; of a line
// its begin and end point; of a hotspot its position. kErrBadParameter, with the points untouched, for
// an element the project lacks, an element without vertices, a vertex index of 0 or past the last
// vertex, or a null neig or coord.
constexpr uint32_t kNeigToCoord = FourCC("NTOC");

// Element tool commands (ACAPI_Element_Tool below). Those on elements take no parameters; a count of 0
// is valid and does nothing.
// 'SUSP': toggles the suspension of groups (no elements, no parameters): suspended groups let the user
// select and edit the elements of a group one by one.
constexpr uint32_t kToolSuspendGroups = FourCC("SUSP");
// 'GRUP': the elements become one new group (each header's groupGuid names it).
constexpr uint32_t kToolGroup = FourCC("GRUP");
// 'UGRP': the elements leave their groups.
constexpr uint32_t kToolUngroup = FourCC("UGRP");
// 'LOCK' and 'ULCK': the elements are locked or unlocked (each header's lockId).
constexpr uint32_t kToolLock = FourCC("LOCK");
constexpr uint32_t kToolUnlock = FourCC("ULCK");

// The observer flags of ACAPI_Element_AttachObserver: 0 asks for edits and deletions.
constexpr uint32_t kObserveEditsAndDeletions = 0;

// Element filter bits (ACAPI_Element_GetElemList, ACAPI_Element_Filter); 0 asks for no test.
// 0x2: elements the user may edit: not locked, on a layer that is neither locked nor hidden.
constexpr uint32_t kFilterEditable = 0x2;

// Trim types (ACAPI_Element_Trim_GetTrimType, ACAPI_Element_Trim_ElementsWith). Any other
// four-character code is a trim type too, kept and answered as it was given; 'TRNO' is the absence of
// one.
constexpr uint32_t kTrimNone = FourCC("TRNO");
constexpr uint32_t kTrimKeepInside = FourCC("TRIN");
constexpr uint32_t kTrimKeepOutside = FourCC("TROU");

// ---- The element family (FunctionTable::element) ----------------------------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kElementGet = FourCC("ELGT");
constexpr uint32_t kElementGetHeader = FourCC("ELHD");
constexpr uint32_t kElementSelect = FourCC("ELSL");
constexpr uint32_t kElementDelete = FourCC("ELDL");
constexpr uint32_t kElementEdit = FourCC("ELED");
constexpr uint32_t kElementGetUserData = FourCC("EUDG");
constexpr uint32_t kElementSetUserData = FourCC("EUDS");
constexpr uint32_t kElementDeleteUserData = FourCC("EUDD");
constexpr uint32_t kElementAttachObserver = FourCC("EOBA");
constexpr uint32_t kElementDetachObserver = FourCC("EOBD");
constexpr uint32_t kElementGetTrimElements = FourCC("TRMG");
constexpr uint32_t kElementCreate = FourCC("ELCR");
constexpr uint32_t kElementChange = FourCC("ELCH");
constexpr uint32_t kElementChangeParameters = FourCC("ELCP");
constexpr uint32_t kElementGetElemList = FourCC("ELLS");
constexpr uint32_t kElementFilter = FourCC("ELFI");
constexpr uint32_t kElementGetTrimType = FourCC("TRMT");
constexpr uint32_t kElementTrimElementsWith = FourCC("TRMW");
constexpr uint32_t kElementGetConnectedElements = FourCC("ELCN");
constexpr uint32_t kElementDecompose = FourCC("ELDC");

// What the stub hands the host beside the array of ACAPI_Element_GetElemList, beside the Guid of
// ACAPI_Element_Filter (with its answer) and beside the record and memo of ACAPI_Element_Change.
struct ElementListQuery {
    int32_t typeID;
    uint32_t filterBits;
    uint32_t variationID;
    API_Guid renovationFilter;
};
struct ElementFilterQuery {
    uint32_t filterBits;
    uint32_t variationID;
    API_Guid renovationFilter;
    bool passes;
};
struct ElementChangeQuery {
    uint32_t memoMask;
    bool withDelete;
};

// ---- The element-link family (FunctionTable::elementVuve) --------------------------------------------
constexpr uint32_t kElementVuveVuve = FourCC("VUVE");
constexpr uint32_t kElementVuveGetLinks = FourCC("LNKS");
constexpr uint32_t kElementVuveUnlink = FourCC("ULNK");
constexpr uint32_t kElementVuveGetVuveFlags = FourCC("LNKF");

}  // namespace acapi

// Runs an element tool command on `count` elements named by the handle of headers (null with a count of
// 0 for commands that take no elements). kErrBadParameter for a header that names no element of the
// project (nothing is changed then).
GSErrCode ACAPI_Element_Tool(API_Elem_Head** heads, int32_t count, uint32_t command, void* parameters = nullptr);

// Fills the record of the element its header's guid names. A non-zero typeID must be the element's
// type. The header and the kind's part are the host's; for a section element (type 29) the part names
// the element it stands for. kErrBadParameter for an element the project lacks or another type.
GSErrCode ACAPI_Element_Get(API_Element* element);
// Fills the header of the element its guid names; kErrBadParameter for an element the project lacks.
GSErrCode ACAPI_Element_GetHeader(API_Elem_Head* header);
// Deletes the elements of the handle of `count` headers (a count of 0 with an empty handle is valid and
// does nothing). kErrBadParameter, with nothing deleted, when a header names no element; kErrNotEditable,
// with nothing deleted, when one is locked or on a locked layer.
GSErrCode ACAPI_Element_Delete(API_Elem_Head** heads, int32_t count);
// Edits the elements of the handle of `count` neigs. A drag moves them by endC - begC (with withDelete
// clear, copies are made and moved, and the neigs name the copies afterwards); the host updates the
// neigs in place. kErrBadParameter, with nothing edited, when a neig names no element.
GSErrCode ACAPI_Element_Edit(API_Neig** neigs, int32_t count, const API_EditPars* pars);
// The add-on's data attached to the element the header names: version, sign, flags and a new handle of
// the bytes that the caller frees. kErrNoUserData when the element has none (the record stays clear);
// kErrBadParameter for an element the project lacks.
GSErrCode ACAPI_Element_GetUserData(API_Elem_Head* head, API_ElementUserData* userData);
// Attaches the add-on's data to the element the header names, in place of any it had: the host keeps a
// copy of the handle's bytes (a handle of size 0 keeps no bytes) with the record's version, sign and
// flags. kErrBadParameter, with nothing changed, for an element the project lacks, a null record or a
// record without a handle.
GSErrCode ACAPI_Element_SetUserData(API_Elem_Head* head, const API_ElementUserData* userData);
// Removes the add-on's data from the element the header names; an element without any keeps none and
// the call succeeds. kErrBadParameter for an element the project lacks.
GSErrCode ACAPI_Element_DeleteUserData(API_Elem_Head* head);
// The element observer (ACAPI_Notify_InstallElementObserver) hears of the element's edits and deletion
// from now on, or no longer. kErrBadParameter for an element the project lacks.
GSErrCode ACAPI_Element_AttachObserver(API_Elem_Head* head, uint32_t flags = acapi::kObserveEditsAndDeletions);
GSErrCode ACAPI_Element_DetachObserver(API_Elem_Head* head);

// The elements in a trim relation with the element (a relation binds two elements alike, so each is
// listed for the other), in the order the relations were made: a new handle of their Guids (null when
// there are none) that the caller frees, and their count. kErrBadParameter for an element the project
// lacks or a null argument.
GSErrCode ACAPI_Element_GetTrimElements(const API_Guid& guid, API_Guid*** trimElements, uint32_t* count);

// Links the element `from` to the element `to` with the flags (a second link between them replaces the
// first). kErrBadParameter when either element is missing or they are the same.
GSErrCode ACAPI_ElementVuve_Vuve(const API_Guid& from, const API_Guid& to, uint32_t flags = 0);
// The elements the element links to, in the order linked: a new handle of their Guids (null when there
// are none) that the caller frees, and their count. kErrBadParameter for an element the project lacks;
// an element whose deletion is being told answers the links it had until its run of notifications ends.
GSErrCode ACAPI_ElementVuve_GetLinks(const API_Guid& guid, API_Guid*** links, uint32_t* count);
// Removes the link from the element `from` to the element `to` (the link the other way, if any, stays).
// kErrBadParameter when either element is missing or `from` does not link to `to`.
GSErrCode ACAPI_ElementVuve_Unlink(const API_Guid& from, const API_Guid& to);
// The flags of the link from the element `from` to the element `to`, as it was made. kErrBadParameter,
// with *flags untouched, when either element is missing, `from` does not link to `to`, or flags is null.
GSErrCode ACAPI_ElementVuve_GetVuveFlags(const API_Guid& from, const API_Guid& to, uint32_t* flags);

// ---- Making and changing elements, and finding them ---------------------------------------------------
// A header names its element by its Guid, in whichever database of the project holds it. Records are
// API_Element; a mask is a record of the same shape in which the first byte of each field the host is
// to take is acapi::kMaskTakeField (its other bytes do not count). Of the header, a change takes the
// floor index, layer, renovation status, memo flag, drawing order and group Guid; the type,
// variation, Guid, lock fields, stamp and hotlink are the host's. Of the kind's part it takes the
// fields the kind gives, each byte a field of its own until the kind gives its fields.
//
// The host refuses, with kErrNotEditable and nothing changed, to make an element on a locked layer or
// to change an element that is locked or on a locked layer, or to put it on one. Hidden layers take
// elements. The module's own creations and changes are not reported to its element handlers.

// Makes a new element from the record in the current database (the floor plan's for the 3D window),
// with the memo's parts when a memo is given (the host keeps copies of its handles; the memo stays the
// caller's). The host gives the element a new Guid and writes it into the record's header, with the
// rest of the header as it keeps it. kErrBadParameter, with nothing made, for a null record, a type
// outside 1 to 255, a header that says it has a memo without a memo given, a layer the project lacks, a
// floor plan element on a storey the project lacks, a contour record (field 33) smaller than its
// record, or a section element (type 29) outside a section, detail, elevation, interior elevation or
// 3D document or standing for no element of the project.
GSErrCode ACAPI_Element_Create(API_Element* element, API_ElementMemo* memo);
// Changes the element the record's header names: the fields the mask marks are taken from the record
// (no mask: none), and with a memo, the memo parts the memo mask names (as ACAPI_Element_GetMemo's
// mask names them) are replaced by the memo's: a named part the memo has replaces the element's, a
// named part the memo lacks is removed with withDelete and kept without; every part the mask does not
// name stays. Without a memo no part changes. The element's header as the host then keeps it is
// written into the record's header. kErrBadParameter, with nothing changed, for a null record, an
// element the project lacks, a non-zero type in the header other than the element's, a layer or
// storey as Create refuses them, or a contour record smaller than its record.
GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
                               uint32_t memoMask, bool withDelete);
// Changes the elements the headers name alike: the fields the mask marks are taken from the values
// record (the header fields among them: floor index, layer and group Guid ...); with a memo, each part
// the memo has replaces the element's, and the other parts stay. All or none: kErrBadParameter, with
// nothing changed, for an empty list, a null values record or mask, a header naming no element of the
// project, or a layer, storey or contour record as ACAPI_Element_Change refuses them.
GSErrCode ACAPI_Element_ChangeParameters(const GS::Array<API_Elem_Head>& heads, const API_Element* values,
                                         const API_ElementMemo* memo, const API_Element* mask);

// The Guids of the elements of the current database (the floor plan's for the 3D window) in the order
// they were made: of the type (0: of every type) and variation (0: any), that pass the filter bits.
// The array is cleared first. kErrBadParameter for a null array, a type outside 0 to 255, or filter
// bits or a renovation filter the host does not know (the null Guid is no filter).
GSErrCode ACAPI_Element_GetElemList(int32_t typeID, GS::Array<API_Guid>* elemList, uint32_t filterBits = 0,
                                    uint32_t variationID = 0, const API_Guid& renovationFilterGuid = API_Guid());
// Whether the element the Guid names passes the filter bits and is of the variation (0: any); false
// for an element the project lacks, filter bits the host does not know, a renovation filter, or a host
// that cannot answer.
bool ACAPI_Element_Filter(const API_Guid& guid, uint32_t filterBits, uint32_t variationID = 0,
                          const API_Guid& renovationFilterGuid = API_Guid());

// The trim type with which the element guid1 is trimmed by the element guid2 (the type the last trim
// of guid1 with guid2 gave, or that the project set between them), acapi::kTrimNone when there is
// none. kErrBadParameter for an element the project lacks, the same element twice or a null answer.
GSErrCode ACAPI_Element_Trim_GetTrimType(const API_Guid& guid1, const API_Guid& guid2, uint32_t* trimType);
// Trims each element of the array with the element `with` by the trim type: each is put in a trim
// relation with it (ACAPI_Element_GetTrimElements lists each for the other) and keeps the type for it.
// All or none: kErrBadParameter, with nothing trimmed, for an element the project lacks, an element
// trimmed with itself, an empty array or the trim type acapi::kTrimNone; kErrNotEditable for a target
// that is locked or on a locked layer.
GSErrCode ACAPI_Element_Trim_ElementsWith(const GS::Array<API_Guid>& guids, const API_Guid& with, uint32_t trimType);

// ---- Connected elements and decomposition ----------------------------------------------------------------

// The elements of the type connected to the element the Guid names, in the order they were made: of a
// roof (type 9) and the skylight type (44), the skylights of the project whose owner is the roof; of any
// other pair, none. The array is cleared first. kErrBadParameter for an element the project lacks or a
// null array.
GSErrCode ACAPI_Element_GetConnectedElements(const API_Guid& guid, int32_t connectedType,
                                             GS::Array<API_Guid>* connected);

// Which part of the element decomposed a part element is: two numbers of the host's.
struct API_ElemPartId {
    int32_t main;
    int32_t sub;
};

// What receives the parts of an element the host decomposes (ACAPI_Element_Decompose).
class API_ElementDecomposerInterface {
public:
    virtual ~API_ElementDecomposerInterface() = default;
    // One part: its Guid, its identifier in the element, its record and its memo. The record and the
    // memo are the host's: they are valid for the call only, and the host frees the memo's handles after
    // it. The answer is the receiver's error code; the host goes on with the next part whatever it is.
    virtual GSErrCode AddPart(const API_Guid& partGuid, const API_ElemPartId& partId, const API_Element& partElement,
                              const API_ElementMemo& partMemo) = 0;
};

// Decomposes the element the Guid names, calling the decomposer's AddPart once per part before it
// returns: a polygonal roof's parts are single-plane roofs (type 9, class 0), each with the memo of its
// contour. An element without parts calls nothing. kErrBadParameter for an element the project lacks or
// a null decomposer.
GSErrCode ACAPI_Element_Decompose(const API_Guid& guid, API_ElementDecomposerInterface* decomposer);
