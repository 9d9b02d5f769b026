/*
 * Builds paint events on InterfaceEvent under one fixed type; without a given message, the default
 * code and null data are used.
 */
#include "framework/runtime/PaintEvent.h"

namespace morvaine {

PaintEvent::PaintEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

PaintEvent::PaintEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

PaintEvent::~PaintEvent() = default;

}  // namespace morvaine
