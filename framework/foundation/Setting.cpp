/*
 * Supplies the conversions that setting kinds share: assignment by way of text, bools by way of
 * 32-bit integers, and doubles cut down to integers without leaving the target range.
 */
#include "framework/foundation/Setting.h"

#include "framework/foundation/String.h"

#include <cmath>
#include <limits>

namespace morvaine {
namespace {

template <typename T>
T Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    // The range ends as doubles: the upper one, 2^31 or 2^63, is just beyond the type.
    constexpr double kLow = static_cast<double>(std::numeric_limits<T>::min());
    // Negating the minimum gives an exact power of two, whereas the maximum of int64_t has no
    // exact double; the cast below would be undefined from this bound on.
    constexpr double kHigh = -kLow;
    if (value <= kLow)
        return std::numeric_limits<T>::min();
    if (value >= kHigh)
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

}  // namespace

Setting& Setting::Assign(const Setting& source)
{
    if (&source == this)
        return *this;
    String text;
    source.GetText(text);
    SetText(text);
    return *this;
}

void Setting::GetBool(bool& value) const
{
    int32_t number = 0;
    GetInt32(number);
    value = number != 0;
}

void Setting::SetBool(bool value) { SetInt32(value ? 1 : 0); }

int32_t TruncateToInt32(double value) { return Truncate<int32_t>(value); }

int64_t TruncateToInt64(double value) { return Truncate<int64_t>(value); }

// Wraps rather than clamps: 4294967297 (2^32 + 1) gives 1.
int32_t LowInt32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace morvaine
