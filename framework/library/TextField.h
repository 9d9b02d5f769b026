// One field of a delimited text table: its text, read as and written from numbers and booleans.
#pragma once

#include "framework/foundation/String.h"

#include <cstdint>
#include <utility>

namespace morvaine {

class TextField {
public:
    TextField() = default;
    explicit TextField(const String& text) : text_(text) {}
    // Takes over the text's block.
    explicit TextField(String&& text) : text_(std::move(text)) {}
    TextField(const TextField& other) = default;
    TextField& operator=(const TextField& other) = default;
    virtual ~TextField();

    virtual TextField* Clone() const;

    // The readers take the number the text starts with, as a standard input stream reads it: leading
    // white space is skipped and reading stops at the first character that does not belong to the
    // number ("12abc" gives 12). When the text starts with no number of the type, or with one beyond
    // its range, the variable keeps its value. A bool is read from the numbers 0 and 1.
    virtual void GetValue(uint16_t& value) const;
    virtual void GetValue(String& value) const;
    virtual void GetValue(double& value) const;
    virtual void GetValue(uint32_t& value) const;
    virtual void GetValue(int32_t& value) const;
    virtual void GetValue(int16_t& value) const;
    virtual void GetValue(bool& value) const;

    // The writers make the text of the value: a decimal integer, a double in general format with six
    // significant digits ("0.1", "1.5e+006"), a bool as "1" or "0".
    virtual void SetValue(const String& value);
    virtual void SetValue(double value);
    virtual void SetValue(uint32_t value);
    virtual void SetValue(int32_t value);
    virtual void SetValue(int16_t value);
    virtual void SetValue(bool value);
    // A C text is a text, not the bool its pointer would otherwise become.
    void SetValue(const char* value) { SetValue(String(value)); }

    virtual const String& GetText() const;
    virtual bool IsEmpty() const;

private:
    String text_;
};

}  // namespace morvaine
