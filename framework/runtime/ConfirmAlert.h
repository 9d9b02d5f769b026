// An alert that asks for consent with two buttons; an empty title becomes "Confirmation" (the
// framework's text 4).
#pragma once

#include "framework/runtime/Alert.h"

namespace morvaine {

class ConfirmAlert : public Alert {
public:
    explicit ConfirmAlert(const String& title = String());
    ~ConfirmAlert() override;

    // Shows the message with an OK and a Cancel button (empty texts become the framework's "OK" and
    // "Cancel", texts 5 and 6) and answers the number of the pressed button: 1 for OK.
    virtual int16_t Ask(const String& message, const String& okText = String(), const String& cancelText = String());
};

}  // namespace morvaine
