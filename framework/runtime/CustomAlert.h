// An alert with up to three buttons of the caller's texts. An empty title stays empty.
#pragma once

#include "framework/runtime/Alert.h"

namespace morvaine {

class CustomAlert : public Alert {
public:
    CustomAlert(const String& title, const String& first, const String& second = String(),
                const String& third = String());
    ~CustomAlert() override;

    // Shows the large and the small text with the three buttons (an empty first text becomes the
    // framework's "OK", text 5, for this call; an empty second or third text shows no such button) and
    // answers the number of the pressed button: 1, 2 or 3 in the order of the texts.
    virtual int16_t Ask(const String& largeText, const String& smallText = String());

private:
    String first_;
    String second_;
    String third_;
};

}  // namespace morvaine
