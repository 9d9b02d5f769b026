// A click (4) or a double click (5) on an item: what buttons and the add-on's dialogs react to.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class ActionEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("ACEV");
    static constexpr uint32_t kDefaultCode = kDGMsgClick;

    ActionEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit ActionEvent(const ControlVuve& link, Receiver* source = nullptr);
    ActionEvent(const ActionEvent& other) = default;
    ActionEvent& operator=(const ActionEvent& other) = default;
    ~ActionEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code) { return code == kDGMsgClick || code == kDGMsgDoubleClick; }

    bool IsDoubleClick() const { return GetMessageCode() == static_cast<uint32_t>(kDGMsgDoubleClick); }
};

}  // namespace morvaine
