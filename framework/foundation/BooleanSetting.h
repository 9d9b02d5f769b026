// A setting holding a bool (default false); its text is "1" or "0".
#pragma once

#include "framework/foundation/Setting.h"

namespace morvaine {

class BooleanSetting : public virtual Setting {
public:
    explicit BooleanSetting(bool value = false) : value_(value) {}
    BooleanSetting(const BooleanSetting& other) = default;

    BooleanSetting* Clone() const override;
    // From a BooleanSetting (or one derived from it) the value itself, from any other kind through
    // the text.
    Setting& Assign(const Setting& source) override;
    void GetInt64(int64_t& value) const override;
    // Today at 00:00:00 for true, the empty DateTime for false.
    void GetTime(DateTime& value) const override;
    void GetInt32(int32_t& value) const override;
    void GetBool(bool& value) const override;
    void GetDouble(double& value) const override;
    void GetText(String& text) const override;
    bool IsEqual(const Setting& other) const override;
    // false before true.
    bool IsLess(const Setting& other) const override;
    bool IsEmpty() const override;
    SettingKind GetKind() const override;
    void Clear() override;
    void SetInt64(int64_t value) override;
    // True unless the date is the empty DateTime.
    void SetTime(const DateTime& value) override;
    void SetInt32(int32_t value) override;
    void SetBool(bool value) override;
    // True when the magnitude is above 0.00001.
    void SetDouble(double value) override;
    // An empty text and "false" in any letter case give false; a number gives true when its magnitude is
    // above 0.00001; any other text (true, yes, x) gives true.
    void SetText(const String& text) override;

    virtual bool GetValue() const { return value_; }

private:
    bool value_;
};

}  // namespace morvaine
