/*
 * Links a dialog item to its panel and asks the panel for the dialog id on each call.
 */
#include "framework/runtime/ControlVuve.h"

#include "framework/runtime/InterfacePanel.h"

namespace morvaine {

ControlVuve::ControlVuve(uint16_t item, InterfacePanel* panel) : item_(item), panel_(panel) {}

ControlVuve::~ControlVuve() = default;

uint16_t ControlVuve::GetDialogId() const { return panel_ != nullptr ? panel_->GetDialogId() : 0; }

}  // namespace morvaine
