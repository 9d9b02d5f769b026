/*
 * Reads a splitter's state and position from the host's message record on demand, with fixed
 * answers when there is none.
 */
#include "framework/runtime/SplitterDragEvent.h"

#include "host/dg/Messages.h"

namespace morvaine {

SplitterDragEvent::SplitterDragEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

// Passes no message data, so such an event reports state 2 and position 0.
SplitterDragEvent::SplitterDragEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

SplitterDragEvent::~SplitterDragEvent() = default;

int16_t SplitterDragEvent::GetState() const
{
    // The class keeps no copy of the record, so it must still be valid when the getters are
    // called.
    const auto* splitter = static_cast<const DGSplitterMsgData*>(GetMessageData());
    return splitter != nullptr ? splitter->subMessage : int16_t{2};
}

uint16_t SplitterDragEvent::GetPosition() const
{
    const auto* splitter = static_cast<const DGSplitterMsgData*>(GetMessageData());
    return splitter != nullptr ? splitter->position : uint16_t{0};
}

}  // namespace morvaine
