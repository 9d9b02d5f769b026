// Styled text: its runs of styles and rulers through the changes of the text, in the single-byte system
// page, in the double-byte page 932 and in UTF-8, where character positions and byte offsets part.
#include "framework/element/StyledString.h"

#include "tests/element/ElementTesting.h"
#include "framework/element/TextRuler.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace styledstringtest {
namespace {

using morvaine::kNone;
using morvaine::String;
using morvaine::StyledString;
using morvaine::TextRuler;
using morvaine::TextStyle;

using elementtest::Ruler;
using elementtest::RulerRuns;
using elementtest::Runs;
using elementtest::StyleRuns;

const TextStyle kDefault;
const TextStyle kB(TextStyle::kBold);
const TextStyle kC(TextStyle::kItalic);
constexpr int kPlain = 0;
constexpr int kBold = TextStyle::kBold;
constexpr int kItalic = TextStyle::kItalic;

// Every case runs in the three pages. In page 932 each letter and digit of a text is written as its
// full-width double-byte character, so that every position is one character of two bytes. In UTF-8 the
// letters take one to four bytes in turn (a Greek letter, a full-width letter, a Deseret letter, the
// letter itself), so that neighbouring characters differ in width; digits are full-width. Line breaks
// stay single bytes everywhere.
class StyledText : public testing::TestWithParam<GSCharCode> {
protected:
    void SetUp() override { ASSERT_TRUE(standin::SetSystemCodePage(GetParam())); }
    void TearDown() override { standin::SetSystemCodePage(GS::kCharCodeWestern); }

    static bool Multibyte() { return GetParam() != GS::kCharCodeWestern; }

    // The bytes of the text in the page under test.
    static std::string Bytes(const std::string& ascii)
    {
        if (GetParam() == GS::kCharCodeJapanese)
            return DoubleBytes(ascii);
        if (GetParam() == GS::kCharCodeUTF8)
            return Utf8Bytes(ascii);
        return ascii;
    }
    static std::string DoubleBytes(const std::string& ascii)
    {
        std::string bytes;
        for (char c : ascii) {
            if (c >= 'a' && c <= 'z')
                bytes += {'\x82', static_cast<char>(0x81 + (c - 'a'))};
            else if (c >= 'A' && c <= 'Z')
                bytes += {'\x82', static_cast<char>(0x60 + (c - 'A'))};
            else if (c >= '0' && c <= '9')
                bytes += {'\x82', static_cast<char>(0x4F + (c - '0'))};
            else
                bytes += c;
        }
        return bytes;
    }
    static std::string Utf8Bytes(const std::string& ascii)
    {
        std::u32string characters;
        for (char c : ascii) {
            const bool lower = c >= 'a' && c <= 'z';
            const bool upper = c >= 'A' && c <= 'Z';
            if (!lower && !upper) {
                characters += c >= '0' && c <= '9' ? static_cast<char32_t>(U'\uFF10' + (c - '0')) : char32_t(c);
                continue;
            }
            const int letter = lower ? c - 'a' : c - 'A';
            switch (letter % 4) {
            case 0: characters += static_cast<char32_t>((lower ? U'\u03B1' : U'\u0391') + letter); break;
            case 1: characters += static_cast<char32_t>((lower ? U'\uFF41' : U'\uFF21') + letter); break;
            case 2: characters += static_cast<char32_t>((lower ? U'\U00010428' : U'\U00010400') + letter); break;
            default: characters += char32_t(c); break;
            }
        }
        std::u16string units;
        for (char32_t c : characters) {
            if (c < 0x10000) {
                units += static_cast<char16_t>(c);
            } else {
                units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
        }
        return GS::UniString(units.c_str()).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
    }
    static StyledString Text(const std::string& ascii) { return StyledString(Bytes(ascii).c_str()); }
    static std::string Content(const StyledString& text) { return text.GetCString(); }
};

INSTANTIATE_TEST_SUITE_P(Pages, StyledText,
                         testing::Values(GS::kCharCodeWestern, GS::kCharCodeJapanese, GS::kCharCodeUTF8),
                         [](const testing::TestParamInfo<GSCharCode>& info) {
                             return info.param == GS::kCharCodeJapanese ? std::string("Page932")
                                    : info.param == GS::kCharCodeUTF8   ? std::string("Page65001")
                                                                        : std::string("Page1252");
                         });

TEST_P(StyledText, ANewTextHasOneDefaultStyleAndRuler)
{
    const StyledString abc = Text("abc");
    EXPECT_EQ(StyleRuns(abc), (Runs{{0, 3, kPlain}}));
    EXPECT_EQ(RulerRuns(abc), (Runs{{0, 3, 0}}));
    EXPECT_TRUE(*abc.GetStyleRun(0).object == kDefault);
    EXPECT_TRUE(*abc.GetRulerRun(0).object == TextRuler());
    const StyledString::StyleRun past = abc.GetStyleRun(1);
    EXPECT_EQ(past.start, 0u);
    EXPECT_EQ(past.length, 0u);
    EXPECT_EQ(past.object, nullptr);
    EXPECT_EQ(abc.GetStyleAt(3).object, nullptr);
    EXPECT_EQ(abc.GetStyleAt(2).start, 0u);

    // Every constructor but the copy starts from one default run of each.
    const std::string bytes = Bytes("abcdef");
    const StyledString made[] = {
        StyledString(),
        StyledString(bytes.c_str(), 2),
        StyledString(4, 'x'),
        StyledString(String(bytes.c_str()), 1, 3),
        StyledString(String(bytes.c_str()), 4, 0),
        StyledString(GS::UniString(u"abc"), 1),
    };
    const char* expected[] = {"", "ab", "xxxx", "bcd", "ef", "bc"};
    for (size_t i = 0; i < std::size(made); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Content(made[i]), i == 2 || i == 5 ? std::string(expected[i]) : Bytes(expected[i]));
        EXPECT_EQ(made[i].GetStyleCount(), 1u);
        EXPECT_EQ(made[i].GetRulerCount(), 1u);
        EXPECT_TRUE(*made[i].GetStyles().begin()->second == kDefault);
    }
}

// Applying a style splits the runs it lands in, leaves the characters around it as they were, and
// merges nothing.
TEST_P(StyledText, SettingAStyleSplitsTheRuns)
{
    struct Step {
        const TextStyle* style;
        uint32_t start;
        uint32_t count;
        Runs expected;
    };
    struct Case {
        const char* name;
        std::string text;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a range inside the one run, then the whole text",
         "abcdef",
         {{&kB, 2, 2, {{0, 2, kPlain}, {2, 2, kBold}, {4, 2, kPlain}}}, {&kC, 0, kNone, {{0, 6, kItalic}}}}},
        {"a range over a run boundary",
         "abcdef",
         {{&kB, 2, 2, {{0, 2, kPlain}, {2, 2, kBold}, {4, 2, kPlain}}},
          {&kC, 1, 2, {{0, 1, kPlain}, {1, 2, kItalic}, {3, 1, kBold}, {4, 2, kPlain}}}}},
        {"a range up to an existing run",
         "abcdef",
         {{&kB, 4, kNone, {{0, 4, kPlain}, {4, 2, kBold}}},
          {&kC, 2, 2, {{0, 2, kPlain}, {2, 2, kItalic}, {4, 2, kBold}}}}},
        {"a count past the end is cut", "abcdef", {{&kB, 3, 10, {{0, 3, kPlain}, {3, 3, kBold}}}}},
        {"an equal style is not merged", "abcd", {{&kDefault, 1, 2, {{0, 1, kPlain}, {1, 2, kPlain}, {3, 1, kPlain}}}}},
        {"a start at the end changes nothing", "abcde", {{&kB, 5, 1, {{0, 5, kPlain}}}}},
        {"a count of 0 changes nothing", "abcde", {{&kB, 2, 0, {{0, 5, kPlain}}}}},
        {"an empty text restyles its one run", "", {{&kB, 0, kNone, {{0, 0, kBold}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyledString text = Text(c.text);
        for (const Step& step : c.steps) {
            text.SetStyle(*step.style, step.start, step.count);
            EXPECT_EQ(StyleRuns(text), step.expected);
        }
        EXPECT_EQ(Content(text), Bytes(c.text));
    }

    // Rulers are applied the same way.
    StyledString text = Text("ab\ncd\nef");
    text.SetRuler(Ruler(2), 3, 3);
    EXPECT_EQ(RulerRuns(text), (Runs{{0, 3, 0}, {3, 3, 2}, {6, 2, 0}}));
}

TEST_P(StyledText, TheStylesApplyToCopiesOfTheStyleGiven)
{
    StyledString text = Text("abcd");
    TextStyle style(TextStyle::kBold);
    text.SetStyle(style, 1, 2);
    style.SetItalic(true);
    EXPECT_EQ(text.GetStyleAt(1).object->GetFaceBits(), kBold);
    EXPECT_NE(text.GetStyleAt(1).object, &style);
}

// A style or ruler of the text's own runs, handed back to it, is read before the runs it lies in go.
TEST_P(StyledText, ATextsOwnStyleOrRulerCanBeAppliedToIt)
{
    struct Case {
        const char* name;
        uint32_t takenAt;  // the run whose object is given
        uint32_t start;
        uint32_t count;
        Runs styles;
        Runs rulers;
    };
    const Case cases[] = {
        {"a run inside the range", 3, 0, 6, {{0, 6, kItalic}, {6, 4, kBold}}, {{0, 6, 2}, {6, 4, 1}}},
        {"the run at 0, over the whole text", 0, 0, kNone, {{0, 10, kBold}}, {{0, 10, 1}}},
        {"a run the range cuts and keeps the rest of", 7, 2, 4, {{0, 2, kBold}, {2, 4, kBold}, {6, 4, kBold}},
         {{0, 2, 1}, {2, 4, 1}, {6, 4, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyledString text = Text("abcdefghij");
        text.SetStyle(kB, 0, kNone);
        text.SetStyle(kC, 3, 2);
        text.SetRuler(Ruler(1), 0, kNone);
        text.SetRuler(Ruler(2), 3, 2);
        text.SetStyle(*text.GetStyleAt(c.takenAt).object, c.start, c.count);
        text.SetRuler(*text.GetRulerAt(c.takenAt).object, c.start, c.count);
        EXPECT_EQ(StyleRuns(text), c.styles);
        EXPECT_EQ(RulerRuns(text), c.rulers);
    }
}

TEST_P(StyledText, AppendedRulersFollowTheParagraphsOfTheAppendedText)
{
    StyledString text = Text("ab");
    text.SetStyle(kB, 0, kNone);
    StyledString other = Text("d\ne\nf");
    other.SetRuler(Ruler(1), 0, 2);
    other.SetRuler(Ruler(2), 2, 2);
    other.SetRuler(Ruler(3), 4, kNone);
    other.SetStyle(kC, 2, 1);
    ASSERT_EQ(RulerRuns(other), (Runs{{0, 2, 1}, {2, 2, 2}, {4, 1, 3}}));

    text.Append(other);
    EXPECT_EQ(Content(text), Bytes("abd\ne\nf"));
    EXPECT_EQ(text.GetLength(), 7u);
    // The first ruler of the other is dropped: "d" continues the paragraph of "ab".
    EXPECT_EQ(RulerRuns(text), (Runs{{0, 4, 0}, {4, 2, 2}, {6, 1, 3}}));
    EXPECT_EQ(StyleRuns(text), (Runs{{0, 2, kBold}, {2, 2, kPlain}, {4, 1, kItalic}, {5, 2, kPlain}}));
}

TEST_P(StyledText, AppendingOntoATextEndingInABreakGivesTheOthersFirstRulerANewParagraph)
{
    StyledString text = Text("ab\n");
    StyledString other = Text("cd");
    other.SetRuler(Ruler(4), 0, kNone);
    text.Append(other);
    EXPECT_EQ(RulerRuns(text), (Runs{{0, 3, 0}, {3, 2, 4}}));

    // No break at or after the junction: the appended text keeps the last paragraph's ruler.
    StyledString plain = Text("ab");
    plain.Append(other);
    EXPECT_EQ(RulerRuns(plain), (Runs{{0, 4, 0}}));
}

TEST_P(StyledText, AppendingOntoAnEmptyTextCopiesTheOtherWhole)
{
    StyledString other = Text("ab\ncd");
    other.SetStyle(kB, 1, 1);
    other.SetRuler(Ruler(5), 3, kNone);
    StyledString empty;
    empty.SetStyle(kC, 0, kNone);
    empty.Append(other);
    EXPECT_EQ(Content(empty), Content(other));
    EXPECT_EQ(StyleRuns(empty), StyleRuns(other));
    EXPECT_EQ(RulerRuns(empty), RulerRuns(other));

    // Appending an empty text changes nothing, appending a text to itself doubles it.
    StyledString text = Text("ab");
    text.SetStyle(kB, 1, 1);
    text.Append(StyledString());
    EXPECT_EQ(StyleRuns(text), (Runs{{0, 1, kPlain}, {1, 1, kBold}}));
    text.Append(text);
    EXPECT_EQ(Content(text), Bytes("abab"));
    EXPECT_EQ(StyleRuns(text), (Runs{{0, 1, kPlain}, {1, 1, kBold}, {2, 1, kPlain}, {3, 1, kBold}}));
}

TEST_P(StyledText, ReplacedCharactersComeInTheDefaultStyleAndTheTailKeepsItsOwn)
{
    struct Case {
        const char* name;
        uint32_t start;
        uint32_t count;
        std::string expectedText;
        Runs expectedStyles;
    };
    // "xyz" in B, the piece "PQ" taken from the source "-PQ-".
    const Case cases[] = {
        {"one character inside", 1, 1, "xPQz", {{0, 1, kBold}, {1, 2, kPlain}, {3, 1, kBold}}},
        {"from the start", 0, 2, "PQz", {{0, 2, kPlain}, {2, 1, kBold}}},
        {"to the end", 1, kNone, "xPQ", {{0, 1, kBold}, {1, 2, kPlain}}},
        {"the whole text", 0, kNone, "PQ", {{0, 2, kPlain}}},
        {"nothing, at the end", 3, 0, "xyzPQ", {{0, 3, kBold}, {3, 2, kPlain}}},
        {"a start past the end appends", 7, 1, "xyzPQ", {{0, 3, kBold}, {3, 2, kPlain}}},
        {"a start of kNone appends", kNone, 1, "xyzPQ", {{0, 3, kBold}, {3, 2, kPlain}}},
    };
    const String source(Bytes("-PQ-").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyledString text = Text("xyz");
        text.SetStyle(kB, 0, kNone);
        String& asString = text;
        asString.Replace(c.start, c.count, source, 1, 2);
        EXPECT_EQ(Content(text), Bytes(c.expectedText));
        EXPECT_EQ(StyleRuns(text), c.expectedStyles);
        EXPECT_EQ(text.GetRulerCount(), 1u);
    }

    // The source may be the text itself.
    StyledString text = Text("abc");
    text.Replace(1, 1, text);
    EXPECT_EQ(Content(text), Bytes("aabcc"));
}

TEST_P(StyledText, ARangeTakesTheRunsThatCoverIt)
{
    StyledString text = Text("abcdef");
    text.SetStyle(kB, 3, kNone);
    text.SetRuler(Ruler(3), 3, kNone);

    const StyledString middle = text.GetSubString(2, 2);
    EXPECT_EQ(Content(middle), Bytes("cd"));
    EXPECT_EQ(StyleRuns(middle), (Runs{{0, 1, kPlain}, {1, 1, kBold}}));
    EXPECT_EQ(RulerRuns(middle), (Runs{{0, 1, 0}, {1, 1, 3}}));

    const StyledString tail = text.GetSubString(4);
    EXPECT_EQ(Content(tail), Bytes("ef"));
    EXPECT_EQ(StyleRuns(tail), (Runs{{0, 2, kBold}}));

    const StyledString head = text.GetSubString(0, 3);
    EXPECT_EQ(StyleRuns(head), (Runs{{0, 3, kPlain}}));

    for (const StyledString& empty : {text.GetSubString(6), text.GetSubString(kNone), text.GetSubString(1, 0)}) {
        EXPECT_TRUE(empty.IsEmpty());
        EXPECT_EQ(StyleRuns(empty), (Runs{{0, 0, kPlain}}));
    }
}

TEST_P(StyledText, ResizingErasesTheRunsOfTheCharactersCut)
{
    StyledString text = Text("abcd");
    text.SetStyle(kB, 1, 1);
    text.SetStyle(kC, 2, 1);
    text.SetStyle(kB, 3, 1);
    ASSERT_EQ(text.GetStyleCount(), 4u);

    // Growing erases nothing.
    const auto bytes = static_cast<uint32_t>(Bytes("abcd").size());
    text.Resize(bytes + 2);
    EXPECT_EQ(text.GetStyleCount(), 4u);
    text.Resize(bytes);

    // The characters that start before the byte keep their runs; in the multibyte pages byte 3 is inside
    // the second character, which keeps its run.
    text.Resize(Multibyte() ? 3 : 2);
    EXPECT_EQ(StyleRuns(text).size(), 2u);
    EXPECT_EQ(text.GetStyleAt(0).object->GetFaceBits(), kPlain);
    EXPECT_EQ(text.GetStyleAt(1).object->GetFaceBits(), kBold);
    // Byte 1 ends the first character in page 1252 and lies inside it in the multibyte pages.
    text.Resize(1);
    EXPECT_EQ(StyleRuns(text), (Runs{{0, 1, kPlain}}));

    text.Resize(0);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.GetStyleCount(), 0u);
    EXPECT_EQ(text.GetRulerCount(), 0u);
    EXPECT_EQ(text.GetStyleAt(0).object, nullptr);
    text.SetStyle(kB, 0, kNone);  // nothing to restyle
    EXPECT_EQ(text.GetStyleCount(), 0u);

    // A styled text appended onto the emptied one brings its runs whole.
    StyledString other = Text("ab\ncd");
    other.SetStyle(kC, 1, kNone);
    other.SetRuler(Ruler(2), 3, kNone);
    text.Append(other);
    EXPECT_EQ(StyleRuns(text), StyleRuns(other));
    EXPECT_EQ(RulerRuns(text), RulerRuns(other));
}

TEST_P(StyledText, AssignAndClearKeepTheFirstStyleAndRuler)
{
    StyledString text = Text("abcd");
    text.SetStyle(kC, 0, 1);
    text.SetStyle(kB, 1, kNone);
    text.SetRuler(Ruler(3), 0, kNone);

    text.Assign(Bytes("xyz").c_str(), kNone);
    EXPECT_EQ(Content(text), Bytes("xyz"));
    EXPECT_EQ(StyleRuns(text), (Runs{{0, 3, kItalic}}));
    EXPECT_EQ(RulerRuns(text), (Runs{{0, 3, 3}}));

    text.SetStyle(kB, 1, kNone);
    text.Clear();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(StyleRuns(text), (Runs{{0, 0, kItalic}}));

    // A plain text assigned through String's operator resets the same way.
    text = Text("abc");
    text.SetStyle(kB, 1, kNone);
    static_cast<String&>(text) = String(Bytes("qr").c_str());
    EXPECT_EQ(StyleRuns(text), (Runs{{0, 2, kPlain}}));
}

TEST_P(StyledText, CopiesAreDeep)
{
    StyledString text = Text("abcd");
    text.SetStyle(kB, 2, kNone);
    text.SetRuler(Ruler(1), 0, kNone);

    const StyledString copy(text);
    StyledString assigned = Text("zz");
    assigned = text;
    std::unique_ptr<StyledString> clone(text.Clone());
    const StyledString* const copies[] = {&copy, &assigned, clone.get()};
    for (const StyledString* made : copies) {
        EXPECT_EQ(Content(*made), Content(text));
        EXPECT_EQ(StyleRuns(*made), StyleRuns(text));
        EXPECT_EQ(RulerRuns(*made), RulerRuns(text));
        EXPECT_NE(made->GetStyleRun(1).object, text.GetStyleRun(1).object);
        EXPECT_NE(made->GetRulerRun(0).object, text.GetRulerRun(0).object);
    }
    assigned = assigned;
    EXPECT_EQ(StyleRuns(assigned), StyleRuns(text));

    const StyledString upper = text.ToUpper();
    EXPECT_EQ(Content(upper), Bytes("ABCD"));
    EXPECT_EQ(StyleRuns(upper), StyleRuns(text));
    EXPECT_EQ(Content(upper.ToLower()), Bytes("abcd"));
}

}  // namespace
}  // namespace styledstringtest
