// A change the user made to an item's content (7), such as an edit's text.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class ChangeEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("CHEV");
    static constexpr uint32_t kDefaultCode = kDGMsgChange;

    ChangeEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit ChangeEvent(const ControlVuve& link, Receiver* source = nullptr);
    ChangeEvent(const ChangeEvent& other) = default;
    ChangeEvent& operator=(const ChangeEvent& other) = default;
    ~ChangeEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code) { return code == kDGMsgChange; }
};

}  // namespace morvaine
