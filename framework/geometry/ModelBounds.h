// The bounds of the project's 3D model, which the geometry layer needs (a parallel view stands in
// front of them) but cannot reach itself: the project layer installs the hook that asks the model.
#pragma once

#include "framework/geometry/Forward.h"

#include <memory>

namespace morvaine {

// A new box of the 3D window's model, or null when there is no model or it has no bounds.
using ModelBoundsHook = std::unique_ptr<Cube> (*)();

// The installed hook, or null.
ModelBoundsHook GetModelBoundsHook();
// Installed by the project layer (null: none); answers the hook installed before.
ModelBoundsHook InstallModelBoundsHook(ModelBoundsHook hook);
// What the installed hook answers; null while none is installed.
std::unique_ptr<Cube> GetModelBounds();

}  // namespace morvaine
