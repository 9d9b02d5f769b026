/*
 * Passes database events whose code is kDelete on to the subclass's Notify, and answers false for
 * other codes without calling it.
 */
#include "framework/runtime/DeleteElementSubscriber.h"

#include "framework/runtime/DatabaseEvent.h"

namespace morvaine {

DeleteElementSubscriber::DeleteElementSubscriber(const ElementVuve& filter, bool watchNew) : DatabaseSubscriber(filter, watchNew) {}

DeleteElementSubscriber::~DeleteElementSubscriber() = default;

bool DeleteElementSubscriber::Handle(DatabaseEvent& event) { return event.GetCode() == DatabaseEvent::kDelete && Notify(event); }

}  // namespace morvaine
