#include "framework/runtime/DialogCallback.h"

#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Dialog.h"
#include "framework/runtime/DialogEvents.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/HostGuard.h"
#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/ItemReceiver.h"
#include "framework/runtime/PanelRegistry.h"
#include "framework/runtime/TabPanel.h"
#include "host/dg/Dialog.h"

#include <memory>
#include <vector>

namespace morvaine {
namespace {

using LifeWatch = InterfacePanel::LifeWatch;

// The host's kinds the initialisation reads and writes the kept size and position with, and the point
// the size is fixed at.
constexpr uint16_t kKeptKind = 2;
constexpr int16_t kFixTopLeft = 1;
// Answers to a click that accept or cancel.
constexpr int16_t kAccept = 1;
constexpr int16_t kAcceptAlso = -1;
constexpr int16_t kCancel = 2;

// Runs the hook on every page of the dialog, in serial order, each while it is there, and stops when
// the dialog itself is gone.
template <typename Hook>
void ForEachChild(InterfacePanel& dialog, const LifeWatch& dialogWatch, Hook hook)
{
    std::vector<InterfacePanel*> children;
    CollectChildPanels(&dialog, children);
    std::vector<LifeWatch> watches;
    watches.reserve(children.size());
    for (InterfacePanel* child : children)
        watches.emplace_back(*child);
    for (size_t i = 0; i < children.size(); ++i) {
        if (!dialogWatch.IsAlive())
            return;
        if (watches[i].IsAlive())
            hook(*children[i], watches[i]);
    }
}

// The dialog takes its host id, its kept size and position, and makes its controls; so do its pages,
// which also handle the message. False when the dialog is gone.
bool Initialize(Dialog& dialog, const LifeWatch& watch, int16_t message, int16_t dialogId, int16_t item,
                DGMessageData data)
{
    dialog.SetDialogId(static_cast<uint16_t>(dialogId));
    if (dialog.GetKeepSize()) {
        PanelPoint size = dialog.GetSize(kKeptKind);
        size.kind = 0;
        dialog.SetSize(size, kFixTopLeft);
    }
    if (dialog.GetRestorePosition()) {
        int16_t h = 0;
        int16_t v = 0;
        DGGetDialogPosition(dialogId, static_cast<int16_t>(kKeptKind), 0, &h, &v);
        DGSetDialogPosition(dialogId, 0, 0, h, v);
    }
    dialog.OnInitialize();
    if (!watch.IsAlive())
        return false;
    ForEachChild(dialog, watch, [&](InterfacePanel& child, const LifeWatch& childWatch) {
        child.OnInitialize();
        if (!childWatch.IsAlive())
            return;
        std::unique_ptr<InterfaceEvent> event =
            CreateInterfaceEvent(message, ControlVuve(static_cast<uint16_t>(item), &child), data);
        if (event != nullptr)
            child.HandleEvent(*event);
    });
    if (!watch.IsAlive())
        return false;
    dialog.OnInitialized();
    ForEachChild(dialog, watch, [](InterfacePanel& child, const LifeWatch&) { child.OnInitialized(); });
    return watch.IsAlive();
}

// A message for a page shown in the dialog under a dialog id of its own.
void RoutePageMessage(int16_t message, int16_t dialogId, int16_t item, DGMessageData data, int16_t& result)
{
    auto* page = dynamic_cast<TabPanel*>(FindPanelByDialogId(dialogId));
    if (page == nullptr)
        return;
    std::unique_ptr<InterfaceEvent> event =
        CreateInterfaceEvent(message, ControlVuve(static_cast<uint16_t>(item), page), data);
    if (event == nullptr)
        return;
    ItemReceiver receiver(0);
    event->SetSource(&receiver);
    page->HandleEvent(*event);
    result = static_cast<int16_t>(receiver.GetValue());
}

void RouteDialogMessage(Dialog& dialog, const LifeWatch& watch, int16_t message, int16_t item, DGMessageData data,
                        int16_t& result)
{
    std::unique_ptr<InterfaceEvent> event =
        CreateInterfaceEvent(message, ControlVuve(static_cast<uint16_t>(item), &dialog), data);
    if (event == nullptr)
        return;
    // A modeless dialog's action comes from the user, not from a post, and finds the host's state as it
    // is now. When the host sends it inside a post (during a host call of a handler), the post's caches
    // stay as they are: that post is still working with them.
    if (!dialog.IsModal() && dynamic_cast<ActionEvent*>(event.get()) != nullptr)
        if (Addon* addon = GetAddon(); addon != nullptr && addon->GetPostDepth() == 0)
            addon->ResetHostCache();
    ItemReceiver receiver(message == kDGMsgClick ? static_cast<uint16_t>(item) : 0);
    event->SetSource(&receiver);
    dialog.HandleEvent(*event);
    result = static_cast<int16_t>(receiver.GetValue());
    if (message != kDGMsgClick || !watch.IsAlive())
        return;
    const auto answer = static_cast<int16_t>(receiver.GetValue());
    if (answer == kAccept || answer == kAcceptAlso) {
        ForEachChild(dialog, watch, [&event](InterfacePanel& child, const LifeWatch&) { child.OnAccept(*event); });
        if (watch.IsAlive())
            dialog.OnAccept(*event);
    } else if (answer == kCancel) {
        ForEachChild(dialog, watch, [&event](InterfacePanel& child, const LifeWatch&) { child.OnCancel(*event); });
        if (watch.IsAlive())
            dialog.OnCancel(*event);
    }
    result = static_cast<int16_t>(receiver.GetValue());
}

void Route(int16_t message, int16_t dialogId, int16_t item, DGUserData userData, DGMessageData data,
           int16_t& result)
{
    auto* dialog = dynamic_cast<Dialog*>(FindPanel(static_cast<int32_t>(userData)));
    if (dialog == nullptr)
        return;
    const LifeWatch watch(*dialog);
    if (message == kDGMsgInit && !Initialize(*dialog, watch, message, dialogId, item, data))
        return;
    if (static_cast<int16_t>(dialog->GetDialogId()) != dialogId)
        RoutePageMessage(message, dialogId, item, data, result);
    else
        RouteDialogMessage(*dialog, watch, message, item, data, result);
    if (message != kDGMsgClose || !watch.IsAlive())
        return;
    ForEachChild(*dialog, watch, [](InterfacePanel& child, const LifeWatch&) { child.OnClose(); });
    if (!watch.IsAlive())
        return;
    dialog->OnClose();
    if (watch.IsAlive())
        dialog->ResetControls();
}

}  // namespace

int16_t DialogCallback(int16_t message, int16_t dialogId, int16_t item, DGUserData userData,
                       DGMessageData messageData)
{
    int16_t result = 0;
    return RunGuarded<int16_t>(0, [&]() -> int16_t {
        // The user may have changed windows since the module last ran.
        HostEnvironment::Get().ForgetCurrentDatabase();
        try {
            Route(message, dialogId, item, userData, messageData, result);
        } catch (...) {
            if (Addon* addon = GetAddon(); addon != nullptr)
                addon->HandleUnexpectedException();
            else
                ReportUnexpectedException();
        }
        return result;
    });
}

}  // namespace morvaine
