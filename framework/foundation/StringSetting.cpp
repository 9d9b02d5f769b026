/*
 * Keeps one text and converts it at each call: numeric getters parse it and numeric setters
 * replace it with formatted text, so no number or date is stored beside it. Dates pass through a
 * temporary TimeSetting in both directions, which gives both classes one date syntax.
 */
#include "framework/foundation/StringSetting.h"

#include "framework/foundation/DateTime.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/TimeSetting.h"

namespace morvaine {

StringSetting* StringSetting::Clone() const { return new StringSetting(*this); }

void StringSetting::GetInt64(int64_t& value) const { value = ParseInt64(value_).value; }

void StringSetting::GetTime(DateTime& value) const
{
    // A text that TimeSetting rejects, such as "1/13/2014" with its month 13, still overwrites
    // value, with the empty DateTime.
    TimeSetting date;
    date.SetText(value_);
    date.GetTime(value);
}

void StringSetting::GetInt32(int32_t& value) const { value = ParseInt32(value_).value; }

void StringSetting::GetDouble(double& value) const { value = ParseDouble(value_).value; }

void StringSetting::GetText(String& text) const { text = value_; }

bool StringSetting::IsEqual(const Setting& other) const
{
    const auto* same = dynamic_cast<const StringSetting*>(&other);
    return same != nullptr && value_ == same->value_;
}

bool StringSetting::IsLess(const Setting& other) const
{
    const auto* same = dynamic_cast<const StringSetting*>(&other);
    return same != nullptr && value_ < same->value_;
}

bool StringSetting::IsEmpty() const { return value_.IsEmpty(); }

SettingKind StringSetting::GetKind() const { return SettingKind::String; }

void StringSetting::Clear() { value_.Clear(); }

void StringSetting::SetInt64(int64_t value) { value_ = NumberToString(value); }

void StringSetting::SetTime(const DateTime& value)
{
    // Only day, month and year reach the text, so the time of day is lost when the date is read
    // back.
    TimeSetting date(value);
    date.GetText(value_);
}

void StringSetting::SetInt32(int32_t value) { value_ = NumberToString(value); }

void StringSetting::SetDouble(double value) { value_ = NumberToString(value, 0.0); }

void StringSetting::SetText(const String& text) { value_ = text; }

}  // namespace morvaine
