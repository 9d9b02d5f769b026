// A setting holding a 32-bit signed integer (default 0); its text is the host's whole-number format.
// As a date it is a count of seconds since 1970 (see TimeSetting).
#pragma once

#include "framework/foundation/Setting.h"

#include <cstdint>

namespace morvaine {

class Int32Setting : public virtual Setting {
public:
    explicit Int32Setting(int32_t value = 0) : value_(value) {}
    Int32Setting(const Int32Setting& other) = default;

    Int32Setting* Clone() const override;
    // From an Int32Setting (or one derived from it, so the index of a MenuSetting) the number itself,
    // from any other kind through the text.
    Setting& Assign(const Setting& source) override;
    void GetInt64(int64_t& value) const override;
    void GetTime(DateTime& value) const override;
    void GetInt32(int32_t& value) const override;
    void GetDouble(double& value) const override;
    void GetText(String& text) const override;
    bool IsEqual(const Setting& other) const override;
    bool IsLess(const Setting& other) const override;
    bool IsEmpty() const override;
    SettingKind GetKind() const override;
    void Clear() override;
    // The low 32 bits.
    void SetInt64(int64_t value) override;
    // The date in seconds, low 32 bits.
    void SetTime(const DateTime& value) override;
    void SetInt32(int32_t value) override;
    // Truncated toward zero.
    void SetDouble(double value) override;
    // The number at the start of the text (leading blanks skipped), or 0.
    void SetText(const String& text) override;

    virtual int32_t GetValue() const { return value_; }

private:
    int32_t value_;
};

}  // namespace morvaine
