// Interactive input in the drawing: the host shows a prompt and waits for the user to click one point
// ('IPOI'), the end of a line from a given start ('ILIN'), the end of an arc about a given centre from a
// given start ('IARC') or the vertices of a polygon from a given start ('IPOL'); and rubber lines, the
// feedback the module draws while the host waits ('DRLI'). All are ACAPI_Interface requests.
//
// While the host waits it calls the module's rubber-band callback at every move of the cursor; the
// callback may move the cursor, and a click lands where the cursor then is. Each input answers 0 when
// the user gave what was asked, and a non-zero code (kErrCancel) when the user cancelled.
//
// Records are zero-filled by the module before use. Prompts are in the system code page, terminated,
// within their 256 bytes.
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

namespace acapi {

// ---- Cursor sets ------------------------------------------------------------------------------------

// The cursor forms the host shows while an input waits, one for each of the fourteen situations the
// host tells apart under the cursor (nothing, a vertex, an edge, ...). 0 leaves the host's own form.
// A record carries a set only when its cursor-set flag is 1.
constexpr int32_t kCursorSetSize = 14;

// ---- The rubber-band callback -----------------------------------------------------------------------

// What the host hands to the rubber-band callback: where the cursor is. The callback may write another
// position, and the host's cursor goes there.
struct RubberBandRecord {
    API_Coord3D cursor;
    // 1 when the cursor stands elsewhere than at the previous call of the same input (always 1 at the
    // first call), 0 when the host calls again at the same place.
    uint8_t changed;
    uint8_t filler[7];
};
static_assert(sizeof(RubberBandRecord) == 32);
static_assert(offsetof(RubberBandRecord, changed) == 24);

using RubberBandFunction = void (*)(RubberBandRecord* record);

// ---- 'IPOI': one point ------------------------------------------------------------------------------

// ACAPI_Interface(kInputPoint, PointInputRecord* record, RubberBandFunction callback or null). On
// success the point and the neig record of the element the click snapped to (all zero when it snapped
// to none) are filled.
constexpr uint32_t kInputPoint = FourCC("IPOI");

struct PointInputRecord {
    char prompt[256];
    uint8_t filler1;
    uint8_t cursorSetGiven;
    uint8_t filler2[22];
    uint32_t cursors[kCursorSetSize];
    uint8_t filler3[48];
    API_Coord3D point;
    API_Neig neig;
    uint8_t filler4[32];
};
static_assert(sizeof(PointInputRecord) == 480);
static_assert(offsetof(PointInputRecord, cursorSetGiven) == 257 && offsetof(PointInputRecord, cursors) == 280 &&
              offsetof(PointInputRecord, point) == 384 && offsetof(PointInputRecord, neig) == 408);

// ---- 'ILIN': a line from a start --------------------------------------------------------------------

// ACAPI_Interface(kInputLine, LineInputRecord* record, RubberBandFunction callback or null). The host
// draws the line from the start to the cursor; on success the end is filled.
constexpr uint32_t kInputLine = FourCC("ILIN");

struct LineInputRecord {
    char prompt[256];
    uint8_t filler1;
    uint8_t cursorSetGiven;
    uint8_t filler2[22];
    uint32_t cursors[kCursorSetSize];
    uint8_t filler3[24];
    API_Coord3D start;
    API_Coord3D end;
    uint8_t filler4[40];
};
static_assert(sizeof(LineInputRecord) == 448);
static_assert(offsetof(LineInputRecord, cursorSetGiven) == 257 && offsetof(LineInputRecord, cursors) == 280 &&
              offsetof(LineInputRecord, start) == 360 && offsetof(LineInputRecord, end) == 384);

// ---- 'IARC': an arc about a centre from a start -----------------------------------------------------

// ACAPI_Interface(kInputArc, ArcInputRecord* record, RubberBandFunction callback or null). The module
// gives the centre and the start (startGiven 1). On success the end is filled, and wholeCircle is 1 when
// the user ended the arc where it started, closing the circle.
constexpr uint32_t kInputArc = FourCC("IARC");

struct ArcInputRecord {
    char prompt[256];
    uint8_t startGiven;
    uint8_t wholeCircle;
    uint8_t cursorSetGiven;
    uint8_t filler1[5];
    uint32_t cursors[kCursorSetSize];
    API_Coord3D centre;
    API_Coord3D start;
    API_Coord3D end;
    uint8_t filler2[40];
};
static_assert(sizeof(ArcInputRecord) == 432);
static_assert(offsetof(ArcInputRecord, startGiven) == 256 && offsetof(ArcInputRecord, wholeCircle) == 257 &&
              offsetof(ArcInputRecord, cursorSetGiven) == 258 && offsetof(ArcInputRecord, cursors) == 264 &&
              offsetof(ArcInputRecord, centre) == 320 && offsetof(ArcInputRecord, start) == 344 &&
              offsetof(ArcInputRecord, end) == 368);

// ---- 'IPOL': a polygon from a start -----------------------------------------------------------------

// ACAPI_Interface(kInputPolygon, PolygonInputRecord* record, const PolygonCallbacks* callbacks or null).
//
// Interactive mode (hostPolygon 0, callbacks given): while the user clicks, the host calls the
// point-added callback with each vertex clicked after the start and the point-removed callback each
// time the user takes the last one back; the answer tells only whether the user finished or cancelled.
//
// Host-polygon mode (hostPolygon 1, no callbacks): the host collects the polygon itself and answers it
// in two handles of its memory manager, which the module frees. The coordinate handle holds 16-byte
// (x, y) pairs (API_Coord) indexed from 1, pair 0 unused: pair 1 is the start, and a closed polygon
// (polygonKind kClosedPolygon) repeats it as its last pair; coordinateCount counts the pairs from 1. The
// arc handle holds arcCount PolygonArc entries, one for each curved edge (null when there are none).
constexpr uint32_t kInputPolygon = FourCC("IPOL");

constexpr int32_t kClosedPolygon = 0;
constexpr int32_t kOpenPolygon = 3;

struct PolygonInputRecord {
    char prompt[256];
    uint8_t cursorSetGiven;
    uint8_t filler1[3];
    int32_t polygonKind;  // host-polygon mode: kClosedPolygon or kOpenPolygon
    uint32_t cursors[kCursorSetSize];
    uint8_t filler2[24];
    API_Coord3D start;
    GSHandle coordinates;
    GSHandle arcs;
    int32_t coordinateCount;
    int32_t arcCount;
    uint8_t filler3[53];
    uint8_t hostPolygon;
    uint8_t filler4[10];
};
static_assert(sizeof(PolygonInputRecord) == 456);
static_assert(offsetof(PolygonInputRecord, cursorSetGiven) == 256 && offsetof(PolygonInputRecord, polygonKind) == 260 &&
              offsetof(PolygonInputRecord, cursors) == 264 && offsetof(PolygonInputRecord, start) == 344 &&
              offsetof(PolygonInputRecord, coordinates) == 368 && offsetof(PolygonInputRecord, arcs) == 376 &&
              offsetof(PolygonInputRecord, coordinateCount) == 384 && offsetof(PolygonInputRecord, arcCount) == 388 &&
              offsetof(PolygonInputRecord, hostPolygon) == 445);

// A curved edge of a host polygon: from pair beginIndex to pair endIndex, turning by arcAngle.
struct PolygonArc {
    int32_t beginIndex;
    int32_t endIndex;
    double arcAngle;
};
static_assert(sizeof(PolygonArc) == 16);
static_assert(offsetof(PolygonArc, endIndex) == 4 && offsetof(PolygonArc, arcAngle) == 8);

using PolygonPointAddedFunction = void (*)(const API_Coord3D* point);
using PolygonPointRemovedFunction = void (*)();

struct PolygonCallbacks {
    RubberBandFunction rubberBand;
    void* reserved;  // null
    PolygonPointAddedFunction pointAdded;
    PolygonPointRemovedFunction pointRemoved;
};
static_assert(sizeof(PolygonCallbacks) == 32);

// ---- 'DRLI': a rubber line --------------------------------------------------------------------------

// ACAPI_Interface(kDrawRubberLine, const RubberLineRecord* record). Draws one line of feedback; the host
// wipes the feedback before it calls the rubber-band callback again.
constexpr uint32_t kDrawRubberLine = FourCC("DRLI");

constexpr int32_t kThinRubberLine = 0;
constexpr int32_t kThickRubberLine = 2;

struct RubberLineRecord {
    API_Coord3D start;
    API_Coord3D end;
    int32_t lineKind;  // kThinRubberLine or kThickRubberLine
    uint8_t filler[12];
};
static_assert(sizeof(RubberLineRecord) == 64);
static_assert(offsetof(RubberLineRecord, end) == 24 && offsetof(RubberLineRecord, lineKind) == 48);

}  // namespace acapi
