#include "framework/foundation/XMLTypeProxy.h"

#include "framework/foundation/Numbers.h"

#include <cstdio>
#include <string_view>

namespace morvaine {
namespace {

// A text of an optional '-' and at most nine digits, and nothing else, as stream extraction reads it:
// the common case, read without setting up a stream. Any other text is left to the general parsers.
// The reading gives up at a tenth digit, before a long run of digits could overflow the number.
bool ReadShortDecimal(const String& text, int64_t& value)
{
    constexpr int kMaxDigits = 9;
    const char* c = text.GetCString();
    const bool negative = *c == '-';
    if (negative)
        ++c;
    int64_t number = 0;
    int digits = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
        if (++digits > kMaxDigits)
            return false;
        number = number * 10 + (*c - '0');
    }
    if (*c != '\0' || digits == 0)
        return false;
    value = negative ? -number : number;
    return true;
}

}  // namespace

void XMLValueText::ToText(const String& value, String& text) { text = value; }

bool XMLValueText::FromText(const String& text, String& value)
{
    value = text;
    return true;
}

void XMLValueText::ToText(bool value, String& text) { text = value ? "1" : "0"; }

bool XMLValueText::FromText(const String& text, bool& value)
{
    // The words as they are written need no lower-case copy.
    const std::string_view written = text.GetCString();
    if (written == "1" || written == "true" || written == "0" || written == "false") {
        value = written == "1" || written == "true";
        return true;
    }
    const String lower = text.ToLower();
    if (lower == "true" || lower == "1") {
        value = true;
        return true;
    }
    if (lower == "false" || lower == "0") {
        value = false;
        return true;
    }
    return false;
}

void XMLValueText::ToText(double value, String& text) { text = NumberToString(value); }

bool XMLValueText::FromText(const String& text, double& value)
{
    value = ParseDouble(text).value;
    return true;
}

void XMLValueText::ToText(int16_t value, String& text) { text = NumberToString(value); }

bool XMLValueText::FromText(const String& text, int16_t& value)
{
    int64_t number = 0;
    if (!ReadShortDecimal(text, number))
        number = ParseInt32(text).value;
    value = static_cast<int16_t>(static_cast<uint64_t>(number) & 0xFFFF);
    return true;
}

void XMLValueText::ToText(uint32_t value, String& text) { text = NumberToString(value); }

bool XMLValueText::FromText(const String& text, uint32_t& value)
{
    // Older stores wrote "none" as -1 through a signed parse; a plain unsigned value must read back
    // whole, so the accepted range spans both forms.
    ParsedNumber<int64_t> parsed{0, false};
    if (!ReadShortDecimal(text, parsed.value))
        parsed = ParseInt64(text);
    else
        parsed.ok = true;
    const bool inRange = parsed.ok && parsed.value >= INT32_MIN && parsed.value <= int64_t{UINT32_MAX};
    value = inRange ? static_cast<uint32_t>(parsed.value) : 0;
    return true;
}

void XMLValueText::ToText(uint64_t value, String& text) { text = NumberToString(value); }

bool XMLValueText::FromText(const String& text, uint64_t& value)
{
    value = ParseUInt64(text).value;
    return true;
}

void XMLValueText::ToText(const Guid& value, String& text) { value.ToString(text); }

bool XMLValueText::FromText(const String& text, Guid& value)
{
    value = text;
    return true;
}

void XMLValueText::ToFixedText(double value, uint16_t decimals, String& text)
{
    // A double has at most 309 digits before the point; 65535 decimals would not fit any buffer worth
    // keeping, and no unit asks for more than a handful.
    char buffer[400];
    const int precision = decimals > 40 ? 40 : decimals;
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    text = buffer;
}

}  // namespace morvaine
