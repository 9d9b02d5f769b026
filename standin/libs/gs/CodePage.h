// The stand-in's code pages: how a page steps through, classifies, case-changes and converts text.
// Private to the host libraries.
#pragma once

#include "host/gs/Types.h"

#include <cstdint>
#include <string>

namespace standin {

class CodePage {
public:
    virtual ~CodePage() = default;

    virtual int32_t MaxCharBytes() const = 0;
    // Bytes of the character at text, 0 at the terminator, never past it.
    virtual int32_t CharBytes(const char* text) const = 0;
    // The Unicode scalar of the character of the given bytes, or '?' when the page does not define it.
    virtual char32_t DecodeChar(const char* text, int32_t bytes) const = 0;
    // Appends the character in this page's bytes; false (nothing appended) when the page lacks it.
    virtual bool EncodeChar(char32_t c, std::string& out) const = 0;
    // Whether the single byte is a letter or digit of the page on its own.
    virtual bool IsAlnumByte(unsigned char c) const = 0;

    // Whole-text conversions; a byte count of -1 runs to the terminator.
    void Decode(const char* text, int32_t length, std::u16string& out) const;
    void Encode(const char16_t* text, int32_t length, std::string& out) const;
};

// The page a host code names (0 and 2: the system page); null for an unknown code.
const CodePage* FindCodePage(GSCharCode code);

// The code that 0 and 2 stand for.
GSCharCode SystemCodePage();

// Unicode letters, digits and case pairs.
bool IsUnicodeAlnum(char32_t c);
char32_t ToUnicodeUpper(char32_t c);
char32_t ToUnicodeLower(char32_t c);

void FreeConverters();

}  // namespace standin
