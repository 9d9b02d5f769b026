/*
 * Runs the text helpers over tables of small inputs, checking both the value they hand back and
 * the text they leave behind. Trim and the replacing helpers change the text passed in and also
 * return it, so a call can be compared directly. Token, line break and line searches report
 * positions instead, counted in characters, with kNone standing for "there is none". The code page
 * decides where one character ends and the next begins, so the tests that switch it do so before
 * building their calls, and the fixture puts the Western page back afterwards.
 */
#include "framework/foundation/StringUtilities.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/CodePages.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvaine {
namespace {

class StringUtilitiesTest : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        // The page outlives a single test. Restoring it here instead of at the end of a test body
        // also covers a test that stops early at a failed ASSERT.
        standin::SetSystemCodePage(GS::kCharCodeWestern);
        HostFixture::TearDown();
    }
};

// In the Japanese page the second byte of this character is a backslash.
constexpr const char* kOmote = "\x95\x5C";

TEST_F(StringUtilitiesTest, Trim)
{
    struct Case {
        const char* text;
        const char* set;
        const char* replacement;
        bool trimStart;
        bool trimEnd;
        const char* trimmed;
    };
    // The replacement stands in once for each trimmed character, not once per end: two trailing
    // blanks with "<>" give "<><>". A text made up wholly of trimmed characters comes out empty
    // even when a replacement is given, so "   " with "_" is "" and not "___".
    const Case cases[] = {
        {"  ab  ", " ", "", true, true, "ab"},
        {"  ab  ", " ", "_", true, true, "__ab__"},
        {"  ab  ", " ", "", true, false, "ab  "},
        {"  ab  ", " ", "", false, true, "  ab"},
        {"  ab  ", " ", "<>", false, true, "  ab<><>"},
        {"ab", " ", "_", false, true, "ab"},
        {"   ", " ", "", true, true, ""},
        {"   ", " ", "", true, false, ""},
        {"   ", " ", "", false, true, ""},
        {"   ", " ", "_", true, true, ""},
        {"\t a b\r\n", " \t\r\n", "", true, true, "a b"},
        {"", " ", "_", true, true, ""},
        // An empty set has no character to trim.
        {" ab ", "", "", true, true, " ab "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        String text(c.text);
        EXPECT_EQ(Trim(text, c.set, c.replacement, c.trimStart, c.trimEnd), c.trimmed);
        EXPECT_EQ(text, c.trimmed);
    }
    // With the defaults both ends are trimmed, and blanks, tabs, CR and LF all count as white
    // space.
    String text("\r\n value \t");
    EXPECT_EQ(Trim(text), "value");
}

TEST_F(StringUtilitiesTest, Replacing)
{
    String text("aXa");
    // Inserted text is not searched again. Otherwise replacing "a" by "aa" would never finish.
    EXPECT_EQ(ReplaceAll(text, "a", "aa"), "aaXaa");
    text = "abcabc";
    EXPECT_EQ(ReplaceAll(text, "bc", ""), "aa");
    text = "abc";
    // An empty search text matches nowhere and leaves the text alone.
    EXPECT_EQ(ReplaceAll(text, "", "x"), "abc");
    text = "&amp;&amp;";
    EXPECT_EQ(ReplaceAll(text, "&amp;", "&"), "&&");

    text = "a,b;c";
    EXPECT_EQ(ReplaceCharacters(text, ",;", " "), "a b c");
    text = "a,b;c";
    // The second argument is a set of characters, the third one whole text put in for any of them.
    // They are not paired by position: ',' and ';' both become "<,>", and the ',' just written is
    // not replaced in turn.
    EXPECT_EQ(ReplaceCharacters(text, ",;", "<,>"), "a<,>b<,>c");
    text = "a,b";
    EXPECT_EQ(ReplaceCharacters(text, ",", ""), "ab");
}

TEST_F(StringUtilitiesTest, ReplacingStepsOverDoubleByteCharacters)
{
    // The tests below need this page: under a single-byte page the second byte of kOmote would
    // count as a backslash of its own and be replaced or trimmed.
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    String path = String("a\\") + kOmote + "\\b";
    EXPECT_EQ(ReplaceCharacters(path, "\\", "/"), String("a/") + kOmote + "/b");
    path = String(kOmote) + "\\";
    EXPECT_EQ(ReplaceAll(path, "\\", "\\\\"), String(kOmote) + "\\\\");
    String padded(kOmote);
    // Width is counted in characters. kOmote is one character of two bytes, so reaching 3 takes
    // two zeros.
    EXPECT_TRUE(PadLeft(padded, 3, "0"));
    EXPECT_EQ(padded, String("00") + kOmote);
    String trimmed = String(kOmote) + "\\";
    // Trimming from the end has to know where characters start. The bytes are 95 5C 5C: the last
    // is a real backslash and goes, the one before belongs to kOmote and stays.
    EXPECT_EQ(Trim(trimmed, "\\"), kOmote);
}

// A text of a class of its own is changed through its own Replace, one piece at a time, and comes out
// as a plain String does.
TEST_F(StringUtilitiesTest, ReplacingADerivedTextGoesThroughItsReplace)
{
    class CountingText : public String {
    public:
        using String::String;
        String& Replace(uint32_t start, uint32_t count, const String& source, uint32_t sourceStart,
                        uint32_t sourceCount) override
        {
            ++replaced;
            return String::Replace(start, count, source, sourceStart, sourceCount);
        }
        int replaced = 0;
    };
    // Two hyphens mean two calls of the override. A helper that built the result aside and
    // assigned it would give the same text but leave the count at 0.
    CountingText text("a-b-c");
    EXPECT_EQ(ReplaceAll(text, "-", "--"), "a--b--c");
    EXPECT_EQ(text.replaced, 2);
    text.replaced = 0;
    EXPECT_EQ(ReplaceCharacters(text, "ac", "x-"), "x---b--x-");
    EXPECT_EQ(text.replaced, 2);
}

TEST_F(StringUtilitiesTest, GetNextToken)
{
    String text("x=\"1\"");
    uint32_t position = 0;
    uint32_t end = 0;
    EXPECT_TRUE(GetNextToken(text, position, end, "\"'"));
    // The range leaves out both quotes and its end is exclusive: in x="1" the opening quote is at
    // 2, the content at 3 and the closing quote at 4.
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(end, 4u);

    // The section closes only with the quote that opened it.
    text = "a='say \"hi\"' b";
    position = 0;
    EXPECT_TRUE(GetNextToken(text, position, end, "\"'"));
    EXPECT_EQ(text.GetSubString(position, end - position), "say \"hi\"");

    // Stepping past the closing quote is the caller's part. Starting at end itself would take that
    // quote for the opening of another section.
    position = end + 1;
    EXPECT_FALSE(GetNextToken(text, position, end, "\"'"));
    EXPECT_EQ(position, kNone);

    text = "x=\"open";
    position = 0;
    // Both failures return false, but the position tells them apart: kNone when no quote was
    // found, the start of the content when a section was opened and not closed.
    EXPECT_FALSE(GetNextToken(text, position, end, "\"'"));
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(end, kNone);
}

TEST_F(StringUtilitiesTest, Padding)
{
    struct Case {
        const char* text;
        uint32_t width;
        const char* fill;
        bool ok;
        const char* left;
        const char* right;
    };
    // The fill is laid so that a whole copy touches the text: three places of "ab" are "bab" on
    // the left and "aba" on the right. A text already at the width succeeds even with an empty
    // fill; one that is too long, or that needs filling from an empty fill, is refused and left
    // unchanged.
    const Case cases[] = {
        {"7", 3, "0", true, "007", "700"},
        {"7", 4, "ab", true, "bab7", "7aba"},
        {"7", 1, "0", true, "7", "7"},
        {"7", 1, "", true, "7", "7"},  // already the width
        {"7", 3, "", false, "7", "7"},
        {"789", 2, "0", false, "789", "789"},
        {"", 2, "-", true, "--", "--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " to " + std::to_string(c.width) + " with " + c.fill);
        String left(c.text);
        EXPECT_EQ(PadLeft(left, c.width, c.fill), c.ok);
        EXPECT_EQ(left, c.left);
        String right(c.text);
        EXPECT_EQ(PadRight(right, c.width, c.fill), c.ok);
        EXPECT_EQ(right, c.right);
    }
}

TEST_F(StringUtilitiesTest, GetTrailingNumber)
{
    EXPECT_EQ(GetTrailingNumber("Wall 12"), 12u);
    EXPECT_EQ(GetTrailingNumber("Wall"), kNone);
    // Digits count as a trailing number only with something before them in the range, so a text
    // that is all digits has none.
    EXPECT_EQ(GetTrailingNumber("12"), kNone);
    EXPECT_EQ(GetTrailingNumber(""), kNone);
    EXPECT_EQ(GetTrailingNumber("Wall 007"), 7u);
    EXPECT_EQ(GetTrailingNumber("Wall 99999999999"), kNone);  // does not fit
    // The last two arguments are a start and a count. Seven characters from 0 are "Wall 12", which
    // hides the "(3)".
    EXPECT_EQ(GetTrailingNumber("Wall 12 (3)", 0, 7), 12u);
    EXPECT_EQ(GetTrailingNumber("Wall 12 (3)", 5, 2), kNone);  // only digits
}

TEST_F(StringUtilitiesTest, FindLineBreak)
{
    struct Case {
        const char* text;
        uint32_t start;
        uint32_t end;
        LineBreak found;
    };
    // Two different break characters side by side are one break, in either order; two equal ones
    // are two breaks. The next position is kNone when nothing of the range follows the break, so a
    // caller can tell a closing break from one with a line after it.
    const Case cases[] = {
        {"a\r\nb", 0, kNone, {1, 3}},
        {"a\n\rb", 0, kNone, {1, 3}},
        {"a\n\nb", 0, kNone, {1, 2}},
        {"a\r\rb", 2, kNone, {2, 3}},
        {"a\r", 0, kNone, {1, kNone}},
        {"a\r\nb", 0, 2, {1, kNone}},  // the break ends the range
        {"a\r\nb", 0, 1, {kNone, kNone}},
        {"ab", 0, kNone, {kNone, kNone}},
        {"a\r", 0, 10, {1, kNone}},  // a range past the text ends with it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + " from " + std::to_string(c.start));
        LineBreak found = FindLineBreak(c.text, c.start, c.end);
        EXPECT_EQ(found.first, c.found.first);
        EXPECT_EQ(found.next, c.found.next);
    }
}

TEST_F(StringUtilitiesTest, SplitLines)
{
    struct Case {
        const char* text;
        std::vector<LineRange> lines;
    };
    // A range is a start and a length, without the break. A single closing '\n' adds no line, so
    // "a\n" is one line and "a\n\n" two, while a closing "\r\n" is followed by an empty line at 3.
    const Case cases[] = {
        {"a\r\nb", {{0, 1}, {3, 1}}},
        {"a\nb", {{0, 1}, {2, 1}}},
        {"a\n", {{0, 1}}},
        {"a\n\n", {{0, 1}, {2, 0}}},
        {"a\r\n", {{0, 1}, {3, 0}}},
        {"\n", {{0, 0}}},
        {"a\r\rb", {{0, 1}, {2, 0}, {3, 1}}},
        {"abc", {{0, 3}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        std::vector<LineRange> lines;
        EXPECT_EQ(SplitLines(c.text, lines), c.lines.size());
        EXPECT_EQ(lines, c.lines);
    }

    // Lines are appended to what the list holds, within the range given.
    std::vector<LineRange> lines{{9, 9}};
    // The return value counts the lines added, not the size of the list. Characters 1 to 5 are
    // "b\ncd", and the starts stay relative to the whole text: 1 and 3.
    EXPECT_EQ(SplitLines("ab\ncd\nef", lines, 1, 5), 2u);
    EXPECT_EQ(lines, (std::vector<LineRange>{{9, 9}, {1, 1}, {3, 2}}));
    // A start at the end of the text, an end before the start and a start past the text all add
    // nothing.
    EXPECT_EQ(SplitLines("abc", lines, 3, kNone), 0u);
    EXPECT_EQ(SplitLines("abc", lines, 2, 1), 0u);
    EXPECT_EQ(SplitLines("abc", lines, 5, kNone), 0u);

    // Lines and ranges are counted in characters, not bytes, under a page of longer characters.
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8));
    // The literal is split before "b" because a hex escape takes in all hex digits that follow it.
    // The characters are numbered e acute 0, CR 1, LF 2, sign 3, x 4, LF 5, emoji 6, b 7, LF 8; in
    // bytes the second line would start at 4 instead of 3.
    const String text("\xC3\xA9\r\n\xE2\x89\xA5" "x\n\xF0\x9F\x98\x80" "b\n");  // e acute, a sign, an emoji
    lines.clear();
    EXPECT_EQ(SplitLines(text, lines), 3u);
    EXPECT_EQ(lines, (std::vector<LineRange>{{0, 1}, {3, 2}, {6, 2}}));
    lines.clear();
    EXPECT_EQ(SplitLines(text, lines, 4, 8), 2u);
    EXPECT_EQ(lines, (std::vector<LineRange>{{4, 1}, {6, 2}}));
}

}  // namespace
}  // namespace morvaine
