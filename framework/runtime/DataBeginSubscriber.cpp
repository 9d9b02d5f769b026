/*
 * Narrows the database notifications that passed the base class's filter to the begin-of-data
 * code, and hands those to Notify.
 */
#include "framework/runtime/DataBeginSubscriber.h"

#include "framework/runtime/DatabaseEvent.h"

namespace morvaine {

DataBeginSubscriber::DataBeginSubscriber(const ElementVuve& filter, bool watchNew) : DatabaseSubscriber(filter, watchNew) {}

DataBeginSubscriber::~DataBeginSubscriber() = default;

bool DataBeginSubscriber::Handle(DatabaseEvent& event) { return event.GetCode() == DatabaseEvent::kDataBegin && Notify(event); }

}  // namespace morvaine
