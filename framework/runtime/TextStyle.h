// The style of a text as the dialog controls show it: its colour and its face bits (1 bold, 2 italic,
// 4 underline; other bits pass through unchanged). The element layer gives the same style its pen,
// font, size and the rest.
#pragma once

#include "framework/geometry/Colour.h"

#include <cstdint>

namespace morvaine {

class TextStyle {
public:
    static constexpr uint16_t kBold = 1;
    static constexpr uint16_t kItalic = 2;
    static constexpr uint16_t kUnderline = 4;

    // Black, with the face bits given.
    explicit TextStyle(uint16_t faceBits = 0);
    TextStyle(const TextStyle& other) = default;
    TextStyle& operator=(const TextStyle& other) = default;
    virtual ~TextStyle();

    // A heap copy owned by the caller.
    virtual TextStyle* Clone() const;

    const Colour& GetColour() const { return colour_; }
    void SetColour(const Colour& colour) { colour_ = colour; }
    uint16_t GetFaceBits() const { return faceBits_; }
    void SetFaceBits(uint16_t faceBits) { faceBits_ = faceBits; }
    void SetBold(bool bold) { SetFaceBit(kBold, bold); }
    void SetItalic(bool italic) { SetFaceBit(kItalic, italic); }
    void SetUnderline(bool underline) { SetFaceBit(kUnderline, underline); }

    // The style code of the host's list, pop-up and tree items: 16 for bold alone, 32 for italic alone,
    // 48 for underline alone, 0 (plain) for any other face bits.
    int16_t GetItemStyleCode() const;

private:
    void SetFaceBit(uint16_t bit, bool set);

    Colour colour_;
    uint16_t faceBits_;
};

}  // namespace morvaine
