// The registry of the add-on's panels: every InterfacePanel from its making to its end, under its serial
// number, which the host hands back to the dialog callback as user data. The registry does not own the
// panels. It is made at framework start (InitializeDialogEvents) and deleted at framework stop
// (TerminateDialogEvents); a panel made while there is none makes it, and a panel that ends while there
// is none has nothing to leave.
#pragma once

#include "framework/runtime/Forward.h"

#include <cstdint>
#include <vector>

namespace morvaine {

void CreatePanelRegistry();
// The panels stay; FindPanel finds none of them afterwards.
void DeletePanelRegistry();
bool HasPanelRegistry();

// The next serial number: 1 for the first panel; serial numbers are never used twice.
int32_t TakePanelSerial();
void RegisterPanel(int32_t serial, InterfacePanel* panel);
void UnregisterPanel(int32_t serial);

// Null when there is no registry or no such panel.
InterfacePanel* FindPanel(int32_t serial);
// The first panel in serial order whose dialog id is the id; null when none.
InterfacePanel* FindPanelByDialogId(int16_t dialogId);
// Appends the serial numbers of the registered panels, in order.
void CollectPanelSerials(std::vector<int32_t>& serials);
// Appends, in serial order, every registered panel whose parent is the parent; true when it appended
// any.
bool CollectChildPanels(InterfacePanel* parent, std::vector<InterfacePanel*>& children);

}  // namespace morvaine
