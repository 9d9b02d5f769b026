/*
 * Steps through, classifies and converts text in single-byte, double-byte and UTF-8 code pages.
 * FindCodePage resolves a code, builds its page on first use and keeps it in one process-wide
 * cache, which also holds the current system code. Decode and Encode in the base class walk whole
 * texts and leave each character to the page's virtual methods, with UTF-16 surrogate pairs joined
 * and split in the base class alone. Single-byte pages copy their iconv tables once, whereas
 * double-byte pages keep two converters open, which is why FreeConverters drops only those. The
 * cache and the converters have no lock, so calls must not overlap across threads.
 */
#include "standin/libs/gs/CodePage.h"

#include "standin/libs/CodePages.h"

#include <array>
#include <cstring>
#include <iconv.h>
#include <locale.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <wctype.h>

namespace standin {
namespace {

// One iconv converter kept open between conversions.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(handle_);
    }
    // The handle has one owner; a copy would close it twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input or nothing: false on any invalid or incomplete sequence.
    bool Convert(const char* in, size_t inLength, char* out, size_t& outLength)
    {
        // Returns the converter to its initial state, so that nothing left by an earlier failed
        // conversion affects this one.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in);
        char* outPtr = out;
        size_t outLeft = outLength;
        size_t result = iconv(handle_, &inPtr, &inLength, &outPtr, &outLeft);
        // outLength comes in as the room in out and leaves as the number of bytes written, also
        // when the conversion fails.
        outLength -= outLeft;
        return result != static_cast<size_t>(-1) && inLength == 0;
    }

private:
    iconv_t handle_;
};

// Made once and kept for the whole run. Letter and case tests use it explicitly, so they don't
// depend on the locale the process has set.
locale_t UnicodeLocale()
{
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

// A page of one byte per character, with tables built once through iconv. Bytes the page leaves
// undefined map to the code points of the same value.
class SingleBytePage final : public CodePage {
public:
    explicit SingleBytePage(const char* name)
    {
        // The byte order is named so that iconv writes no byte order mark and the four bytes can
        // land straight in a char32_t. The converter is needed only while the tables are built.
        Converter toUnicode("UTF-32LE", name);
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            char32_t out = 0;
            size_t outLength = sizeof(out);
            bool ok = toUnicode.valid() &&
                      toUnicode.Convert(&in, 1, reinterpret_cast<char*>(&out), outLength) &&
                      outLength == sizeof(out);
            decode_[b] = ok ? out : static_cast<char32_t>(b);
        }
        // Runs downwards so that the lowest byte is written last and wins when several bytes
        // decode to the same code point.
        for (int b = 255; b >= 0; --b)
            encode_[decode_[b]] = static_cast<unsigned char>(b);
        for (int b = 0; b < 256; ++b)
            alnum_[b] = IsUnicodeAlnum(decode_[b]);
    }

    int32_t MaxCharBytes() const override { return 1; }
    int32_t CharBytes(const char* text) const override { return *text == '\0' ? 0 : 1; }
    char32_t DecodeChar(const char* text, int32_t) const override
    {
        // The cast matters where char is signed: byte 0xE9 would otherwise give a negative index.
        return decode_[static_cast<unsigned char>(*text)];
    }
    bool EncodeChar(char32_t c, std::string& out) const override
    {
        auto found = encode_.find(c);
        if (found == encode_.end())
            return false;
        out += static_cast<char>(found->second);
        return true;
    }
    bool IsAlnumByte(unsigned char c) const override { return alnum_[c]; }

private:
    std::array<char32_t, 256> decode_{};
    std::array<bool, 256> alnum_{};
    std::unordered_map<char32_t, unsigned char> encode_;
};

class Utf8Page final : public CodePage {
public:
    int32_t MaxCharBytes() const override { return 4; }

    int32_t CharBytes(const char* text) const override
    {
        auto lead = static_cast<unsigned char>(*text);
        if (lead == 0)
            return 0;
        // The lead byte only says how many bytes to hope for. The loop takes continuation bytes
        // while they last, so it stops at a terminator too: E2 82 00 gives 2, which DecodeChar
        // then reads as '?'. A stray continuation byte counts as 1, so a walk still advances.
        int32_t expected = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        int32_t bytes = 1;
        while (bytes < expected && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
        return bytes;
    }

    // A sequence that is no character (Utf8CharLength: a byte that begins none, an unfinished sequence,
    // an overlong form, a surrogate code point, a value beyond U+10FFFF) reads as '?', as Windows'
    // decoding gives.
    char32_t DecodeChar(const char* text, int32_t bytes) const override
    {
        // CharBytes measures loosely so that stepping works on any bytes; the strict check is made
        // here, and both lengths must agree.
        if (bytes < 1 || Utf8CharLength(std::string_view(text, static_cast<size_t>(bytes))) != static_cast<size_t>(bytes))
            return U'?';
        auto lead = static_cast<unsigned char>(text[0]);
        if (bytes == 1)
            return lead;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. E2 82 AC starts with 0x2, becomes 0x82 and ends as 0x20AC.
        char32_t value = lead & (0x7F >> bytes);
        for (int32_t i = 1; i < bytes; ++i)
            value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        return value;
    }

    // A surrogate unit left without its partner is no character, and has no UTF-8 form.
    bool EncodeChar(char32_t c, std::string& out) const override
    {
        if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
            return false;
        // The ranges pick the shortest form, the only one Utf8CharLength accepts back. U+20AC
        // falls in the third and gives E2 82 AC; U+1F600 falls in the last and gives F0 9F 98 80.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        return true;
    }

    // A byte from 0x80 up is only part of a character in UTF-8, so alone it is neither letter nor
    // digit.
    bool IsAlnumByte(unsigned char c) const override { return c < 0x80 && IsUnicodeAlnum(c); }
};

// A double-byte page: a lead byte in the page's range starts a two-byte character.
class DoubleBytePage final : public CodePage {
public:
    // Takes two inclusive lead ranges; a page with a single range passes it twice. Both converters
    // stay open as long as the page lives.
    DoubleBytePage(const char* name, unsigned char leadLow1, unsigned char leadHigh1, unsigned char leadLow2,
                   unsigned char leadHigh2)
        : toUnicode_("UTF-32LE", name), fromUnicode_(name, "UTF-32LE")
    {
        for (int b = 0; b < 256; ++b)
            lead_[b] = (b >= leadLow1 && b <= leadHigh1) || (b >= leadLow2 && b <= leadHigh2);
    }

    int32_t MaxCharBytes() const override { return 2; }

    int32_t CharBytes(const char* text) const override
    {
        auto lead = static_cast<unsigned char>(*text);
        if (lead == 0)
            return 0;
        // A lead byte right before the terminator counts as one byte, so that a step never jumps
        // over the end of the text.
        return lead_[lead] && text[1] != '\0' ? 2 : 1;
    }

    char32_t DecodeChar(const char* text, int32_t bytes) const override
    {
        auto lead = static_cast<unsigned char>(text[0]);
        // ASCII skips iconv. Other single bytes still go through it, such as CP932's half-width
        // katakana, and so does a lead byte without its second, which fails as incomplete and
        // reads as '?'.
        if (bytes == 1 && lead < 0x80)
            return lead;
        char32_t out = 0;
        size_t outLength = sizeof(out);
        // There is room for exactly one code point, so a byte pair that maps to more than one
        // fails as well and reads as '?'.
        if (toUnicode_.Convert(text, static_cast<size_t>(bytes), reinterpret_cast<char*>(&out), outLength) &&
            outLength == sizeof(out))
            return out;
        return U'?';
    }

    bool EncodeChar(char32_t c, std::string& out) const override
    {
        if (c < 0x80) {
            out += static_cast<char>(c);
            return true;
        }
        char bytes[8];
        size_t outLength = sizeof(bytes);
        if (!fromUnicode_.Convert(reinterpret_cast<const char*>(&c), sizeof(c), bytes, outLength) ||
            outLength == 0)
            return false;
        out.append(bytes, outLength);
        return true;
    }

    bool IsAlnumByte(unsigned char c) const override { return c < 0x80 && IsUnicodeAlnum(c); }

private:
    std::array<bool, 256> lead_{};
    // Mutable because each conversion changes the converter's state, although decoding and
    // encoding are const for callers.
    mutable Converter toUnicode_;
    mutable Converter fromUnicode_;
};

struct PageEntry {
    GSCharCode code;
    const char* name;
};

// MakePage looks here first and then in its switch, so a code belongs in one of the two. Its
// Windows number is listed separately in kWindowsNumbers.
constexpr PageEntry kSingleBytePages[] = {
    {GS::kCharCodeWestern, "CP1252"},   {GS::kCharCodeCentralEuropean, "CP1250"},
    {GS::kCharCodeBaltic, "CP1257"},    {GS::kCharCodeCyrillic, "CP1251"},
    {GS::kCharCodeGreek, "CP1253"},     {GS::kCharCodeTurkish, "CP1254"},
    {GS::kCharCodeHebrew, "CP1255"},    {GS::kCharCodeArabic, "CP1256"},
    {GS::kCharCodeThai, "CP874"},
};

// The number Windows gives each page the stand-in knows.
struct WindowsNumber {
    GSCharCode code;
    uint32_t number;
};

constexpr WindowsNumber kWindowsNumbers[] = {
    {GS::kCharCodeWestern, 1252},  {GS::kCharCodeCentralEuropean, 1250}, {GS::kCharCodeBaltic, 1257},
    {GS::kCharCodeCyrillic, 1251}, {GS::kCharCodeGreek, 1253},           {GS::kCharCodeTurkish, 1254},
    {GS::kCharCodeHebrew, 1255},   {GS::kCharCodeArabic, 1256},          {GS::kCharCodeThai, 874},
    {GS::kCharCodeJapanese, 932},  {GS::kCharCodeTradChinese, 950},      {GS::kCharCodeSimpChinese, 936},
    {GS::kCharCodeKorean, 949},    {GS::kCharCodeUTF8, 65001},
};

// The map owns the pages, and system only points into it. A page's address holds until the page is
// erased, since map entries don't move when others are added.
struct PageCache {
    std::map<GSCharCode, std::unique_ptr<CodePage>> pages;
    GSCharCode systemCode = GS::kCharCodeWestern;
    // The system page once made: the text functions ask for it on nearly every call (the module's
    // strings ask how many bytes a character may take before each step through a text), so it is
    // answered without a look-up. FreeConverters never frees it; a new system page drops it.
    const CodePage* system = nullptr;
};

// Never destroyed, so pages can still be used by code that runs while the process exits.
PageCache& Cache()
{
    static PageCache* cache = new PageCache;
    return *cache;
}

// Builds a new page at each call; FindCodePage does the caching and has already turned the default
// and system codes into a real one. Null means the code names no page.
std::unique_ptr<CodePage> MakePage(GSCharCode code)
{
    for (const PageEntry& entry : kSingleBytePages)
        if (entry.code == code)
            return std::make_unique<SingleBytePage>(entry.name);
    switch (code) {
    case GS::kCharCodeUTF8:
        return std::make_unique<Utf8Page>();
    case GS::kCharCodeJapanese:
        // The gap between the two ranges, 0xA0 to 0xDF, holds the single-byte katakana, which must
        // not be taken for lead bytes.
        return std::make_unique<DoubleBytePage>("CP932", 0x81, 0x9F, 0xE0, 0xFC);
    case GS::kCharCodeTradChinese:
        return std::make_unique<DoubleBytePage>("CP950", 0x81, 0xFE, 0x81, 0xFE);
    case GS::kCharCodeSimpChinese:
        return std::make_unique<DoubleBytePage>("CP936", 0x81, 0xFE, 0x81, 0xFE);
    case GS::kCharCodeKorean:
        return std::make_unique<DoubleBytePage>("CP949", 0x81, 0xFE, 0x81, 0xFE);
    default:
        return nullptr;
    }
}

}  // namespace

// Appends to out without clearing it; a null text adds nothing.
void CodePage::Decode(const char* text, int32_t length, std::u16string& out) const
{
    if (text == nullptr)
        return;
    int32_t position = 0;
    while (length < 0 ? text[position] != '\0' : position < length) {
        int32_t bytes = CharBytes(text + position);
        if (bytes == 0) {
            // An embedded NUL inside a counted text.
            out += u'\0';
            ++position;
            continue;
        }
        // The count may end inside a character. Only the bytes within it are decoded, so nothing
        // past the count is converted: E2 82 AC with a length of 2 gives '?' in UTF-8.
        if (length >= 0 && position + bytes > length)
            bytes = length - position;
        char32_t c = DecodeChar(text + position, bytes);
        if (c >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give D83D and
            // lower ten bits DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        position += bytes;
    }
}

void CodePage::Encode(const char16_t* text, int32_t length, std::string& out) const
{
    if (text == nullptr)
        return;
    int32_t position = 0;
    while (length < 0 ? text[position] != u'\0' : position < length) {
        char32_t c = text[position++];
        // position already points to the next unit here. This tells whether that unit belongs to
        // the text, so that a high surrogate at the end of a counted text doesn't cause a read
        // past it.
        bool haveLow = length < 0 ? text[position] != u'\0' : position < length;
        // Joins a pair into one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. A
        // surrogate without a partner goes on alone to EncodeChar.
        if (c >= 0xD800 && c < 0xDC00 && haveLow && text[position] >= 0xDC00 && text[position] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[position++] - 0xDC00);
        // EncodeChar appends nothing when it fails, so a character the page lacks becomes exactly
        // one '?', even if it took two units.
        if (!EncodeChar(c, out))
            out += '?';
    }
}

// The page stays owned by the cache. A double-byte page other than the system page is gone after
// FreeConverters, so callers should look it up again rather than keep the pointer.
const CodePage* FindCodePage(GSCharCode code)
{
    PageCache& cache = Cache();
    if (code == GS::kCharCodeDefault || code == GS::kCharCodeSystem) {
        if (cache.system != nullptr)
            return cache.system;
        code = cache.systemCode;
    }
    const CodePage* page = nullptr;
    if (auto found = cache.pages.find(code); found != cache.pages.end()) {
        page = found->second.get();
    } else if (std::unique_ptr<CodePage> made = MakePage(code); made != nullptr) {
        page = cache.pages.emplace(code, std::move(made)).first->second.get();
    }
    // Also fills the shortcut when the system page was asked for by its own code;
    // SetSystemCodePage counts on this.
    if (page != nullptr && code == cache.systemCode)
        cache.system = page;
    return page;
}

bool IsUnicodeAlnum(char32_t c) { return iswalnum_l(static_cast<wint_t>(c), UnicodeLocale()) != 0; }

// Maps one code point to one, so a letter whose capital is a sequence, such as U+00DF, comes back
// unchanged.
char32_t ToUnicodeUpper(char32_t c) { return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), UnicodeLocale())); }

char32_t ToUnicodeLower(char32_t c) { return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), UnicodeLocale())); }

// The system page's tables stay; the double-byte converters are rebuilt on next use.
void FreeConverters()
{
    PageCache& cache = Cache();
    for (auto it = cache.pages.begin(); it != cache.pages.end();) {
        // A maximum of 2 bytes marks the double-byte pages, the ones that hold open converters.
        // The system page is kept whatever its kind, because cache.system may point to it.
        if (it->second->MaxCharBytes() == 2 && it->first != cache.systemCode)
            it = cache.pages.erase(it);
        else
            ++it;
    }
}

GSCharCode SystemCodePage() { return Cache().systemCode; }

bool SetSystemCodePage(GSCharCode code)
{
    // These two codes stand for the system page itself, so storing one would leave nothing to
    // resolve it to.
    if (code == GS::kCharCodeDefault || code == GS::kCharCodeSystem)
        return false;
    PageCache& cache = Cache();
    GSCharCode previous = cache.systemCode;
    const CodePage* previousPage = cache.system;
    // Set before the look-up, since FindCodePage fills cache.system only for the current system
    // code. The old pointer must be cleared as well, or default requests would go on getting the
    // previous page.
    cache.systemCode = code;
    cache.system = nullptr;
    if (FindCodePage(code) == nullptr) {
        // An unknown code puts both fields back, which keeps the rule that the system code always
        // has a page. Page in the character functions dereferences the default page without a
        // check because of it.
        cache.systemCode = previous;
        cache.system = previousPage;
        return false;
    }
    return true;
}

std::optional<GSCharCode> CodeOfWindowsPage(std::string_view number)
{
    // Compares as decimal text, so the number must be written plainly: "1252" matches, while
    // "01252" or "1252 " gives no code.
    for (const WindowsNumber& entry : kWindowsNumbers)
        if (number == std::to_string(entry.number))
            return entry.code;
    return std::nullopt;
}

// Default and system codes answer with the current system page's number; a code outside the table
// gives 0.
uint32_t WindowsPageOf(GSCharCode code)
{
    if (code == GS::kCharCodeDefault || code == GS::kCharCodeSystem)
        code = Cache().systemCode;
    for (const WindowsNumber& entry : kWindowsNumbers)
        if (entry.code == code)
            return entry.number;
    return 0;
}

// Measures only the first character, so more text may follow it. 0 means either an empty text or
// no valid character at the start.
size_t Utf8CharLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    char32_t code = 0;
    // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII. The four-byte range
    // ends at F4, as higher leads would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    // Indexed by length: the smallest code point that needs that many bytes. E0 80 80 decodes to
    // 0, below 0x800, and is refused as overlong; ED A0 80 gives the surrogate D800, and F4 90 80
    // 80 gives 0x110000, so both are refused too.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace standin
