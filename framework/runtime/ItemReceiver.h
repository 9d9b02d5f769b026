// Where the dialog callback collects the answer to a host message: it is the source of the interface
// event, keeps the value of the last ItemMessage replied to it and leaves the value as it is for any
// other reply.
#pragma once

#include "framework/runtime/Receiver.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class ItemReceiver : public Receiver {
public:
    explicit ItemReceiver(uint16_t value = 0);
    ~ItemReceiver() override;

    void Receive(std::shared_ptr<Message> message) override;

    uint16_t GetValue() const { return value_; }
    void SetValue(uint16_t value) { value_ = value; }

private:
    uint16_t value_;
};

}  // namespace morvaine
