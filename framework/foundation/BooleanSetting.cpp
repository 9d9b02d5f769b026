/*
 * Converts one stored bool to and from the other value types of a setting. Each setter reduces its
 * input to true or false at once, so the original number, text or date cannot be read back. What
 * the getters give for false, such as 0 or the empty date, the matching setters turn into false
 * again.
 */
#include "framework/foundation/BooleanSetting.h"

#include "framework/foundation/DateTime.h"
#include "framework/foundation/Numbers.h"
#include "framework/foundation/String.h"

#include <cmath>

namespace morvaine {
namespace {

constexpr double kTrueThreshold = 1e-5;

}  // namespace

BooleanSetting* BooleanSetting::Clone() const { return new BooleanSetting(*this); }

Setting& BooleanSetting::Assign(const Setting& source)
{
    if (&source == this)
        return *this;
    // The cast also decides the path: a source of another kind goes to the base class, which does
    // not touch value_ directly.
    if (const auto* same = dynamic_cast<const BooleanSetting*>(&source))
        value_ = same->value_;
    else
        Setting::Assign(source);
    return *this;
}

void BooleanSetting::GetInt64(int64_t& value) const { value = value_ ? 1 : 0; }

void BooleanSetting::GetTime(DateTime& value) const
{
    if (value_) {
        value = DateTime(true);
        value.ClearTime();
    } else {
        value = DateTime();
    }
}

void BooleanSetting::GetInt32(int32_t& value) const { value = value_ ? 1 : 0; }

void BooleanSetting::GetBool(bool& value) const { value = value_; }

void BooleanSetting::GetDouble(double& value) const { value = value_ ? 1.0 : 0.0; }

void BooleanSetting::GetText(String& text) const { text = value_ ? "1" : "0"; }

bool BooleanSetting::IsEqual(const Setting& other) const
{
    const auto* same = dynamic_cast<const BooleanSetting*>(&other);
    return same != nullptr && same->value_ == value_;
}

bool BooleanSetting::IsLess(const Setting& other) const
{
    const auto* same = dynamic_cast<const BooleanSetting*>(&other);
    // Another kind is neither less nor equal here, so mixed kinds get no order from these two
    // methods.
    return same != nullptr && !value_ && same->value_;
}

bool BooleanSetting::IsEmpty() const { return !value_; }

SettingKind BooleanSetting::GetKind() const { return SettingKind::Boolean; }

void BooleanSetting::Clear() { value_ = false; }

void BooleanSetting::SetInt64(int64_t value) { value_ = value != 0; }

void BooleanSetting::SetTime(const DateTime& value) { value_ = !(value == DateTime()); }

void BooleanSetting::SetInt32(int32_t value) { value_ = value != 0; }

void BooleanSetting::SetBool(bool value) { value_ = value; }

// The comparison is strict and ignores the sign: -0.5 gives true, 0.00001 itself false.
void BooleanSetting::SetDouble(double value) { value_ = std::fabs(value - 0.0) > kTrueThreshold; }

void BooleanSetting::SetText(const String& text)
{
    // Tested before parsing, since a text that is no number would otherwise count as true.
    if (text.IsEmpty() || text.ToLower() == "false") {
        value_ = false;
        return;
    }
    const ParsedNumber<double> number = ParseDouble(text);
    // So "0" and "0.000001" give false, "2" and "yes" true.
    value_ = number.ok ? std::fabs(number.value) > kTrueThreshold : true;
}

}  // namespace morvaine
