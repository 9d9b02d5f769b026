// A subscriber of the host's project notifications (key ('HOST', 'PRJT')): a ProjectEvent goes to
// Handle.
#pragma once

#include <vector>

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

namespace morvaine {

class ProjectSubscriber : public virtual Subscriber {
public:
    ProjectSubscriber();
    ProjectSubscriber(const ProjectSubscriber& other) = default;
    ProjectSubscriber& operator=(const ProjectSubscriber& other) = default;
    ~ProjectSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // A ProjectEvent: Handle's answer; any other event: false.
    bool Receive(Event& event) override;
    virtual bool Handle(ProjectEvent& event) = 0;
};

}  // namespace morvaine
