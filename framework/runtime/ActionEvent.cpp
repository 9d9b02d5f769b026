/*
 * Fixes the event type to kType, the same value ActionSubscriber puts in its key, whichever
 * constructor is used.
 */
#include "framework/runtime/ActionEvent.h"

namespace morvaine {

ActionEvent::ActionEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

ActionEvent::ActionEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

ActionEvent::~ActionEvent() = default;

}  // namespace morvaine
