// A subscriber of the resizes of a dialog (key ('INTF', 'RSEV')). The handler runs inside the host's
// move-and-grow bracket of the event's dialog, so the items it moves and sizes are redrawn once.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

#include <vector>

namespace morvaine {

class ResizeSubscriber : public virtual Subscriber {
public:
    ResizeSubscriber();
    ResizeSubscriber(const ResizeSubscriber& other) = default;
    ResizeSubscriber& operator=(const ResizeSubscriber& other) = default;
    ~ResizeSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // A ResizeEvent: Handle's answer, run between DGBeginMoveGrowItems and DGEndMoveGrowItems of the
    // event's dialog; any other event: false.
    bool Receive(Event& event) override;
    virtual bool Handle(ResizeEvent& event) = 0;
};

}  // namespace morvaine
