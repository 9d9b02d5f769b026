/*
 * Both constructors only fill the base InterfaceEvent: the type is fixed to kType, so another
 * message code still makes a key event.
 */
#include "framework/runtime/KeyEvent.h"

namespace morvaine {

KeyEvent::KeyEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source)
{
}

KeyEvent::KeyEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source)
{
}

KeyEvent::~KeyEvent() = default;

}  // namespace morvaine
