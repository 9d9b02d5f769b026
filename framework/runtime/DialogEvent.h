// A message about the dialog as a whole: its opening (kDGMsgInit), its closing (kDGMsgClose) and two
// others of the host's (kDGMsgDialogChange, kDGMsgDialogUpdate). Of the resize messages (kDGMsgResizing,
// kDGMsgResize), the start registers kDGMsgResize for ResizeEvent alone.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class DialogEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("DIVE");
    static constexpr uint32_t kDefaultCode = kDGMsgDialogUpdate;

    DialogEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // The default code, no message data.
    explicit DialogEvent(const ControlVuve& link, Receiver* source = nullptr);
    DialogEvent(const DialogEvent& other) = default;
    DialogEvent& operator=(const DialogEvent& other) = default;
    ~DialogEvent() override;

    // Whether the kind's creator makes an event for the message code.
    static bool Answers(int32_t code)
    {
        return code == kDGMsgInit || code == kDGMsgClose || code == kDGMsgDialogChange || code == kDGMsgResizing ||
               code == kDGMsgResize || code == kDGMsgDialogUpdate;
    }
};

}  // namespace morvaine
