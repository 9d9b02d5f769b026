/*
 * Presents a header click as an interface event. The constructors pass everything to
 * InterfaceEvent, and GetColumn works the column out of the message data at each call.
 */
#include "framework/runtime/ListHeaderClickEvent.h"

#include "host/dg/Messages.h"

namespace morvaine {

ListHeaderClickEvent::ListHeaderClickEvent(uint32_t messageCode, const ControlVuve& link, void* messageData,
                                           Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

ListHeaderClickEvent::ListHeaderClickEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

ListHeaderClickEvent::~ListHeaderClickEvent() = default;

int16_t ListHeaderClickEvent::GetColumn() const
{
    // The cast is unchecked, so other message data must not be passed in. Item 3 gives column 2.
    const auto* header = static_cast<const DGListHeaderMsgData*>(GetMessageData());
    return header != nullptr ? static_cast<int16_t>(header->itemIndex - 1) : int16_t{0};
}

}  // namespace morvaine
