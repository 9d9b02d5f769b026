// The product's start and stop, through which the framework's entry functions make and delete the
// add-on object, and the internal-error alert of the entry functions' guard.

#include "product/ProductResources.h"
#include "product/ZEXVuveAddon.h"
#include "framework/presets/PresetsLayer.h"
#include "framework/elements/ElementsLayer.h"
#include "framework/element/ElementLayer.h"
#include "framework/library/LibraryLayer.h"
#include "framework/project/ProjectLayer.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/ErrorAlert.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/RuntimeLayer.h"

#include <memory>

namespace morvaine {
namespace {

// The internal error, an item of the product's error messages.
constexpr int16_t kInternalError = 1;

}  // namespace

int32_t CreateAddon()
{
    // The module has one add-on: a second start while it lives makes no other.
    if (GetAddon() != nullptr)
        return 0;
    // What each layer gives the layers below it, in layer order.
    InstallRuntimeLayer();
    InstallProjectLayer();
    InstallLibraryLayer();
    InstallElementLayer();
    InstallElementsLayer();
    InstallPresetsLayer();
    if (int32_t code = InitializeFramework(); code != 0)
        return code;
    auto addon = std::make_unique<zexlink::ZEXVuveAddon>();
    zexlink::ZEXVuveAddon* made = addon.get();
    SetAddon(addon.release());
    made->CreateTools();
    return 0;
}

int32_t DestroyAddon()
{
    // The add-on stays reachable while it is deleted: the tools it deletes leave it on their way out
    // (the palette unsubscribes its project subscriber), which they can only do through it.
    if (Addon* addon = GetAddon()) {
        delete addon;
        SetAddon(nullptr);
    }
    return TerminateFramework();
}

void ShowInternalErrorAlert()
{
    ErrorAlert().Show(ResourceText(zexlink::kErrorStrings, kInternalError));
}

}  // namespace morvaine
