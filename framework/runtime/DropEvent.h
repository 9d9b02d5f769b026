// A drag-and-drop over an item (17). The event points at the host's drop record (the message data), into
// which the dialog writes its answers.
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class DropEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("DEVT");
    static constexpr uint32_t kDefaultCode = kDGMsgDragDrop;

    // The message data are the drop record (a DGDragDropMsgData), or null.
    DropEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    // No drop record.
    explicit DropEvent(const ControlVuve& link, Receiver* source = nullptr);
    DropEvent(const DropEvent& other) = default;
    DropEvent& operator=(const DropEvent& other) = default;
    ~DropEvent() override;

    static bool Answers(int32_t code) { return code == kDGMsgDragDrop; }

    // Null without one.
    DGDragDropMsgData* GetDropData() const { return drop_; }
    // The answers, written into the drop record when there is one.
    void SetEffect(int16_t effect);
    void SetFeedback(int16_t feedback);
    void SetRejected(bool rejected);

private:
    DGDragDropMsgData* drop_;
};

}  // namespace morvaine
