/*
 * Builds mouse events on InterfaceEvent under one fixed type; the shorter constructor supplies the
 * default code and null message data.
 */
#include "framework/runtime/MouseEvent.h"

namespace morvaine {

MouseEvent::MouseEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

MouseEvent::MouseEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

MouseEvent::~MouseEvent() = default;

}  // namespace morvaine
