// The label element: text and symbol labels made new, from the label tool's defaults and by the
// registry's creator; what each class reads of the record whose text and symbol parts share their
// storage; the symbol's angle and sizes; the parts' pens, line type, arrow and text style; the memo a
// label writes; and a symbol label read back from the host.
#include "tests/element/PartTesting.h"
#include "framework/element/Gable.h"
#include "framework/element/Label.h"
#include "framework/element/StyledString.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/ArrowStyle.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/runtime/Parameter.h"
#include "framework/runtime/ParameterList.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace labelelementtest {
namespace {

using morvaine::ComponentVuve;
using morvaine::ElementVuve;
using morvaine::Label;
using morvaine::String;
using morvaine::TextStyle;

constexpr double kPi = std::numbers::pi;

morvaine::Pen PenOf(int16_t index) { return morvaine::Pen(morvaine::AttributeVuve(index, morvaine::Pen::kTypeCode, nullptr)); }

int16_t IndexOf(const morvaine::Pen& pen) { return pen.GetIndex().GetIndex(); }

std::string TextOf(Label& label) { return label.GetContent().GetCString(); }

class Labels : public elementtest::PartFixture {
protected:
    // A symbol part with default sizes, its size mode (the first byte of its details), and a length "A",
    // a length "B" and a text "note"; its index.
    int32_t SymbolPart(const std::string& name, double a, double b, uint8_t sizeMode = 0)
    {
        return AddPart(acapi::kLibPartLabel, name, a, b,
                       {sim::RealParameter("A", a, 2), sim::RealParameter("B", b, 2),
                        sim::TextParameter("note", "Fire door")},
                       sizeMode);
    }
    static ComponentVuve Symbol(int32_t index) { return ComponentVuve(index, acapi::kLibPartLabel, nullptr); }
    static std::string Note(Label& label)
    {
        morvaine::Parameter* note = label.GetParameters().Find("note");
        return note != nullptr ? std::string(note->GetValueText(0, 0).GetCString()) : "none";
    }
};

TEST_F(Labels, TheCreatorMakesLabelsOfTheirTypeOnly)
{
    API_Element record;
    record.header.typeID = Label::kType;
    record.label.labelClass = Label::kSymbolClass;
    record.label.symbol.partIndex = 5;
    const ElementVuve link(morvaine::element_id(Label::kType, 0), 0);
    std::unique_ptr<morvaine::Element> made = morvaine::CreateRegisteredElement(record, link);
    auto* symbol = dynamic_cast<Label*>(made.get());
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GetLibraryPart().GetType(), Label::kSymbolPartType);
    EXPECT_EQ(symbol->GetLibraryPart().GetIndex(), 5);
    EXPECT_FALSE(symbol->TextMemo::GetLoadedFlag());

    // A text label's record names no part, whatever lies where a symbol label's part index would.
    record.label.labelClass = Label::kTextClass;
    const std::unique_ptr<morvaine::Element> text = Label::Create(record, link);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(dynamic_cast<Label&>(*text).GetLibraryPart().GetIndex(), 0);

    record.header.typeID = 15;
    EXPECT_EQ(Label::Create(record, link), nullptr);
}

TEST_F(Labels, ANewLabelTakesTheLabelToolsDefaults)
{
    Label text("Ab");
    EXPECT_TRUE(text.IsTextLabel());
    EXPECT_EQ(TextOf(text), "Ab");
    EXPECT_TRUE(text.GetHostRecord().header.hasMemo);
    EXPECT_EQ(text.GetHostRecord().header.typeID, Label::kType);
    EXPECT_EQ(text.GetHostRecord().label.text.anchor, 6u);
    EXPECT_FALSE(text.GetGuid().IsValid());
    EXPECT_EQ(text.GetA(), 0.0) << "a text label has no symbol";

    const int32_t tag = SymbolPart("Door tag", 0.5, 0.25, 1);
    Label symbol(Symbol(tag));
    EXPECT_TRUE(symbol.IsSymbolLabel());
    EXPECT_EQ(symbol.GetHostRecord().label.symbol.partIndex, static_cast<uint32_t>(tag));
    EXPECT_EQ(symbol.GetHostRecord().label.symbol.sizeMode, 1) << "the part's size mode";
    EXPECT_EQ(symbol.GetA(), 0.5);
    EXPECT_EQ(symbol.GetB(), 0.25);
    EXPECT_EQ(TextOf(symbol), "");
}

TEST_F(Labels, TheSymbolAngleIsKeptWithinOneTurn)
{
    Label symbol(Symbol(SymbolPart("Door tag", 0.5, 0.25)));
    struct Row {
        const char* name;
        double angle;
        double stored;
    };
    const Row rows[] = {
        {"a quarter turn back", -kPi / 2, 4.71238898038469},
        {"three and a half turns", 7 * kPi, kPi},
        {"a whole turn", 2 * kPi, 0.0},
        {"a hair below nought", -1e-20, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        symbol.SetSymbolAngle(row.angle);
        EXPECT_NEAR(symbol.GetLabelValue(), row.stored, 1e-12);
        EXPECT_LT(symbol.GetLabelValue(), 2 * kPi);
    }

    // On a text label the angle's place is the text's spacing.
    Label text("Ab");
    text.SetSymbolAngle(1.0);
    EXPECT_EQ(text.GetHostRecord().label.text.spacing, 3.0);
}

// With the size mode clear a size is stored as a factor of the part's default size; a default of nought,
// or defaults that cannot be read, would make that factor infinite or not a number.
TEST_F(Labels, SizesAreLengthsOrFactorsOfThePartsDefaultSizes)
{
    struct Row {
        const char* name;
        double defaultA;  // below 0: a part the library lacks
        uint8_t sizeMode;
        double stored;  // after SetA(2.0)
        double a;  // GetA then
        double parameterA;  // the parameter "A" then
    };
    const Row rows[] = {
        {"a factor of the default", 0.5, 0, 4.0, 2.0, 0.5},
        {"a default of nought", 0.0, 0, 1.0, 0.0, 0.0},
        {"defaults that cannot be read", -1.0, 0, 1.0, 0.0, 0.0},
        {"a length", 0.5, 1, 2.0, 2.0, 2.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t index = row.defaultA < 0.0 ? 99 : SymbolPart(row.name, row.defaultA, 0.0, row.sizeMode);
        Label symbol(Symbol(index));
        const API_LabelSymbolPart& record = symbol.GetHostRecord().label.symbol;
        ASSERT_TRUE(symbol.IsSymbolLabel());
        EXPECT_TRUE(std::isfinite(record.a) && std::isfinite(record.b)) << "the defaults gave finite sizes";
        EXPECT_EQ(record.b, row.sizeMode != 0 ? 0.0 : 1.0);
        symbol.SetA(2.0);
        EXPECT_EQ(record.a, row.stored);
        EXPECT_EQ(symbol.GetA(), row.a);
        EXPECT_EQ(symbol.ComponentParameterMemo::GetA(), row.parameterA);
    }

    Label text("Ab");
    const API_LabelType before = text.GetHostRecord().label;
    text.SetA(2.0);
    text.SetB(3.0);
    EXPECT_EQ(text.GetHostRecord().label.text.value, before.text.value);
    EXPECT_EQ(text.GetHostRecord().label.text.width, before.text.width);
}

TEST_F(Labels, EachClassReadsItsOwnTextStyle)
{
    TextStyle style(TextStyle::kItalic);
    style.SetAnchor(8);
    style.SetSize(2.0);
    style.SetSpacing(1.5);
    style.SetJustification(2);
    style.SetFontIndex(3);
    style.SetPenIndex(5);
    struct Row {
        const char* name;
        bool symbol;
        uint32_t anchorStored;
        uint32_t anchorRead;
        double spacingRead;
    };
    const Row rows[] = {
        {"a text label", false, 8, 8, 1.5},
        {"a symbol label keeps the row", true, 2, 6, TextStyle::kDefaultSpacing},
    };
    const int32_t tag = SymbolPart("Door tag", 0.5, 0.25);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Label> label = row.symbol ? std::make_unique<Label>(Symbol(tag)) : std::make_unique<Label>("Ab");
        label->SetLabelTextStyle(style, 2);
        EXPECT_EQ(label->GetLabelTextStyle(2), nullptr);
        label->SetLabelTextStyle(style, 1);
        const API_LabelType& record = label->GetHostRecord().label;
        EXPECT_EQ(row.symbol ? record.symbolAnchor : record.text.anchor, row.anchorStored);
        const std::unique_ptr<TextStyle> read = label->GetLabelTextStyle(0);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetAnchor(), row.anchorRead);
        EXPECT_EQ(read->GetSpacing(), row.spacingRead);
        EXPECT_EQ(read->GetFaceBits(), TextStyle::kItalic);
        EXPECT_EQ(read->GetSize(), 2.0);
        EXPECT_EQ(read->GetFontIndex(), 3);
        EXPECT_EQ(read->GetPenIndex(), 5);
        // A symbol label's text pen is the leader's.
        EXPECT_EQ(IndexOf(label->GetPen(1)), row.symbol ? 5 : 1);
    }
}

// The text part and the symbol part share their bytes: a label that changes class gets a part of its own.
// A text label made from a symbol label takes the symbol label's text fields (the leader's pen), never
// the symbol's option bytes as its size or its angle as its spacing; a symbol made on a text label takes
// the part's sizes, never the text's size and spacing.
TEST_F(Labels, ALabelThatChangesClassGetsAPartOfItsOwn)
{
    const int32_t tag = SymbolPart("Door tag", 0.5, 0.25);
    Label symbol(Symbol(tag));
    API_LabelType& record = symbol.GetHostRecord().label;
    record.symbolFont = 3;
    record.symbolFaceBits = TextStyle::kBold;
    record.symbolSize = 2.5;
    record.symbolAnchor = 1;
    record.leaderPen = 4;
    record.symbol.symbolOption = 1;
    symbol.SetSymbolAngle(1.0);
    symbol.SetLabelClass(Label::kTextClass);
    ASSERT_TRUE(symbol.IsTextLabel());
    const API_LabelTextPart& text = symbol.GetHostRecord().label.text;
    EXPECT_EQ(text.size, 2.5);
    EXPECT_EQ(text.spacing, TextStyle::kDefaultSpacing);
    EXPECT_EQ(text.font, 3);
    EXPECT_EQ(text.faceBits, TextStyle::kBold);
    EXPECT_EQ(text.anchor, 3u) << "the left of the symbol text's row";
    EXPECT_EQ(text.pen, 4);
    EXPECT_EQ(text.just, 0u);
    EXPECT_EQ(text.width, 0.0);
    EXPECT_EQ(text.height, 0.0);
    EXPECT_GT(morvaine::GetLineLength("Ab", *symbol.GetLabelTextStyle(1), 0), 0.0);

    Label label("Ab");
    TextStyle style;
    style.SetSize(2.0);
    style.SetSpacing(1.5);
    style.SetAnchor(8);
    label.SetLabelTextStyle(style, 1);
    label.SetComponentVuve(Symbol(tag), true, true);
    ASSERT_TRUE(label.IsSymbolLabel());
    const API_LabelType& made = label.GetHostRecord().label;
    EXPECT_EQ(made.symbol.symbolOption, 0);
    EXPECT_EQ(made.symbol.sizeMode, 0);
    EXPECT_EQ(made.symbol.angle, 0.0);
    EXPECT_EQ(label.GetA(), 0.5);
    EXPECT_EQ(label.GetB(), 0.25);
    EXPECT_EQ(made.symbolSize, 2.0);
    EXPECT_EQ(made.symbolAnchor, 2u);
}

// A label made while the host gives no tool defaults would keep a record of zeros, its text at size 0: it
// is a text label in the text style defaults.
TEST_F(Labels, WithoutTheToolsDefaultsALabelTakesTheTextStyleDefaults)
{
    host_.FailCall(sim::Family::Element, acapi::kElementGetDefaults, acapi::kErrGeneral);
    Label label("Ab");
    ASSERT_TRUE(label.IsTextLabel());
    const API_LabelTextPart& text = label.GetHostRecord().label.text;
    EXPECT_EQ(text.size, TextStyle::kDefaultSize);
    EXPECT_EQ(text.spacing, TextStyle::kDefaultSpacing);
    EXPECT_EQ(text.anchor, TextStyle::kDefaultAnchor);
}

// A symbol label's size mode is the part's when its details read; details the host refuses say nothing
// of the part, and the mode of the tool's default record stays.
TEST_F(Labels, TheSizeModeComesOnlyFromDetailsThatRead)
{
    struct Row {
        const char* name;
        uint8_t partMode;
        bool refused;
        uint8_t sizeMode;
    };
    const Row rows[] = {
        {"the details read", 0, false, 0},
        {"the details refused", 1, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t tag = SymbolPart(row.name, 0.5, 0.25, row.partMode);
        API_Element settings;
        settings.header.typeID = Label::kType;
        settings.label.labelClass = Label::kSymbolClass;
        settings.label.symbol.partIndex = static_cast<uint32_t>(tag);
        settings.label.symbol.sizeMode = 1;
        API_Element mask;
        mask.label.labelClass = acapi::kMaskTakeField;
        mask.label.symbol.partIndex = acapi::kMaskTakeField;
        mask.label.symbol.sizeMode = acapi::kMaskTakeField;
        ASSERT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kNoError);
        if (row.refused)
            host_.FailCall(sim::Family::LibPart, acapi::kGetLibPartDetails, acapi::kErrGeneral);
        Label symbol(Symbol(tag));
        EXPECT_EQ(symbol.GetHostRecord().label.symbol.sizeMode, row.sizeMode);
        EXPECT_EQ(symbol.GetA(), 0.5);
    }
}

TEST_F(Labels, OnlyALinkOfTheLabelPartTypeMakesASymbolLabel)
{
    const int32_t tag = SymbolPart("Door tag", 0.5, 0.25);
    struct Row {
        const char* name;
        int32_t type;
        bool taken;
    };
    const Row rows[] = {{"a door part", 3, false}, {"no type", 0, true}, {"a label part", 9, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Label label("Ab");
        label.SetComponentVuve(ComponentVuve(tag, row.type, nullptr), true, true);
        EXPECT_EQ(label.IsSymbolLabel(), row.taken);
        EXPECT_EQ(label.GetHostRecord().label.labelClass, row.taken ? Label::kSymbolClass : Label::kTextClass);
        EXPECT_EQ(label.GetLibraryPart().GetIndex(), row.taken ? tag : 0);
        EXPECT_EQ(label.GetLibraryPart().GetType(), row.taken ? Label::kSymbolPartType : 0);
        if (row.taken) {
            EXPECT_EQ(Note(label), "Fire door") << "the parameters follow the part";
        }
    }
}

TEST_F(Labels, PensLineTypeAndArrowAreThoseOfTheirParts)
{
    Label text("Ab");
    API_LabelType& record = text.GetHostRecord().label;
    record.leaderPen = 2;
    record.pen = 3;
    record.text.pen = 4;
    record.arrow = API_ArrowData{5, 6, 0, 1.5};
    record.lineType = 7;
    struct Row {
        int32_t part;
        int16_t pen;
        int16_t lineType;
        bool arrow;
    };
    const Row rows[] = {{0, 2, 7, true}, {1, 2, 7, true}, {8, 3, 0, false}, {16, 4, 0, false},
                        {17, 6, 0, false}, {2, 0, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.part);
        EXPECT_EQ(IndexOf(text.GetPen(row.part)), row.pen);
        EXPECT_EQ(text.GetLineStyle(row.part).GetIndex().GetIndex(), row.lineType);
        const std::unique_ptr<morvaine::ArrowStyle> arrow = text.GetArrowStyle(row.part);
        ASSERT_EQ(arrow != nullptr, row.arrow);
        if (arrow != nullptr) {
            EXPECT_EQ(arrow->GetArrowType(), 5);
            EXPECT_EQ(IndexOf(arrow->GetPen()), 6);
            EXPECT_EQ(arrow->GetSize(), 1.5);
        }
    }

    // The setters write where the getters read; other parts change nothing.
    morvaine::ArrowStyle arrow(9);
    arrow.SetPen(PenOf(10));
    arrow.SetSize(0.5);
    const API_LabelType before = record;
    text.SetArrowStyle(arrow, 2);
    text.SetPen(PenOf(11), 2);
    text.SetLineStyle(morvaine::LineStyle(morvaine::AttributeVuve(int16_t{12}, morvaine::LineStyle::kTypeCode, nullptr)), 8);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
    text.SetArrowStyle(arrow, 1);
    EXPECT_EQ(record.arrow.arrowType, 9);
    EXPECT_EQ(record.arrow.arrowPen, 10);
    EXPECT_EQ(record.arrow.arrowSize, 0.5);
    text.SetPen(PenOf(13), 16);
    text.SetPen(PenOf(14), 8);
    EXPECT_EQ(record.text.pen, 13);
    EXPECT_EQ(record.pen, 14u);

    // A symbol label's text pen is none of its own: the text's place holds the symbol.
    Label symbol(Symbol(SymbolPart("Door tag", 0.5, 0.25)));
    symbol.GetHostRecord().label.text.pen = 4;
    EXPECT_EQ(IndexOf(symbol.GetPen(16)), 0);
    symbol.SetPen(PenOf(15), 16);
    EXPECT_EQ(symbol.GetHostRecord().label.text.pen, 4);
}

TEST_F(Labels, TheTextBoxAndTheSymbolOptionBelongToTheirClass)
{
    Label text("Ab");
    EXPECT_TRUE(text.SetTextWidth(12.0));
    EXPECT_TRUE(text.SetTextHeight(4.0));
    EXPECT_EQ(text.GetHostRecord().label.text.width, 12.0);
    EXPECT_EQ(text.GetHostRecord().label.text.height, 4.0);
    text.SetSymbolOption(true);
    EXPECT_FALSE(text.GetSymbolOption());
    EXPECT_EQ(text.GetHostRecord().label.symbol.symbolOption, 0);
    text.SetLeaderOption(true);
    EXPECT_TRUE(text.GetLeaderOption());

    Label symbol(Symbol(SymbolPart("Door tag", 0.5, 0.25)));
    const API_LabelSymbolPart before = symbol.GetHostRecord().label.symbol;
    EXPECT_FALSE(symbol.SetTextWidth(12.0));
    EXPECT_FALSE(symbol.SetTextHeight(4.0));
    EXPECT_EQ(std::memcmp(&before, &symbol.GetHostRecord().label.symbol, sizeof before), 0);
    symbol.SetSymbolOption(true);
    EXPECT_TRUE(symbol.GetSymbolOption());
}

// A text label without text has no memo to give; a symbol label gives its parameters whatever its text,
// and never gables, which labels do not have.
TEST_F(Labels, TheMemoHoldsTheTextAndASymbolLabelsParameters)
{
    const int32_t tag = SymbolPart("Door tag", 0.5, 0.25);
    struct Row {
        const char* name;
        bool symbol;
        const char* text;
        bool made;
        uint32_t mask;
    };
    const Row rows[] = {
        {"a text label without text", false, "", false, 0},
        {"a text label", false, "Ab", true, 0x180},
        {"a symbol label without text", true, "", true, 0x4},
        {"a symbol label with text", true, "Ab", true, 0x184},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Label> label = row.symbol ? std::make_unique<Label>(Symbol(tag)) : std::make_unique<Label>("");
        label->SetContent(morvaine::StyledString(row.text), false);
        label->AddGable(std::make_unique<morvaine::Gable>());
        uint32_t mask = 99;
        const morvaine::ElementMemoPtr memo = label->CreateHostMemo(mask);
        ASSERT_EQ(memo != nullptr, row.made);
        EXPECT_EQ(mask, row.mask);
        if (memo == nullptr)
            continue;
        EXPECT_EQ(memo->params != nullptr, row.symbol);
        EXPECT_EQ(memo->textContent != nullptr, *row.text != '\0');
        EXPECT_EQ(memo->paragraphs != nullptr, *row.text != '\0');
        EXPECT_EQ(memo->gables, nullptr);
    }
}

// Defaults that are a text label stay one: in its record the place of a symbol label's part index lies
// over the text's box.
TEST_F(Labels, ALabelOfTheToolsDefaults)
{
    const int32_t tag = SymbolPart("Door tag", 0.5, 0.25);
    Label text(Label::Defaults::kWithMemo);
    EXPECT_TRUE(text.IsTextLabel());
    EXPECT_EQ(text.GetLibraryPart().GetIndex(), 0);
    EXPECT_EQ(TextOf(text), "");
    EXPECT_TRUE(text.GetHostRecord().header.hasMemo);

    API_Element settings;
    settings.header.typeID = Label::kType;
    settings.label.labelClass = Label::kSymbolClass;
    settings.label.symbol.partIndex = static_cast<uint32_t>(tag);
    API_Element mask;
    mask.label.labelClass = acapi::kMaskTakeField;
    mask.label.symbol.partIndex = acapi::kMaskTakeField;
    ASSERT_EQ(ACAPI_Element_ChangeDefaults(&settings, nullptr, &mask), acapi::kNoError);
    for (Label::Defaults defaults : {Label::Defaults::kWithMemo, Label::Defaults::kRecordOnly}) {
        SCOPED_TRACE(defaults == Label::Defaults::kWithMemo ? "with the memo" : "the record only");
        Label symbol(defaults);
        EXPECT_TRUE(symbol.IsSymbolLabel());
        EXPECT_EQ(symbol.GetLibraryPart().GetIndex(), tag);
        EXPECT_EQ(Note(symbol), "Fire door");
    }
}

// Loading every part at once, a new symbol label reads its part's default parameters; its text, which
// no host memo has yet, stays.
TEST_F(Labels, ANewSymbolLabelKeepsItsTextWhenEveryPartLoads)
{
    Label symbol(Symbol(SymbolPart("Door tag", 0.5, 0.25)));
    symbol.SetContent(morvaine::StyledString("Tag"), false);
    symbol.TextMemo::SetLoadedFlag(false);
    symbol.LoadAllMemos();
    EXPECT_TRUE(symbol.ComponentParameterMemo::GetLoadedFlag());
    EXPECT_EQ(Note(symbol), "Fire door");
    EXPECT_EQ(TextOf(symbol), "Tag");
}

TEST_F(Labels, AStoredSymbolLabelReadsBackWithItsPartAndParameters)
{
    const int32_t tag = SymbolPart("Door tag", 0.5, 0.25);
    Label symbol(Symbol(tag));
    symbol.SetContent(morvaine::StyledString("Tag"), false);
    symbol.GetParameters().Find("note")->SetValueText("Exit", 0, 0);
    symbol.SetSymbolAngle(kPi);
    symbol.SetA(1.0);
    ASSERT_TRUE(Plan().StoreElement(symbol, false, true));

    std::unique_ptr<Label> read = Read<Label>(symbol.GetGuid());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsSymbolLabel());
    EXPECT_EQ(read->GetLibraryPart().GetIndex(), tag);
    EXPECT_EQ(read->GetPartName(), "Door tag");
    EXPECT_EQ(Note(*read), "Exit");
    EXPECT_EQ(TextOf(*read), "Tag");
    EXPECT_EQ(read->GetLabelValue(), kPi);
    EXPECT_EQ(read->GetA(), 1.0);
    EXPECT_EQ(read->GetGableCount(), 0u);
}

// A stored symbol label's parameters set to an empty list leave the host with the store; a memo read the
// host refuses leaves its text and parameters unread, asked for again at their next use.
TEST_F(Labels, AStoredSymbolLabelsPartsAreNeitherKeptWhenEmptiedNorLostWhenRefused)
{
    Label symbol(Symbol(SymbolPart("Door tag", 0.5, 0.25)));
    symbol.SetContent(morvaine::StyledString("Tag"), false);
    ASSERT_TRUE(Plan().StoreElement(symbol, false, true));
    const morvaine::Guid guid = symbol.GetGuid();

    std::unique_ptr<Label> read = Read<Label>(guid);
    ASSERT_NE(read, nullptr);
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    EXPECT_EQ(TextOf(*read), "");
    EXPECT_EQ(TextOf(*read), "Tag");
    host_.FailCall(sim::Family::Element, acapi::kElementGetMemo, acapi::kErrGeneral);
    EXPECT_EQ(read->GetParameterCount(), 0u);
    EXPECT_EQ(Note(*read), "Fire door");

    read->SetParameters(morvaine::ParameterList());
    ASSERT_TRUE(Plan().StoreElement(*read, false, true));
    read = Read<Label>(guid);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetParameterCount(), 0u);
    EXPECT_EQ(TextOf(*read), "Tag");
}

}  // namespace
}  // namespace labelelementtest
