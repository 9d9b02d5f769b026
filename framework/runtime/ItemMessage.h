// The reply a handler gives to the host's dialog callback: a 16-bit value the callback answers the host
// with (for a click on a modal dialog's button, a value other than 0 closes the dialog with it).
#pragma once

#include "framework/runtime/Message.h"

#include <cstdint>

namespace morvaine {

class ItemMessage : public Message {
public:
    explicit ItemMessage(uint16_t value = 0);
    ~ItemMessage() override;

    ItemMessage* Clone() const override;

    uint16_t GetValue() const { return value_; }
    void SetValue(uint16_t value) { value_ = value; }

private:
    uint16_t value_;
};

}  // namespace morvaine
