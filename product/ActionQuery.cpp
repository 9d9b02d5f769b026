/*
 * Asks one question modally and keeps the state of its check box for the caller to read once the
 * dialog is gone. OnInitialize fills in the message and creates the controls, OnAccept copies the
 * tick into dontAsk_, and OnClose drops the pointer to the control.
 */
#include "product/ActionQuery.h"

#include "product/ProductResources.h"
#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/CheckboxControl.h"
#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/ResourceText.h"
#include "framework/runtime/StaticText.h"

#include <memory>

namespace zexlink {

ActionQueryDialog::ActionQueryDialog(uint16_t messageItem)
    : Dialog(kActionQueryDialog, true, true, false), messageItem_(messageItem)
{
}

ActionQueryDialog::~ActionQueryDialog() = default;

void ActionQueryDialog::OnInitialize()
{
    // The dialog owns both controls and deletes them when it closes.
    auto* message = new morvaine::StaticText(morvaine::ControlVuve(kMessageItem, this));
    message->SetText(morvaine::ResourceText(kQuestionStrings, static_cast<int16_t>(messageItem_)));
    checkbox_ = new morvaine::CheckboxControl(morvaine::ControlVuve(kDontAskItem, this));
    checkbox_->SetChecked(false, 0, 0);
    checkbox_->Subscribe(&keepOpen_);
}

void ActionQueryDialog::OnAccept(morvaine::InterfaceEvent&)
{
    dontAsk_ = checkbox_ != nullptr && checkbox_->IsSelected(0, 0);
}

// The closing dialog deletes the control, so a pointer kept past this point would dangle.
void ActionQueryDialog::OnClose() { checkbox_ = nullptr; }

bool ActionQueryDialog::KeepOpen::Handle(morvaine::ActionEvent& event)
{
    // Answers with 0 in place of the item's own number, 4, which would end the dialog.
    event.Reply(std::make_shared<morvaine::ItemMessage>(0));
    return true;
}

}  // namespace zexlink
