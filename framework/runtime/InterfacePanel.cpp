#include "framework/runtime/InterfacePanel.h"

#include <algorithm>
#include <vector>

#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/PanelRegistry.h"

namespace morvaine {

InterfacePanel::InterfacePanel(uint16_t resourceId, bool keepSize)
    : serial_(TakePanelSerial()), resourceId_(resourceId), keepSize_(keepSize)
{
    RegisterPanel(serial_, this);
}

InterfacePanel::InterfacePanel(const InterfacePanel& other)
    : Publisher(other), serial_(TakePanelSerial()), resourceId_(other.resourceId_), keepSize_(other.keepSize_)
{
    RegisterPanel(serial_, this);
}

InterfacePanel::~InterfacePanel()
{
    UnregisterPanel(serial_);
    // The controls go with the list; take it out first, so that nothing a control does as it ends finds
    // a list half deleted.
    List<DialogControl> controls;
    controls.swap(controls_);
}

uint16_t InterfacePanel::GetDialogId() const { return dialogId_; }

InterfacePanel* InterfacePanel::GetParent() const { return nullptr; }

void InterfacePanel::Close() {}

void InterfacePanel::OnInitialize() {}

void InterfacePanel::OnInitialized() {}

void InterfacePanel::OnAccept(InterfaceEvent&) {}

void InterfacePanel::OnCancel(InterfaceEvent&) {}

void InterfacePanel::OnClose() {}

void InterfacePanel::ResetControls()
{
    List<DialogControl> controls;
    controls.swap(controls_);
    dialogId_ = 0;
}

bool InterfacePanel::HandleEvent(Event& event)
{
    auto* message = dynamic_cast<InterfaceEvent*>(&event);
    if (message != nullptr && static_cast<int16_t>(message->GetItemId()) >= 1) {
        if (DialogControl* control = FindControl(message->GetItemId()); control != nullptr)
            control->Publish(event);
        Publish(event);
        return false;
    }
    if (message != nullptr && message->GetMessageCode() == 1) {
        // A handler may add or delete controls: offer the message to those listed now that are still
        // there when their turn comes.
        std::vector<DialogControl*> listed(controls_.begin(), controls_.end());
        bool taken = false;
        for (DialogControl* control : listed) {
            if (control == nullptr || std::find(controls_.begin(), controls_.end(), control) == controls_.end())
                continue;
            taken = control->Publish(event) || taken;
        }
        if (taken)
            return true;
    }
    Publish(event);
    return false;
}

DialogControl* InterfacePanel::FindControl(uint16_t item) const
{
    for (DialogControl* control : controls_)
        if (control != nullptr && control->IsItem(item))
            return control;
    return nullptr;
}

void InterfacePanel::AddControl(DialogControl* control) { controls_.push_back(control); }

void InterfacePanel::RemoveControl(uint16_t item)
{
    for (auto position = controls_.begin(); position != controls_.end(); ++position) {
        if (*position != nullptr && (*position)->IsItem(item)) {
            controls_.erase(position);
            return;
        }
    }
}

void InterfacePanel::CreateHostItems(const DG::Panel& panel)
{
    for (DialogControl* control : controls_)
        if (control != nullptr)
            control->CreateHostItem(panel);
}

void InterfacePanel::ReleaseHostItems()
{
    for (DialogControl* control : controls_)
        if (control != nullptr)
            control->ReleaseHostItem();
}

}  // namespace morvaine
