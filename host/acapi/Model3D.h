// The host's 3D data as the add-on interface hands them out: a component of the 3D data read by its kind
// and index (ACAPI_3D_GetComponent), and the sight of the 3D window from which the window's model is
// exported (ACAPI_3D_GetCurrentWindowSight with EXPGetModel, host/modeler/Sight.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/acapi/Attributes.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"
#include "host/modeler/Sight.h"

namespace acapi {

// The kinds of 3D component (API_3DComponentHead::typeID).
// A material: the surface of that index, as the surface attribute's record has it.
constexpr int32_t kComponent3DMaterial = 7;

}  // namespace acapi

// Which component a record is: its kind and its index, from 1.
struct API_3DComponentHead {
    int32_t typeID;  // acapi::kComponent3DMaterial ...
    int32_t index;
    uint8_t filler[8];
};
static_assert(sizeof(API_3DComponentHead) == 16);
static_assert(offsetof(API_3DComponentHead, index) == 4);

// A material component: the surface record. Its texture's file location belongs to the record: the host
// makes a new one for every surface that names a file, and the receiver deletes it.
struct API_3DMaterialComponent {
    API_3DComponentHead head;
    API_MaterialType mater;
};
static_assert(offsetof(API_3DMaterialComponent, mater) == 16);

// A component record: the header, then the part of the component's kind. Every record has the same
// size; the bytes a kind does not use stay zero.
union API_Component3D {
    static constexpr size_t kSize = 1024;

    API_3DComponentHead header;
    API_3DMaterialComponent material;
    uint8_t bytes[kSize];
};
static_assert(sizeof(API_Component3D) == API_Component3D::kSize);

namespace acapi {

// ---- The 3D functions, in the element family (FunctionTable::element) -------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kGet3DComponent = FourCC("3DCP");
constexpr uint32_t kGetCurrentWindowSight = FourCC("3DSI");

}  // namespace acapi

// Fills the component that header.typeID and header.index name; the caller clears the record and sets
// those two first. A material (type 7) is the surface attribute of that index. kErrBadParameter for a
// null record, a kind the host does not give, or an index it has no component of; kErrNoProject when no
// project is open.
GSErrCode ACAPI_3D_GetComponent(API_Component3D* component);
// Gives *sight a shared reference to the sight of the 3D window, which the receiver drops when done.
// Only while the 3D window is the front window: otherwise kErrGeneral, and *sight is left alone.
// kErrBadParameter for a null pointer; kErrNoProject when no project is open.
GSErrCode ACAPI_3D_GetCurrentWindowSight(Modeler::SightPtr* sight);
