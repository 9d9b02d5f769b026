#include "framework/runtime/TextStyle.h"

namespace morvaine {

TextStyle::~TextStyle() = default;

TextStyle* TextStyle::Clone() const { return new TextStyle(*this); }

int16_t TextStyle::GetItemStyle() const
{
    switch (effectBits_) {
    case 1:
        return 16;
    case 2:
        return 32;
    case 4:
        return 48;
    default:
        return 0;
    }
}

}  // namespace morvaine
