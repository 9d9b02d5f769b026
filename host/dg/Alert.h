// DG's alert: a small modal window with a title, a large and a small text, and up to three buttons.
#pragma once

#include "host/gs/UniString.h"

#include <cstdint>

namespace DG {
// Alert kinds; the kind sets the alert's icon.
constexpr int16_t kNoteAlert = -3;
constexpr int16_t kCautionAlert = -2;
constexpr int16_t kStopAlert = -1;
}  // namespace DG

// Shows the alert and waits for a button. A button whose text is empty is not shown; the answer is the
// number of the pressed button (1, 2 or 3, in the order of the arguments).
int16_t DGAlert(int16_t kind, const GS::UniString& title, const GS::UniString& largeText,
                const GS::UniString& smallText, const GS::UniString& button1, const GS::UniString& button2,
                const GS::UniString& button3);
