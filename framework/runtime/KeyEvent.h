// A key pressed in the dialog (10).
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class KeyEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("KEEV");
    static constexpr uint32_t kDefaultCode = kDGMsgKey;

    KeyEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit KeyEvent(const ControlVuve& link, Receiver* source = nullptr);
    KeyEvent(const KeyEvent& other) = default;
    KeyEvent& operator=(const KeyEvent& other) = default;
    ~KeyEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code) { return code == kDGMsgKey; }
};

}  // namespace morvaine
