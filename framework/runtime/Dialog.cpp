/*
 * Drives the host's modal, modeless and palette calls from one panel object. The panel's serial
 * number goes to the host as user data, which lets DialogCallback find the object again when
 * messages arrive. The dialog id ties the two together: Create stores it and Close sets it back to
 * 0. Host calls can run handlers that delete the object, so Close, Open and SetResourceId check a
 * LifeWatch before they touch it again.
 */
#include "framework/runtime/Dialog.h"

#include "framework/runtime/DialogCallback.h"
#include "host/acapi/Module.h"
#include "host/dg/Dialog.h"

namespace morvaine {
namespace {

// The bits are kept and only read as signed: 65535 becomes -1.
int16_t Signed(uint16_t value) { return static_cast<int16_t>(value); }

}  // namespace

Dialog::Dialog(uint16_t resourceId, bool modal, bool keepSize, bool restorePosition)
    : InterfacePanel(resourceId, keepSize), modal_(modal), restorePosition_(restorePosition)
{
}

Dialog::Dialog(const Dialog& other) = default;

// Virtual dispatch in a destructor stops at this class, so an override of Close in a derived class
// does not run here.
Dialog::~Dialog() { Dialog::Close(); }

void Dialog::Close()
{
    if (modal_ || !IsOpen())
        return;
    // The close message runs the dialog's handlers, which may delete it.
    LifeWatch watch(*this);
    DGModelessClose(Signed(GetDialogId()));
    if (watch.IsAlive())
        SetDialogId(0);
}

bool Dialog::Create()
{
    if (IsOpen() || GetResourceId() == 0)
        return false;
    // The initialise message runs the dialog's handlers, which may delete it.
    LifeWatch watch(*this);
    HMODULE module = ACAPI_GetOwnResModule();
    if (!paletteGuid_.IsNull()) {
        int16_t dialogId = DGCreateDockablePalette(module, Signed(GetResourceId()), module, &DialogCallback,
                                                   GetSerial(), paletteGuid_);
        SetDialogId(static_cast<uint16_t>(dialogId));
        DGBeginProcessEvents(dialogId);
    } else {
        int16_t dialogId =
            DGModelessInit(module, Signed(GetResourceId()), module, &DialogCallback, GetSerial(), 0);
        // The initialise message has normally stored this id already, through DialogCallback; a
        // dialog deleted meanwhile must not be written to.
        if (watch.IsAlive())
            SetDialogId(static_cast<uint16_t>(dialogId));
    }
    return watch.IsAlive() && IsOpen();
}

int16_t Dialog::Open(bool activate)
{
    HMODULE module = ACAPI_GetOwnResModule();
    // DGModalDialog returns only when the dialog has ended, and a handler may have deleted this
    // object by then, so its answer goes straight back.
    if (modal_)
        return DGModalDialog(module, Signed(GetResourceId()), module, &DialogCallback, GetSerial());
    LifeWatch watch(*this);
    if (!IsOpen() && !Create())
        return 0;
    if (!watch.IsAlive())
        return 0;
    const int16_t dialogId = Signed(GetDialogId());
    DGShowModelessDialog(dialogId, DG::kTopModeless);
    if (activate)
        DGActivateModelessDialog(dialogId);
    return 0;
}

void Dialog::SetResourceId(uint16_t resourceId, bool reopen)
{
    LifeWatch watch(*this);
    // Both states are read before Close, since a closed dialog is neither open nor visible.
    const bool wasOpen = reopen && IsOpen();
    const bool wasVisible = wasOpen && IsVisible();
    if (wasOpen) {
        Close();
        if (!watch.IsAlive())
            return;
    }
    ReplaceResourceId(resourceId);
    if (!wasOpen)
        return;
    Create();
    // Create leaves the dialog hidden, so Open has to show it. If Create failed, Open tries once
    // more.
    if (wasVisible && watch.IsAlive())
        Open(true);
}

String Dialog::GetTitle() const
{
    if (!IsOpen())
        return String();
    return String(DGGetDialogTitle(Signed(GetDialogId())));
}

void Dialog::SetTitle(const String& title)
{
    if (IsOpen())
        DGSetDialogTitle(Signed(GetDialogId()), title.ToUniString());
}

PanelPoint Dialog::GetPosition(uint16_t kind, uint16_t relativeTo) const
{
    if (!IsOpen())
        return PanelPoint();
    int16_t h = 0;
    int16_t v = 0;
    DGGetDialogPosition(Signed(GetDialogId()), Signed(kind), Signed(relativeTo), &h, &v);
    return PanelPoint(h, v);
}

void Dialog::SetPosition(const PanelPoint& position)
{
    if (IsOpen())
        DGSetDialogPosition(Signed(GetDialogId()), static_cast<int16_t>(position.kind),
                            static_cast<int16_t>(position.secondKind), position.h, position.v);
}

void Dialog::SetGrowType(uint16_t growType) { DGSetDialogGrowType(Signed(GetDialogId()), Signed(growType)); }

// The host is asked only while there is an open dialog to ask about.
bool Dialog::IsVisible() const { return IsOpen() && DGIsModelessDialogVisible(Signed(GetDialogId())); }

void Dialog::Hide()
{
    if (!modal_ && IsOpen())
        DGHideModelessDialog(Signed(GetDialogId()));
}

void Dialog::Redraw()
{
    if (IsOpen())
        DGRedrawDialog(Signed(GetDialogId()));
}

}  // namespace morvaine
