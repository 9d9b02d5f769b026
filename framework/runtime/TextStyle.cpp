/*
 * Carries text style values between the host's records, the dialog item codes and line
 * measurement. Each record constructor takes over only what its record holds and leaves the other
 * fields at their defaults, so a style read from a record and written back keeps just those
 * fields.
 */
#include "framework/runtime/TextStyle.h"

#include "framework/foundation/String.h"
#include "host/acapi/Text.h"

#include <cstring>

namespace morvaine {

TextStyle::TextStyle(uint16_t faceBits) : faceBits_(faceBits) {}

TextStyle::TextStyle(const API_CompactTextType& record)
    : penIndex_(record.pen), fontIndex_(record.font), size_(record.size)
{
}

TextStyle::TextStyle(const API_RunType& run)
    : penIndex_(run.pen), fontIndex_(run.font), faceBits_(run.faceBits), effectBits_(run.effectBits), size_(run.size)
{
}

TextStyle::~TextStyle() = default;

TextStyle* TextStyle::Clone() const { return new TextStyle(*this); }

bool TextStyle::operator==(const TextStyle& other) const
{
    // Sizes, spacings and slants are compared exactly, without a tolerance.
    return fontIndex_ == other.fontIndex_ && penIndex_ == other.penIndex_ && colour_ == other.colour_ &&
           size_ == other.size_ && justification_ == other.justification_ && anchor_ == other.anchor_ &&
           spacing_ == other.spacing_ && slant_ == other.slant_ && faceBits_ == other.faceBits_ &&
           effectBits_ == other.effectBits_;
}

void TextStyle::ResetToDefaults() { *this = TextStyle(); }

int16_t TextStyle::GetItemStyleCode() const
{
    // Matches the whole value, not single bits: bold with italic is 1 | 2 = 3, fits no case and
    // gives 0.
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

void TextStyle::WriteTo(API_CompactTextType& record) const
{
    record.pen = penIndex_;
    record.font = fontIndex_;
    record.size = size_;
}

void TextStyle::WriteToRun(API_RunType& run, int32_t from, int32_t range) const
{
    // Run fields not assigned below are left zero.
    std::memset(&run, 0, sizeof run);
    run.from = from;
    run.range = range;
    run.pen = penIndex_;
    run.faceBits = faceBits_;
    run.font = fontIndex_;
    run.effectBits = effectBits_;
    run.size = size_;
}

void TextStyle::SetFaceBit(uint16_t bit, bool set)
{
    // Other bits stay as they are: clearing kBold in 5 gives 5 & ~1 = 4. The arithmetic is done in
    // int, hence the cast back.
    faceBits_ = static_cast<uint16_t>(set ? faceBits_ | bit : faceBits_ & ~bit);
}

double GetLineLength(const String& text, const TextStyle& style, int16_t value)
{
    return text.GetLineLength(style.GetFontIndex(), style.GetFaceBits(), style.GetSlant(), style.GetSize(), value);
}

}  // namespace morvaine
