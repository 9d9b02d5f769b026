/*
 * Both constructors pass the fixed type kType to the base; a given message code is passed on
 * without checking it against Answers.
 */
#include "framework/runtime/ChangeEvent.h"

namespace morvaine {

ChangeEvent::ChangeEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

ChangeEvent::ChangeEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

ChangeEvent::~ChangeEvent() = default;

}  // namespace morvaine
