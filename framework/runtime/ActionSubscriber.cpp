/*
 * Subscribes under the action event key and passes matching events, cast to their class, to the
 * derived handler, whose answer goes back to the caller.
 */
#include "framework/runtime/ActionSubscriber.h"

#include "framework/runtime/ActionEvent.h"

namespace morvaine {

ActionSubscriber::ActionSubscriber() = default;

ActionSubscriber::~ActionSubscriber() = default;

void ActionSubscriber::GetEventKeys(std::vector<EventKey>& keys) const
{
    keys.emplace_back(kInterfaceFamily, ActionEvent::kType);
}

bool ActionSubscriber::Receive(Event& event)
{
    auto* typed = dynamic_cast<ActionEvent*>(&event);
    return typed != nullptr && Handle(*typed);
}

}  // namespace morvaine
