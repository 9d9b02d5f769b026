// A setting holding a text. As a number it is the number the text starts with (or 0), as a date the
// text read as TimeSetting reads it.
#pragma once

#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"

namespace morvaine {

class StringSetting : public virtual Setting {
public:
    explicit StringSetting(const String& value = String()) : value_(value) {}
    StringSetting(const StringSetting& other) = default;

    StringSetting* Clone() const override;
    void GetInt64(int64_t& value) const override;
    void GetTime(DateTime& value) const override;
    void GetInt32(int32_t& value) const override;
    void GetDouble(double& value) const override;
    void GetText(String& text) const override;
    // The texts, letter case counting, with a StringSetting or one derived from it.
    bool IsEqual(const Setting& other) const override;
    bool IsLess(const Setting& other) const override;
    bool IsEmpty() const override;
    SettingKind GetKind() const override;
    void Clear() override;
    // Decimal text.
    void SetInt64(int64_t value) override;
    // The text TimeSetting writes for the date.
    void SetTime(const DateTime& value) override;
    void SetInt32(int32_t value) override;
    // General format with six significant digits.
    void SetDouble(double value) override;
    void SetText(const String& text) override;

    virtual String GetValue() const { return value_; }

private:
    String value_;
};

}  // namespace morvaine
