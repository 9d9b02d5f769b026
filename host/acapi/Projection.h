// The 3D window's projection as the add-on interface exchanges it: a perspective flag and either the
// camera's parameters or the parallel view's transformation. Only the fields the module reads or
// writes are named; the rest is the host's, carried unchanged.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"

#include <cstddef>
#include <cstdint>

// The camera of a perspective view.
struct API_PerspPars {
    uint8_t filler1[32];
    double rollAngle;  // the camera's turn about its view direction (radians)
    double distance;  // from the camera to the target
    double cameraZ;
    double targetZ;
    uint8_t filler2[64];
    API_Coord pos;  // the camera in plan
    API_Coord target;  // the target in plan
    uint8_t filler3[64];
};

// A parallel (axonometric) view.
struct API_AxonoPars {
    uint8_t filler1[32];
    API_Tranmat tranmat;  // model to view
    API_Tranmat invtranmat;  // view to model
    uint8_t filler2[64];
};

struct API_3DProjectionInfo {
    bool isPersp;  // non-zero: the perspective part holds the view
    uint8_t filler[39];
    union {
        API_PerspPars persp;
        API_AxonoPars axono;
    } u;
};

static_assert(sizeof(API_PerspPars) == 224);
static_assert(offsetof(API_PerspPars, rollAngle) == 32 && offsetof(API_PerspPars, distance) == 40 &&
              offsetof(API_PerspPars, cameraZ) == 48 && offsetof(API_PerspPars, targetZ) == 56 &&
              offsetof(API_PerspPars, pos) == 128 && offsetof(API_PerspPars, target) == 144);
static_assert(sizeof(API_AxonoPars) == 288);
static_assert(offsetof(API_AxonoPars, tranmat) == 32 && offsetof(API_AxonoPars, invtranmat) == 128);
static_assert(sizeof(API_3DProjectionInfo) == 328);
static_assert(offsetof(API_3DProjectionInfo, u) == 40);

namespace acapi {

// 'GP3D': ACAPI_Environment(kGet3DProjection, API_3DProjectionInfo* info). The 3D window's projection,
// the whole record as it was last set (each project keeps its own; a new project has a parallel view
// whose transformations are the identity). 'CP3D': ACAPI_Environment(kChange3DProjection,
// API_3DProjectionInfo* info) replaces it with the record, every byte kept as given. kErrBadParameter
// for a null record; kErrNoProject when no project is open.
constexpr uint32_t kGet3DProjection = FourCC("GP3D");
constexpr uint32_t kChange3DProjection = FourCC("CP3D");

}  // namespace acapi
