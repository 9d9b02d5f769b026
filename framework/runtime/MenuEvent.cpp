/*
 * Fixes the host event's kind and code 0, leaving menu id and entry index to tell choices apart.
 */
#include "framework/runtime/MenuEvent.h"

namespace morvaine {

MenuEvent::MenuEvent(uint32_t menuResourceId, uint32_t itemIndex, Receiver* source)
    : HostEvent(kMenuKind, 0, source), menuResourceId_(menuResourceId), itemIndex_(itemIndex)
{
}

MenuEvent::~MenuEvent() = default;

}  // namespace morvaine
