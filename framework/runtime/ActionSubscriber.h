// A subscriber of the clicks and double clicks of an item (key ('INTF', 'ACEV')): the add-on's
// dialogs derive their button handlers from it and subscribe them to the button's control.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

#include <vector>

namespace morvaine {

class ActionSubscriber : public virtual Subscriber {
public:
    ActionSubscriber();
    ActionSubscriber(const ActionSubscriber& other) = default;
    ActionSubscriber& operator=(const ActionSubscriber& other) = default;
    ~ActionSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // An ActionEvent: Handle's answer; any other event: false.
    bool Receive(Event& event) override;
    virtual bool Handle(ActionEvent& event) = 0;
};

}  // namespace morvaine
