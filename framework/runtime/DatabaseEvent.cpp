/*
 * Carries an element notification and makes its parent element on request. The making goes through
 * one function pointer shared by the whole process, so this layer needs no knowledge of the
 * concrete element classes.
 */
#include "framework/runtime/DatabaseEvent.h"

#include <utility>

namespace morvaine {
namespace {

ParentElementCreator gParentElementCreator = nullptr;

}  // namespace

ParentElementCreator GetParentElementCreator() { return gParentElementCreator; }

ParentElementCreator InstallParentElementCreator(ParentElementCreator creator)
{
    // Handing back the former creator lets a caller put it back later.
    return std::exchange(gParentElementCreator, creator);
}

DatabaseEvent::DatabaseEvent(uint32_t code, const ElementVuve& element, uint32_t value, uint64_t extra,
                             Receiver* source)
    : HostEvent(kDatabaseKind, code, source), element_(element), value_(value), extra_(extra)
{
}

DatabaseEvent::~DatabaseEvent() = default;

// A derived event has to override this, or its copy is cut down to a DatabaseEvent.
DatabaseEvent* DatabaseEvent::Clone() const { return new DatabaseEvent(*this); }

void DatabaseEvent::GetParentElement(Element*& result, bool withMemo) const
{
    // The slot is overwritten without freeing what it held.
    result = gParentElementCreator != nullptr ? gParentElementCreator(*this, withMemo) : nullptr;
}

}  // namespace morvaine
