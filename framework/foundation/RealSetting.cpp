/*
 * Keeps one double and converts it on each access: integer and time reads go through the clamping
 * truncation, text goes through the host's number format, and the setters overwrite the value.
 * Comparison works on the raw doubles with a tolerance, and only against an object that is itself
 * a RealSetting.
 */
#include "framework/foundation/RealSetting.h"

#include "framework/foundation/Numbers.h"
#include "framework/foundation/String.h"
#include "framework/foundation/TimeSetting.h"
#include "host/dg/Numbers.h"

#include <cmath>

namespace morvaine {
namespace {

constexpr double kEqualTolerance = 0.0001;
// Tighter than the equality tolerance, so 0.00005 is equal to a setting of 0.0 yet not empty.
constexpr double kEmptyTolerance = 1e-5;

}  // namespace

RealSetting* RealSetting::Clone() const { return new RealSetting(*this); }

Setting& RealSetting::Assign(const Setting& source)
{
    if (&source == this)
        return *this;
    // Copying the double directly keeps digits that the text form could drop.
    if (const auto* same = dynamic_cast<const RealSetting*>(&source))
        value_ = same->value_;
    else
        Setting::Assign(source);
    return *this;
}

void RealSetting::GetInt64(int64_t& value) const { value = TruncateToInt64(value_); }

void RealSetting::GetTime(DateTime& value) const { value = SecondsToDate(TruncateToInt32(value_)); }

void RealSetting::GetInt32(int32_t& value) const { value = TruncateToInt32(value_); }

void RealSetting::GetDouble(double& value) const { value = value_; }

void RealSetting::GetText(String& text) const { text = DoubleToString(value_, kDGValueReal); }

bool RealSetting::IsEqual(const Setting& other) const
{
    const auto* same = dynamic_cast<const RealSetting*>(&other);
    return same != nullptr && std::fabs(value_ - same->value_) <= kEqualTolerance;
}

bool RealSetting::IsLess(const Setting& other) const
{
    const auto* same = dynamic_cast<const RealSetting*>(&other);
    // Shares its tolerance with IsEqual, so 1.0 is not less than 1.00005; the two are equal.
    return same != nullptr && same->value_ - value_ > kEqualTolerance;
}

bool RealSetting::IsEmpty() const { return std::fabs(value_ - 0.0) <= kEmptyTolerance; }

SettingKind RealSetting::GetKind() const { return SettingKind::Real; }

void RealSetting::Clear() { value_ = 0.0; }

// Integers beyond 2^53 in magnitude may be rounded to a nearby double.
void RealSetting::SetInt64(int64_t value) { value_ = static_cast<double>(value); }

void RealSetting::SetTime(const DateTime& value) { value_ = static_cast<double>(DateToSeconds(value)); }

void RealSetting::SetInt32(int32_t value) { value_ = value; }

void RealSetting::SetDouble(double value) { value_ = value; }

void RealSetting::SetText(const String& text) { value_ = ParseDouble(text).value; }

}  // namespace morvaine
