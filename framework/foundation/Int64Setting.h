// A setting holding a 64-bit signed integer (default 0); its text is plain decimal. As a 32-bit
// integer, a bool or a date only its low 32 bits count.
#pragma once

#include "framework/foundation/Setting.h"

#include <cstdint>

namespace morvaine {

class Int64Setting : public virtual Setting {
public:
    explicit Int64Setting(int64_t value = 0) : value_(value) {}
    Int64Setting(const Int64Setting& other) = default;

    Int64Setting* Clone() const override;
    // From an Int64Setting (or one derived from it) the number itself, from any other kind through the
    // text.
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
    void SetInt64(int64_t value) override;
    void SetTime(const DateTime& value) override;
    void SetInt32(int32_t value) override;
    // Truncated toward zero.
    void SetDouble(double value) override;
    // The number at the start of the text (leading blanks skipped), or 0.
    void SetText(const String& text) override;

    virtual int64_t GetValue() const { return value_; }

private:
    int64_t value_;
};

}  // namespace morvaine
