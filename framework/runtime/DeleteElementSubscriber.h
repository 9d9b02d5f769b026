// A database subscriber told when an element was deleted (code 5): Notify.
#pragma once

#include "framework/runtime/DatabaseSubscriber.h"

namespace morvaine {

class DeleteElementSubscriber : public DatabaseSubscriber {
public:
    explicit DeleteElementSubscriber(const ElementVuve& filter = ElementVuve(), bool watchNew = false);
    ~DeleteElementSubscriber() override;

    // The event's code is the one this kind is told about: Notify's answer; otherwise false.
    bool Handle(DatabaseEvent& event) override;
    virtual bool Notify(DatabaseEvent& event) = 0;
};

}  // namespace morvaine
