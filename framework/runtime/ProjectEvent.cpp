/*
 * Fixes the event's kind as kProjectKind and passes the host's code on unchanged.
 */
#include "framework/runtime/ProjectEvent.h"

namespace morvaine {

ProjectEvent::ProjectEvent(uint32_t code, Receiver* source) : HostEvent(kProjectKind, code, source) {}

ProjectEvent::~ProjectEvent() = default;

}  // namespace morvaine
