// The value of a pop-up menu: the chosen item's text (the StringSetting part) and its index (the
// Int32Setting part), set separately. Numbers are the index; text, dates and every comparison are the
// text, so two menu settings with equal texts are equal whatever their indexes. Its kind is Int32.
#pragma once

#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/StringSetting.h"

#include <cstdint>

namespace morvaine {

class MenuSetting : public StringSetting, public Int32Setting {
public:
    explicit MenuSetting(int32_t index = 0, const String& text = String()) : StringSetting(text), Int32Setting(index)
    {
    }
    MenuSetting(const MenuSetting& other) = default;

    MenuSetting* Clone() const override;
    // The index as an Int32Setting takes it (the number of an Int32Setting or MenuSetting source;
    // from any other kind, through the text, which touches only the text), then the text through the
    // text form. So a MenuSetting source gives index and text, an Int32Setting source the index and
    // its number as text, any other source its text alone.
    Setting& Assign(const Setting& source) override;
    void GetInt64(int64_t& value) const override;
    void GetTime(DateTime& value) const override;
    void GetInt32(int32_t& value) const override;
    void GetBool(bool& value) const override;
    void GetDouble(double& value) const override;
    void GetText(String& text) const override;
    bool IsEqual(const Setting& other) const override;
    bool IsLess(const Setting& other) const override;
    // The text is empty.
    bool IsEmpty() const override;
    SettingKind GetKind() const override;
    // Empties the text and sets the index to 0.
    void Clear() override;
    void SetInt64(int64_t value) override;
    void SetTime(const DateTime& value) override;
    void SetInt32(int32_t value) override;
    void SetBool(bool value) override;
    void SetDouble(double value) override;
    void SetText(const String& text) override;

    int32_t GetIndex() const { return Int32Setting::GetValue(); }
    String GetItemText() const { return StringSetting::GetValue(); }
};

}  // namespace morvaine
