// A typed value with a text form: the common currency of dialog controls, list cells, library-part
// parameters, presets and IFC values. Every kind holds one value (a MenuSetting two) and presents it as
// a 64-bit or 32-bit integer, a double, a bool, a DateTime or text, and can be set from any of these.
// Code that does not know the kind copies with Clone, moves values across kinds with Assign, and
// compares with IsEqual and IsLess. No operation reports failure: what cannot be read gives the kind's
// fallback value.
//
// Every kind derives virtually from Setting, so that MenuSetting, both a StringSetting and an
// Int32Setting, holds one Setting.
#pragma once

#include "framework/foundation/Forward.h"

#include <cstdint>

namespace morvaine {

// The kind codes GetKind answers. A MenuSetting answers Int32.
enum class SettingKind : int32_t {
    Boolean = 1,
    Int32 = 2,
    Int64 = 3,
    Real = 4,
    Length = 5,
    Time = 6,
    String = 7,
    ID = 8,
};

class Setting {
public:
    virtual ~Setting() = default;

    // A heap copy of the complete object (same kind, same value), owned by the caller.
    virtual Setting* Clone() const = 0;
    // Takes the value of the source. Here: through the text form (the source's GetText into this
    // setting's SetText); nothing when the source is this very object.
    virtual Setting& Assign(const Setting& source);
    virtual void GetInt64(int64_t& value) const = 0;
    virtual void GetTime(DateTime& value) const = 0;
    virtual void GetInt32(int32_t& value) const = 0;
    // Here: GetInt32 is not 0.
    virtual void GetBool(bool& value) const;
    virtual void GetDouble(double& value) const = 0;
    virtual void GetText(String& text) const = 0;
    // Compare only with a setting of the same class or one derived from it; false against any other.
    virtual bool IsEqual(const Setting& other) const = 0;
    virtual bool IsLess(const Setting& other) const = 0;
    // The value is the kind's empty value.
    virtual bool IsEmpty() const = 0;
    virtual SettingKind GetKind() const = 0;
    // Sets the kind's empty value.
    virtual void Clear() = 0;
    virtual void SetInt64(int64_t value) = 0;
    virtual void SetTime(const DateTime& value) = 0;
    virtual void SetInt32(int32_t value) = 0;
    // Here: SetInt32 with 1 or 0.
    virtual void SetBool(bool value);
    virtual void SetDouble(double value) = 0;
    virtual void SetText(const String& text) = 0;

protected:
    Setting() = default;
    Setting(const Setting&) = default;
    Setting& operator=(const Setting&) = default;
};

// A double truncated toward zero; values beyond the type's range give its nearest end, NaN gives 0.
int32_t TruncateToInt32(double value);
int64_t TruncateToInt64(double value);
// The low 32 bits, as a signed value.
int32_t LowInt32(int64_t value);

}  // namespace morvaine
