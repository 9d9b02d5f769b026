// DG's screen rectangle, in pixels: left and top inclusive, right and bottom exclusive.
#pragma once

#include <cstdint>

namespace DG {

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace DG
