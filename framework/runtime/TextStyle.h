// A text style as the dialog controls use it: the colour of the text and its effect bits, of which the
// controls show bold, italic and underline (1, 2 and 4) through the host's item styles.
#pragma once

#include <cstdint>

#include "framework/geometry/Colour.h"

namespace morvaine {

class TextStyle {
public:
    // Black, no effects.
    TextStyle() = default;
    TextStyle(const TextStyle& other) = default;
    TextStyle& operator=(const TextStyle& other) = default;
    virtual ~TextStyle();

    virtual TextStyle* Clone() const;

    const Colour& GetColour() const { return colour_; }
    void SetColour(const Colour& colour) { colour_ = colour; }
    // The host's effect bits, passed through unchanged.
    uint16_t GetEffectBits() const { return effectBits_; }
    void SetEffectBits(uint16_t effectBits) { effectBits_ = effectBits; }

    // The host's item style for the effect bits, as list rows, pop-up items and tree items show them:
    // 1 gives 16, 2 gives 32, 4 gives 48, any other value 0 (plain).
    int16_t GetItemStyle() const;

private:
    Colour colour_;
    uint16_t effectBits_ = 0;
};

}  // namespace morvaine
