/*
 * Sends each call to one of the two base parts, both of which implement the Setting interface:
 * numbers and booleans go to Int32Setting, while text, dates and comparisons go to StringSetting.
 * The qualified names matter, since an unqualified call would come back to the override here.
 */
#include "framework/foundation/MenuSetting.h"

namespace morvaine {

MenuSetting* MenuSetting::Clone() const { return new MenuSetting(*this); }

Setting& MenuSetting::Assign(const Setting& source)
{
    if (&source == this)
        return *this;
    // When the source has an Int32Setting part this copies only the number, so the text needs the
    // second call. For other kinds both calls take the general route, and the second repeats the
    // first.
    Int32Setting::Assign(source);
    Setting::Assign(source);
    return *this;
}

void MenuSetting::GetInt64(int64_t& value) const { Int32Setting::GetInt64(value); }

void MenuSetting::GetTime(DateTime& value) const { StringSetting::GetTime(value); }

void MenuSetting::GetInt32(int32_t& value) const { Int32Setting::GetInt32(value); }

// Int32Setting declares no GetBool of its own, so this runs the one it inherits from Setting.
void MenuSetting::GetBool(bool& value) const { Int32Setting::GetBool(value); }

void MenuSetting::GetDouble(double& value) const { Int32Setting::GetDouble(value); }

void MenuSetting::GetText(String& text) const { StringSetting::GetText(text); }

bool MenuSetting::IsEqual(const Setting& other) const { return StringSetting::IsEqual(other); }

bool MenuSetting::IsLess(const Setting& other) const { return StringSetting::IsLess(other); }

// An index of 0 does not make the menu setting empty, as it would a plain Int32Setting.
bool MenuSetting::IsEmpty() const { return StringSetting::IsEmpty(); }

SettingKind MenuSetting::GetKind() const { return SettingKind::Int32; }

void MenuSetting::Clear()
{
    StringSetting::Clear();
    Int32Setting::Clear();
}

void MenuSetting::SetInt64(int64_t value) { Int32Setting::SetInt64(value); }

void MenuSetting::SetTime(const DateTime& value) { StringSetting::SetTime(value); }

void MenuSetting::SetInt32(int32_t value) { Int32Setting::SetInt32(value); }

void MenuSetting::SetBool(bool value) { Int32Setting::SetBool(value); }

void MenuSetting::SetDouble(double value) { Int32Setting::SetDouble(value); }

void MenuSetting::SetText(const String& text) { StringSetting::SetText(text); }

}  // namespace morvaine
