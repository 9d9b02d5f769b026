// A setting holding a Guid (default the null Guid). Its text is the standard 36-character GUID text,
// or, when it was last set from one, the compact 22-character Base64 text of the Guid's 16 bytes in
// their stored order (without the two closing "="). Numbers, bools and dates are not its values:
// read as one it gives 0, false or the empty DateTime, set from one it becomes the null Guid.
#pragma once

#include "framework/foundation/Guid.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"

namespace morvaine {

class IDSetting : public virtual Setting {
public:
    // The null Guid, then SetText of the text.
    explicit IDSetting(const String& text = String());
    IDSetting(const IDSetting& other) = default;

    IDSetting* Clone() const override;
    void GetInt64(int64_t& value) const override;
    void GetTime(DateTime& value) const override;
    void GetInt32(int32_t& value) const override;
    void GetBool(bool& value) const override;
    void GetDouble(double& value) const override;
    // The compact text when compactText is set (empty should the encoding fail), else the standard
    // text.
    void GetText(String& text) const override;
    // Against an IDSetting, true for the same Guid. Against another kind, the other's text is read as
    // SetText reads it and the Guids compared; only a text in neither form (22 characters of Base64, 36
    // of the standard text) is compared with this one's text, both upper-case.
    bool IsEqual(const Setting& other) const override;
    // The host's order of Guids; false for any other kind.
    bool IsLess(const Setting& other) const override;
    // The Guid is null.
    bool IsEmpty() const override;
    SettingKind GetKind() const override;
    // The null Guid; compactText stays as it is.
    void Clear() override;
    void SetInt64(int64_t value) override;
    void SetTime(const DateTime& value) override;
    void SetInt32(int32_t value) override;
    void SetBool(bool value) override;
    void SetDouble(double value) override;
    // Clears compactText and the Guid; then 22 characters are read as the compact text (setting
    // compactText; the Guid stays null unless they decode to exactly 16 bytes), 36 as the standard text;
    // any other length leaves the null Guid.
    void SetText(const String& text) override;

    virtual Guid GetValue() const { return value_; }
    bool HasCompactText() const { return compactText_; }

private:
    Guid value_;
    bool compactText_ = false;
};

}  // namespace morvaine
