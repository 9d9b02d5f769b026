/*
 * Carries the dialog's answers to a drop back to the host by writing them straight into the host's
 * record. Only the pointer is held, so copies of an event write into the same record; without one
 * the setters do nothing.
 */
#include "framework/runtime/DropEvent.h"

namespace morvaine {

DropEvent::DropEvent(uint32_t messageCode, const ControlVuve& link, void* messageData, Receiver* source)
    : InterfaceEvent(kType, messageCode, link, messageData, source), drop_(static_cast<DGDragDropMsgData*>(messageData))
{
}

DropEvent::DropEvent(const ControlVuve& link, Receiver* source)
    : InterfaceEvent(kType, kDefaultCode, link, nullptr, source), drop_(nullptr)
{
}

DropEvent::~DropEvent() = default;

void DropEvent::SetEffect(int16_t effect)
{
    if (drop_ != nullptr)
        drop_->effect = effect;
}

void DropEvent::SetFeedback(int16_t feedback)
{
    if (drop_ != nullptr)
        drop_->feedback = feedback;
}

void DropEvent::SetRejected(bool rejected)
{
    if (drop_ != nullptr)
        drop_->rejected = rejected ? 1 : 0;
}

}  // namespace morvaine
