// A window the add-on shows through the host's dialog library: it owns the controls of its items and is
// a publisher of the host's dialog messages, which reach it and its controls as interface events. The
// kinds of panel (modal and modeless dialogs, palettes, pages) derive from it.
//
// A panel is registered under its serial number (PanelRegistry.h) from its making to its end. It is open
// while its dialog id is not 0.
//
// A handler may close or delete the panel whose message it handles. Whatever runs a panel's handlers
// (the dialog callback, the panel's routing) keeps a LifeWatch on it and stops using it once it is gone.
#pragma once

#include "framework/runtime/DialogControl.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/PanelPoint.h"
#include "framework/runtime/Publisher.h"
#include "framework/foundation/List.h"

#include <cstdint>
#include <memory>

namespace DG {
class Panel;
}

namespace morvaine {

class InterfacePanel : public Publisher {
public:
    // Tells whether the panel it was made for still exists: the panel's handlers may delete it.
    class LifeWatch {
    public:
        explicit LifeWatch(const InterfacePanel& panel) : alive_(panel.alive_) {}
        bool IsAlive() const { return *alive_; }

    private:
        std::shared_ptr<const bool> alive_;
    };

    // A closed panel of the dialog resource, registered under a new serial number. With keep-size the
    // dialog puts its size back at initialisation.
    InterfacePanel(uint16_t resourceId, bool keepSize);
    // A closed panel of the same resource and keep-size flag under a new serial number, without
    // controls (they stay the other panel's) and with a life of its own.
    InterfacePanel(const InterfacePanel& other);
    InterfacePanel& operator=(const InterfacePanel&) = delete;
    // Leaves the registry, then deletes every control.
    ~InterfacePanel() override;

    virtual uint16_t GetDialogId() const;
    // The panel whose dialog holds this one; null here (a page answers the dialog it is shown in).
    virtual InterfacePanel* GetParent() const;
    // The dialog's size of the host's size kind (DGGetDialogSize, host/dg/Dialog.h); kinds 0.
    virtual PanelPoint GetSize(uint16_t sizeKind) const;
    virtual PanelPoint GetMinimumSize(uint16_t sizeKind) const;
    // Only while open: the size of the point's kind, with the fix point kept in place; the keep-size
    // flag goes with it.
    virtual void SetSize(const PanelPoint& size, int16_t fixPoint);
    // Nothing here.
    virtual void Close();
    // The life-cycle hooks the dialog callback runs; nothing here. Derived panels make their controls
    // in OnInitialize.
    virtual void OnInitialize();
    virtual void OnInitialized();
    virtual void OnAccept(InterfaceEvent& event);
    virtual void OnCancel(InterfaceEvent& event);
    virtual void OnClose();
    // Deletes every control and closes the panel (dialog id 0).
    virtual void ResetControls();
    // Routes an interface event: a message about an item (1 or more) goes to the first control of the
    // item, then to the panel's subscribers; an initialisation message (code 1) about the dialog goes
    // to every control and, when none took it, to the panel's subscribers; any other event to the
    // panel's subscribers. True only when a control took an initialisation message.
    virtual bool HandleEvent(Event& event);

    int32_t GetSerial() const { return serial_; }
    uint16_t GetResourceId() const { return resourceId_; }
    bool GetKeepSize() const { return keepSize_; }
    // The host's id of the panel's open dialog; 0 closes the panel.
    void SetDialogId(uint16_t dialogId) { dialogId_ = dialogId; }
    bool IsOpen() const { return GetDialogId() != 0; }
    // The dialog's minimum size of the size kind (the point's own kind is not used).
    void SetMinimumSize(const PanelPoint& size, uint16_t sizeKind);
    // Asks the host for the drag-and-drop messages of the dialog's items.
    void EnableDropMessages();

    // The first control in list order for the item; null when none.
    DialogControl* FindControl(uint16_t item) const;
    // The panel takes the control; it deletes it when its controls are reset or it ends.
    void AddControl(DialogControl* control);
    // Deletes the first control for the item.
    void RemoveControl(uint16_t item);
    const List<DialogControl>& GetControls() const { return controls_; }
    // Every control makes (or releases) the host's item object it is backed by, in list order.
    void CreateHostItems(const DG::Panel& panel);
    void ReleaseHostItems();

protected:
    // The resource the panel opens next time.
    void ReplaceResourceId(uint16_t resourceId) { resourceId_ = resourceId; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    List<DialogControl> controls_;
    int32_t serial_;
    uint16_t resourceId_;
    uint16_t dialogId_ = 0;
    bool keepSize_;
};

}  // namespace morvaine
