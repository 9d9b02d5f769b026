/*
 * Keeps a field as text and converts at each access: the numeric getters parse text_, the setters
 * format into it. A getter reports no failure but leaves the caller's variable as it was, so
 * callers should set a default first.
 */
#include "framework/library/TextField.h"

#include "framework/foundation/Numbers.h"

#include <utility>

namespace morvaine {
namespace {

// The parse's value when it succeeded and fits the type T; otherwise the variable stays as it is.
template <typename T, typename Wide>
void TakeInRange(const ParsedNumber<Wide>& parsed, T& value)
{
    // Compares by value before the cast: 70000 read as uint16_t is refused, where the cast alone
    // would give 4464.
    if (parsed.ok && std::in_range<T>(parsed.value))
        value = static_cast<T>(parsed.value);
}

}  // namespace

TextField::~TextField() = default;

TextField* TextField::Clone() const { return new TextField(*this); }

void TextField::GetValue(uint16_t& value) const { TakeInRange(ParseUInt32(text_), value); }

// Unlike the numeric getters, this one overwrites the variable even when the field is empty.
void TextField::GetValue(String& value) const { value = text_; }

void TextField::GetValue(double& value) const
{
    const ParsedNumber<double> parsed = ParseDouble(text_);
    if (parsed.ok)
        value = parsed.value;
}

void TextField::GetValue(uint32_t& value) const { TakeInRange(ParseUInt32(text_), value); }

void TextField::GetValue(int32_t& value) const { TakeInRange(ParseInt32(text_), value); }

// Parsed at 32 bits and then checked: 40000 parses but exceeds 32767, so the variable keeps its
// value.
void TextField::GetValue(int16_t& value) const { TakeInRange(ParseInt32(text_), value); }

void TextField::GetValue(bool& value) const
{
    const ParsedNumber<int32_t> parsed = ParseInt32(text_);
    // Only 0 and 1 are taken; a field of "2" leaves the variable unchanged rather than counting as
    // true.
    if (parsed.ok && (parsed.value == 0 || parsed.value == 1))
        value = parsed.value == 1;
}

void TextField::SetValue(const String& value) { text_ = value; }

void TextField::SetValue(double value) { WriteDouble(value, text_); }

void TextField::SetValue(uint32_t value) { WriteUnsigned(value, text_); }

void TextField::SetValue(int32_t value) { WriteInt(value, text_); }

void TextField::SetValue(int16_t value) { WriteShort(value, text_); }

void TextField::SetValue(bool value) { text_ = NumberToString(value); }

const String& TextField::GetText() const { return text_; }

bool TextField::IsEmpty() const { return text_.IsEmpty(); }

}  // namespace morvaine
