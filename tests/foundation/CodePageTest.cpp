/*
 * Checks the conversion of text between code pages and Unicode encodings, and the count of
 * characters replaced by '?'. The rows name a target page, on which a CodePage is built, and a
 * source page, which goes to Convert with the text. The default and system codes stand for
 * whatever page SetSystemCodePage last set, so the tests share that setting and the fixture puts
 * it back.
 */
#include "framework/foundation/CodePage.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/CodePages.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <string>

namespace morvaine {
namespace {

class CodePageTest : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        // Tests here leave the Japanese or UTF-8 page set, while the table of plain conversions
        // needs the default code to mean Western, where \x80 is the euro sign.
        standin::SetSystemCodePage(GS::kCharCodeWestern);
        HostFixture::TearDown();
    }
};

TEST_F(CodePageTest, ConvertsBetweenPages)
{
    struct Case {
        const char* name;
        GSCharCode target;
        // The text ends at its first zero byte, so a UTF-16 row can only use units with no zero
        // byte in them.
        const char* text;
        GSCharCode source;
        const char* converted;
    };
    // The bytes 42 30 are the unit 0x3042, low byte first, which is E3 81 82 in UTF-8. An odd byte
    // left over is dropped without a '?'.
    const Case cases[] = {
        {"ascii to UTF-8", CodePage::kUTF8, "abc", GS::kCharCodeSystem, "abc"},
        {"Western to UTF-8", CodePage::kUTF8, "caf\xE9 \x80", GS::kCharCodeDefault, "caf\xC3\xA9 \xE2\x82\xAC"},
        {"UTF-8 to the system page", GS::kCharCodeDefault, "caf\xC3\xA9 \xE2\x82\xAC", CodePage::kUTF8, "caf\xE9 \x80"},
        {"Western to Cyrillic", GS::kCharCodeCyrillic, "\xE9", GS::kCharCodeWestern, "?"},
        {"a character the page lacks", GS::kCharCodeWestern, "\xCE\xB1", CodePage::kUTF8, "?"},
        {"already 16-bit text", CodePage::kUTF8, "\x42\x30", CodePage::kUTF16, "\xE3\x81\x82"},
        // Only whole 16-bit units are taken.
        {"half a unit", CodePage::kUTF8, "x", CodePage::kUTF16, ""},
        {"a unit and a half", CodePage::kUTF8, "\x42\x30x", CodePage::kUTF16, "\xE3\x81\x82"},
        {"empty", CodePage::kUTF8, "", GS::kCharCodeDefault, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodePage(c.target).Convert(c.text, c.source), c.converted);
    }
}

TEST_F(CodePageTest, ConvertsIntoADoubleBytePage)
{
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    // Each of the two characters takes three bytes in UTF-8 and two in the Japanese page: 93 FA
    // and 96 7B.
    String japanese = CodePage(GS::kCharCodeSystem).Convert("\xE6\x97\xA5\xE6\x9C\xAC", CodePage::kUTF8);
    EXPECT_EQ(japanese, "\x93\xFA\x96\x7B");
    // The length counts characters, not the four bytes.
    EXPECT_EQ(japanese.GetLength(), 2u);
    EXPECT_EQ(CodePage(CodePage::kUTF8).Convert(japanese, GS::kCharCodeDefault), "\xE6\x97\xA5\xE6\x9C\xAC");
}

// The conversion counts the characters the page lacked, each once however many units it took, and not
// the question marks the text had of its own.
TEST_F(CodePageTest, CountsTheCharactersThePageLacks)
{
    struct Case {
        const char* name;
        GSCharCode target;
        const char* text;
        GSCharCode source;
        const char* converted;
        uint32_t replaced;
    };
    // U+1F600 takes two UTF-16 units yet adds one '?' and one to the count. "Why? \xCE\xBB?" ends
    // up with three question marks, of which only the middle one is a replacement.
    const Case cases[] = {
        {"all held", GS::kCharCodeWestern, "caf\xC3\xA9 \xC2\xB2", CodePage::kUTF8, "caf\xE9 \xB2", 0},
        {"signs Western lacks", GS::kCharCodeWestern, "\xE2\x89\xA5 3 \xCE\xA9", CodePage::kUTF8, "? 3 ?", 2},
        {"a character of two units", GS::kCharCodeWestern, "a\xF0\x9F\x98\x80", CodePage::kUTF8, "a?", 1},
        {"question marks of its own", GS::kCharCodeWestern, "Why? \xCE\xBB?", CodePage::kUTF8, "Why? ??", 1},
        {"into UTF-8", CodePage::kUTF8, "\xE9", GS::kCharCodeWestern, "\xC3\xA9", 0},
        {"into the double-byte page", GS::kCharCodeJapanese, "\xE6\x97\xA5\xC3\xA9", CodePage::kUTF8, "\x93\xFA?",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at 99 shows that Convert writes the count even when it is 0.
        uint32_t replaced = 99;
        EXPECT_EQ(CodePage(c.target).Convert(c.text, c.source, &replaced), c.converted);
        EXPECT_EQ(replaced, c.replaced);
    }
    uint32_t replaced = 99;
    EXPECT_EQ(CodePage(GS::kCharCodeWestern).Convert("", CodePage::kUTF8, &replaced), "");
    EXPECT_EQ(replaced, 0u);
}

// Bytes of a UTF-8 text that are no character (a byte that begins none, an overlong form, a surrogate
// code point) become '?' in either system page and are counted with the characters the page lacks; a
// '?' of the text's own is not.
TEST_F(CodePageTest, CountsBytesThatAreNoCharacter)
{
    struct Case {
        const char* name;
        const char* text;
        const char* converted;
        uint32_t replaced;
    };
    // C1 A3 and E0 81 A3 both carry the bits of 0x63, a plain 'c' in too many bytes, and F4 90 80
    // 80 carries 0x110000. Each such sequence gives one '?', not one for each byte.
    const Case cases[] = {
        {"a byte that begins no character", "a\xE9" "b", "a?b", 1},
        {"a lone byte at the end", "a\xE9", "a?", 1},
        {"an overlong form", "\xC1\xA3", "?", 1},
        {"an overlong form of three bytes", "\xE0\x81\xA3", "?", 1},
        {"a surrogate code point", "\xED\xA0\x80", "?", 1},
        {"beyond the last code point", "\xF4\x90\x80\x80", "?", 1},
        {"with a question mark of its own", "?\xC1\xA3?", "???", 1},
    };
    // Under UTF-8 the source and target encodings are the same, and the bad bytes must still be
    // replaced instead of copied through.
    for (GSCharCode system : {GS::kCharCodeWestern, GS::kCharCodeUTF8}) {
        ASSERT_TRUE(standin::SetSystemCodePage(system));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (system == GS::kCharCodeUTF8 ? " under UTF-8" : " under Western"));
            uint32_t replaced = 99;
            EXPECT_EQ(CodePage(GS::kCharCodeSystem).Convert(c.text, CodePage::kUTF8, &replaced), c.converted);
            EXPECT_EQ(replaced, c.replaced);
        }
    }
}

}  // namespace
}  // namespace morvaine
