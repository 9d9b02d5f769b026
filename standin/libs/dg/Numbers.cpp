/*
 * Turns numbers into text and text into numbers for DG. Lengths are multiplied by the unit factor
 * on the way out and divided by it on the way in, so the two directions undo each other up to the
 * rounding.
 */
#include "host/dg/Numbers.h"

#include "standin/libs/Preferences.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

GS::UniString Fixed(double value, int decimals)
{
    // The largest double has 309 digits before the point, so sign, point and some 200 decimals
    // still fit; snprintf cuts off anything longer.
    char buffer[512];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
    return GS::UniString(buffer);
}

}  // namespace

GS::UniString DGDoubleToString(double value, int16_t valueType)
{
    if (valueType == kDGValueLength)
        return Fixed(value * standin::LengthUnitFactor(), standin::LengthUnitDecimals());
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (valueType == kDGValueLong)
        return DGLongToString(static_cast<int32_t>(std::lround(value)), valueType);
    return Fixed(value, 2);
}

GS::UniString DGLongToString(int32_t value, int16_t)
{
    return GS::UniString(std::to_string(value).c_str());
}

bool DGStringToDouble(const GS::UniString& text, int16_t valueType, double* value)
{
    if (value == nullptr)
        return false;
    std::string bytes = text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    const char* start = bytes.c_str();
    char* end = nullptr;
    double read = std::strtod(start, &end);
    // An end that has not moved means the text does not begin with a number. Infinity and NaN are
    // refused too, and *value is left untouched in each of these cases.
    if (end == start || !std::isfinite(read))
        return false;
    *value = valueType == kDGValueLength ? read / standin::LengthUnitFactor() : read;
    return true;
}
