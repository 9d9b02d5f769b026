/*
 * Builds the event for dialog-wide messages; both constructors tag it with kType, and the shorter
 * one supplies kDefaultCode and null message data.
 */
#include "framework/runtime/DialogEvent.h"

namespace morvaine {

DialogEvent::DialogEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

DialogEvent::DialogEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

DialogEvent::~DialogEvent() = default;

}  // namespace morvaine
