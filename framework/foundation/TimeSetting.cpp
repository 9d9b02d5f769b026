/*
 * Keeps one DateTime and turns it into seconds or day/month/year text on request. Numeric setters
 * narrow their input to 32 bits and go through SecondsToDate, numeric getters go through
 * DateToSeconds, and both sides use local time. Text carries the date alone, so a value that
 * passes through it comes back at midnight.
 */
#include "framework/foundation/TimeSetting.h"

#include "framework/foundation/Numbers.h"
#include "framework/foundation/String.h"

#include <ctime>

namespace morvaine {
namespace {

// The number as decimal text padded on the left with blanks to width; false when it is wider.
bool AppendPadded(String& text, uint32_t number, uint32_t width)
{
    const String digits = NumberToString(number);
    // This test must come before the subtraction below, which is unsigned and would wrap for a
    // number wider than its place. The number 3 in width 2 gives one blank and "3".
    if (digits.GetByteLength() > width)
        return false;
    text += String(width - digits.GetByteLength(), ' ');
    text += digits;
    return true;
}

// The number a piece of the text holds, or 0.
int32_t PieceValue(const String& text, uint32_t start, uint32_t count)
{
    return ParseInt32(text.GetSubString(start, count)).value;
}

}  // namespace

DateTime SecondsToDate(int32_t seconds)
{
    const time_t moment = seconds;
    tm fields{};
    // localtime_r writes into the local record instead of a shared static one; when it can't
    // convert the count, the answer is the empty DateTime.
    if (localtime_r(&moment, &fields) == nullptr)
        return DateTime();
    return DateTime(fields);
}

int64_t DateToSeconds(const DateTime& date) { return date.ToTimeT(); }

TimeSetting* TimeSetting::Clone() const { return new TimeSetting(*this); }

Setting& TimeSetting::Assign(const Setting& source)
{
    if (&source == this)
        return *this;
    // Copying the value directly keeps the time of day, which the text route of Setting::Assign
    // would drop.
    if (const auto* same = dynamic_cast<const TimeSetting*>(&source))
        value_ = same->value_;
    else
        Setting::Assign(source);
    return *this;
}

void TimeSetting::GetInt64(int64_t& value) const { value = DateToSeconds(value_); }

void TimeSetting::GetTime(DateTime& value) const { value = value_; }

// A date in 2040 lies past the 32-bit range, so this gives a negative number where GetInt64 gives
// the true count.
void TimeSetting::GetInt32(int32_t& value) const { value = LowInt32(DateToSeconds(value_)); }

void TimeSetting::GetDouble(double& value) const { value = static_cast<double>(DateToSeconds(value_)); }

void TimeSetting::GetText(String& text) const
{
    text.Clear();
    // The pieces are collected apart from text, so a number too wide for its place leaves text
    // empty rather than half written, such as " 4/".
    String built;
    if (!AppendPadded(built, value_.GetDay(), 2))
        return;
    built += "/";
    if (!AppendPadded(built, value_.GetMonth(), 2))
        return;
    built += "/";
    if (!AppendPadded(built, value_.GetYear(), 4))
        return;
    text = built;
}

bool TimeSetting::IsEqual(const Setting& other) const
{
    const auto* same = dynamic_cast<const TimeSetting*>(&other);
    return same != nullptr && value_ == same->value_;
}

bool TimeSetting::IsLess(const Setting& other) const
{
    const auto* same = dynamic_cast<const TimeSetting*>(&other);
    return same != nullptr && value_ < same->value_;
}

bool TimeSetting::IsEmpty() const { return value_ == DateTime(); }

SettingKind TimeSetting::GetKind() const { return SettingKind::Time; }

void TimeSetting::Clear() { value_ = DateTime(); }

void TimeSetting::SetInt64(int64_t value) { value_ = SecondsToDate(LowInt32(value)); }

void TimeSetting::SetTime(const DateTime& value) { value_ = value; }

void TimeSetting::SetInt32(int32_t value) { value_ = SecondsToDate(value); }

void TimeSetting::SetDouble(double value) { value_ = SecondsToDate(TruncateToInt32(value)); }

void TimeSetting::SetText(const String& text)
{
    // Resetting first lets every early return below leave the empty DateTime instead of the
    // previous date.
    value_ = DateTime();
    if (text.IsEmpty())
        return;
    const uint32_t first = text.Find('/');
    if (first == kNone || first == 0)
        return;
    const int32_t day = PieceValue(text, 0, first);
    if (day < 1 || day > 31)
        return;
    // In " 4/ 3/2014" the slashes are at 2 and 5, so the pieces are (0, 2) for the day, (3, 2) for
    // the month and everything from 6 for the year.
    const uint32_t second = text.Find('/', first + 1);
    if (second == kNone)
        return;
    const int32_t month = PieceValue(text, first + 1, second - first - 1);
    if (month < 1 || month > 12)
        return;
    const int32_t year = PieceValue(text, second + 1, kNone);
    if (year < 1900 || year > 9999)
        return;
    value_.Set(year, month, day, 0, 0, 0);
}

}  // namespace morvaine
