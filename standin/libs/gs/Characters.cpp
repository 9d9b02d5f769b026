/*
 * Gives the CH text functions their behaviour by passing each text to the code page its character
 * code selects. Stepping, case change and comparison work on the page's own bytes, while the two
 * conversions go through UTF-16. Lengths are byte or unit counts, and a negative source length
 * means the text runs to its terminator. The functions hold no state here; the pages and the
 * system code live behind FindCodePage.
 */
#include "host/gs/Characters.h"

#include "standin/libs/gs/CodePage.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// An unknown code falls back to the system page, so callers can use the result without a check.
const standin::CodePage& Page(GSCharCode code)
{
    const standin::CodePage* page = standin::FindCodePage(code);
    return page != nullptr ? *page : *standin::FindCodePage(GS::kCharCodeDefault);
}

int32_t ByteLength(const char* text, int32_t length)
{
    if (text == nullptr)
        return 0;
    return length < 0 ? static_cast<int32_t>(std::strlen(text)) : length;
}

// Changes the text in place and so can't alter its length. A NUL ends the walk even inside a
// counted text, and so does a last character that the count cuts in two.
void ChangeCase(char* text, int32_t length, GSCharCode code, bool upper)
{
    if (text == nullptr)
        return;
    const standin::CodePage& page = Page(code);
    int32_t end = ByteLength(text, length);
    std::string changed;
    for (int32_t position = 0; position < end;) {
        int32_t bytes = page.CharBytes(text + position);
        if (bytes == 0 || position + bytes > end)
            break;
        char32_t c = page.DecodeChar(text + position, bytes);
        char32_t other = upper ? standin::ToUnicodeUpper(c) : standin::ToUnicodeLower(c);
        if (other != c) {
            changed.clear();
            if (page.EncodeChar(other, changed) && static_cast<int32_t>(changed.size()) == bytes)
                std::memcpy(text + position, changed.data(), changed.size());
        }
        position += bytes;
    }
}

}  // namespace

int32_t CHCharBytes(const char* text, GSCharCode code)
{
    if (text == nullptr)
        return 0;
    return Page(code).CharBytes(text);
}

const char* CHGetNextCharPtr(const char* text, GSCharCode code)
{
    return text == nullptr ? nullptr : text + CHCharBytes(text, code);
}

char* CHGetNextCharPtr(char* text, GSCharCode code)
{
    return text == nullptr ? nullptr : text + CHCharBytes(text, code);
}

// Walks from the start, because in a multi-byte page a byte seen from the end doesn't tell where
// its character began. An empty text gives its own start.
const char* CHGetLastCharPtr(const char* text, GSCharCode code)
{
    if (text == nullptr)
        return nullptr;
    const standin::CodePage& page = Page(code);
    const char* last = text;
    for (const char* p = text; *p != '\0'; p += page.CharBytes(p))
        last = p;
    return last;
}

char* CHGetLastCharPtr(char* text, GSCharCode code)
{
    return const_cast<char*>(CHGetLastCharPtr(static_cast<const char*>(text), code));
}

bool CHisAlnum(char c, GSCharCode code) { return Page(code).IsAlnumByte(static_cast<unsigned char>(c)); }

// Orders by the page's byte values, not by a language's alphabet, and a text that is a prefix of
// the other comes first. Null compares as empty. Case is folded on copies, so the caller's texts
// stay unchanged.
int32_t CHCompareTexts(const char* a, int32_t aLength, const char* b, int32_t bLength, int32_t caseType,
                       GSCharCode code)
{
    std::string left(a == nullptr ? "" : a, static_cast<size_t>(ByteLength(a, aLength)));
    std::string right(b == nullptr ? "" : b, static_cast<size_t>(ByteLength(b, bLength)));
    if (caseType != kCHCaseSensitive) {
        ChangeCase(left.data(), static_cast<int32_t>(left.size()), code, false);
        ChangeCase(right.data(), static_cast<int32_t>(right.size()), code, false);
    }
    int compared = left.compare(right);  // std::string compares bytes as unsigned
    return compared < 0 ? -1 : compared > 0 ? 1 : 0;
}

void CHtoUpper(char* text, int32_t length, GSCharCode code) { ChangeCase(text, length, code, true); }

void CHtoLower(char* text, int32_t length, GSCharCode code) { ChangeCase(text, length, code, false); }

int32_t CHANSI2Unicode(const char* source, int32_t sourceLength, GS::UniChar* target, int32_t targetLength,
                       GSCharCode code)
{
    std::u16string converted;
    Page(code).Decode(source, sourceLength, converted);
    // A null target asks only for the size, in UTF-16 units: a character beyond U+FFFF counts as
    // two. No terminator is added in either case.
    if (target == nullptr)
        return static_cast<int32_t>(converted.size());
    int32_t count = std::min(static_cast<int32_t>(converted.size()), std::max(targetLength, 0));
    std::memcpy(target, converted.data(), static_cast<size_t>(count) * sizeof(GS::UniChar));
    return count;
}

int32_t CHUnicode2ANSI(const GS::UniChar* source, int32_t sourceLength, char* target, int32_t targetLength,
                       GSCharCode code, int32_t)
{
    const standin::CodePage& page = Page(code);
    std::string converted;
    page.Encode(source, sourceLength, converted);
    if (target == nullptr)
        return static_cast<int32_t>(converted.size());
    int32_t count = 0;
    while (count < static_cast<int32_t>(converted.size())) {
        // Copies whole characters only: two three-byte characters into a target of 4 bytes give 3.
        // An embedded NUL has a CharBytes of 0 and is counted as 1, or the loop would never
        // advance.
        int32_t bytes = std::max(page.CharBytes(converted.c_str() + count), 1);
        if (count + bytes > targetLength)
            break;
        count += bytes;
    }
    std::memcpy(target, converted.data(), static_cast<size_t>(count));
    return count;
}

void CHFreeConversionCaches() { standin::FreeConverters(); }

int32_t CHGetMaxCharBytes(GSCharCode code) { return Page(code).MaxCharBytes(); }

GSCharCode CHGetSystemCharCode() { return standin::SystemCodePage(); }
