/*
 * Adds to an interface panel the borrowed link to its parent panel.
 */
#include "framework/runtime/TabPanel.h"

namespace morvaine {

TabPanel::TabPanel(uint16_t resourceId, InterfacePanel* parent, bool keepSize)
    : InterfacePanel(resourceId, keepSize), parent_(parent)
{
}

InterfacePanel* TabPanel::GetParent() const { return parent_; }

}  // namespace morvaine
