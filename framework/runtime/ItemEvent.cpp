/*
 * Files the event under its fixed type whatever message code the caller gives; the shorter
 * constructor supplies the default code and null data.
 */
#include "framework/runtime/ItemEvent.h"

namespace morvaine {

ItemEvent::ItemEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

ItemEvent::ItemEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

ItemEvent::~ItemEvent() = default;

}  // namespace morvaine
