/*
 * Keeps one hook in a file-wide pointer and calls it anew for each request, handing the resulting
 * box to the caller, who owns it.
 */
#include "framework/geometry/ModelBounds.h"

#include "framework/geometry/Cube.h"

#include <utility>

namespace morvaine {

namespace {

ModelBoundsHook gModelBoundsHook = nullptr;

}  // namespace

ModelBoundsHook GetModelBoundsHook() { return gModelBoundsHook; }

ModelBoundsHook InstallModelBoundsHook(ModelBoundsHook hook) { return std::exchange(gModelBoundsHook, hook); }

std::unique_ptr<Cube> GetModelBounds()
{
    return gModelBoundsHook != nullptr ? gModelBoundsHook() : nullptr;
}

}  // namespace morvaine
