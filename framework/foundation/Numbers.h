// Numbers as text: the parsers and writers through which every stored number passes, the host's own
// formatted conversions and a hexadecimal reader.
//
// Parsers read like extraction from a std::istringstream with default settings: leading white space is
// skipped and anything after the number is ignored, so " 12abc" gives 12 and "abc" fails. Writers give
// the text of insertion into a std::ostringstream, except that every double is written by the host C
// runtime's general format (six significant digits, a three-digit exponent: "1.23457e+006").
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>

namespace morvaine {

// The result of every text-to-number parse; a failed parse gives the value 0 and ok false.
template <typename T>
struct ParsedNumber {
    T value;
    bool ok;
};

// An empty text fails at once.
ParsedNumber<double> ParseDouble(const String& text);
ParsedNumber<int32_t> ParseInt32(const String& text);
// The unsigned parsers fail on a negative number other than zero ("-1" is no unsigned number; "-0" is 0).
ParsedNumber<uint32_t> ParseUInt32(const String& text);
ParsedNumber<int64_t> ParseInt64(const String& text);
ParsedNumber<uint64_t> ParseUInt64(const String& text);
// ParseInt32 into a result slot, answering its ok flag.
bool TryParseInt32(const String& text, ParsedNumber<int32_t>& result);

// Reads hexadecimal digits of either case ("1F" and "1f" are 31). An empty text fails; the first other
// character fails and stops, leaving the value of the digits before it. A value beyond 32 bits fails
// with 0.
ParsedNumber<uint32_t> HexTextToNumber(const String& text);

// The nearest multiple of step (halves round up), a snapped zero never negative; a step of 0 leaves
// the value.
double SnapToStep(double value, double step);

// The value snapped to step, then in general format with six significant digits.
String NumberToString(double value, double step = 0.0);
// "1" or "0".
String NumberToString(bool value);
// Decimal, "-" for negatives, no grouping. Only fixed-width types, so that no value is ever narrowed on
// the way.
String NumberToString(int16_t value);
String NumberToString(uint16_t value);
String NumberToString(int32_t value);
String NumberToString(uint32_t value);
String NumberToString(int64_t value);
String NumberToString(uint64_t value);
// The shortest text that reads back as the same double, never rounded: "0.1", "-3", "1e+300".
String ShortestNumberText(double value);

// The host's formatted conversions (host/dg/Numbers.h names the value types: 3 real, 6 length, 8 whole
// number), converted to and from the system code page. StringToDouble fails with the value 0 when the
// host cannot read the text.
String DoubleToString(double value, int16_t valueType);
String LongToString(int32_t value, int16_t valueType);
ParsedNumber<double> StringToDouble(const String& text, int16_t valueType);

// Replace the target's text with the value's text, as NumberToString writes it.
void WriteShort(int16_t value, String& target);
void WriteUnsignedShort(uint16_t value, String& target);
void WriteInt(int32_t value, String& target);
void WriteUnsigned(uint32_t value, String& target);
void WriteInt64(int64_t value, String& target);
void WriteUnsignedInt64(uint64_t value, String& target);
void WriteDouble(double value, String& target);

}  // namespace morvaine
