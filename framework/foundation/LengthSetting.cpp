/*
 * Replaces the text form, kind and cloning of a RealSetting, so that the same stored number is
 * written and read in the host's length format.
 */
#include "framework/foundation/LengthSetting.h"

#include "framework/foundation/Numbers.h"
#include "framework/foundation/String.h"
#include "host/dg/Numbers.h"

namespace morvaine {

LengthSetting* LengthSetting::Clone() const { return new LengthSetting(*this); }

void LengthSetting::GetText(String& text) const { text = DoubleToString(value_, kDGValueLength); }

SettingKind LengthSetting::GetKind() const { return SettingKind::Length; }

// The ok flag is dropped, so unreadable text overwrites the previous length with 0.
void LengthSetting::SetText(const String& text) { value_ = StringToDouble(text, kDGValueLength).value; }

}  // namespace morvaine
