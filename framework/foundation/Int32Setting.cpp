/*
 * Keeps one 32-bit number and converts it to and from the other forms a setting can take. The
 * getters work their answers out from value_ and the setters replace it, so there is no second
 * state to keep in step. Equality and order are decided on the number, and only between settings
 * that both have an Int32Setting part.
 */
#include "framework/foundation/Int32Setting.h"

#include "framework/foundation/Numbers.h"
#include "framework/foundation/String.h"
#include "framework/foundation/TimeSetting.h"
#include "host/dg/Numbers.h"

namespace morvaine {

Int32Setting* Int32Setting::Clone() const { return new Int32Setting(*this); }

Setting& Int32Setting::Assign(const Setting& source)
{
    if (&source == this)
        return *this;
    if (const auto* same = dynamic_cast<const Int32Setting*>(&source))
        value_ = same->value_;
    else
        Setting::Assign(source);
    return *this;
}

void Int32Setting::GetInt64(int64_t& value) const { value = value_; }

void Int32Setting::GetTime(DateTime& value) const { value = SecondsToDate(value_); }

void Int32Setting::GetInt32(int32_t& value) const { value = value_; }

void Int32Setting::GetDouble(double& value) const { value = value_; }

void Int32Setting::GetText(String& text) const { text = LongToString(value_, kDGValueLong); }

bool Int32Setting::IsEqual(const Setting& other) const
{
    const auto* same = dynamic_cast<const Int32Setting*>(&other);
    return same != nullptr && value_ == same->value_;
}

bool Int32Setting::IsLess(const Setting& other) const
{
    const auto* same = dynamic_cast<const Int32Setting*>(&other);
    // Another kind of setting gives false here and in IsEqual, so a false answer does not prove
    // that other is smaller or equal.
    return same != nullptr && value_ < same->value_;
}

bool Int32Setting::IsEmpty() const { return value_ == 0; }

SettingKind Int32Setting::GetKind() const { return SettingKind::Int32; }

void Int32Setting::Clear() { value_ = 0; }

// The bits above the low 32 are dropped: 4294967301 (2^32 + 5) is stored as 5.
void Int32Setting::SetInt64(int64_t value) { value_ = LowInt32(value); }

void Int32Setting::SetTime(const DateTime& value) { value_ = LowInt32(DateToSeconds(value)); }

void Int32Setting::SetInt32(int32_t value) { value_ = value; }

void Int32Setting::SetDouble(double value) { value_ = TruncateToInt32(value); }

// The ok flag is not looked at. "12 mm" stores 12, while "abc" or a number too large for 32 bits
// stores 0 over the old value.
void Int32Setting::SetText(const String& text) { value_ = ParseInt32(text).value; }

}  // namespace morvaine
