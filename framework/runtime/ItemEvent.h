// A change of an item's state (6), such as a list's selection.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class ItemEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("ITEV");
    static constexpr uint32_t kDefaultCode = kDGMsgItemChange;

    ItemEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit ItemEvent(const ControlVuve& link, Receiver* source = nullptr);
    ItemEvent(const ItemEvent& other) = default;
    ItemEvent& operator=(const ItemEvent& other) = default;
    ~ItemEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code) { return code == kDGMsgItemChange; }
};

}  // namespace morvaine
