// A database subscriber told when the host has handed over element data (code -2): Notify.
#pragma once

#include "framework/runtime/DatabaseSubscriber.h"

namespace morvaine {

class DataEndSubscriber : public DatabaseSubscriber {
public:
    explicit DataEndSubscriber(const ElementVuve& filter = ElementVuve(), bool watchNew = false);
    ~DataEndSubscriber() override;

    // The event's code is the one this kind is told about: Notify's answer; otherwise false.
    bool Handle(DatabaseEvent& event) override;
    virtual bool Notify(DatabaseEvent& event) = 0;
};

}  // namespace morvaine
