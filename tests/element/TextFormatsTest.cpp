// The formats of styled text: a paragraph's ruler with its tabs through the host's paragraph record, and a
// text style's pen and font as the project's attributes.
#include "tests/project/ProjectTesting.h"
#include "framework/element/TextRuler.h"
#include "framework/element/TextStyleAttributes.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Font.h"
#include "framework/project/Pen.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/Colour.h"
#include "framework/foundation/HostMemory.h"
#include "standin/sim/Attributes.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// The tests of this file share a unity batch with others: their helpers keep to a namespace of their own.
namespace textformatstest {
namespace {

using morvaine::AttributeVuve;
using morvaine::Colour;
using morvaine::Font;
using morvaine::Pen;
using morvaine::TextRuler;
using morvaine::TextStyle;

// A paragraph record's tab block, freed with the test.
class TabBlock {
public:
    explicit TabBlock(size_t bytes)
        : block_(reinterpret_cast<API_TabType*>(morvaine::AllocatePtr(static_cast<GSSize>(bytes))))
    {
    }
    TabBlock(const TabBlock&) = delete;
    TabBlock& operator=(const TabBlock&) = delete;
    ~TabBlock() { Free(block_); }

    API_TabType* Get() const { return block_; }
    static void Free(API_TabType* block)
    {
        auto pointer = reinterpret_cast<GSPtr>(block);
        morvaine::KillPtr(&pointer);
    }

private:
    API_TabType* block_;
};

API_ParagraphType Paragraph()
{
    API_ParagraphType paragraph;
    std::memset(&paragraph, 0, sizeof paragraph);
    paragraph.just = 2;
    paragraph.firstLineIndent = 1.5;
    paragraph.indent = 2.5;
    paragraph.rightIndent = 3.5;
    paragraph.spacing = 0.004;
    paragraph.extra1 = 7.0;
    paragraph.extra2 = -7.0;
    return paragraph;
}

TEST(TextRulers, ARulerReadsTheFormatAndEveryWholeTabOfAParagraph)
{
    // Two whole tab records and part of a third.
    TabBlock tabs(2 * sizeof(API_TabType) + 8);
    tabs.Get()[0].type = 1;
    tabs.Get()[0].pos = 10.0;
    tabs.Get()[1].type = 3;
    tabs.Get()[1].pos = 25.0;
    API_ParagraphType paragraph = Paragraph();
    paragraph.tabs = tabs.Get();

    const TextRuler ruler(paragraph);
    EXPECT_EQ(ruler.GetJustification(), 2u);
    EXPECT_EQ(ruler.GetFirstLineIndent(), 1.5);
    EXPECT_EQ(ruler.GetIndent(), 2.5);
    EXPECT_EQ(ruler.GetRightIndent(), 3.5);
    EXPECT_EQ(ruler.GetSpacing(), 0.004);
    EXPECT_EQ(ruler.GetExtra1(), 7.0);
    EXPECT_EQ(ruler.GetExtra2(), -7.0);
    ASSERT_NE(ruler.GetTabs(), nullptr);
    ASSERT_EQ(ruler.GetTabs()->size(), 2u);
    EXPECT_EQ(ruler.GetTabs()->at(1)->GetKind(), 3u);
    EXPECT_EQ(ruler.GetTabs()->at(1)->GetPosition(), 25.0);

    // Written back, the format and the tabs come out as they went in, in a new block.
    API_ParagraphType written;
    std::memset(&written, 0, sizeof written);
    ruler.WriteToParagraph(written);
    ASSERT_NE(written.tabs, nullptr);
    EXPECT_NE(written.tabs, tabs.Get());
    EXPECT_EQ(morvaine::GetPtrSize(reinterpret_cast<GSPtr>(written.tabs)),
              static_cast<GSSize>(2 * sizeof(API_TabType)));
    EXPECT_EQ(written.tabs[0].type, 1);
    EXPECT_EQ(written.tabs[0].pos, 10.0);
    EXPECT_EQ(written.tabs[1].filler1, 0);
    EXPECT_EQ(written.tabs[1].filler2, 0.0);
    EXPECT_TRUE(TextRuler(written) == ruler);
    EXPECT_EQ(written.just, 2);
    EXPECT_EQ(written.extra2, -7.0);
    TabBlock::Free(written.tabs);
}

TEST(TextRulers, AParagraphWithoutWholeTabsGivesARulerWithoutATabList)
{
    API_ParagraphType paragraph = Paragraph();
    EXPECT_EQ(TextRuler(paragraph).GetTabs(), nullptr);
    TabBlock part(sizeof(API_TabType) - 1);
    paragraph.tabs = part.Get();
    const TextRuler ruler(paragraph);
    EXPECT_EQ(ruler.GetTabs(), nullptr);

    // Copies keep having none; writing gives a block of no records.
    const TextRuler copy(ruler);
    EXPECT_EQ(copy.GetTabs(), nullptr);
    API_ParagraphType written;
    std::memset(&written, 0, sizeof written);
    copy.WriteToParagraph(written);
    ASSERT_NE(written.tabs, nullptr);
    EXPECT_EQ(morvaine::GetPtrSize(reinterpret_cast<GSPtr>(written.tabs)), 0);
    TabBlock::Free(written.tabs);

    const TextRuler fresh;
    ASSERT_NE(fresh.GetTabs(), nullptr);
    EXPECT_TRUE(fresh.GetTabs()->empty());
    EXPECT_EQ(fresh.GetSpacing(), 0.003);
}

TEST(TextRulers, CopiesHaveTabsOfTheirOwn)
{
    TextRuler ruler;
    ruler.GetTabList().push_back(new TextRuler::Tab(1, 5.0));
    TextRuler copy(ruler);
    TextRuler assigned;
    assigned = ruler;
    std::unique_ptr<TextRuler> clone(ruler.Clone());
    for (const TextRuler* made : {&copy, &assigned, clone.get()}) {
        ASSERT_EQ(made->GetTabs()->size(), 1u);
        EXPECT_NE(made->GetTabs()->at(0), ruler.GetTabs()->at(0));
        EXPECT_TRUE(*made == ruler);
    }
    copy.GetTabList().push_back(new TextRuler::Tab(2, 9.0));
    EXPECT_FALSE(copy == ruler);
    EXPECT_EQ(ruler.GetTabs()->size(), 1u);
}

class TextStylePens : public projecttest::AttributeFixture {};

TEST_F(TextStylePens, AStyleTakesThePensIndexAndColourAndTheFontsIndex)
{
    API_Attribute red = sim::Attributes::MakeRecord(acapi::kAttrPen, "Red");
    red.header.index = 5;
    red.pen.rgb = {1.0, 0.0, 0.0};
    host_.Attributes().Put(red);

    const Pen pen(AttributeVuve(int16_t{5}, Pen::kTypeCode, nullptr));
    const Font font(AttributeVuve(int16_t{3}, Font::kTypeCode, nullptr));
    TextStyle style = morvaine::MakeTextStyle(font, pen);
    EXPECT_EQ(style.GetPenIndex(), 5);
    EXPECT_EQ(style.GetFontIndex(), 3);
    EXPECT_EQ(style.GetColour(), Colour(1.0, 0.0, 0.0));
    EXPECT_TRUE(morvaine::GetPen(style) == pen);
    EXPECT_TRUE(morvaine::GetFont(style) == font);
    // The pen the style names is the project's, with its colour.
    EXPECT_EQ(morvaine::GetPen(style).GetColour(), Colour(1.0, 0.0, 0.0));

    // A pen's colour comes with the pen; a colour alone leaves the pen.
    morvaine::SetPen(style, Pen(AttributeVuve(int16_t{8}, Pen::kTypeCode, nullptr)));
    EXPECT_EQ(style.GetPenIndex(), 8);
    EXPECT_EQ(style.GetColour(), Colour());
    style.SetColour(Colour(0.0, 0.0, 1.0));
    EXPECT_EQ(style.GetPenIndex(), 8);
    morvaine::SetFont(style, Font(AttributeVuve(int16_t{2}, Font::kTypeCode, nullptr)));
    EXPECT_EQ(style.GetFontIndex(), 2);
}

}  // namespace
}  // namespace textformatstest
