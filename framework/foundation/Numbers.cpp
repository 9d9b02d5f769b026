#include "framework/foundation/Numbers.h"

#include "host/crt/FormatDouble.h"
#include "host/dg/Numbers.h"
#include "host/gs/UniString.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>

namespace morvaine {

namespace {

// A plain decimal number and nothing else: an optional '-', digits, and a '.' with more digits. A
// stream reads such a text whole and converts it exactly as from_chars does (correctly rounded), so it
// is read without setting up a stream; any other text goes through the stream.
bool ReadPlainDecimal(const char* text, double& value)
{
    constexpr size_t kLongest = 40;
    const size_t length = strnlen(text, kLongest + 1);
    if (length == 0 || length > kLongest)
        return false;
    const char* c = text[0] == '-' ? text + 1 : text;
    const char* digits = c;
    while (*c >= '0' && *c <= '9')
        ++c;
    if (c == digits)
        return false;
    if (*c == '.') {
        const char* fraction = ++c;
        while (*c >= '0' && *c <= '9')
            ++c;
        if (c == fraction)
            return false;
    }
    if (*c != '\0')
        return false;
    return std::from_chars(text, c, value).ec == std::errc();
}

template <typename T>
ParsedNumber<T> Extract(const String& text)
{
    if constexpr (std::is_same_v<T, double>) {
        double value = 0.0;
        if (ReadPlainDecimal(text.GetCString(), value))
            return {value, true};
    }
    if (text.IsEmpty()) {
        return {T{}, false};
    }
    std::istringstream stream(text.GetCString());
    T value{};
    stream >> value;
    if (stream.fail()) {
        return {T{}, false};
    }
    return {value, true};
}

// An unsigned extraction reads a text with a minus sign as the number wrapped round ("-1" is the
// largest value): a negative number other than zero fails instead.
template <typename T>
ParsedNumber<T> ExtractUnsigned(const String& text)
{
    const ParsedNumber<T> parsed = Extract<T>(text);
    if (!parsed.ok || parsed.value == 0)
        return parsed;
    const char* c = text.GetCString();
    while (*c == ' ' || (*c >= '\t' && *c <= '\r'))
        ++c;
    if (*c == '-')
        return {T{}, false};
    return parsed;
}

// An integer as a std::ostringstream writes it in the classic locale, which nothing in the system
// changes: the same digits, without setting up a stream for every number. A double is written as the
// shortest text that reads back as it.
template <typename T>
String Insert(T value)
{
    char digits[32];
    char* const end = std::to_chars(digits, digits + sizeof digits - 1, value).ptr;
    *end = '\0';
    return String(digits);
}

}  // namespace

ParsedNumber<double> ParseDouble(const String& text) { return Extract<double>(text); }
ParsedNumber<int32_t> ParseInt32(const String& text) { return Extract<int32_t>(text); }
ParsedNumber<uint32_t> ParseUInt32(const String& text) { return ExtractUnsigned<uint32_t>(text); }
ParsedNumber<int64_t> ParseInt64(const String& text) { return Extract<int64_t>(text); }
ParsedNumber<uint64_t> ParseUInt64(const String& text) { return ExtractUnsigned<uint64_t>(text); }

bool TryParseInt32(const String& text, ParsedNumber<int32_t>& result)
{
    result = ParseInt32(text);
    return result.ok;
}

ParsedNumber<uint32_t> HexTextToNumber(const String& text)
{
    if (text.IsEmpty()) {
        return {0, false};
    }
    uint32_t value = 0;
    for (const char* c = text.GetCString(); *c != '\0'; ++c) {
        uint32_t digit;
        if (*c >= '0' && *c <= '9')
            digit = static_cast<uint32_t>(*c - '0');
        else if (*c >= 'A' && *c <= 'F')
            digit = static_cast<uint32_t>(*c - 'A' + 10);
        else if (*c >= 'a' && *c <= 'f')
            digit = static_cast<uint32_t>(*c - 'a' + 10);
        else
            return {value, false};
        // A ninth significant digit would not fit: the text fails, as a decimal that does not fit does,
        // rather than wrapping round to some small number.
        if (value > 0x0FFFFFFF) {
            return {0, false};
        }
        value = value * 16 + digit;
    }
    return {value, true};
}

double SnapToStep(double value, double step)
{
    if (step == 0.0) {
        return value;
    }
    // A multiple of zero is zero, whatever the step's sign: the sum keeps a negative step from
    // making it a negative zero, written "-0".
    return std::floor(value / step + 0.5) * step + 0.0;
}

String NumberToString(double value, double step)
{
    return String(crt::FormatDouble(SnapToStep(value, step)).c_str());
}

String NumberToString(bool value) { return String(value ? "1" : "0"); }
String NumberToString(int16_t value) { return Insert(value); }
String NumberToString(uint16_t value) { return Insert(value); }
String NumberToString(int32_t value) { return Insert(value); }
String NumberToString(uint32_t value) { return Insert(value); }
String NumberToString(int64_t value) { return Insert(value); }
String NumberToString(uint64_t value) { return Insert(value); }

String ShortestNumberText(double value) { return Insert(value); }

String DoubleToString(double value, int16_t valueType)
{
    return String(DGDoubleToString(value, valueType));
}

String LongToString(int32_t value, int16_t valueType)
{
    return String(DGLongToString(value, valueType));
}

ParsedNumber<double> StringToDouble(const String& text, int16_t valueType)
{
    double value = 0.0;
    if (!DGStringToDouble(text.ToUniString(), valueType, &value)) {
        return {0.0, false};
    }
    return {value, true};
}

void WriteShort(int16_t value, String& target) { target = Insert(value); }
void WriteUnsignedShort(uint16_t value, String& target) { target = Insert(value); }
void WriteInt(int32_t value, String& target) { target = Insert(value); }
void WriteUnsigned(uint32_t value, String& target) { target = Insert(value); }
void WriteInt64(int64_t value, String& target) { target = Insert(value); }
void WriteUnsignedInt64(uint64_t value, String& target) { target = Insert(value); }
void WriteDouble(double value, String& target) { target = NumberToString(value); }

}  // namespace morvaine
