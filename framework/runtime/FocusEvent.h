// An item gained or lost the keyboard focus (9).
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class FocusEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("FOEV");
    static constexpr uint32_t kDefaultCode = kDGMsgFocus;

    FocusEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit FocusEvent(const ControlVuve& link, Receiver* source = nullptr);
    FocusEvent(const FocusEvent& other) = default;
    FocusEvent& operator=(const FocusEvent& other) = default;
    ~FocusEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code) { return code == kDGMsgFocus; }

    // Whether the host gave message data.
    virtual bool HasMessageData() const;
};

}  // namespace morvaine
