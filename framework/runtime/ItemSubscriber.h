// A subscriber of the changes of an item's state, such as a list's selection (key ('INTF', 'ITEV')).
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/runtime/Subscriber.h"

#include <vector>

namespace morvaine {

class ItemSubscriber : public virtual Subscriber {
public:
    ItemSubscriber();
    ItemSubscriber(const ItemSubscriber& other) = default;
    ItemSubscriber& operator=(const ItemSubscriber& other) = default;
    ~ItemSubscriber() override;

    void GetEventKeys(std::vector<EventKey>& keys) const override;
    // An ItemEvent: Handle's answer; any other event: false.
    bool Receive(Event& event) override;
    virtual bool Handle(ItemEvent& event) = 0;
};

}  // namespace morvaine
