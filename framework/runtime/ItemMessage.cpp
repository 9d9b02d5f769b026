/*
 * Carries one reply value; Clone returns a heap copy that the caller must delete.
 */
#include "framework/runtime/ItemMessage.h"

namespace morvaine {

ItemMessage::ItemMessage(uint16_t value) : value_(value) {}

ItemMessage::~ItemMessage() = default;

ItemMessage* ItemMessage::Clone() const { return new ItemMessage(*this); }

}  // namespace morvaine
