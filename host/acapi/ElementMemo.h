// The variable-length parts of an element (its element memo), and the tools' default settings.
#pragma once

#include "host/acapi/Element.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/Text.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

// A contour kept apart from the memo's own polygon arrays (field 33 of the memo points to one): its
// counts, then four handles laid out as the memo's polygon fields 1 to 4 are (coordinates and vertex
// ids one entry more than the coordinates, ends one more than the contours, one entry per arc). The
// record is a pointer block of the host's memory manager (BMAllocatePtr) of at least this size; the
// memo's disposal frees its handles and then the block.
struct API_ContourRecord {
    API_Polygon poly;
    uint32_t filler;
    API_Coord** coords;
    int32_t** pends;
    API_PolyArc** parcs;
    uint32_t** vertexIDs;
};
static_assert(sizeof(API_ContourRecord) == 48);
static_assert(offsetof(API_ContourRecord, coords) == 16 && offsetof(API_ContourRecord, pends) == 24 &&
              offsetof(API_ContourRecord, parcs) == 32 && offsetof(API_ContourRecord, vertexIDs) == 40);

// One gable of an element: a plane that cuts the element, the part on the plane's outer side (where
// a x + b y + c z > d) cut away. The memo's gable field (8) is a handle of these records, one after the
// other; only whole records count. The host keeps and hands out their bytes as they were given.
struct API_Gable {
    double a;  // the plane's normal (need not be of unit length)
    double b;
    double c;
    double d;  // the plane's offset along the normal
    uint8_t invertedSide;  // non-zero: the part on the inner side is cut away instead
    uint8_t filler1[7];
    uint8_t reserved[24];
};
static_assert(sizeof(API_Gable) == 64);
static_assert(offsetof(API_Gable, d) == 24 && offsetof(API_Gable, invertedSide) == 32);

// The direction of a spline at one of its points: the lengths of its tangent before and after the point
// and the tangent's angle in radians. The memo's spline directions (field 17) are a handle of these
// records laid out as the spline's coordinates are (field 1): entry 0 a header entry, then one per
// point, so that entry k belongs to coordinate k.
struct API_SplineDir {
    double lenPrev;
    double lenNext;
    double dirAng;
};
static_assert(sizeof(API_SplineDir) == 24);
static_assert(offsetof(API_SplineDir, lenNext) == 8 && offsetof(API_SplineDir, dirAng) == 16);

// One measured point of a linear dimension: which vertex of which element it measures, where, and its
// text and witness line. The memo's dimension elements (field 18) are a handle of these records in the
// chain's order; only whole records count. The host keeps their bytes as they are given.
struct API_DimElem {
    int32_t elemType;  // the type of the element measured
    int32_t inIndex;  // its vertex (0 for none)
    API_Guid guid;  // the element measured
    API_Coord loc;  // the point measured
    API_Coord3D loc3D;  // the point in space: its z is the point's height
    API_CompactTextType textStyle;  // the text written at the point
    void* hostRef;  // the host's own: a record the module copies in holds none
    double witnessVal;  // the witness line's length
    int32_t witnessForm;  // the witness line's form (the host's code)
    uint8_t searchFlag;  // the module found no vertex of the element at the point
    uint8_t filler1[3];
    API_Coord pos;  // where the point stands on the dimension line
};
static_assert(sizeof(API_DimElem) == 120);
static_assert(offsetof(API_DimElem, inIndex) == 4 && offsetof(API_DimElem, guid) == 8 &&
              offsetof(API_DimElem, loc) == 24 && offsetof(API_DimElem, loc3D) == 40 &&
              offsetof(API_DimElem, textStyle) == 64 && offsetof(API_DimElem, hostRef) == 80 &&
              offsetof(API_DimElem, witnessVal) == 88 && offsetof(API_DimElem, witnessForm) == 96 &&
              offsetof(API_DimElem, searchFlag) == 100 && offsetof(API_DimElem, pos) == 104);

// How the edge of a slab or a roof that starts at a contour coordinate is trimmed: the memo's edge trims
// (field 9) are a handle of these records laid out as the coordinates are (entry 0 a header entry, then
// one per coordinate, closing ones included), so that entry k belongs to the edge starting at
// coordinate k. The host keeps the bytes as they are given.
struct API_EdgeTrim {
    int32_t trimKind;  // the host's own
    int32_t sideType;  // how the side is cut: 0 square, any other value at the angle below
    double sideAngle;  // the angle of the side cut
};
static_assert(sizeof(API_EdgeTrim) == 16 && offsetof(API_EdgeTrim, sideType) == 4 &&
              offsetof(API_EdgeTrim, sideAngle) == 8);

// The data of one edge of a polygonal roof's pivot polygon: the memo's pivot edges (field 30) are a
// handle of these records laid out as the pivot coordinates are (field 26). Only the host reads them;
// it keeps the bytes as they are given.
struct API_PivotPolyEdge {
    int32_t pivotEdgeId;
    int32_t nLevels;
    double slope;
    double overhang;
    uint8_t hostData[16];
};
static_assert(sizeof(API_PivotPolyEdge) == 40 && offsetof(API_PivotPolyEdge, slope) == 8 &&
              offsetof(API_PivotPolyEdge, hostData) == 24);

// One level coordinate of a mesh: a point of a level line or a level point, with its height and its
// vertex id. The memo's level coordinates (field 24) are a handle of these records, 0-based, the lines'
// points first, line by line, then the level points; its level ends (field 25) a handle of int32_t, one
// per group (a line, or a single point), each the number of coordinates up to the group's end.
struct API_MeshLevelCoord {
    API_Coord3D c;
    uint32_t vertexID;
    uint32_t filler;
};
static_assert(sizeof(API_MeshLevelCoord) == 32 && offsetof(API_MeshLevelCoord, vertexID) == 24);

// An element's memo: sixty-two fields, numbered from 1 in declaration order, each a handle (field 33 a
// pointer block of one API_ContourRecord, fields 19 and 34 to 38 pointer blocks of bytes) or null. The fields the
// module names so far carry their names; the others keep their numbers until a kind of element uses
// them. The host hands out new handles and blocks, which the receiver frees with
// ACAPI_DisposeElemMemoHdls.
//
// The section line of a section or elevation marker (field 21) is a 0-based array of API_Coord, one
// per point, without a header entry or a closing point.
//
// The polygon fields hold (1-based arrays with a header entry 0): coordinates as API_Coord, contour ends
// as int32_t, vertex ids as uint32_t and heights as double; the arcs are a 0-based array of API_PolyArc.
//
// A memo mask names parts of a memo by bits (acapi::kMemo... below), each field by one bit:
//   0x1 polygon: fields 1 to 4              0x80 text content: fields 15 and 16
//   0x2 gables: field 8                     0x100 paragraphs: field 20
//   0x4 library-part parameters: field 7   0x400000 contour record: field 33
//   0x10 heights: field 10                  0x800000 to 0x8000000: fields 34 to 38, one bit each
//   0x800 drawing data: field 19
//   0x20 a mesh's level data: fields 24 and 25
//   0x1 names a spline's directions (field 17) as well: they belong to its coordinates
//   0x8000 section line: field 21, which the polygon's bit 0x1 names as well (a marker's section line
//          is what it has of a polygon), so that either bit reads, replaces or removes it
//   0x10000 a wall's windows: field 22     0x20000 a wall's doors: field 23
//   0x8 edge trims: field 9                 0x20000000 roof edge types: field 11
//   0x40000000 side surfaces: field 12      0x80000000 a polygonal roof's pivot polygon: fields 26 to 30
// The edge trims, roof edge types and side surfaces of a slab's or a roof's contour are laid out as its
// coordinates are (field 1): entry 0 a header entry, then one per coordinate.
// The parts of a curtain wall (fields 34 to 38) are pointer blocks holding their records back to back:
// as many records as whole records fit in the block.
// A wall's windows and doors are the host's to list: it hands out the Guids of the windows (type 4) and
// doors (type 5) of the project whose owner is the wall, in the order they were made, one API_Guid
// after the other (no handle when there are none), whatever a memo gave the wall there.
// A field no bit names goes with a mask that holds every bit of acapi::kMemoEveryPart only: a picture
// (field 14) and a linear dimension's points (field 18) so. A kind
// of element that gives such a field its name gives it its bit here as well.
struct API_ElementMemo {
    GSHandle coords;  // 1: the polygon's coordinates
    GSHandle pends;  // 2: the ends of its sub-polygons
    GSHandle parcs;  // 3: its arcs
    GSHandle vertexIDs;  // 4: its vertex ids
    GSHandle field5;
    GSHandle field6;
    GSHandle params;  // 7: library-part parameters (API_AddParType records, host/acapi/Parameters.h)
    GSHandle gables;  // 8: gables (API_Gable records)
    GSHandle edgeTrims;  // 9: an edge trim per polygon coordinate (API_EdgeTrim records)
    GSHandle heights;  // 10: a height per polygon coordinate
    GSHandle roofEdgeTypes;  // 11: a roof edge type per polygon coordinate (int32_t)
    GSHandle sideSurfaces;  // 12: a side surface per polygon coordinate (API_OverriddenSurface records)
    GSHandle field13;
    GSHandle picture;  // 14: a picture's encoded image (its bytes as the image's file holds them)
    GSHandle textContent;  // 15: text content
    GSHandle textLineStarts;  // 16: the starts of the text's lines
    GSHandle splineDirs;  // 17: a spline's directions (API_SplineDir records)
    GSHandle dimElems;  // 18: a linear dimension's points (API_DimElem records)
    GSPtr drawingData;  // 19: a placed drawing's data: a pointer block of bytes only the host reads
    GSHandle paragraphs;  // 20: paragraph records
    GSHandle sectionLine;  // 21: a marker's section line
    GSHandle wallWindows;  // 22: a wall's windows (API_Guid records)
    GSHandle wallDoors;  // 23: a wall's doors (API_Guid records)
    GSHandle meshLevelCoords;  // 24: a mesh's level coordinates (API_MeshLevelCoord records)
    GSHandle meshLevelEnds;  // 25: the running ends of its level lines and points (int32_t)
    GSHandle pivotCoords;  // 26 to 29: a polygonal roof's pivot polygon, as fields 1 to 4
    GSHandle pivotPends;
    GSHandle pivotParcs;
    GSHandle pivotVertexIDs;
    GSHandle pivotEdges;  // 30: a pivot edge record per pivot coordinate (API_PivotPolyEdge records)
    GSHandle field31;
    GSHandle field32;
    API_ContourRecord* field33;  // 33: a pointer block holding one contour record
    GSPtr cwSegments;  // 34: a curtain wall's segments (API_CWSegmentType records)
    GSPtr cwFrames;  // 35: its frames, or a segment's (API_CWFrameType records)
    GSPtr cwPanels;  // 36: its panels (API_CWPanelType records)
    GSPtr cwJunctions;  // 37: its junctions (API_CWJunctionType records)
    GSPtr cwAccessories;  // 38: its accessories (API_CWAccessoryType records)
    GSHandle field39;
    GSHandle field40;
    GSHandle field41;
    GSHandle field42;
    GSHandle field43;
    GSHandle field44;
    GSHandle field45;
    GSHandle field46;
    GSHandle field47;
    GSHandle field48;
    GSHandle field49;
    GSHandle field50;
    GSHandle field51;
    GSHandle field52;
    GSHandle field53;
    GSHandle field54;
    GSHandle field55;
    GSHandle field56;
    GSHandle field57;
    GSHandle field58;
    GSHandle field59;
    GSHandle field60;
    GSHandle field61;
    GSHandle field62;
};
static_assert(sizeof(API_ElementMemo) == 62 * 8);
static_assert(offsetof(API_ElementMemo, params) == 6 * 8 && offsetof(API_ElementMemo, gables) == 7 * 8 &&
              offsetof(API_ElementMemo, heights) == 9 * 8 &&
              offsetof(API_ElementMemo, textContent) == 14 * 8 && offsetof(API_ElementMemo, paragraphs) == 19 * 8 &&
              offsetof(API_ElementMemo, picture) == 13 * 8 && offsetof(API_ElementMemo, splineDirs) == 16 * 8 &&
              offsetof(API_ElementMemo, dimElems) == 17 * 8 && offsetof(API_ElementMemo, drawingData) == 18 * 8 &&
              offsetof(API_ElementMemo, sectionLine) == 20 * 8 && offsetof(API_ElementMemo, wallWindows) == 21 * 8 &&
              offsetof(API_ElementMemo, wallDoors) == 22 * 8 &&
              offsetof(API_ElementMemo, field33) == 32 * 8 && offsetof(API_ElementMemo, field62) == 61 * 8);

namespace acapi {

// ---- Memo masks ----------------------------------------------------------------------------------------
constexpr uint32_t kMemoPolygon = 0x1;
constexpr uint32_t kMemoGables = 0x2;
constexpr uint32_t kMemoParameters = 0x4;
constexpr uint32_t kMemoEdgeTrims = 0x8;
constexpr uint32_t kMemoHeights = 0x10;
constexpr uint32_t kMemoMeshLevels = 0x20;
constexpr uint32_t kMemoDrawingData = 0x800;
constexpr uint32_t kMemoTextContent = 0x80;
constexpr uint32_t kMemoParagraphs = 0x100;
constexpr uint32_t kMemoSectionLine = 0x8000;
constexpr uint32_t kMemoWallWindows = 0x10000;
constexpr uint32_t kMemoWallDoors = 0x20000;
constexpr uint32_t kMemoContour = 0x400000;
constexpr uint32_t kMemoCWSegments = 0x800000;
constexpr uint32_t kMemoCWFrames = 0x1000000;
constexpr uint32_t kMemoCWPanels = 0x2000000;
constexpr uint32_t kMemoCWJunctions = 0x4000000;
constexpr uint32_t kMemoCWAccessories = 0x8000000;
constexpr uint32_t kMemoRoofEdgeTypes = 0x20000000;
constexpr uint32_t kMemoSideSurfaces = 0x40000000;
constexpr uint32_t kMemoPivotPolygon = 0x80000000;
// Every part: each bit but 0x10000000.
constexpr uint32_t kMemoEveryPart = 0xEFFFFFFF;

// ---- Of the element family (FunctionTable::element) -------------------------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kElementGetDefaults = FourCC("ELDF");
constexpr uint32_t kElementChangeDefaults = FourCC("ELCD");
constexpr uint32_t kElementDisposeMemo = FourCC("ELMD");
constexpr uint32_t kElementGetMemo = FourCC("ELMG");

// The value of a field's first byte in a change mask that makes the host take the field.
constexpr uint8_t kMaskTakeField = 0xFF;

}  // namespace acapi

// The default settings of the tool of header.typeID and header.variationID (a variation the host has no
// defaults of takes those of the type's variation 0): the host writes the tool's default layer into
// the header and leaves its type, variation, Guid and floor index as the caller wrote them; the other
// settings ACAPI_Element_ChangeDefaults gave the tool are written too, and the fields it was not given
// stay as the caller wrote them. The memo, when given, is cleared and filled with the tool's default
// memo parts (new handles, which the caller frees; none until they were changed). kErrBadParameter for
// a null record or a type outside 1 to 255.
GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo);
// Makes settings of the record the defaults of the tool of header.typeID and header.variationID (a
// variation's own from then on). The mask is a record of the element's shape: the host takes exactly
// the fields of the record whose first byte in the mask is acapi::kMaskTakeField. Of the header, the
// settings are the layer, renovation status, memo flag, drawing order and the lock fields (the type,
// variation and floor index name the tool and the place, the Guid, stamp, group and hotlink belong to
// one element); of the kind's part, the fields the kind gives (each byte is a field of its own until a
// kind gives its fields). The memo, when given, becomes the tool's default memo: the host keeps copies
// of its handles (and of field 33's contour record), and the caller keeps the memo. The defaults belong
// to the running host: they outlive every project. kErrBadParameter, with nothing changed, for a null
// record or mask, a type outside 1 to 255, or a contour record (field 33) smaller than its record.
GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask);
// Frees every handle of the memo (and of field 33 the handles of its contour record, then the record)
// and sets its fields null. kErrBadParameter for a null memo.
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo);

// The memo parts of the element the Guid names (in whichever database holds it) that the mask names:
// the memo is cleared, then each such part the element has is handed out as a new handle (field 33 as
// a new contour record with new handles), which the caller frees with ACAPI_DisposeElemMemoHdls. An
// element without such parts answers a cleared memo; a mask of 0 names no part. kErrBadParameter for an
// element the project lacks or a null memo.
GSErrCode ACAPI_Element_GetMemo(const API_Guid& guid, API_ElementMemo* memo, uint32_t mask = acapi::kMemoEveryPart);
