// A sight: the host's view of what one 3D window shows, from which an add-on exports the window's model.
// The host hands a sight out shared (ACAPI_3D_GetCurrentWindowSight, host/acapi/Model3D.h); whoever holds
// it lets go by dropping the pointer. A sight held stays valid while it is held, but once the project it
// belongs to is closed it has nothing left to export.
#pragma once

#include "host/gs/Types.h"

#include <memory>

namespace ModelerAPI {
class Model;
}

namespace Modeler {

class Sight;
using SightPtr = std::shared_ptr<Sight>;

}  // namespace Modeler

// Fills the model with what the sight shows at the time of the call: its elements, its bounds, and the
// materials and textures of its bodies. kErrBadParameter for a null sight or model; kErrGeneral when the
// sight's project is closed. The model is left as it was when the call fails.
GSErrCode EXPGetModel(const Modeler::SightPtr& sight, ModelerAPI::Model* model);
