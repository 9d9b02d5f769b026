// The framework's message boxes, shown through the host's alert (DGAlert). An alert is a short-lived
// object: make it, show it, let it go.
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>

namespace morvaine {

class Alert {
public:
    // The host's alert kinds.
    static constexpr int16_t kNotification = -3;
    static constexpr int16_t kCaution = -2;
    static constexpr int16_t kStop = -1;

    // Kind and title as given.
    Alert(int16_t kind, const String& title);
    virtual ~Alert();

    // Shows the message with one "OK" button (a fixed text, not the translated one); the host's answer
    // is dropped and the result is 0.
    virtual int16_t Show(const String& message);

    int16_t GetKind() const { return kind_; }
    const String& GetTitle() const { return title_; }

protected:
    // The framework's text `item`, when `text` is empty.
    static String OrFrameworkText(const String& text, int16_t item);

    int16_t kind_;
    String title_;
};

}  // namespace morvaine
