/*
 * Filters database events down to element edits before they reach Notify.
 */
#include "framework/runtime/EditElementSubscriber.h"

#include "framework/runtime/ElementEditEvent.h"

namespace morvaine {

EditElementSubscriber::EditElementSubscriber(const ElementVuve& filter, bool watchNew)
    : DatabaseSubscriber(filter, watchNew)
{
}

EditElementSubscriber::~EditElementSubscriber() = default;

bool EditElementSubscriber::Handle(DatabaseEvent& event)
{
    // The cast gives null for other event classes, and && then stops before the code is read.
    auto* edit = dynamic_cast<ElementEditEvent*>(&event);
    return edit != nullptr && edit->GetCode() == DatabaseEvent::kEdit && Notify(*edit);
}

}  // namespace morvaine
