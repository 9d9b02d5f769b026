/*
 * Presents the resizing of a header column as an interface event. The constructors pass everything
 * to InterfaceEvent; column, width and state are each read from the host record when asked for.
 */
#include "framework/runtime/ListHeaderResizeEvent.h"

#include "host/dg/Messages.h"

namespace morvaine {

ListHeaderResizeEvent::ListHeaderResizeEvent(uint32_t messageCode, const ControlVuve& link, void* messageData,
                                             Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

ListHeaderResizeEvent::ListHeaderResizeEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

ListHeaderResizeEvent::~ListHeaderResizeEvent() = default;

int16_t ListHeaderResizeEvent::GetColumn() const
{
    const auto* header = static_cast<const DGListHeaderMsgData*>(GetMessageData());
    return header != nullptr ? static_cast<int16_t>(header->itemIndex - 1) : int16_t{0};
}

PanelPoint ListHeaderResizeEvent::GetNewSize() const
{
    // Only the width is carried, narrowed to 16 bits: a newSize of 120 gives the point (120, 0).
    const auto* header = static_cast<const DGListHeaderMsgData*>(GetMessageData());
    return header != nullptr ? PanelPoint(static_cast<int16_t>(header->newSize), 0) : PanelPoint();
}

int16_t ListHeaderResizeEvent::GetState() const
{
    const auto* header = static_cast<const DGListHeaderMsgData*>(GetMessageData());
    // The null test must come first, as it guards the read of subMessage. A 2 from the host and a
    // missing state look alike to the caller.
    return header != nullptr && header->subMessage != 0 ? header->subMessage : int16_t{2};
}

}  // namespace morvaine
