// Element edits: the parameter record of the host's element edit call, and the report of the edit the
// host is notifying (while it calls the module's element observer).
#pragma once

#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

namespace acapi {

// Edit types.
constexpr uint32_t kEditDrag = FourCC("DRAG");  // move by the vector from begC to endC
constexpr uint32_t kEditRotate = FourCC("ROTZ");  // turn about origC taking the direction to begC to endC's
constexpr uint32_t kEditMirror = FourCC("MIRR");  // mirror about the vertical plane through begC and endC
constexpr uint32_t kEditStretch = FourCC("STRE");  // stretch by the vector from begC to endC

}  // namespace acapi

// What the host's element edit call does to the elements it is given.
struct API_EditPars {
    uint32_t typeID;  // the edit type
    bool withDelete;  // 1: the elements are moved; 0: copies are made and moved
    uint8_t filler1[3];
    API_Coord origC;
    API_Coord3D begC;
    API_Coord3D endC;
    API_Coord3D thirdC;
    uint8_t filler2[64];
};

// The transformation of the element edit being notified.
struct API_ActTranPars {
    uint32_t typeID;  // the edit type
    uint32_t filler1;
    API_Coord theDisp;  // the move of a drag or a stretch
    API_Coord theAxeVect;  // the direction of a mirror's axis
    API_Coord theOrigo;  // a point of the mirror's axis; the centre of a rotation
    API_Coord theCosSin;  // where a rotation takes the x direction: (cos a, sin a)
    double theDispZ;  // the vertical move of a drag
    uint8_t filler2[72];
};

static_assert(sizeof(API_EditPars) == 160);
static_assert(offsetof(API_EditPars, withDelete) == 4 && offsetof(API_EditPars, origC) == 8 &&
              offsetof(API_EditPars, begC) == 24 && offsetof(API_EditPars, endC) == 48 &&
              offsetof(API_EditPars, thirdC) == 72);
static_assert(sizeof(API_ActTranPars) == 152);
static_assert(offsetof(API_ActTranPars, theDisp) == 8 && offsetof(API_ActTranPars, theAxeVect) == 24 &&
              offsetof(API_ActTranPars, theOrigo) == 40 && offsetof(API_ActTranPars, theCosSin) == 56 &&
              offsetof(API_ActTranPars, theDispZ) == 72);

// Fills the report of the element edit the host is notifying. Outside such a notification the host
// answers kErrGeneral and leaves the report alone.
GSErrCode ACAPI_Notify_GetTranParams(API_ActTranPars* transformation);
