// One host dialog message as an event: the host's message code, the item that sent it and the host's
// message data, published under the key ('INTF', kind). The kinds (DialogEvent, ActionEvent, ...)
// derive from it; the creators that pick the kind for a message code are in DialogEvents.h.
//
// The message data stay the host's and are valid only while the host's callback runs, and so is the
// event: the dialog callback deletes it after routing, and handlers must not keep it.
#pragma once

#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/Forward.h"
#include "host/acapi/FourCC.h"

#include <cstdint>

namespace morvaine {

// The family of every interface event.
constexpr uint32_t kInterfaceFamily = acapi::FourCC("INTF");

class InterfaceEvent : public Event {
public:
    // Key ('INTF', typeCode).
    InterfaceEvent(uint32_t typeCode, uint32_t messageCode, const ControlVuve& link, void* messageData,
                   Receiver* source = nullptr);
    InterfaceEvent(const InterfaceEvent& other) = default;
    InterfaceEvent& operator=(const InterfaceEvent& other) = default;
    ~InterfaceEvent() override;

    // The event's own link.
    virtual const ControlVuve* GetVuve() const;
    virtual InterfacePanel* GetPanel() const;
    virtual uint16_t GetItemId() const;
    // The panel's control for the item; null without a panel or such a control.
    virtual DialogControl* GetControl() const;
    // Null when the message has none.
    virtual void* GetMessageData() const;

    uint32_t GetMessageCode() const { return messageCode_; }

private:
    uint32_t messageCode_;
    ControlVuve link_;
    void* messageData_;
};

}  // namespace morvaine
