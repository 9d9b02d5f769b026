/*
 * Remembers the value of the last ItemMessage received; a null message or one of another type
 * leaves the value as it was.
 */
#include "framework/runtime/ItemReceiver.h"

#include "framework/runtime/ItemMessage.h"

#include <utility>

namespace morvaine {

ItemReceiver::ItemReceiver(uint16_t value) : value_(value) {}

ItemReceiver::~ItemReceiver() = default;

void ItemReceiver::Receive(std::shared_ptr<Message> message)
{
    if (auto item = std::dynamic_pointer_cast<ItemMessage>(std::move(message)); item != nullptr)
        value_ = item->GetValue();
}

}  // namespace morvaine
