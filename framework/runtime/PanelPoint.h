// A point in dialog co-ordinates: a position, a size or an offset of a panel, a control or an image,
// with two kinds the host's size and position calls take. Values read from the host carry kinds 0.
#pragma once

#include <cstdint>

namespace morvaine {

struct PanelPoint {
    int16_t h = 0;
    int16_t v = 0;
    int32_t kind = 0;
    int32_t secondKind = 0;

    constexpr PanelPoint() = default;
    constexpr PanelPoint(int16_t horizontal, int16_t vertical, int32_t firstKind = 0, int32_t second = 0)
        : h(horizontal), v(vertical), kind(firstKind), secondKind(second)
    {
    }

    friend constexpr bool operator==(const PanelPoint&, const PanelPoint&) = default;
};

}  // namespace morvaine
