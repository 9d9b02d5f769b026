/*
 * Joins the host family and the kind into the event's key and keeps the code beside it.
 */
#include "framework/runtime/HostEvent.h"

namespace morvaine {

HostEvent::HostEvent(uint32_t kind, uint32_t code, Receiver* source)
    : Event(EventKey(kHostFamily, kind), source), code_(code)
{
}

HostEvent::~HostEvent() = default;

}  // namespace morvaine
