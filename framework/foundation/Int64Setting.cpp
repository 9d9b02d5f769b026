/*
 * Keeps one 64-bit number and converts it to and from the other forms a setting can take. Integers
 * and text keep the full width, while the 32-bit and date getters cut the number to its low 32
 * bits first, so a large value does not survive a round trip through them.
 */
#include "framework/foundation/Int64Setting.h"

#include "framework/foundation/Numbers.h"
#include "framework/foundation/String.h"
#include "framework/foundation/TimeSetting.h"

namespace morvaine {

Int64Setting* Int64Setting::Clone() const { return new Int64Setting(*this); }

Setting& Int64Setting::Assign(const Setting& source)
{
    if (&source == this)
        return *this;
    // An Int32Setting has no Int64Setting part, so it takes the general route through
    // Setting::Assign, although its number would fit.
    if (const auto* same = dynamic_cast<const Int64Setting*>(&source))
        value_ = same->value_;
    else
        Setting::Assign(source);
    return *this;
}

void Int64Setting::GetInt64(int64_t& value) const { value = value_; }

void Int64Setting::GetTime(DateTime& value) const { value = SecondsToDate(LowInt32(value_)); }

void Int64Setting::GetInt32(int32_t& value) const { value = LowInt32(value_); }

// A double holds whole numbers exactly only up to 2^53; beyond that the result is rounded, so
// 9007199254740993 reads as 9007199254740992.
void Int64Setting::GetDouble(double& value) const { value = static_cast<double>(value_); }

void Int64Setting::GetText(String& text) const { text = NumberToString(value_); }

bool Int64Setting::IsEqual(const Setting& other) const
{
    const auto* same = dynamic_cast<const Int64Setting*>(&other);
    // The kind counts as well as the number: an Int32Setting holding 5 is not equal to an
    // Int64Setting holding 5.
    return same != nullptr && value_ == same->value_;
}

bool Int64Setting::IsLess(const Setting& other) const
{
    const auto* same = dynamic_cast<const Int64Setting*>(&other);
    return same != nullptr && value_ < same->value_;
}

bool Int64Setting::IsEmpty() const { return value_ == 0; }

SettingKind Int64Setting::GetKind() const { return SettingKind::Int64; }

void Int64Setting::Clear() { value_ = 0; }

void Int64Setting::SetInt64(int64_t value) { value_ = value; }

void Int64Setting::SetTime(const DateTime& value) { value_ = DateToSeconds(value); }

void Int64Setting::SetInt32(int32_t value) { value_ = value; }

void Int64Setting::SetDouble(double value) { value_ = TruncateToInt64(value); }

// Text whose number does not fit in 64 bits fails to parse and stores 0, not the nearest limit.
void Int64Setting::SetText(const String& text) { value_ = ParseInt64(text).value; }

}  // namespace morvaine
