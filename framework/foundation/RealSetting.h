// A setting holding a double (default 0.0); its text is the host's real-number format. Two values
// within 0.0001 of each other are equal.
#pragma once

#include "framework/foundation/Setting.h"

namespace morvaine {

class RealSetting : public virtual Setting {
public:
    explicit RealSetting(double value = 0.0) : value_(value) {}
    RealSetting(const RealSetting& other) = default;

    RealSetting* Clone() const override;
    // From a RealSetting (or one derived from it, so a LengthSetting) the value itself, from any other
    // kind through the text.
    Setting& Assign(const Setting& source) override;
    // Truncated toward zero.
    void GetInt64(int64_t& value) const override;
    // Seconds, truncated toward zero to 32 bits.
    void GetTime(DateTime& value) const override;
    // Truncated toward zero (so 0.5 gives 0, and false as a bool).
    void GetInt32(int32_t& value) const override;
    void GetDouble(double& value) const override;
    void GetText(String& text) const override;
    // Within 0.0001.
    bool IsEqual(const Setting& other) const override;
    // The other is larger by more than 0.0001.
    bool IsLess(const Setting& other) const override;
    // Within 0.00001 of 0.
    bool IsEmpty() const override;
    SettingKind GetKind() const override;
    void Clear() override;
    void SetInt64(int64_t value) override;
    void SetTime(const DateTime& value) override;
    void SetInt32(int32_t value) override;
    void SetDouble(double value) override;
    // The number at the start of the text (leading blanks skipped), or 0.
    void SetText(const String& text) override;

    virtual double GetValue() const { return value_; }

protected:
    double value_;
};

}  // namespace morvaine
