/*
 * Ties a host dialog to the controls that stand for its items and routes the host's messages
 * between them. Construction registers the panel under a fresh serial number, and the dialog id
 * set later marks it open. HandleEvent picks the receivers by item number and message code, and
 * publishes to controls before the panel's own subscribers. As those handlers may change the
 * control list or delete the panel, routing checks both before it goes on.
 */
#include "framework/runtime/InterfacePanel.h"

#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/PanelRegistry.h"
#include "framework/runtime/Projector.h"
#include "host/acapi/Module.h"
#include "host/dg/Dialog.h"
#include "host/dg/Messages.h"

#include <algorithm>
#include <vector>

namespace morvaine {

namespace {

// The host's calls take signed 16-bit numbers; the bits stay the same, so 65535 becomes -1.
int16_t Signed(uint16_t value) { return static_cast<int16_t>(value); }

}  // namespace

InterfacePanel::InterfacePanel(uint16_t resourceId, bool keepSize)
    : serial_(TakePanelSerial()), resourceId_(resourceId), keepSize_(keepSize)
{
    SubscribeProjector();
    RegisterPanel(serial_, this);
}

// The members not listed take their initial values: no controls, dialog id 0 and a new life flag.
// With a shared flag, the end of one panel would make watches on the other report it gone.
InterfacePanel::InterfacePanel(const InterfacePanel& other)
    : Publisher(other), serial_(TakePanelSerial()), resourceId_(other.resourceId_), keepSize_(other.keepSize_)
{
    SubscribeProjector();
    RegisterPanel(serial_, this);
}

InterfacePanel::~InterfacePanel()
{
    *alive_ = false;
    // The flag is shared with every LifeWatch, so a watch can still read it after the panel's
    // memory is gone.
    UnregisterPanel(serial_);
    // The controls go with the list; take it out first, so that nothing a control does as it ends finds
    // a list half deleted.
    List<DialogControl> controls;
    controls.swap(controls_);
}

uint16_t InterfacePanel::GetDialogId() const { return dialogId_; }

InterfacePanel* InterfacePanel::GetParent() const { return nullptr; }

PanelPoint InterfacePanel::GetSize(uint16_t sizeKind) const
{
    int16_t width = 0;
    int16_t height = 0;
    // Width and height start at 0, so that is the answer if the host fills in nothing.
    DGGetDialogSize(ACAPI_GetOwnResModule(), Signed(GetDialogId()), Signed(sizeKind), &width, &height);
    return PanelPoint(width, height);
}

PanelPoint InterfacePanel::GetMinimumSize(uint16_t sizeKind) const
{
    int16_t width = 0;
    int16_t height = 0;
    DGGetDialogMinSize(ACAPI_GetOwnResModule(), Signed(GetDialogId()), Signed(sizeKind), &width, &height);
    return PanelPoint(width, height);
}

void InterfacePanel::SetSize(const PanelPoint& size, int16_t fixPoint)
{
    if (IsOpen())
        DGSetDialogSize(Signed(GetDialogId()), static_cast<int16_t>(size.kind), size.h, size.v, fixPoint, keepSize_);
}

void InterfacePanel::SetMinimumSize(const PanelPoint& size, uint16_t sizeKind)
{
    DGSetDialogMinSize(Signed(GetDialogId()), Signed(sizeKind), size.h, size.v);
}

void InterfacePanel::EnableDropMessages() { DGEnableMessage(Signed(GetDialogId()), 0, kDGMsgDragDrop, 0); }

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
    // The id is cleared before the local list goes out of scope, so controls being deleted already
    // see a closed panel with an empty list.
    dialogId_ = 0;
}

bool InterfacePanel::HandleEvent(Event& event)
{
    // A handler may delete the panel: after each control's turn, nothing of it is used when it is gone.
    LifeWatch watch(*this);
    auto* message = dynamic_cast<InterfaceEvent*>(&event);
    // Item 0 means the dialog itself. The signed comparison also keeps numbers from 32768 up out
    // of this branch, as they turn negative.
    if (message != nullptr && static_cast<int16_t>(message->GetItemId()) >= 1) {
        if (DialogControl* control = FindControl(message->GetItemId()); control != nullptr) {
            control->Publish(event);
            if (!watch.IsAlive())
                return false;
        }
        Publish(event);
        return false;
    }
    if (message != nullptr && message->GetMessageCode() == kDGMsgInit) {
        // A handler may add or delete controls: offer the message to those listed now that are still
        // there when their turn comes.
        std::vector<DialogControl*> listed(controls_.begin(), controls_.end());
        bool taken = false;
        // Walks a copy of the list, because adding or erasing during a handler could invalidate an
        // iterator into the real one. The search compares pointers only, so a deleted control is
        // not dereferenced.
        for (DialogControl* control : listed) {
            if (control == nullptr || std::find(controls_.begin(), controls_.end(), control) == controls_.end())
                continue;
            // Publish stands on the left of the || so that it runs for the remaining controls even
            // after one has taken the message.
            taken = control->Publish(event) || taken;
            // Only the local result is used from here, since the members went with the panel.
            if (!watch.IsAlive())
                return taken;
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
            // Returns at once because the erase has invalidated the iterator; a second control for
            // the same item would stay.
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
