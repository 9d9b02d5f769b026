#include "framework/elements/ElementsLayer.h"

#include "framework/elements/ElementClasses.h"
#include "framework/runtime/Framework.h"

#include <cstdint>

namespace morvaine {
namespace {

int32_t RegisterElementClassesStep()
{
    RegisterBuiltInElementKinds();
    RegisterElementClasses();
    return 0;
}

}  // namespace

void InstallElementsLayer()
{
    // The project layer's stop step empties the registries, these creators with them.
    InstallFrameworkSteps(&RegisterElementClassesStep, nullptr);
}

}  // namespace morvaine
