// A message about the dialog as a whole: its opening (1), its closing (3) and a few others of the
// host's (11, 14). Of the resize messages (12, 13), the start registers 13 for ResizeEvent alone.
#pragma once

#include <cstdint>

#include "framework/runtime/InterfaceEvent.h"

namespace morvaine {

class DialogEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("DIVE");
    static constexpr uint32_t kDefaultCode = 14;

    DialogEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit DialogEvent(const ControlVuve& link, Receiver* source = nullptr);
    DialogEvent(const DialogEvent& other) = default;
    DialogEvent& operator=(const DialogEvent& other) = default;
    ~DialogEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code)
    {
        return code == 1 || code == 3 || code == 11 || code == 12 || code == 13 || code == 14;
    }
};

}  // namespace morvaine
