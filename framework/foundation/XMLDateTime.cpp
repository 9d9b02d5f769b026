/*
 * Turns a DateTime into XML date and time text and back, the kind deciding through HasDate,
 * HasTime and HasZone which parts take part in either direction, so it has to be set before
 * reading or writing. Reading checks characters at fixed positions, builds a fresh value and
 * copies it to the target only when date and time have passed; the zone is then set on the target
 * itself. The read and valid flags hold the outcome of the last reading until SetDefault resets
 * them.
 */
#include "framework/foundation/XMLDateTime.h"

#include "framework/foundation/Numbers.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace morvaine {
namespace {

// The shortest text each kind reads.
constexpr uint32_t kMinimumLength[] = {19, 10, 8, 19, 8};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The two-digit field at position, when both characters are digits.
bool ReadField(const char* text, uint32_t position, uint32_t& value)
{
    if (!IsDigit(text[position]) || !IsDigit(text[position + 1]))
        return false;
    value = static_cast<uint32_t>(text[position] - '0') * 10 + static_cast<uint32_t>(text[position + 1] - '0');
    return true;
}

// A two-character zone number; digits are not required, what is missing reads as 0, and a field with
// a sign of its own keeps it ("-5" is -5).
int16_t ZoneField(const char* text, uint32_t length, uint32_t position)
{
    if (position >= length)
        return 0;
    return static_cast<int16_t>(ParseInt32(String(text + position, 2)).value);
}

}  // namespace

XMLDateTime::XMLDateTime(DateTime* target, const char* name, bool attribute, const char* prefix)
    : XMLUnit(attribute), target_(target), name_(name), prefix_(prefix)
{
}

XMLDateTime::XMLDateTime(const char* name, bool attribute, const char* prefix)
    : XMLUnit(attribute), target_(&own_), own_(true), name_(name), prefix_(prefix)
{
}

bool XMLDateTime::GetText(String& text) const
{
    const DateTime& value = *target_;
    std::string result;
    char field[64];
    if (HasDate()) {
        // The year is written as two pairs of digits, so 2014 gives 20 and 14, and a year below
        // 1000 keeps its leading zeros.
        std::snprintf(field, sizeof field, "%02u%02u-%02u-%02u", value.GetYear() / 100, value.GetYear() % 100,
                      value.GetMonth(), value.GetDay());
        result += field;
    }
    if (HasDate() && HasTime())
        result += 'T';
    if (HasTime()) {
        std::snprintf(field, sizeof field, "%02u:%02u:%02u", value.GetHour(), value.GetMinute(), value.GetSecond());
        result += field;
    }
    if (HasZone()) {
        // The sign belongs to the whole offset, so that one under an hour (-00:30) keeps it; "Z" is
        // only for no offset at all.
        const int32_t offset = value.GetUTCOffset();
        if (offset == 0) {
            result += 'Z';
        } else {
            // The sign is taken from the offset and the digits from its size: -150 gives 150 / 60
            // = 2 and 150 % 60 = 30, written "-02:30".
            const int32_t size = std::abs(offset);
            std::snprintf(field, sizeof field, "%c%02d:%02d", offset < 0 ? '-' : '+', size / 60, size % 60);
            result += field;
        }
    }
    text = result.c_str();
    return true;
}

bool XMLDateTime::ReadText(const String& text)
{
    // Set before any check, so that each early return leaves the unit read but not valid, with the
    // target untouched.
    read_ = true;
    valid_ = false;
    // SetKind takes any number; one beyond the table has no form and must not index it.
    if (kind_ >= std::size(kMinimumLength))
        return false;
    const char* chars = text.GetCString();
    const uint32_t length = text.GetByteLength();
    // This length lets the date and time fields below be read without further bounds checks: with
    // a date and a time, the last digit of the seconds is at position 18.
    if (length < kMinimumLength[kind_])
        return false;

    uint32_t year = 0;
    uint32_t month = 0;
    uint32_t day = 0;
    uint32_t position = 0;
    if (HasDate()) {
        uint32_t hundreds = 0;
        uint32_t units = 0;
        if (!ReadField(chars, 0, hundreds) || !ReadField(chars, 2, units) || chars[4] != '-' ||
            !ReadField(chars, 5, month) || chars[7] != '-' || !ReadField(chars, 8, day))
            return false;
        if (month < 1 || month > 12 || day < 1 || day > 31)
            return false;
        year = hundreds * 100 + units;
        if (HasTime()) {
            if (chars[10] != 'T')
                return false;
            position = 11;
        }
    }

    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t second = 0;
    if (HasTime()) {
        if (!ReadField(chars, position, hour) || chars[position + 2] != ':' ||
            !ReadField(chars, position + 3, minute) || chars[position + 5] != ':' ||
            !ReadField(chars, position + 6, second))
            return false;
        if (hour >= 24 || minute >= 60 || second >= 60)
            return false;
        position += 8;
    }

    DateTime value;
    value.Set(static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day),
              static_cast<int32_t>(hour), static_cast<int32_t>(minute), static_cast<int32_t>(second));
    // Without a date in the form, year, month and day went in as 0 and are taken out again here.
    if (!HasDate())
        value.ClearDate();
    *target_ = value;
    valid_ = true;

    // From here on nothing fails: the value is stored and valid, and an odd zone text only affects
    // the offset.
    if (HasZone()) {
        // Steps over the point and one digit: in "09:05:00.5Z" the position goes from 8 to 10, the
        // "Z".
        if (position < length && chars[position] == '.')
            position += 2;
        if (position >= length || chars[position] == 'Z' || chars[position] == 'z') {
            target_->SetUTCOffset(0, 0);
        } else {
            const bool negative = chars[position] == '-';
            // For "2014-03-07T09:05:00+01:00" the position is 19, so the hours start at 20 and the
            // minutes at 23, past the colon.
            const int16_t hours = ZoneField(chars, length, position + 1);
            const int16_t minutes = ZoneField(chars, length, position + 4);
            // The sign applies to the minutes as well, also when there are no whole hours to carry it.
            if (negative && hours == 0)
                target_->SetUTCOffset(0, static_cast<int16_t>(-minutes));
            else
                target_->SetUTCOffset(static_cast<int16_t>(negative ? -hours : hours), minutes);
        }
    }
    return valid_;
}

void XMLDateTime::SetDefault()
{
    read_ = false;
    valid_ = true;
    target_->SetToNow();
    // The other kinds keep both date and time.
    if (kind_ == 1)
        target_->ClearTime();
    else if (kind_ == 2)
        target_->ClearDate();
}

}  // namespace morvaine
