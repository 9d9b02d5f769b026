// Whoever waits for the reply to an event it raised: the event's source.
#pragma once

#include "framework/runtime/Message.h"

#include <memory>

namespace morvaine {

class Receiver {
public:
    virtual void Receive(std::shared_ptr<Message> message) = 0;
    virtual ~Receiver() = default;
};

}  // namespace morvaine
