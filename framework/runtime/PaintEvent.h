// An item is to be drawn (16).
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class PaintEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("PAEV");
    static constexpr uint32_t kDefaultCode = kDGMsgPaint;

    PaintEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit PaintEvent(const ControlVuve& link, Receiver* source = nullptr);
    PaintEvent(const PaintEvent& other) = default;
    PaintEvent& operator=(const PaintEvent& other) = default;
    ~PaintEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code) { return code == kDGMsgPaint; }
};

}  // namespace morvaine
