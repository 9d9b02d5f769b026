// A subscriber of the host's module-data merges (key ('HOST', 'MDAT')): a ModuleEvent goes to Handle.
#pragma once

#include <vector>

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

namespace morvaine {

class ModuleSubscriber : public virtual Subscriber {
public:
    ModuleSubscriber();
    ModuleSubscriber(const ModuleSubscriber& other) = default;
    ModuleSubscriber& operator=(const ModuleSubscriber& other) = default;
    ~ModuleSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // A ModuleEvent: Handle's answer; any other event: false.
    bool Receive(Event& event) override;
    virtual bool Handle(ModuleEvent& event) = 0;
};

}  // namespace morvaine
