/*
 * Fixes the event code to kEdit and passes the other arguments to DatabaseEvent; Clone relies on
 * the copy constructor.
 */
#include "framework/runtime/ElementEditEvent.h"

namespace morvaine {

ElementEditEvent::ElementEditEvent(const ElementVuve& element, uint32_t value, uint64_t extra, Receiver* source)
    : DatabaseEvent(kEdit, element, value, extra, source)
{
}

ElementEditEvent::~ElementEditEvent() = default;

ElementEditEvent* ElementEditEvent::Clone() const { return new ElementEditEvent(*this); }

}  // namespace morvaine
