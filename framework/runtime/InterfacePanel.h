// A window the add-on shows through the host's dialog library: it owns the controls of its items and is
// a publisher of the host's dialog messages, which reach it and its controls as interface events. The
// kinds of panel (modal and modeless dialogs, palettes, pages) derive from it.
//
// A panel is registered under its serial number (PanelRegistry.h) from its making to its end. It is open
// while its dialog id is not 0.
#pragma once

#include <cstdint>

#include "framework/runtime/DialogControl.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/Publisher.h"
#include "framework/foundation/List.h"

namespace DG {
class Panel;
}

namespace morvaine {

class InterfacePanel : public Publisher {
public:
    // A closed panel of the dialog resource, registered under a new serial number. With keep-size the
    // dialog puts its size back at initialisation.
    InterfacePanel(uint16_t resourceId, bool keepSize);
    // A closed panel of the same resource and keep-size flag under a new serial number, without
    // controls: the controls stay the other panel's.
    InterfacePanel(const InterfacePanel& other);
    InterfacePanel& operator=(const InterfacePanel&) = delete;
    // Leaves the registry, then deletes every control.
    ~InterfacePanel() override;

    virtual uint16_t GetDialogId() const;
    // The panel whose dialog holds this one; null here (a page answers the dialog it is shown in).
    virtual InterfacePanel* GetParent() const;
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

private:
    List<DialogControl> controls_;
    int32_t serial_;
    uint16_t resourceId_;
    uint16_t dialogId_ = 0;
    bool keepSize_;
};

}  // namespace morvaine
