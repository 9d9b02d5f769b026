// The host's mouse, headless: where it is and which modifier keys are held, as DGGetMousePosition
// (host/dg/Mouse.h) reports them. A test or the user's actions set it; it stays until changed.
#pragma once

#include <cstdint>

namespace standin {

struct MouseState {
    int16_t item = 0;  // the dialog item it is over, 0 when none
    int32_t h = 0;
    int32_t v = 0;
    int16_t modifiers = 0;  // the sum of the kDGModifier... keys held
};

// The one mouse of the host.
MouseState& GetMouse();

}  // namespace standin
