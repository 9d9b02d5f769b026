/*
 * Offers one event key, the interface family with ItemEvent's type, and checks the event's real
 * class before Handle sees it, whatever key brought it.
 */
#include "framework/runtime/ItemSubscriber.h"

#include "framework/runtime/ItemEvent.h"

namespace morvaine {

ItemSubscriber::ItemSubscriber() = default;

ItemSubscriber::~ItemSubscriber() = default;

void ItemSubscriber::GetEventKeys(std::vector<EventKey>& keys) const
{
    keys.emplace_back(kInterfaceFamily, ItemEvent::kType);
}

bool ItemSubscriber::Receive(Event& event)
{
    auto* typed = dynamic_cast<ItemEvent*>(&event);
    return typed != nullptr && Handle(*typed);
}

}  // namespace morvaine
