// A unit bound directly to a variable of a plain type that lives elsewhere (a record's member): the
// way records hand out their scalar fields. Instances exist for String, bool, double, int16_t,
// uint32_t, uint64_t and Guid; their text forms are listed with XMLValueText below.
#pragma once

#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLUnit.h"

#include <cstdint>

namespace morvaine {

// The text forms of the plain values. FromText answers false only for a text the type refuses, and
// then leaves the value as it was.
class XMLValueText {
public:
    // The text itself, unchanged (white space and line breaks included).
    static void ToText(const String& value, String& text);
    static bool FromText(const String& text, String& value);
    // "1" or "0"; reading lower-cases the text and takes "true"/"1" and "false"/"0", nothing else.
    static void ToText(bool value, String& text);
    static bool FromText(const String& text, bool& value);
    // Six significant digits in the host runtime's general format ("1.23457e+006"); reading takes the
    // longest number at the start and gives 0 when there is none.
    static void ToText(double value, String& text);
    static bool FromText(const String& text, double& value);
    // Decimal; reading parses a 32-bit signed number and keeps its low 16 bits (0 when none).
    static void ToText(int16_t value, String& text);
    static bool FromText(const String& text, int16_t& value);
    // Decimal. Reading accepts -2147483648 to 4294967295 and keeps the value modulo 2^32, so both the
    // unsigned "none" 4294967295 and the older signed form -1 read as 4294967295; anything else gives 0.
    static void ToText(uint32_t value, String& text);
    static bool FromText(const String& text, uint32_t& value);
    // Decimal; reading gives 0 when there is no number.
    static void ToText(uint64_t value, String& text);
    static bool FromText(const String& text, uint64_t& value);
    // The 36-character text; reading gives the null Guid for any other text.
    static void ToText(const Guid& value, String& text);
    static bool FromText(const String& text, Guid& value);
    // Fixed notation with exactly decimals decimals: 2.5 with 2 gives "2.50", -0.004 gives "-0.00".
    static void ToFixedText(double value, uint16_t decimals, String& text);
};

template <typename T>
class XMLTypeProxy : public XMLUnit {
public:
    // The name and prefix texts must outlive the proxy; the prefix may be null.
    XMLTypeProxy(T* target, const char* name, bool attribute = false, const char* prefix = nullptr)
        : XMLUnit(attribute), target_(target), name_(name), prefix_(prefix)
    {
    }

    const char* GetTagName() const override { return name_; }
    const char* GetPrefix() const override { return prefix_; }
    void SetTagName(const char* name) override { name_ = name; }

    bool GetText(String& text) const override
    {
        XMLValueText::ToText(*target_, text);
        return true;
    }
    bool ReadText(const String& text) override { return XMLValueText::FromText(text, *target_); }
    void SetDefault() override { *target_ = T{}; }

    virtual T* GetTarget() const { return target_; }
    virtual void SetValue(const T& value) { *target_ = value; }

private:
    T* target_;
    const char* name_;
    const char* prefix_;
};

}  // namespace morvaine
