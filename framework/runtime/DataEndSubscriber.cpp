/*
 * Narrows the database notifications that passed the base class's filter to the end-of-data code,
 * and hands those to Notify.
 */
#include "framework/runtime/DataEndSubscriber.h"

#include "framework/runtime/DatabaseEvent.h"

namespace morvaine {

DataEndSubscriber::DataEndSubscriber(const ElementVuve& filter, bool watchNew) : DatabaseSubscriber(filter, watchNew) {}

DataEndSubscriber::~DataEndSubscriber() = default;

bool DataEndSubscriber::Handle(DatabaseEvent& event) { return event.GetCode() == DatabaseEvent::kDataEnd && Notify(event); }

}  // namespace morvaine
