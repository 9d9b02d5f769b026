// A page shown inside another panel's dialog under a dialog id of its own. The dialog callback hands it
// the messages of that id and runs its life-cycle hooks along with those of the dialog it is shown in,
// its parent. Whoever shows the page gives it the id of its host dialog (SetDialogId).
#pragma once

#include "framework/runtime/InterfacePanel.h"

#include <cstdint>

namespace morvaine {

class TabPanel : public InterfacePanel {
public:
    // A closed page of the resource, shown in the parent's dialog; the parent is not owned and must
    // outlive the page's showing.
    TabPanel(uint16_t resourceId, InterfacePanel* parent, bool keepSize = false);

    InterfacePanel* GetParent() const override;

private:
    InterfacePanel* parent_;
};

}  // namespace morvaine
