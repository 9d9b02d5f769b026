/*
 * Stores an event's key and a source it does not own; Reply moves the message on to that source.
 */
#include "framework/runtime/Event.h"

#include "framework/runtime/Receiver.h"

#include <utility>

namespace morvaine {

Event::Event(const EventKey& key, Receiver* source) : source_(source), key_(key) {}

Event::~Event() = default;

void Event::Reply(std::shared_ptr<Message> message) const
{
    if (source_ != nullptr)
        source_->Receive(std::move(message));
}

}  // namespace morvaine
