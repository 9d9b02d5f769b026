// A database subscriber told when the host begins handing over element data (code -1): Notify.
#pragma once

#include "framework/runtime/DatabaseSubscriber.h"

namespace morvaine {

class DataBeginSubscriber : public DatabaseSubscriber {
public:
    explicit DataBeginSubscriber(const ElementVuve& filter = ElementVuve(), bool watchNew = false);
    ~DataBeginSubscriber() override;

    // The event's code is the one this kind is told about: Notify's answer; otherwise false.
    bool Handle(DatabaseEvent& event) override;
    virtual bool Notify(DatabaseEvent& event) = 0;
};

}  // namespace morvaine
