/*
 * Narrows incoming events to ResizeEvent and wraps the derived class's Handle in the host's
 * move-and-grow calls.
 */
#include "framework/runtime/ResizeSubscriber.h"

#include "framework/runtime/ResizeEvent.h"
#include "host/dg/Items.h"

namespace morvaine {

ResizeSubscriber::ResizeSubscriber() = default;

ResizeSubscriber::~ResizeSubscriber() = default;

void ResizeSubscriber::GetEventKeys(std::vector<EventKey>& keys) const
{
    keys.emplace_back(kInterfaceFamily, ResizeEvent::kType);
}

bool ResizeSubscriber::Receive(Event& event)
{
    // Another kind of event leaves before the bracket is opened.
    auto* resize = dynamic_cast<ResizeEvent*>(&event);
    if (resize == nullptr)
        return false;
    // The bracket closes however the handler ends.
    auto dialogId = static_cast<int16_t>(resize->GetVuve()->GetDialogId());
    DGBeginMoveGrowItems(dialogId);
    // Keeps its own copy of the id and closes the bracket after Handle's answer is computed, or
    // while an exception leaves.
    struct EndMoveGrow {
        int16_t dialogId;
        ~EndMoveGrow() { DGEndMoveGrowItems(dialogId); }
    } end{dialogId};
    return Handle(*resize);
}

}  // namespace morvaine
