#include "framework/geometry/ModelBounds.h"

#include "framework/geometry/Cube.h"

namespace morvaine {

namespace {

ModelBoundsHook gModelBoundsHook = nullptr;

}  // namespace

void InstallModelBoundsHook(ModelBoundsHook hook)
{
    gModelBoundsHook = hook;
}

std::unique_ptr<Cube> GetModelBounds()
{
    return gModelBoundsHook != nullptr ? gModelBoundsHook() : nullptr;
}

}  // namespace morvaine
