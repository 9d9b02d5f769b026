/*
 * Keeps one ordered map from serial number to a non-owning panel pointer, which lookups and
 * collections walk in serial order. A panel takes a serial, is registered under it and has to be
 * unregistered before it is destroyed, since lookups return the stored pointer unchecked. With no
 * map, lookups find nothing and removal does nothing.
 */
#include "framework/runtime/PanelRegistry.h"

#include "framework/runtime/InterfacePanel.h"

#include <map>
#include <memory>

namespace morvaine {
namespace {

std::unique_ptr<std::map<int32_t, InterfacePanel*>> gRegistry;
// Kept apart from the map, so deleting and remaking the registry does not restart the numbering.
uint32_t gSerialCounter = 0;

}  // namespace

void CreatePanelRegistry()
{
    // An existing map is left alone, so a repeated call does not drop the panels registered so
    // far.
    if (gRegistry == nullptr)
        gRegistry = std::make_unique<std::map<int32_t, InterfacePanel*>>();
}

void DeletePanelRegistry() { gRegistry.reset(); }

bool HasPanelRegistry() { return gRegistry != nullptr; }

int32_t TakePanelSerial() { return static_cast<int32_t>(++gSerialCounter); }

void RegisterPanel(int32_t serial, InterfacePanel* panel)
{
    CreatePanelRegistry();
    (*gRegistry)[serial] = panel;
}

void UnregisterPanel(int32_t serial)
{
    if (gRegistry != nullptr)
        gRegistry->erase(serial);
}

InterfacePanel* FindPanel(int32_t serial)
{
    if (gRegistry == nullptr)
        return nullptr;
    auto found = gRegistry->find(serial);
    return found == gRegistry->end() ? nullptr : found->second;
}

InterfacePanel* FindPanelByDialogId(int16_t dialogId)
{
    if (gRegistry == nullptr)
        return nullptr;
    for (const auto& [serial, panel] : *gRegistry)
        if (panel != nullptr && static_cast<int16_t>(panel->GetDialogId()) == dialogId)
            return panel;
    return nullptr;
}

void CollectPanelSerials(std::vector<int32_t>& serials)
{
    if (gRegistry == nullptr)
        return;
    for (const auto& entry : *gRegistry)
        serials.push_back(entry.first);
}

// Finds direct children only; a caller wanting the whole tree has to call again for each child.
// The result tells whether this call added panels, not whether the vector holds some.
bool CollectChildPanels(InterfacePanel* parent, std::vector<InterfacePanel*>& children)
{
    if (gRegistry == nullptr)
        return false;
    bool appended = false;
    for (const auto& [serial, panel] : *gRegistry) {
        if (panel != nullptr && panel->GetParent() == parent) {
            children.push_back(panel);
            appended = true;
        }
    }
    return appended;
}

}  // namespace morvaine
