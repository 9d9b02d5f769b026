// A mouse message about an item (8).
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class MouseEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("MOES");
    static constexpr uint32_t kDefaultCode = kDGMsgMouse;

    MouseEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit MouseEvent(const ControlVuve& link, Receiver* source = nullptr);
    MouseEvent(const MouseEvent& other) = default;
    MouseEvent& operator=(const MouseEvent& other) = default;
    ~MouseEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code) { return code == kDGMsgMouse; }
};

}  // namespace morvaine
