#include "host/gs/Characters.h"

#include "standin/libs/CodePages.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// "日本" in code page 932, then "a".
const char kJapanese[] = "\x93\xfa\x96\x7b" "a";

// The tests that switch the system page switch it back to the one the stand-in starts with.
class StandInCharacters : public ::testing::Test {
protected:
    // The system page outlives a test, so one left at 932 or UTF-8 would change the byte counts
    // that later tests expect.
    void TearDown() override { standin::SetSystemCodePage(GS::kCharCodeWestern); }
};

TEST_F(StandInCharacters, SingleBytePageStepsOneByteAndStopsAtTheTerminator)
{
    EXPECT_EQ(CHCharBytes("ab"), 1);
    EXPECT_EQ(CHCharBytes(""), 0);
    const char* text = "ab";
    EXPECT_EQ(CHGetNextCharPtr(text), text + 1);
    // At the terminator the pointer stays where it is, so a loop that steps too often can't run
    // past the end of the text.
    EXPECT_EQ(CHGetNextCharPtr(text + 2), text + 2);
    EXPECT_EQ(CHGetLastCharPtr(text), text + 1);
    const char empty[] = "";
    // An empty text has no last character; the result is its start, not the byte before it.
    EXPECT_EQ(CHGetLastCharPtr(empty), empty);
    EXPECT_EQ(CHGetMaxCharBytes(), 1);
}

TEST_F(StandInCharacters, DoubleBytePageStepsByCharacter)
{
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    EXPECT_EQ(CHGetMaxCharBytes(), 2);
    EXPECT_EQ(CHCharBytes(kJapanese), 2);
    EXPECT_EQ(CHGetNextCharPtr(kJapanese), kJapanese + 2);
    // The two Japanese characters take bytes 0 to 3, so the last character, "a", starts at 4.
    EXPECT_EQ(CHGetLastCharPtr(kJapanese), kJapanese + 4);
    EXPECT_EQ(CHCharBytes("\x93"), 1) << "a lone lead byte before the terminator";
    // The trail byte 0x7B is '{' on its own; stepping must not treat it as a character.
    const char text[] = "\x96\x7b";
    // Stepping back one byte from the end would give text + 1, the trail byte. The right answer is
    // the start of the two-byte character.
    EXPECT_EQ(CHGetLastCharPtr(text), text);
}

// UTF-8 can be the system page: a character takes one to four bytes, and a sequence cut short before
// the terminator or broken by a byte that continues nothing is as long as what there is of it.
TEST_F(StandInCharacters, Utf8PageStepsByCharacter)
{
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
    EXPECT_EQ(CHGetSystemCharCode(), GS::kCharCodeUTF8);
    EXPECT_EQ(CHGetMaxCharBytes(), 4);
    // The characters have one, two, three and four bytes, so they start at offsets 0, 1, 3 and 6.
    const char text[] = "a\xce\xa9\xe2\x89\xa5\xf0\x9f\x98\x80";
    EXPECT_EQ(CHCharBytes(text), 1);
    EXPECT_EQ(CHCharBytes(text + 1), 2);
    EXPECT_EQ(CHCharBytes(text + 3), 3);
    EXPECT_EQ(CHCharBytes(text + 6), 4);
    EXPECT_EQ(CHGetLastCharPtr(text), text + 6);
    EXPECT_EQ(CHCharBytes("\xe2\x89"), 2) << "cut short before the terminator";
    EXPECT_EQ(CHCharBytes("\xe2x"), 1) << "broken by a byte that continues nothing";
    // Capital omega (CE A9) and small omega (CF 89) both take two bytes, so the change fits in
    // place and the "x" after it doesn't move.
    char lower[] = "\xce\xa9x";
    CHtoLower(lower);
    EXPECT_STREQ(lower, "\xcf\x89x");
    // This code is resolved to a page elsewhere, see WindowsPageOf below, and is not accepted as a
    // page to switch to.
    EXPECT_FALSE(standin::SetSystemCodePage(GS::kCharCodeSystem));
}

// One rule tells a well-formed UTF-8 character, and the UTF-8 page decodes by it: a sequence it refuses
// reads as one '?', one it takes as the character it encodes.
TEST_F(StandInCharacters, OneRuleTellsAWellFormedUtf8Character)
{
    struct Row {
        const char* name;
        std::string bytes;
        size_t length;
        std::u16string decoded;
    };
    const Row rows[] = {
        {"ascii", "a", 1, u"a"},
        {"two bytes", "\xc2\xa9", 2, u"\u00a9"},
        {"three bytes", "\xe2\x89\xa5", 3, u"\u2265"},
        {"four bytes", "\xf0\x9f\x98\x80", 4, u"\U0001F600"},
        {"overlong in two", "\xc0\xaf", 0, u"?"},
        {"overlong in three", "\xe0\x80\xaf", 0, u"?"},
        {"a surrogate", "\xed\xa0\x80", 0, u"?"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", 0, u"?"},
        {"cut short", "\xe2\x82", 0, u"?"},
        {"a byte that continues nothing", "\x80", 0, u"?"},
        {"a lead of five bytes", "\xf8\x88", 0, u"?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A length of 0 means the sequence was refused; otherwise it is the number of bytes in the
        // first character.
        EXPECT_EQ(standin::Utf8CharLength(row.bytes), row.length);
        std::u16string units(16, u'\0');
        // The byte count is passed here instead of -1. A refused sequence gives one '?' for all
        // its bytes: the four bytes F4 90 80 80 become a single unit, not four.
        const int32_t count = CHANSI2Unicode(row.bytes.c_str(), static_cast<int32_t>(row.bytes.size()), units.data(),
                                             static_cast<int32_t>(units.size()), GS::kCharCodeUTF8);
        // A negative count cast to size_t would ask for an enormous string; clamped to 0, it fails
        // the comparison below instead.
        units.resize(static_cast<size_t>(std::max(count, 0)));
        EXPECT_EQ(units, row.decoded);
    }
    EXPECT_EQ(standin::Utf8CharLength(""), 0u);
    EXPECT_EQ(standin::Utf8CharLength("\xc3\xa9x"), 2u) << "the first character only";
}

// The pages go by their Windows numbers too, as ZEXHOST_CODEPAGE names them.
TEST_F(StandInCharacters, WindowsNumbersNameThePages)
{
    EXPECT_EQ(standin::CodeOfWindowsPage("1252"), GS::kCharCodeWestern);
    EXPECT_EQ(standin::CodeOfWindowsPage("65001"), GS::kCharCodeUTF8);
    EXPECT_EQ(standin::CodeOfWindowsPage("932"), GS::kCharCodeJapanese);
    // The whole text has to match a known number, so even the trailing blank in "1252 " makes it
    // unknown.
    for (const char* unknown : {"", "99", "65000", "1252 ", "utf-8"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(standin::CodeOfWindowsPage(unknown).has_value());
    }
    // This row must come before the switch below: it expects 1252 because Western is still the
    // system page.
    EXPECT_EQ(standin::WindowsPageOf(GS::kCharCodeSystem), 1252u);
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
    // The default code follows the switch to UTF-8, while a code that names a page, such as
    // Korean, keeps its number. A code that names no page gives 0.
    EXPECT_EQ(standin::WindowsPageOf(GS::kCharCodeDefault), 65001u);
    EXPECT_EQ(standin::WindowsPageOf(GS::kCharCodeKorean), 949u);
    EXPECT_EQ(standin::WindowsPageOf(7), 0u);
}

TEST_F(StandInCharacters, ConversionsBetweenPagesAndUtf16)
{
    struct Case {
        const char* name;
        GSCharCode code;
        std::string bytes;
        std::u16string units;
    };
    const Case cases[] = {
        {"ascii in the system page", GS::kCharCodeDefault, "abc", u"abc"},
        {"e acute in 1252", GS::kCharCodeWestern, "\xe9", u"\u00e9"},
        {"euro sign in 1252", GS::kCharCodeWestern, "\x80", u"\u20ac"},
        {"undefined 1252 byte keeps its value", GS::kCharCodeWestern, "\x81", u"\u0081"},
        {"utf-8", GS::kCharCodeUTF8, "\xc3\xa9\xe2\x82\xac", u"\u00e9\u20ac"},
        {"utf-8 beyond the basic plane", GS::kCharCodeUTF8, "\xf0\x9f\x98\x80", u"\U0001F600"},
        {"932", GS::kCharCodeJapanese, kJapanese, u"\u65e5\u672ca"},
        {"cyrillic 1251", GS::kCharCodeCyrillic, "\xc0", u"\u0410"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no target and no room the call only returns the units needed. The length -1 means
        // up to the terminator, which isn't counted: "abc" needs 3. The character beyond the basic
        // plane needs 2, a surrogate pair.
        int32_t needed = CHANSI2Unicode(c.bytes.c_str(), -1, nullptr, 0, c.code);
        ASSERT_EQ(needed, static_cast<int32_t>(c.units.size()));
        std::u16string units(static_cast<size_t>(needed), u'\0');
        // The room is exactly the size just returned, so a conversion that also wrote a terminator
        // would not fit.
        EXPECT_EQ(CHANSI2Unicode(c.bytes.c_str(), -1, units.data(), needed, c.code), needed);
        EXPECT_EQ(units, c.units);
        // The way back must give the same bytes. That holds even for 0x81, which 1252 leaves
        // undefined, because it was kept as U+0081.
        int32_t bytes = CHUnicode2ANSI(c.units.c_str(), -1, nullptr, 0, c.code);
        ASSERT_EQ(bytes, static_cast<int32_t>(c.bytes.size()));
        std::string back(static_cast<size_t>(bytes), '\0');
        EXPECT_EQ(CHUnicode2ANSI(c.units.c_str(), -1, back.data(), bytes, c.code), bytes);
        EXPECT_EQ(back, c.bytes);
    }
}

TEST_F(StandInCharacters, MissingCharactersBecomeQuestionMarksAndTargetsHoldWholeCharacters)
{
    std::u16string units = u"a\u65e5b";
    char buffer[8] = {};
    EXPECT_EQ(CHUnicode2ANSI(units.c_str(), -1, buffer, 8, GS::kCharCodeWestern), 3);
    EXPECT_EQ(std::string(buffer, 3), "a?b");
    // Three bytes of room hold "a" and the two-byte character, not half of "b".
    char narrow[3] = {};
    EXPECT_EQ(CHUnicode2ANSI(units.c_str(), -1, narrow, 3, GS::kCharCodeJapanese), 3);
    // The two characters need 2 + 2 = 4 bytes. Only the first fits in 3, so the third byte is left
    // unused and the count is 2.
    EXPECT_EQ(CHUnicode2ANSI(u"\u65e5\u65e5", -1, narrow, 3, GS::kCharCodeJapanese), 2) << "no half character";
}

TEST_F(StandInCharacters, ClassificationAndCaseFollowUnicode)
{
    EXPECT_TRUE(CHisAlnum('a'));
    EXPECT_TRUE(CHisAlnum('7'));
    EXPECT_TRUE(CHisAlnum('\xe9')) << "e acute is a letter in 1252";
    EXPECT_FALSE(CHisAlnum('_'));
    EXPECT_FALSE(CHisAlnum('-'));
    // In 1252 the capital of 0xE9 is 0xC9, and that of 0xFF is 0x9F, far from the fixed distance
    // of 0x20 between ASCII cases.
    char text[] = "abc\xe9\xff\xb5";
    CHtoUpper(text);
    EXPECT_STREQ(text, "ABC\xc9\x9f\xb5") << "the capital of micro is outside 1252, so it stays";
    CHtoLower(text);
    EXPECT_STREQ(text, "abc\xe9\xff\xb5");

    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    EXPECT_FALSE(CHisAlnum('\x93')) << "a lead byte on its own";
    // 0x82 0x60 is the full-width A; its trail byte must not be taken for a letter.
    char japanese[] = "\x82\x60x";
    CHtoLower(japanese);
    // The full-width small a is 0x82 0x81, so only the trail byte changes.
    EXPECT_STREQ(japanese, "\x82\x81x");
}

TEST_F(StandInCharacters, CompareIsByteOrderWithCaseUnlessAskedOtherwise)
{
    // Only the sign of the result is checked: 'A' is 0x41 and 'a' is 0x61, so the capital sorts
    // first.
    EXPECT_LT(CHCompareTexts("A", -1, "a", -1, kCHCaseSensitive), 0);
    EXPECT_EQ(CHCompareTexts("abc", -1, "abc", -1, kCHCaseSensitive), 0);
    // As unsigned bytes 0xE9 is 233 and 'z' is 122; as signed char 0xE9 would be -23 and sort
    // first.
    EXPECT_GT(CHCompareTexts("\xe9", -1, "z", -1, kCHCaseSensitive), 0) << "bytes compare unsigned";
    EXPECT_LT(CHCompareTexts("ab", -1, "abc", -1, kCHCaseSensitive), 0);
    EXPECT_EQ(CHCompareTexts("ABC", -1, "abc", -1, kCHCaseInsensitive), 0);
    // The length 2 ends the comparison before the third characters, which differ.
    EXPECT_EQ(CHCompareTexts("abX", 2, "abY", 2, kCHCaseSensitive), 0);
}

TEST_F(StandInCharacters, UniStringConvertsThroughTheSystemPage)
{
    GS::UniString text("caf\xe9");
    EXPECT_EQ(text.GetLength(), 4u);
    EXPECT_EQ(text[3], u'\u00e9');
    EXPECT_EQ(text.ToCStr(), "caf\xe9");
    // The arguments are a start and a count: two units from index 1 give "af". A start past the
    // end, as with 9 below, gives an empty text.
    EXPECT_EQ(text.ToCStr(1, 2), "af");
    EXPECT_EQ(text.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8), "caf\xc3\xa9");
    EXPECT_EQ(text.ToCStr(9), "");
    // Filling the buffer with 'x' shows that ucsncpy writes the third unit too: "ab" takes two and
    // the last must become 0.
    GS::UniChar buffer[3] = {u'x', u'x', u'x'};
    GS::ucsncpy(buffer, u"ab", 3);
    EXPECT_EQ(std::u16string(buffer, 3), std::u16string(u"ab\0", 3));
}

}  // namespace
