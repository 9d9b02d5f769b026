// The text memo: styled content written into a host element memo as characters, paragraph records with
// their runs, tabs and line ends, and line starts, and read back from one; and the content replaced with
// its styles kept.
#include "framework/element/TextMemo.h"

#include "tests/element/ElementTesting.h"
#include "tests/element/PartTesting.h"
#include "tests/support/HostFixture.h"
#include "framework/element/Label.h"
#include "framework/element/StyledString.h"
#include "framework/element/Text.h"
#include "framework/element/TextRuler.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Plan.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Text.h"
#include "host/gs/Memory.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace textmemotest {
namespace {

using morvaine::ElementMemoStore;
using morvaine::kNone;
using morvaine::MemoPart;
using morvaine::MemoStore;
using morvaine::StyledString;
using morvaine::TextMemo;
using morvaine::TextRuler;
using morvaine::TextStyle;
using elementtest::BlockCount;
using elementtest::Ruler;
using elementtest::RulerRuns;
using elementtest::StyleRuns;

// A text memo of no element: its content is what it was given.
class HeldText : public TextMemo {
public:
    void LoadMemo(uint32_t, std::unique_ptr<MemoStore>&) override { SetLoadedFlag(true); }
};

// A run record as the tests compare it: its range and face bits.
using RunRecord = std::tuple<int32_t, int32_t, int>;

struct ParagraphRecord {
    int32_t from;
    int32_t range;
    uint32_t just;
    std::vector<int32_t> lineEnds;
    std::vector<RunRecord> runs;
    size_t tabs;

    friend bool operator==(const ParagraphRecord&, const ParagraphRecord&) = default;
};

std::ostream& operator<<(std::ostream& out, const ParagraphRecord& p)
{
    out << "{" << p.from << ", " << p.range << ", just " << p.just << ", ends";
    for (int32_t end : p.lineEnds)
        out << " " << end;
    out << ", runs";
    for (const auto& [from, range, face] : p.runs)
        out << " (" << from << ", " << range << ", " << face << ")";
    return out << ", " << p.tabs << " tabs}";
}

std::vector<ParagraphRecord> Paragraphs(const MemoStore& store)
{
    std::vector<ParagraphRecord> paragraphs;
    const GSHandle handle = store.GetHandle(MemoPart::kParagraphs);
    if (handle == nullptr)
        return paragraphs;
    const size_t count = static_cast<size_t>(morvaine::GetHandleSize(handle)) / sizeof(API_ParagraphType);
    const auto* records = reinterpret_cast<const API_ParagraphType*>(*handle);
    for (size_t i = 0; i < count; ++i) {
        const API_ParagraphType& r = records[i];
        ParagraphRecord p{r.from, r.range, static_cast<uint32_t>(r.just), {}, {}, BlockCount(r.tabs)};
        for (size_t j = 0; j < BlockCount(r.eolPos); ++j)
            p.lineEnds.push_back(r.eolPos[j]);
        for (size_t j = 0; j < BlockCount(r.runs); ++j)
            p.runs.emplace_back(r.runs[j].from, r.runs[j].range, r.runs[j].faceBits);
        paragraphs.push_back(std::move(p));
    }
    return paragraphs;
}

std::vector<uint16_t> LineStarts(const MemoStore& store)
{
    const GSHandle handle = store.GetHandle(MemoPart::kTextLineStarts);
    if (handle == nullptr)
        return {};
    const auto* starts = reinterpret_cast<const uint16_t*>(*handle);
    return std::vector<uint16_t>(starts, starts + morvaine::GetHandleSize(handle) / sizeof(uint16_t));
}

// The characters of the store with their terminator.
std::string Characters(const MemoStore& store)
{
    const GSHandle handle = store.GetHandle(MemoPart::kTextContent);
    if (handle == nullptr)
        return "-";
    return std::string(*handle, static_cast<size_t>(morvaine::GetHandleSize(handle)));
}

const TextStyle kBold(TextStyle::kBold);
const TextStyle kItalic(TextStyle::kItalic);

class TextMemos : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        standin::SetSystemCodePage(GS::kCharCodeWestern);
        HostFixture::TearDown();
    }

    static HeldText Holding(const StyledString& content)
    {
        HeldText text;
        text.SetContent(content, false);
        return text;
    }
};

TEST_F(TextMemos, WritingGivesOneParagraphPerRulerWithItsRunsAndLineEnds)
{
    struct Case {
        const char* name;
        std::function<StyledString()> content;
        std::string characters;
        std::vector<ParagraphRecord> paragraphs;
        std::vector<uint16_t> lineStarts;
    };
    const Case cases[] = {
        {"two lines in one style and ruler", [] { return StyledString("Ab\nCd"); }, std::string("Ab\nCd\0", 6),
         {{0, 5, 0, {1, 4}, {{0, 5, 0}}, 0}}, {0, 3}},
        {"the trailing break is not in the range, and the last run ends with the range",
         [] {
             StyledString text("ab\n");
             text.SetStyle(kBold, 1, kNone);
             return text;
         },
         std::string("ab\n\0", 4), {{0, 2, 0, {1}, {{0, 1, 0}, {1, 1, 1}}, 0}}, {0}},
        {"two rulers and a style run over the paragraph break",
         [] {
             StyledString text("ab\ncde\n\nf");
             text.SetRuler(Ruler(1), 3, kNone);
             text.SetRuler(Ruler(2), 8, kNone);
             text.SetStyle(kItalic, 1, 4);
             return text;
         },
         std::string("ab\ncde\n\nf\0", 10),
         {{0, 2, 0, {1}, {{0, 1, 0}, {1, 1, 2}}, 0},
          {3, 3, 1, {2, 4}, {{0, 2, 2}, {2, 1, 0}}, 0},
          {8, 1, 2, {0}, {{0, 1, 0}}, 0}},
         {0, 3, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldText text = Holding(c.content());
        ElementMemoStore store;
        ASSERT_TRUE(text.WriteTo(store));
        EXPECT_EQ(Characters(store), c.characters);
        EXPECT_EQ(Paragraphs(store), c.paragraphs);
        EXPECT_EQ(LineStarts(store), c.lineStarts);
    }
}

// A style run that starts on the line break ending a paragraph lies outside the paragraph's range: no
// run record may then be of negative length or reach past the range.
TEST_F(TextMemos, EveryRunStaysWithinItsParagraphsRange)
{
    struct Case {
        const char* name;
        std::function<StyledString()> content;
    };
    const Case cases[] = {
        {"bold from the paragraph's break",
         [] {
             StyledString text("abc\r\n");
             text.SetStyle(kBold, 4, kNone);
             return text;
         }},
        {"the former styles kept over a text that ends in CR LF",
         [] {
             HeldText former = Holding(StyledString("abcd"));
             former.SetContent(StyledString("abc\r\n"), true);
             return former.GetContent();
         }},
        {"a run from the break into the next paragraph",
         [] {
             StyledString text("ab\r\ncd");
             text.SetRuler(Ruler(1), 4, kNone);
             text.SetStyle(kItalic, 3, 2);
             return text;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldText text = Holding(c.content());
        ElementMemoStore store;
        ASSERT_TRUE(text.WriteTo(store));
        const std::vector<ParagraphRecord> paragraphs = Paragraphs(store);
        ASSERT_FALSE(paragraphs.empty());
        for (const ParagraphRecord& paragraph : paragraphs) {
            SCOPED_TRACE(::testing::PrintToString(paragraph));
            ASSERT_FALSE(paragraph.runs.empty());
            EXPECT_EQ(std::get<0>(paragraph.runs.front()), 0);
            for (const auto& [from, length, face] : paragraph.runs) {
                EXPECT_GE(from, 0);
                EXPECT_GE(length, 0);
                EXPECT_LE(from + length, paragraph.range);
            }
            EXPECT_EQ(std::get<0>(paragraph.runs.back()) + std::get<1>(paragraph.runs.back()), paragraph.range);
        }
    }
    // The first: one run over "abc", the bold one left out.
    HeldText text = Holding(cases[0].content());
    ElementMemoStore store;
    ASSERT_TRUE(text.WriteTo(store));
    EXPECT_EQ(Paragraphs(store), (std::vector<ParagraphRecord>{{0, 3, 0, {2, 5}, {{0, 3, 0}}, 0}}));
}

// The paragraphs' end-of-line blocks hold one value per line start of the text, whatever break ends
// a paragraph: a paragraph that ends in CR LF does not take the next paragraph's first line as well.
TEST_F(TextMemos, TheLineEndsOfTheParagraphsMatchTheLineStarts)
{
    struct Case {
        const char* name;
        const char* characters;
        uint32_t secondParagraph;
        std::vector<std::vector<int32_t>> lineEnds;
    };
    const Case cases[] = {
        {"LF", "ab\ncd", 3, {{1}, {1}}},
        {"CR", "ab\rcd", 3, {{1}, {1}}},
        {"CR LF", "ab\r\ncd", 4, {{1}, {1}}},
        {"LF CR", "ab\n\rcd", 4, {{1}, {1}}},
        {"CR LF ending the text as well", "ab\r\ncd\r\n", 4, {{1}, {1, 4}}},
        {"an empty line before the break", "ab\r\n\r\ncd", 6, {{1, 4}, {1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyledString content(c.characters);
        content.SetRuler(Ruler(1), c.secondParagraph, kNone);
        HeldText text = Holding(content);
        ElementMemoStore store;
        ASSERT_TRUE(text.WriteTo(store));
        std::vector<std::vector<int32_t>> lineEnds;
        size_t values = 0;
        for (const ParagraphRecord& paragraph : Paragraphs(store)) {
            lineEnds.push_back(paragraph.lineEnds);
            values += paragraph.lineEnds.size();
        }
        EXPECT_EQ(lineEnds, c.lineEnds);
        EXPECT_EQ(values, LineStarts(store).size());
    }
}

TEST_F(TextMemos, ARulersTabsGoIntoItsParagraph)
{
    StyledString content("a\tb");
    TextRuler ruler;
    ruler.GetTabList().push_back(new TextRuler::Tab(1, 10.0));
    ruler.GetTabList().push_back(new TextRuler::Tab(2, 20.0));
    content.SetRuler(ruler, 0, kNone);
    HeldText text = Holding(content);
    ElementMemoStore store;
    ASSERT_TRUE(text.WriteTo(store));
    ASSERT_EQ(Paragraphs(store).size(), 1u);
    EXPECT_EQ(Paragraphs(store)[0].tabs, 2u);

    HeldText read;
    ASSERT_TRUE(read.ReadFrom(store));
    EXPECT_TRUE(*read.GetContent().GetRulerRun(0).object == ruler);
}

TEST_F(TextMemos, WhatIsWrittenReadsBackWithItsStylesAndRulers)
{
    for (GSCharCode page : {GS::kCharCodeWestern, GS::kCharCodeJapanese, GS::kCharCodeUTF8}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(standin::SetSystemCodePage(page));
        // In page 932 the first line holds double-byte characters, in UTF-8 characters of two, three and
        // four bytes.
        const std::string first = page == GS::kCharCodeJapanese ? "\x82\x60\x82\x61\x83\x5C"
                                  : page == GS::kCharCodeUTF8   ? "\xCE\xA9\xE2\x89\xA5\xF0\x9F\x98\x80"
                                                                : "ABC";
        StyledString content((first + "\r\ndef\nghi").c_str());
        content.SetStyle(kBold, 1, 4);
        TextStyle big(TextStyle::kUnderline);
        big.SetSize(5.0);
        big.SetPenIndex(3);
        big.SetFontIndex(2);
        content.SetStyle(big, 8, 2);
        content.SetRuler(Ruler(2), 5, kNone);
        HeldText text = Holding(content);
        ElementMemoStore store;
        ASSERT_TRUE(text.WriteTo(store));

        HeldText read;
        ASSERT_TRUE(read.ReadFrom(store));
        EXPECT_TRUE(read.GetLoadedFlag());
        const StyledString& back = read.GetContent();
        EXPECT_EQ(std::string(back.GetCString()), std::string(content.GetCString()));
        EXPECT_EQ(StyleRuns(back), StyleRuns(content));
        EXPECT_EQ(RulerRuns(back), RulerRuns(content));
        const TextStyle* readBig = back.GetStyleAt(8).object;
        ASSERT_NE(readBig, nullptr);
        EXPECT_EQ(readBig->GetSize(), 5.0);
        EXPECT_EQ(readBig->GetPenIndex(), 3);
        EXPECT_EQ(readBig->GetFontIndex(), 2);
    }
}

TEST_F(TextMemos, ReadingIgnoresTheLengthsTheParagraphsSay)
{
    ElementMemoStore store;
    morvaine::StringToHandle(morvaine::String("abcdefgh"), store.GetHandleAddress(MemoPart::kTextContent));
    GSHandle* field = store.GetHandleAddress(MemoPart::kParagraphs);
    *field = morvaine::AllocateHandle(2 * sizeof(API_ParagraphType));
    auto* records = reinterpret_cast<API_ParagraphType*>(**field);
    records[0] = API_ParagraphType{};
    records[0].range = 1;  // reaches to 3 whatever it says
    records[0].just = 1;
    records[0].runs = reinterpret_cast<API_RunType*>(morvaine::AllocatePtr(2 * sizeof(API_RunType)));
    records[0].runs[0].range = 1;
    records[0].runs[1].from = 1;
    records[0].runs[1].range = 1;  // the last run reaches to the paragraph's end, and past it
    records[0].runs[1].faceBits = TextStyle::kBold;
    records[1].from = 3;
    records[1].range = 99;
    records[1].just = 2;
    records[1].runs = reinterpret_cast<API_RunType*>(morvaine::AllocatePtr(sizeof(API_RunType)));
    records[1].runs[0].faceBits = TextStyle::kItalic;
    records[1].runs[0].range = 1;

    HeldText text;
    ASSERT_TRUE(text.ReadFrom(store));
    EXPECT_EQ(RulerRuns(text.GetContent()), (elementtest::Runs{{0, 3, 1}, {3, 5, 2}}));
    EXPECT_EQ(StyleRuns(text.GetContent()),
              (elementtest::Runs{{0, 1, 0}, {1, 2, TextStyle::kBold}, {3, 5, TextStyle::kItalic}}));
    EXPECT_EQ(records[0].range, 3) << "written back";
    EXPECT_EQ(records[1].range, 5);
}

TEST_F(TextMemos, CharactersWithoutParagraphsReadInOneDefaultStyleAndRuler)
{
    ElementMemoStore store;
    morvaine::StringToHandle(morvaine::String("ab\ncd"), store.GetHandleAddress(MemoPart::kTextContent));
    HeldText text = Holding(StyledString("x"));
    text.SetLoadedFlag(false);
    ASSERT_TRUE(text.ReadFrom(store));
    EXPECT_TRUE(text.GetLoadedFlag());
    EXPECT_EQ(std::string(text.GetContent().GetCString()), "ab\ncd");
    EXPECT_EQ(StyleRuns(text.GetContent()), (elementtest::Runs{{0, 5, 0}}));
    EXPECT_EQ(RulerRuns(text.GetContent()), (elementtest::Runs{{0, 5, 0}}));

    // Without characters there is nothing to read.
    ElementMemoStore empty;
    EXPECT_FALSE(text.ReadFrom(empty));
    EXPECT_FALSE(text.GetLoadedFlag());
}

TEST_F(TextMemos, WhatCannotBeWrittenAnswersFalse)
{
    // An empty content writes nothing at all.
    {
        HeldText text = Holding(StyledString());
        ElementMemoStore store;
        EXPECT_FALSE(text.WriteTo(store));
        EXPECT_EQ(Characters(store), "-");
        EXPECT_EQ(store.GetHandle(MemoPart::kParagraphs), nullptr);
    }
    // A content without styles keeps its characters and writes no paragraph.
    {
        StyledString content("abc");
        content.Resize(0);
        content.String::Append("abc");
        ASSERT_EQ(content.GetStyleCount(), 0u);
        HeldText text = Holding(content);
        ElementMemoStore store;
        EXPECT_FALSE(text.WriteTo(store));
        EXPECT_EQ(Characters(store), std::string("abc\0", 4));
        EXPECT_EQ(store.GetHandle(MemoPart::kParagraphs), nullptr);
    }
}

// The host keeps each line start in 16 bits: a line that starts past character 65,535 cannot be stored,
// and the memo says so instead of writing a start cut to its low bits.
TEST_F(TextMemos, ALineStartingPastTheSixteenBitLimitCannotBeWritten)
{
    struct Case {
        const char* name;
        uint32_t firstLineLength;  // the second line starts after it and its break
        bool written;
    };
    const Case cases[] = {
        {"the last start that fits", 65534, true},
        {"one past it", 65535, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StyledString content(std::string(c.firstLineLength, 'a').c_str());
        content.String::Append("\nb");
        HeldText text = Holding(content);
        ElementMemoStore store;
        EXPECT_EQ(text.WriteTo(store), c.written);
        if (c.written)
            EXPECT_EQ(LineStarts(store), (std::vector<uint16_t>{0, 65535}));
        else
            EXPECT_EQ(store.GetHandle(MemoPart::kTextLineStarts), nullptr);
    }
}

TEST_F(TextMemos, SettingTheContentKeepsTheFormerStylesRunByRun)
{
    StyledString former(std::string(10, 'x').c_str());
    former.SetStyle(kBold, 0, 4);
    HeldText text = Holding(former);

    const StyledString replacement(std::string(20, 'y').c_str());
    text.SetContent(replacement, true);
    EXPECT_EQ(text.GetContent().GetLength(), 20u);
    EXPECT_EQ(StyleRuns(text.GetContent()), (elementtest::Runs{{0, 4, TextStyle::kBold}, {4, 6, 0}, {10, 10, 0}}));
    for (uint32_t position : {0u, 3u})
        EXPECT_EQ(text.GetContent().GetStyleAt(position).object->GetFaceBits(), TextStyle::kBold);
    for (uint32_t position : {4u, 12u, 19u})
        EXPECT_EQ(text.GetContent().GetStyleAt(position).object->GetFaceBits(), 0);

    // A shorter text takes the styles as far as it reaches; without the flag it keeps its own.
    text.SetContent(StyledString("zzz"), true);
    EXPECT_EQ(StyleRuns(text.GetContent()), (elementtest::Runs{{0, 3, TextStyle::kBold}}));
    text.SetContent(StyledString("zzzzz"), false);
    EXPECT_EQ(StyleRuns(text.GetContent()), (elementtest::Runs{{0, 5, 0}}));

    // The rulers are the given text's.
    StyledString ruled("a\nb");
    ruled.SetRuler(Ruler(3), 2, kNone);
    text.SetContent(ruled, true);
    EXPECT_EQ(RulerRuns(text.GetContent()), (elementtest::Runs{{0, 2, 0}, {2, 1, 3}}));
}

// Texts and labels placed in the floor plan and read back.
class PlacedTexts : public elementtest::PartFixture {
protected:
    void SetUp() override
    {
        PartFixture::SetUp();
        morvaine::RegisterElementCreator(morvaine::element_id(morvaine::Text::kType, 0), &morvaine::Text::Create,
                                         false);
    }

    // A new element of the kind holding the content, stored in the floor plan and read back as the host
    // gives it, its memo not read yet; null when it could not be stored.
    std::unique_ptr<morvaine::Element> PlaceAndRead(bool label, const char* content)
    {
        std::unique_ptr<morvaine::Element> made;
        if (label)
            made = std::make_unique<morvaine::Label>(morvaine::String(content));
        else
            made = std::make_unique<morvaine::Text>(morvaine::String(content));
        if (!Plan().StoreElement(*made, true, true))
            return nullptr;
        return Plan().GetElement(morvaine::ElementVuve(made->GetGuid(), &Plan()));
    }
};

// A content set over a memo the host refused to read once is the one stored: the former words are never
// read back over it. Keeping the styles needs the former content, which cannot be read: the content
// stays as it was and the setter answers false.
TEST_F(PlacedTexts, ANewContentOverARefusedReadIsTheOneStored)
{
    struct Row {
        const char* name;
        bool label;
        bool keepStyles;
        const char* stored;
    };
    const Row rows[] = {
        {"a text", false, false, "New words"},
        {"a text keeping its styles", false, true, "Former words"},
        {"a label", true, false, "New words"},
        {"a label keeping its styles", true, true, "Former words"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<morvaine::Element> read = PlaceAndRead(row.label, "Former words");
        ASSERT_NE(read, nullptr);
        auto* memo = dynamic_cast<TextMemo*>(read.get());
        ASSERT_NE(memo, nullptr);
        host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
        EXPECT_EQ(memo->SetContent(StyledString("New words"), row.keepStyles), !row.keepStyles);
        EXPECT_TRUE(Plan().StoreElement(*read, false, true));

        // What the host holds now, whether or not the element read its memo after the refusal.
        host_.ClearFaults();
        std::unique_ptr<morvaine::Element> again = Plan().GetElement(read->GetVuve());
        ASSERT_NE(again, nullptr);
        EXPECT_STREQ(dynamic_cast<TextMemo&>(*again).GetContent().GetCString(), row.stored);
    }
}

}  // namespace
}  // namespace textmemotest
