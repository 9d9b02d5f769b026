/*
 * Builds focus events on InterfaceEvent under one fixed type, either with a given message code and
 * data or with the default code and null data.
 */
#include "framework/runtime/FocusEvent.h"

namespace morvaine {

FocusEvent::FocusEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

FocusEvent::FocusEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

FocusEvent::~FocusEvent() = default;

bool FocusEvent::HasMessageData() const { return GetMessageData() != nullptr; }

}  // namespace morvaine
