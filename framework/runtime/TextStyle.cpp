#include "framework/runtime/TextStyle.h"


namespace morvaine {

TextStyle::TextStyle(uint16_t faceBits) : faceBits_(faceBits) {}

TextStyle::~TextStyle() = default;

TextStyle* TextStyle::Clone() const { return new TextStyle(*this); }

int16_t TextStyle::GetItemStyleCode() const
{
    switch (faceBits_) {
    case kBold:
        return 16;
    case kItalic:
        return 32;
    case kUnderline:
        return 48;
    default:
        return 0;
    }
}

void TextStyle::SetFaceBit(uint16_t bit, bool set)
{
    faceBits_ = static_cast<uint16_t>(set ? faceBits_ | bit : faceBits_ & ~bit);
}

}  // namespace morvaine
