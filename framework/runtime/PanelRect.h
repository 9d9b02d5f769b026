// A rectangle in dialog co-ordinates: its top-left and its bottom-right corner.
#pragma once

#include "framework/runtime/PanelPoint.h"

#include <cstdint>

namespace morvaine {

// Both corners are kept as given: nothing swaps or checks them, so a right edge smaller than the
// left one stays that way.
struct PanelRect {
    PanelPoint topLeft;
    PanelPoint bottomRight;

    constexpr PanelRect() = default;
    constexpr PanelRect(const PanelPoint& first, const PanelPoint& second) : topLeft(first), bottomRight(second) {}
    constexpr PanelRect(int16_t left, int16_t top, int16_t right, int16_t bottom)
        : topLeft(left, top), bottomRight(right, bottom)
    {
    }

    constexpr int16_t GetLeft() const { return topLeft.h; }
    constexpr int16_t GetTop() const { return topLeft.v; }
    constexpr int16_t GetRight() const { return bottomRight.h; }
    constexpr int16_t GetBottom() const { return bottomRight.v; }

    // The comparison takes in the corners' kinds as well, so two rectangles with the same four
    // edges are unequal when one corner carries another kind.
    friend constexpr bool operator==(const PanelRect&, const PanelRect&) = default;
};

}  // namespace morvaine
