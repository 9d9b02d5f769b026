/*
 * Turns the host's update event into a library configuration update, and supplies a separate walk
 * that applies a callback to the selected elements and stores the changed ones. The event counts
 * as handled even without an add-on.
 */
#include "framework/presets/PresetUpdater.h"

#include "framework/project/Drawing.h"
#include "framework/project/EditManager.h"
#include "framework/project/Element.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/foundation/ScopeExit.h"

namespace morvaine {

void PresetUpdater::GetEventKeys(std::vector<EventKey>& keys) const { keys.push_back(kUpdateKey); }

bool PresetUpdater::Receive(Event&)
{
    Addon* addon = GetAddon();
    if (addon != nullptr)
        addon->GetLibraryConfiguration().UpdateAllElements(true);
    return true;
}

void UpdateSelectedElements(const std::function<bool(Element&)>& update)
{
    // Declared before the guard that refers to it: locals are destroyed in reverse order, so
    // Restore runs while the manager still exists.
    EditManager manager;
    // The layers and elements unlocked for the store are locked again whatever happens on the way.
    const auto restore = MakeScopeExit([&manager] { manager.Restore(false); });

    Drawing* drawing = HostEnvironment::Get().GetCurrentDatabase();
    if (drawing == nullptr || drawing->GetSelection() == nullptr)
        return;
    const Drawing::Filter selected(true, false);
    Drawing::iterator element;
    drawing->GetElements(element, false, selected);
    for (; !element.IsEnd(); ++element) {
        // The order matters: an element reported unchanged is never made editable.
        if (update(*element) && manager.MakeEditable(*element, true, true))
            drawing->StoreElement(*element, false, true);
    }
}

}  // namespace morvaine
