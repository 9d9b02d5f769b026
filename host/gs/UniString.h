// GSRoot's Unicode string: UTF-16 text.
#pragma once

#include "host/gs/Types.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>

namespace GS {

class UniString {
public:
    static constexpr uint32_t kToEnd = 0xFFFFFFFF;

    UniString() = default;
    // From text in a host code page (the system page by default).
    UniString(const char* text, GSCharCode code = kCharCodeDefault);
    UniString(const UniChar* text);
    UniString(const UniChar* text, uint32_t length);
    explicit UniString(std::u16string text);

    UniString& operator=(const char* text);

    uint32_t GetLength() const { return static_cast<uint32_t>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    // The units followed by a terminator; valid until the string changes.
    const UniChar* ToUStr() const { return text_.c_str(); }
    UniChar operator[](uint32_t index) const { return text_[index]; }

    // Units [from, from + range) converted to a host code page; characters the page lacks become '?'.
    std::string ToCStr(uint32_t from = 0, uint32_t range = kToEnd, GSCharCode code = kCharCodeDefault) const;

    UniString& Append(const UniString& other);
    UniString& operator+=(const UniString& other) { return Append(other); }

    const std::u16string& GetText() const { return text_; }

    friend bool operator==(const UniString&, const UniString&) = default;
    friend std::strong_ordering operator<=>(const UniString& a, const UniString& b) { return a.text_ <=> b.text_; }

private:
    std::u16string text_;
};

// Copies at most count units, stopping after a terminator, like strncpy.
UniChar* ucsncpy(UniChar* target, const UniChar* source, size_t count);

}  // namespace GS
