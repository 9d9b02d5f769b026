// The text element: its host record and memo, its parts and box, the creator of the registry, and the
// placing of an annotation's text played through the framework against the stand-in host, with the text
// read back after the project was saved and opened again.
#include "tests/element/ElementTesting.h"
#include "tests/project/ProjectTesting.h"
#include "tests/support/RuntimeTesting.h"
#include "framework/element/StyledString.h"
#include "framework/element/Text.h"
#include "framework/element/TextRuler.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Drawing.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pen.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/Undo.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace textelementtest {
namespace {

using morvaine::Drawing;
using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::Guid;
using morvaine::kNone;
using morvaine::MorPoint;
using morvaine::String;
using morvaine::StyledString;
using morvaine::Text;
using morvaine::TextRuler;
using morvaine::TextStyle;
using elementtest::BlockCount;
using elementtest::FaceBits;
using elementtest::RulerRuns;
using elementtest::StyleRuns;

// The product's string list of undoable steps, whose first item names the placing of an annotation.
constexpr int16_t kUndoStrings = 32526;

// The box point of each host anchor code (anchor codes run 0 to 8 row by row from the top left; box
// points by column and row from the left bottom).
uint32_t AnchorPointIndex(uint32_t anchor)
{
    static const uint32_t table[] = {6, 7, 8, 3, 4, 5, 0, 1, 2};
    return anchor < 9 ? table[anchor] : 6;
}

// The annotation tools' placing of a text, played through the framework: the layer check, the undoable
// step, the box and its anchor point, the box in paper millimetres, the current storey, the store and
// the annotation record as user data. It places nothing on a drawing scale that is not above 0, and
// attaches no record to a text the host did not take. Answers the text placed, or null.
std::unique_ptr<Text> PlaceText(Drawing& drawing, const String& content, const MorPoint& first, const MorPoint& second,
                                const morvaine::MemoryBlock& record)
{
    morvaine::HostEnvironment& environment = morvaine::HostEnvironment::Get();
    auto& project = dynamic_cast<morvaine::Project&>(environment.GetProject());
    if (!project.CheckElementLayer(ElementVuve(element_id(Text::kType, 0), &drawing, 0), true))
        return nullptr;
    const double scale = drawing.GetScale();
    if (!(scale > 0.0) || !std::isfinite(scale))
        return nullptr;
    String name;
    const uint32_t step = environment.OpenUndoableSession(environment.GetResourceString(name, kUndoStrings, 1));
    const morvaine::ScopeExit close([&environment, step] { environment.CloseUndoableSession(step); });

    auto text = std::make_unique<Text>(content);
    const MorPoint low(std::min(first.GetX(), second.GetX()), std::min(first.GetY(), second.GetY()), 0.0);
    const MorPoint high(std::max(first.GetX(), second.GetX()), std::max(first.GetY(), second.GetY()), 0.0);
    const morvaine::Cube box(low, high);
    text->SetReferencePoint(box.GetAnchorPoint(AnchorPointIndex(text->GetHostRecord().text.anchor)));
    text->SetWidth(std::fabs(first.GetX() - second.GetX()) * 1000.0 / scale);
    text->SetHeight(std::fabs(first.GetY() - second.GetY()) * 1000.0 / scale);
    morvaine::Plan* plan = dynamic_cast<morvaine::Plan*>(&drawing);
    if (plan == nullptr)
        plan = environment.GetPlan();
    if (plan != nullptr)
        if (morvaine::Storey* storey = plan->GetCurrentStorey())
            text->SetStorey(*storey, true);
    if (!drawing.StoreElement(*text, false, true))
        return nullptr;
    if (record.GetSize() > 0)
        text->SetUserData(record, false, false, 0x0100000C);
    return text;
}

// The memo parts the host keeps for a text: its characters, its paragraphs and its line starts.
struct HostTextMemo {
    std::string characters;
    std::vector<std::tuple<int32_t, int32_t>> ranges;
    std::vector<std::vector<int32_t>> lineEnds;
    std::vector<std::vector<std::tuple<int32_t, int32_t>>> runs;
    std::vector<uint16_t> lineStarts;
};

HostTextMemo ReadHostMemo(const Guid& guid)
{
    HostTextMemo held;
    API_ElementMemo memo{};
    EXPECT_EQ(ACAPI_Element_GetMemo(guid.GetHostGuid(), &memo, acapi::kMemoTextContent | acapi::kMemoParagraphs),
              acapi::kNoError);
    if (memo.textContent != nullptr)
        held.characters.assign(*memo.textContent, static_cast<size_t>(morvaine::GetHandleSize(memo.textContent)));
    if (memo.paragraphs != nullptr) {
        const auto* records = reinterpret_cast<const API_ParagraphType*>(*memo.paragraphs);
        const size_t count = static_cast<size_t>(morvaine::GetHandleSize(memo.paragraphs)) / sizeof(API_ParagraphType);
        for (size_t i = 0; i < count; ++i) {
            held.ranges.emplace_back(records[i].from, records[i].range);
            held.lineEnds.emplace_back(records[i].eolPos, records[i].eolPos + BlockCount(records[i].eolPos));
            held.runs.emplace_back();
            for (size_t j = 0; j < BlockCount(records[i].runs); ++j)
                held.runs.back().emplace_back(records[i].runs[j].from, records[i].runs[j].range);
        }
    }
    if (memo.textLineStarts != nullptr) {
        const auto* starts = reinterpret_cast<const uint16_t*>(*memo.textLineStarts);
        held.lineStarts.assign(starts, starts + morvaine::GetHandleSize(memo.textLineStarts) / sizeof(uint16_t));
    }
    ACAPI_DisposeElemMemoHdls(&memo);
    return held;
}

class Texts : public projecttest::AttributeFixture {
protected:
    void SetUp() override
    {
        AttributeFixture::SetUp();
        morvaine::RegisterBuiltInElementCreators();
        morvaine::RegisterElementCreator(element_id(Text::kType, 0), &Text::Create, false);
        resources_.Add(acapi::FourCC("STR#"), kUndoStrings,
                       testsupport::TestResources::StringList({"Place Annotation"}));
        resources_.Register();
    }
    void TearDown() override
    {
        morvaine::ReleaseElementCreators();
        AttributeFixture::TearDown();
    }

    morvaine::Plan& Plan() { return *TheProject().GetPlan(); }
    // The text tool's defaults from now on take the anchor code.
    void SetDefaultAnchor(uint32_t anchor)
    {
        API_Element settings;
        settings.header.typeID = Text::kType;
        settings.text.anchor = anchor;
        API_Element mask;
        mask.text.anchor = acapi::kMaskTakeField;
        ASSERT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kNoError);
    }
    std::unique_ptr<Text> Read(const Guid& guid)
    {
        std::unique_ptr<morvaine::Element> element = Plan().GetElement(ElementVuve(guid, &Plan()));
        return std::unique_ptr<Text>(dynamic_cast<Text*>(element.release()));
    }
    const sim::Element& HostText(const Guid& guid) { return HostElement(guid); }
    API_TextType HostRecord(const Guid& guid)
    {
        API_Element record;
        HostElement(guid).GetRecord(record);
        return record.text;
    }

    testsupport::TestResources resources_;
};

TEST_F(Texts, ANewTextTakesTheTextToolsDefaults)
{
    Text text("Ab");
    const API_TextType& record = text.GetHostRecord().text;
    EXPECT_EQ(record.head.typeID, Text::kType);
    EXPECT_EQ(record.anchor, 6u);
    EXPECT_EQ(record.size, 3.0);
    EXPECT_EQ(record.spacing, 3.0);
    EXPECT_EQ(record.pen, 1);
    EXPECT_EQ(record.font, 1);
    EXPECT_FALSE(record.head.hasMemo);
    EXPECT_FALSE(text.GetGuid().IsValid());
    EXPECT_EQ(text.GetDrawing(), nullptr);
    // The whole content takes the record's style.
    const StyledString& content = text.GetContent();
    EXPECT_EQ(std::string(content.GetCString()), "Ab");
    ASSERT_EQ(content.GetStyleCount(), 1u);
    const TextStyle* style = content.GetStyleRun(0).object;
    EXPECT_EQ(style->GetPenIndex(), 1);
    EXPECT_EQ(style->GetFontIndex(), 1);
    EXPECT_EQ(style->GetAnchor(), 6u);

    SetDefaultAnchor(1);
    Text other("Cd");
    other.SetReferencePoint(MorPoint(5.0, 5.0, 0.0));
    EXPECT_EQ(other.GetHostRecord().text.anchor, 1u);
    other.ApplyDefaults();
    EXPECT_EQ(other.GetReferencePoint().GetX(), 0.0) << "the location goes back to the origin";
}

// A text made while the host gives no tool defaults would keep a record of zeros, its text at size 0:
// it takes the text style defaults, its content too.
TEST_F(Texts, WithoutTheToolsDefaultsATextTakesTheTextStyleDefaults)
{
    host_.FailCall(sim::Family::Element, acapi::kElementGetDefaults, acapi::kErrGeneral);
    Text text("Ab");
    const API_TextType& record = text.GetHostRecord().text;
    EXPECT_EQ(record.size, TextStyle::kDefaultSize);
    EXPECT_EQ(record.spacing, TextStyle::kDefaultSpacing);
    EXPECT_EQ(record.anchor, TextStyle::kDefaultAnchor);
    const StyledString& content = text.GetContent();
    ASSERT_EQ(content.GetStyleCount(), 1u);
    EXPECT_EQ(content.GetStyleRun(0).object->GetSize(), TextStyle::kDefaultSize);
}

// What the host record tells of the content: the memo flag, the several-styles flag, the line count and
// the one style of a text that has one.
TEST_F(Texts, TheHostRecordTellsTheContentsStylesAndLines)
{
    TextStyle bold(TextStyle::kBold);
    bold.SetSize(5.0);
    bold.SetPenIndex(4);
    struct Case {
        const char* name;
        StyledString content;
        bool hasMemo;
        uint8_t severalStyles;
        uint32_t lines;
        uint16_t faceBits;
        double size;
    };
    StyledString oneStyle("a\nb\nc");
    oneStyle.SetStyle(bold, 0, kNone);
    StyledString twoStyles("a\nb");
    twoStyles.SetStyle(bold, 1, kNone);
    const Case cases[] = {
        {"an empty text", StyledString(), false, 0, 0, 0, 3.0},
        {"three lines in one style", oneStyle, true, 0, 3, TextStyle::kBold, 5.0},
        {"two styles leave the record's style", twoStyles, true, 1, 2, 0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text text("");
        text.SetContent(c.content, false);
        text.SetTextOption(9);  // the line count of the record built overwrites it
        const std::unique_ptr<API_Element> record = text.CreateHostRecord();
        EXPECT_EQ(record->header.hasMemo, c.hasMemo);
        EXPECT_EQ(record->header.typeID, Text::kType);
        EXPECT_EQ(record->text.multiStyle, c.severalStyles);
        EXPECT_EQ(record->text.nLine, c.lines);
        EXPECT_EQ(record->text.faceBits, c.faceBits);
        EXPECT_EQ(record->text.size, c.size);
        uint32_t mask = 99;
        const morvaine::ElementMemoPtr memo = text.CreateHostMemo(mask);
        EXPECT_EQ(memo != nullptr, c.hasMemo);
        EXPECT_EQ(mask, c.hasMemo ? 0x180u : 0u);
    }
}

TEST_F(Texts, PartsStylesAndTheBox)
{
    Text text("Ab");
    EXPECT_EQ(text.GetPen(0).GetIndex().GetIndex(), 1);
    EXPECT_EQ(text.GetPen(16).GetIndex().GetIndex(), 1);
    EXPECT_EQ(text.GetPen(3).GetIndex().GetIndex(), 0) << "any other part has pen 0";
    // The setter answers the index the part has afterwards: the new one for the text's parts.
    const morvaine::Pen seven(morvaine::AttributeVuve(int16_t{7}, morvaine::Pen::kTypeCode, nullptr));
    EXPECT_EQ(text.SetPen(seven, 2), 0);
    EXPECT_EQ(text.GetHostRecord().text.pen, 1);
    EXPECT_EQ(text.SetPen(seven, 16), 7);
    EXPECT_EQ(text.GetHostRecord().text.pen, 7);
    const morvaine::Pen nine(morvaine::AttributeVuve(int16_t{9}, morvaine::Pen::kTypeCode, nullptr));
    EXPECT_EQ(text.SetPen(nine, 0), 9);
    EXPECT_EQ(text.GetHostRecord().text.pen, 9);

    EXPECT_EQ(text.GetTextStyle(2), nullptr);
    TextStyle style(TextStyle::kItalic);
    style.SetAnchor(4);
    style.SetSize(2.0);
    style.SetSpacing(1.5);
    style.SetJustification(2);
    style.SetFontIndex(3);
    style.SetPenIndex(5);
    text.SetTextStyle(style, 7);
    EXPECT_EQ(text.GetHostRecord().text.anchor, 6u) << "another part changes nothing";
    text.SetTextStyle(style, 1);
    const std::unique_ptr<TextStyle> read = text.GetTextStyle(0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFaceBits(), TextStyle::kItalic);
    EXPECT_EQ(read->GetAnchor(), 4u);
    EXPECT_EQ(read->GetSize(), 2.0);
    EXPECT_EQ(read->GetSpacing(), 1.5);
    EXPECT_EQ(read->GetJustification(), 2u);
    EXPECT_EQ(read->GetFontIndex(), 3);
    EXPECT_EQ(read->GetPenIndex(), 5);

    text.SetReferencePoint(MorPoint(1.5, -2.0, 9.0));
    const MorPoint at = text.GetReferencePoint();
    EXPECT_EQ(std::make_tuple(at.GetX(), at.GetY(), at.GetZ()), std::make_tuple(1.5, -2.0, 0.0));
    text.SetWidth(20.0);
    text.SetHeight(10.0);
    EXPECT_EQ(text.GetWidth(), 20.0);
    EXPECT_EQ(text.GetHeight(), 10.0);
    EXPECT_FALSE(text.IsTextOptionSet());
    text.GetHostRecord().text.option = 1;
    EXPECT_TRUE(text.IsTextOptionSet());

    // A copy is a text of its own.
    std::unique_ptr<morvaine::Element> copy(text.Clone());
    auto* copied = dynamic_cast<Text*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetWidth(), 20.0);
    copied->GetContent().Append("c");
    EXPECT_EQ(std::string(text.GetContent().GetCString()), "Ab");
}

TEST_F(Texts, TheCreatorMakesTextsOfTheirTypeOnly)
{
    API_Element record;
    record.header.typeID = Text::kType;
    record.text.width = 12.0;
    const ElementVuve link(element_id(Text::kType, 0), 0);
    std::unique_ptr<morvaine::Element> made = morvaine::CreateRegisteredElement(record, link);
    auto* text = dynamic_cast<Text*>(made.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetWidth(), 12.0);
    EXPECT_FALSE(text->GetLoadedFlag());
    record.header.typeID = 16;
    EXPECT_EQ(Text::Create(record, link), nullptr);
}

// Placed from the points (0, 0) and (2, 1) in a floor plan of scale 100: the box in paper millimetres,
// the anchor point of the record's anchor code, and the content in the host's memo.
TEST_F(Texts, APlacedTextHasItsBoxAndAnchorAndItsContentInTheHostsMemo)
{
    struct Case {
        const char* name;
        uint32_t anchor;
        double x;
        double y;
    };
    const Case cases[] = {
        {"left bottom", 6, 0.0, 0.0},
        {"middle top", 1, 1.0, 1.0},
        {"right middle", 5, 2.0, 0.5},
        {"no code of the host's", 12, 0.0, 1.0},
    };
    ASSERT_EQ(host_.Databases().GetPlan().scale, 100.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefaultAnchor(c.anchor);
        const std::unique_ptr<Text> text =
            PlaceText(Plan(), "Ab\nCd", MorPoint(2.0, 1.0, 0.0), MorPoint(0.0, 0.0, 0.0), morvaine::MemoryBlock());
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->GetGuid().IsValid());
        const API_TextType record = HostRecord(text->GetGuid());
        EXPECT_EQ(record.loc.x, c.x);
        EXPECT_EQ(record.loc.y, c.y);
        EXPECT_EQ(record.width, 20.0);
        EXPECT_EQ(record.height, 10.0);
        EXPECT_EQ(record.nLine, 2u);
        EXPECT_EQ(record.multiStyle, 0);
        EXPECT_TRUE(HostText(text->GetGuid()).hasMemo);
    }

    SetDefaultAnchor(6);
    const std::unique_ptr<Text> text = PlaceText(Plan(), "Ab\nCd", MorPoint(0.0, 0.0, 0.0), MorPoint(2.0, 1.0, 0.0),
                                                 morvaine::MemoryBlock("<annotation/>", 13));
    ASSERT_NE(text, nullptr);
    const HostTextMemo memo = ReadHostMemo(text->GetGuid());
    EXPECT_EQ(memo.characters, std::string("Ab\nCd\0", 6));
    EXPECT_EQ(memo.ranges, (std::vector<std::tuple<int32_t, int32_t>>{{0, 5}}));
    EXPECT_EQ(memo.lineEnds, (std::vector<std::vector<int32_t>>{{1, 4}}));
    EXPECT_EQ(memo.runs, (std::vector<std::vector<std::tuple<int32_t, int32_t>>>{{{0, 5}}}));
    EXPECT_EQ(memo.lineStarts, (std::vector<uint16_t>{0, 3}));
    // The host tells of the text it made.
    String guidText;
    const std::string made = "created element " + std::string(text->GetGuid().ToString(guidText).GetCString()) +
                             " (type 15) in the floor plan on the storey 0 \"Ground Floor\": at (0, 0), 20 by 10, "
                             "\"Ab\\nCd\"";
    bool told = false;
    for (const sim::Host::HostNotice& notice : host_.GetNotices())
        told = told || notice.text == made;
    EXPECT_TRUE(told) << made;

    // In one undoable step named for it, on the current storey, with the annotation record attached.
    const sim::Element& held = HostText(text->GetGuid());
    ASSERT_TRUE(held.userData.has_value());
    EXPECT_EQ(held.userData->flags, 0x0100000Cu);
    EXPECT_EQ(held.floor, host_.Storeys().GetCurrent());
    ASSERT_FALSE(host_.Undo().GetSteps().empty());
    EXPECT_EQ(host_.Undo().GetSteps().back().name, "Place Annotation");
    EXPECT_FALSE(host_.Undo().IsStepOpen());
}

// A drawing scale that is not above 0 would divide the box by nothing: the placing stops before it opens
// its step or makes anything.
TEST_F(Texts, NoTextIsPlacedOnADrawingScaleThatIsNotAboveZero)
{
    for (double scale : {0.0, -50.0}) {
        SCOPED_TRACE(scale);
        host_.Databases().GetPlan().scale = scale;
        const morvaine::MemoryBlock record("x", 1);
        EXPECT_EQ(PlaceText(Plan(), "Ab", MorPoint(0.0, 0.0, 0.0), MorPoint(2.0, 1.0, 0.0), record), nullptr);
        EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementCreate), 0u);
        EXPECT_FALSE(host_.Undo().IsStepOpen());
    }
}

// A text the host does not take gets no annotation record: the record would go to no element.
TEST_F(Texts, ATextTheHostRefusesGetsNoUserData)
{
    host_.FailCall(sim::Family::Element, acapi::kElementCreate, acapi::kErrGeneral);
    EXPECT_EQ(PlaceText(Plan(), "Ab", MorPoint(0.0, 0.0, 0.0), MorPoint(2.0, 1.0, 0.0), morvaine::MemoryBlock("x", 1)),
              nullptr);
    EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementSetUserData), 0u);
    EXPECT_FALSE(host_.Undo().IsStepOpen()) << "the step closes";
}

// A text with a line that starts past character 65,535 cannot be kept in the host's 16-bit line starts:
// the drawing does not send it.
TEST_F(Texts, ATextWhoseLineStartsPastTheSixteenBitLimitIsNotSent)
{
    String content(std::string(70000, 'a').c_str());
    content.Append("\nb");
    Text text(content);
    EXPECT_FALSE(Plan().StoreElement(text, false, true));
    EXPECT_EQ(host_.CountCalls(sim::Family::Element, acapi::kElementCreate), 0u);
    EXPECT_FALSE(text.GetGuid().IsValid());
}

// A stored text whose content is emptied goes with an empty memo that names the text parts, so that the
// host drops its words: the store never answers true while the host keeps them.
TEST_F(Texts, AnEmptiedTextLeavesNoWordsInTheHost)
{
    for (const bool readFirst : {true, false}) {
        SCOPED_TRACE(readFirst ? "its content read before" : "its content never asked for");
        Text text("Former words");
        ASSERT_TRUE(Plan().StoreElement(text, false, true));
        const Guid guid = text.GetGuid();

        std::unique_ptr<Text> read = Read(guid);
        ASSERT_NE(read, nullptr);
        if (readFirst) {
            ASSERT_EQ(std::string(read->GetContent().GetCString()), "Former words");
        }
        read->SetContent(StyledString(""), false);
        ASSERT_TRUE(Plan().StoreElement(*read, false, true));

        const HostTextMemo held = ReadHostMemo(guid);
        EXPECT_EQ(held.characters, "");
        EXPECT_TRUE(held.ranges.empty());
        EXPECT_TRUE(held.lineStarts.empty());
        std::unique_ptr<Text> again = Read(guid);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->GetContent().IsEmpty());
        EXPECT_EQ(again->GetHostRecord().text.nLine, 0u);
        // Stored again as it is read, it stays empty.
        EXPECT_TRUE(Plan().StoreElement(*again, false, true));
        EXPECT_EQ(ReadHostMemo(guid).characters, "");
    }
}

// A content the host refuses to read is not taken as empty: the next use asks again, and a store in
// between keeps the host's words.
TEST_F(Texts, AContentTheHostRefusesIsReadAgain)
{
    Text text("Kept words");
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    std::unique_ptr<Text> read = Read(text.GetGuid());
    ASSERT_NE(read, nullptr);
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    EXPECT_TRUE(read->GetContent().IsEmpty());
    EXPECT_FALSE(read->GetLoadedFlag());
    EXPECT_EQ(std::string(read->GetContent().GetCString()), "Kept words");
    EXPECT_TRUE(read->GetLoadedFlag());
}

// The text read back after the project was saved, closed and opened again is the one written; its
// content replaced with the styles kept goes to the host and back as well.
TEST_F(Texts, AStoredTextReadsBackAfterTheProjectIsReopened)
{
    StyledString content("Bold and\nplain");
    TextStyle bold(TextStyle::kBold);
    bold.SetPenIndex(1);
    bold.SetFontIndex(1);
    content.SetStyle(bold, 0, 4);
    TextRuler centred;
    centred.SetJustification(1);
    centred.GetTabList().push_back(new TextRuler::Tab(1, 12.5));
    content.SetRuler(centred, 9, kNone);
    Text text("");
    text.SetContent(content, false);
    ASSERT_TRUE(Plan().StoreElement(text, false, true));
    const Guid guid = text.GetGuid();

    const std::string path = "C:\\Projects\\Texts.zexproject";
    ASSERT_EQ(host_.Project().Save(path), acapi::kNoError);
    host_.Project().Close();
    morvaine::HostEnvironment::Get().Release();
    ASSERT_EQ(host_.Project().Open(path), acapi::kNoError);

    std::unique_ptr<Text> read = Read(guid);
    ASSERT_NE(read, nullptr);
    const StyledString& back = read->GetContent();
    EXPECT_EQ(std::string(back.GetCString()), "Bold and\nplain");
    // Each paragraph brings its own runs, so a run over a paragraph break comes back in two.
    EXPECT_EQ(FaceBits(back), FaceBits(content));
    EXPECT_EQ(StyleRuns(back), (elementtest::Runs{{0, 4, TextStyle::kBold}, {4, 5, 0}, {9, 5, 0}}));
    EXPECT_EQ(RulerRuns(back), RulerRuns(content));
    ASSERT_NE(back.GetRulerAt(9).object, nullptr);
    EXPECT_TRUE(*back.GetRulerAt(9).object == centred);

    // The annotation's new clause text, styled as the former one run by run.
    read->SetContent(StyledString(std::string(20, 'n').c_str()), true);
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    std::unique_ptr<Text> changed = Read(guid);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->GetContent().GetLength(), 20u);
    std::vector<int> expected(20, 0);
    std::fill(expected.begin(), expected.begin() + 4, TextStyle::kBold);
    EXPECT_EQ(FaceBits(changed->GetContent()), expected);
}

}  // namespace
}  // namespace textelementtest
