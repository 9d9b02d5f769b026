// A splitter of the dialog dragged (27).
#pragma once

#include "framework/runtime/InterfaceEvent.h"
#include "host/dg/Messages.h"

#include <cstdint>

namespace morvaine {

class SplitterDragEvent : public InterfaceEvent {
public:
    static constexpr uint32_t kType = acapi::FourCC("SDEV");
    static constexpr uint32_t kDefaultCode = kDGMsgSplitterDrag;

    // The message data are the host's record (a DGSplitterMsgData), or null.
    SplitterDragEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source = nullptr);
    explicit SplitterDragEvent(const ControlVuve& link, Receiver* source = nullptr);
    SplitterDragEvent(const SplitterDragEvent& other) = default;
    SplitterDragEvent& operator=(const SplitterDragEvent& other) = default;
    ~SplitterDragEvent() override;

    static bool Answers(int32_t code) { return code == kDGMsgSplitterDrag; }

    // The state of the drag; 2 when the host gave no record.
    int16_t GetState() const;
    // The splitter's position; 0 without a record.
    uint16_t GetPosition() const;
};

}  // namespace morvaine
