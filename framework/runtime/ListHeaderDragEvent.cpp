/*
 * Presents the dragging of a header column as an interface event. The constructors pass everything
 * to InterfaceEvent, and both getters read the same host record at each call.
 */
#include "framework/runtime/ListHeaderDragEvent.h"

#include "host/dg/Messages.h"

namespace morvaine {

ListHeaderDragEvent::ListHeaderDragEvent(uint32_t messageCode, const ControlVuve& link, void* messageData,
                                         Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

ListHeaderDragEvent::ListHeaderDragEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

ListHeaderDragEvent::~ListHeaderDragEvent() = default;

int16_t ListHeaderDragEvent::GetColumn() const
{
    const auto* header = static_cast<const DGListHeaderMsgData*>(GetMessageData());
    return header != nullptr ? static_cast<int16_t>(header->itemIndex - 1) : int16_t{0};
}

int16_t ListHeaderDragEvent::GetNewColumn() const
{
    // A drag from the host's item 2 to 5 gives GetColumn 1 and GetNewColumn 4. Without a record
    // both give 0, which looks like column 0 staying in place.
    const auto* header = static_cast<const DGListHeaderMsgData*>(GetMessageData());
    return header != nullptr ? static_cast<int16_t>(header->newIndex - 1) : int16_t{0};
}

}  // namespace morvaine
