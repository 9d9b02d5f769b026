#include "framework/runtime/ListControl.h"

#include "tests/support/DialogTesting.h"
#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/CheckboxControl.h"
#include "framework/runtime/EditText.h"
#include "framework/runtime/Image.h"
#include "framework/runtime/ItemEvent.h"
#include "framework/runtime/ItemSubscriber.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/BooleanSetting.h"
#include "framework/foundation/StringSetting.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/io/HostPath.h"
#include "host/dg/ListBox.h"
#include "host/dg/Messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::Colour;
using morvaine::ControlVuve;
using morvaine::ListColumnStyle;
using morvaine::ListControl;
using morvaine::PanelPoint;
using morvaine::Setting;
using morvaine::String;
using morvaine::StringSetting;
using testsupport::TestPanel;
using standin::DialogAction;
using standin::ItemKind;
using standin::ItemRect;

// One marker with several uses: InsertRows takes it as the end of the list, DeleteRows as the last
// row, and the lookups and GetEditRow return it when there is no row.
constexpr uint16_t kNoRow = ListControl::kNoRow;
using morvaine::kAllRows;
using morvaine::kSelectedOnly;

// The fixture's dialog (a button 1, a check box 2 and an edit 3) with a list box (4, at 20, 30) and a
// second edit (5) after it; a panel opened on it, whose messages go to the framework's dialog callback.
class ListControls : public testsupport::DialogFixture {
protected:
    // The items are added and the dialog made modeless and visible before the panel is opened on
    // it; the user's actions are later played through ActOnModelessDialog, which works on such a
    // dialog.
    void SetUp() override
    {
        DialogFixture::SetUp();
        AddItem(4, ItemKind::ListBox, ItemRect{20, 30, 320, 230});
        AddItem(5, ItemKind::TextEdit, ItemRect{10, 240, 200, 260});
        standin::HostDialog& dialog = *Store().FindDialog(dialogId_);
        dialog.kind = standin::DialogKind::Modeless;
        dialog.visible = true;
        Open(panel_);
    }
    void TearDown() override
    {
        // The controls are deleted while the dialog and its items still exist, because the base
        // fixture's TearDown comes after.
        panel_.ResetControls();
        DialogFixture::TearDown();
    }

    // A list of the panel (which deletes it), with the log cleared after it was made.
    ListControl& MakeList(int16_t rows, int16_t columns, const ListColumnStyle& style = ListColumnStyle())
    {
        auto* list = new ListControl(ControlVuve(4, &panel_), rows, columns, style);
        Store().ClearLog();
        return *list;
    }
    // The host's own record of the list box, to be compared with what the list itself reports.
    standin::ListBoxState& Host() { return Item(4).listBox; }
    // The host calls since the log was cleared, as "name detail"; the items of calls about another item
    // than the list are given first.
    static std::vector<std::string> Calls()
    {
        // Reading the log also empties it, so two calls in a row give the calls of two separate
        // stretches, and a second look at the same stretch finds nothing.
        std::vector<std::string> calls;
        for (const standin::DialogCall& call : Store().GetLog()) {
            std::string line = call.name + (call.detail.empty() ? "" : " " + call.detail);
            if (call.item != 4)
                line = "item " + std::to_string(call.item) + ": " + line;
            calls.push_back(line);
        }
        Store().ClearLog();
        return calls;
    }
    // The calls that write to the item.
    static std::vector<std::string> WritesTo(int16_t item)
    {
        // A write is recognised by "Set" anywhere in the call's name, so reads of the item do not
        // count. Unlike Calls, this leaves the log as it is.
        std::vector<std::string> writes;
        for (const standin::DialogCall& call : Store().GetLog())
            if (call.item == item && call.name.find("Set") != std::string::npos)
                writes.push_back(call.name + " " + call.detail);
        return writes;
    }
    // The tab is the host's number: Texts(2) gives the texts of the list's column 1, one for each
    // row.
    std::vector<std::string> Texts(int16_t tab) { return Host().GetColumnTexts(tab); }
    // A null setting leaves the text at its default, so a missing value compares like an empty
    // one; a test that must tell them apart checks the pointer itself.
    static std::string Text(const Setting* value)
    {
        String text;
        if (value != nullptr)
            value->GetText(text);
        return text.GetCString();
    }
    // The list's value of the cell as text, the setting deleted.
    static std::string ValueText(const ListControl& list, uint16_t row, uint16_t column)
    {
        // GetValue hands over a setting that the caller must delete.
        std::unique_ptr<Setting> value(list.GetValue(row, column));
        return Text(value.get());
    }
    std::string EditText(int16_t item) { return standin::ToUtf8(Item(item).text); }
    void SetEditText(int16_t item, const char* text) { Item(item).text = GS::UniString(text); }
    // The selected rows in the host's numbering, so {2, 4} stands for the list's rows 1 and 3.
    std::vector<int16_t> HostSelection() { return Host().GetSelected(); }

    TestPanel panel_;
};

TEST_F(ListControls, AListTakesItsRowsAndLaysItsColumnsOutWithTheStyleItIsGiven)
{
    // The style is a width of 100 and a start of 5. The first column runs from 5 to 105; the
    // second asks for the same start but may not overlap, so it is moved to 105 and ends at 205.
    // The panel owns the list, which is why the pointer is dropped.
    new ListControl(ControlVuve(4, &panel_), 3, 2, ListColumnStyle(100, 5));
    // Rows and columns are set up in two separate steps, each with drawing switched off before it
    // and a single redraw after it. Rows go in one at a time, with -1 for the end of the host's
    // list.
    const std::vector<std::string> expected = {
        "DGListDisableDraw",
        "DGListInsertItem -1",
        "DGListInsertItem -1",
        "DGListInsertItem -1",
        "DGListEnableDraw",
        "DGRedrawItem",
        "DGListDisableDraw",
        "DGListSetTabData 2 [5 105] [105 205]",
        "DGListEnableDraw",
        "DGRedrawItem",
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(Host().rows.size(), 3u);
    ASSERT_EQ(Host().tabs.size(), 2u);
    const DGListTabData second = Host().tabs[1];
    const uint32_t flags = second.flags;
    const uint16_t status = second.status;
    EXPECT_EQ(flags, ListColumnStyle::kFlags);
    EXPECT_EQ(status, 0);
}

TEST_F(ListControls, RowsAreInsertedAtAPositionOrAtTheEndWithTheRowsBetween)
{
    // The expected calls hold only the insertions; the loop below adds the calls that frame them.
    struct Case {
        const char* name;
        uint16_t position;
        int16_t count;
        std::vector<std::string> calls;
        size_t rows;
    };
    // With five rows, position 7 lacks rows 5 and 6, so two rows are added to reach it and one
    // more for the request: three insertions, eight rows. Position -2 with a count of 3 covers -2,
    // -1 and 0; only row 0 lies in the list, so one row goes in at host row 1.
    const Case cases[] = {
        {"inside", 1, 2, {"DGListInsertItem 2", "DGListInsertItem 2"}, 7},
        {"at the end", kNoRow, 1, {"DGListInsertItem -1"}, 6},
        {"past the end: the rows between come too", 7, 1, {"DGListInsertItem -1", "DGListInsertItem -1",
                                                             "DGListInsertItem -1"}, 8},
        {"before the start: the rows before the list do not", static_cast<uint16_t>(-2), 3,
         {"DGListInsertItem 1"}, 6},
        {"nothing", 2, 0, {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh list: the old one is deleted, the panel opened again and the
        // host's rows emptied by hand, so that the count starts from the five rows made here.
        panel_.ResetControls();
        Open(panel_);
        Host().rows.clear();
        ListControl& list = MakeList(5, 1);
        ASSERT_TRUE(list.InsertRows(c.position, c.count));
        std::vector<std::string> expected;
        // An insertion of no rows still succeeds but makes no host call at all, not even the pair
        // that stops and restarts drawing.
        if (!c.calls.empty()) {
            expected.push_back("DGListDisableDraw");
            expected.insert(expected.end(), c.calls.begin(), c.calls.end());
            expected.push_back("DGListEnableDraw");
            expected.push_back("DGRedrawItem");
        }
        EXPECT_EQ(Calls(), expected);
        EXPECT_EQ(list.GetRows(), c.rows);
        EXPECT_EQ(Host().rows.size(), c.rows);
    }
}

TEST_F(ListControls, TheRowLimitCountsTheRowsBetweenTheEndAndThePosition)
{
    // The limit is 32767 rows, the largest signed 16-bit number. From 32760 rows, position 32765
    // needs 5 rows to reach it and 5 more, 32770 in all, and is refused; position 32762 needs 2
    // and 5, which fits exactly.
    ListControl& list = MakeList(0, 1);
    ASSERT_TRUE(list.AppendRows(32760));
    Store().ClearLog();
    EXPECT_FALSE(list.InsertRows(32765, 5)) << "five rows up to the position and five more: 32770 rows";
    // The total is checked before anything is inserted, so a refused request leaves no half-filled
    // list behind.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(list.GetRows(), 32760);
    EXPECT_TRUE(list.InsertRows(32762, 5)) << "exactly 32767 rows";
    EXPECT_EQ(list.GetRows(), 32767);
    EXPECT_EQ(Host().rows.size(), 32767u);
    EXPECT_FALSE(list.AppendRows(1));
}

TEST_F(ListControls, DeletingRowsKeepsTheSelectionOnTheRowsThatStay)
{
    // Rows 2 and 3 go out of six, with 1, 3 and 5 selected. Row 1 stays where it is, row 3
    // disappears with its selection, and row 5 moves up by two to row 3, which is host row 4.
    ListControl& list = MakeList(6, 1);
    for (uint16_t row : {1, 3, 5})
        list.SetSelected(true, row);
    Store().ClearLog();
    ASSERT_TRUE(list.DeleteRows(2, 2));
    // The selection is read first, since the row numbers change with the deletion; each search
    // starts one past the last hit. Everything is then deselected with row 0, the host's number
    // for all rows, the rows are deleted and the survivors selected again. Host row 3 is deleted
    // twice because the next row moves up into its place.
    const std::vector<std::string> expected = {
        "DGListGetSelected 1 = 2",
        "DGListGetSelected 3 = 4",
        "DGListGetSelected 5 = 6",
        "DGListDisableDraw",
        "DGListDeselectItem 0",
        "DGListDeleteItem 3",
        "DGListDeleteItem 3",
        "DGListSelectItem 2",
        "DGListSetDialItemOnTabField 1 0",
        "DGListSelectItem 4",
        "DGListSetDialItemOnTabField 1 0",
        "DGListEnableDraw",
        "DGRedrawItem",
    };
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(list.GetRows(), 4);
    EXPECT_EQ(HostSelection(), (std::vector<int16_t>{2, 4})) << "rows 1 and 3: the old row 5 kept its selection";
}

TEST_F(ListControls, DeletingRowsCutsTheBlockToTheList)
{
    struct Case {
        const char* name;
        uint16_t position;
        int16_t count;
        std::vector<std::string> deletes;
        std::vector<std::string> texts;
    };
    // With kNoRow the count of 3 is ignored and just the last row goes. Position 2 with a count of
    // 9 is cut to rows 2 and 3, and -2 with a count of 3 to row 0. Deleting every row takes one
    // call with the host's row 0 in place of four.
    const Case cases[] = {
        {"the last row", kNoRow, 3, {"DGListDeleteItem 4"}, {"0", "1", "2"}},
        {"past the end", 4, 1, {}, {"0", "1", "2", "3"}},
        {"a block reaching past the end", 2, 9, {"DGListDeleteItem 3", "DGListDeleteItem 3"}, {"0", "1"}},
        {"a block starting before the list", static_cast<uint16_t>(-2), 3, {"DGListDeleteItem 1"},
         {"1", "2", "3"}},
        {"every row", 0, 4, {"DGListDeleteItem 0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel_.ResetControls();
        Open(panel_);
        Host().rows.clear();
        ListControl& list = MakeList(4, 1);
        // Each row carries its own number as text, so the texts left over tell which rows survived
        // and not merely how many.
        for (uint16_t row = 0; row < 4; ++row)
            list.SetCellText(String(std::to_string(row).c_str()), row, 0);
        Store().ClearLog();
        // A block with no row in the list is still a success, as the case past the end shows.
        ASSERT_TRUE(list.DeleteRows(c.position, c.count));
        std::vector<std::string> deletes;
        for (const standin::DialogCall& call : Store().GetCalls("DGListDeleteItem"))
            deletes.push_back(call.name + " " + call.detail);
        EXPECT_EQ(deletes, c.deletes);
        EXPECT_EQ(Texts(1), c.texts);
        EXPECT_EQ(list.GetRows(), c.texts.size());
    }
}

// Rows from 32768 up read as negative in 16 signed bits; none of them is a row of the list.
TEST_F(ListControls, RowsFromTheUpperHalfOfTheRangeAreNoRows)
{
    ListControl& list = MakeList(3, 2);
    // As signed numbers these are -2, -25536 and -32768. A test for "less than the row count" made
    // on the signed value would let them through, so reading, asking and selecting are each tried.
    for (uint16_t row : {uint16_t{65534}, uint16_t{40000}, uint16_t{32768}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(std::unique_ptr<Setting>(list.GetValue(row, 0)), nullptr);
        EXPECT_FALSE(list.IsSelected(row, 0));
        list.SetSelected(true, row);
        list.SetSelected(false, row);
        EXPECT_EQ(Calls(), std::vector<std::string>());
    }
}

TEST_F(ListControls, ColumnsAreLaidOutWithoutOverlapAndWithTheGap)
{
    // Three columns of width 50 start out as [0 50] [50 100] [100 150].
    ListControl& list = MakeList(2, 3, ListColumnStyle(50));
    // The new style asks for a width of 30 from 10, which lies inside the first column; the column
    // keeps its width and is moved to 50, ending at 80.
    list.SetColumnStyle(ListColumnStyle(30, 10), 1);
    EXPECT_EQ(list.GetColumnStyle(1)->GetStart(), 50) << "pushed right of the first column";
    EXPECT_EQ(list.GetColumnStyle(1)->GetEnd(), 80);
    // The second column must now start at least 5 after the first, so it moves to [55 85]. The
    // third already begins at 100, beyond 90, and is not touched.
    list.SetColumnGap(5);
    EXPECT_EQ(Store().GetCalls("DGListSetTabData").back().detail, "3 [0 50] [55 85] [100 150]");
    // Layout only pushes columns to the right. Taking the gap away removes the reason for the push
    // but does not bring the column back to 50.
    list.SetColumnGap(0);
    EXPECT_EQ(Store().GetCalls("DGListSetTabData").back().detail, "3 [0 50] [55 85] [100 150]")
        << "a column pushed right stays there";

    // The new columns ask for start 0 and are pushed behind the third, to [150 160] and [160 170].
    // Deleting column 1 then removes [55 85] without closing the hole, so [100 150] keeps its
    // place.
    list.AppendColumns(ListColumnStyle(10, 0), 2);
    list.DeleteColumns(1, 1);
    EXPECT_EQ(list.GetColumns(), 4);
    EXPECT_EQ(Store().GetCalls("DGListSetTabData").back().detail, "4 [0 50] [100 150] [150 160] [160 170]");
    ASSERT_TRUE(list.SetDimensions(2, 2));
    EXPECT_EQ(list.GetColumns(), 2) << "the last columns go";
    EXPECT_EQ(Host().tabs.size(), 2u);

    EXPECT_THROW(list.GetColumnStyle(2), std::out_of_range);
    // EXPECT_THROW checks the type alone; the message is compared here, so the exception has to be
    // caught by hand.
    try {
        list.SetColumnStyle(ListColumnStyle(), -1);
        FAIL() << "no column -1";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
    }
}

TEST_F(ListControls, PointsFindTheColumnAndTheRowUnderThem)
{
    // The columns cover 0 to 50 and 50 to 100. With the header of 20 and rows of 16 set below, the
    // rows cover 20 to 36, 36 to 52 and 52 to 68.
    ListControl& list = MakeList(3, 2, ListColumnStyle(50));
    Host().headerHeight = 20;
    Host().itemHeight = 16;
    struct Case {
        const char* name;
        PanelPoint point;
        bool relative;
        uint16_t column;
        uint16_t row;
    };
    // An edge shared by two cells belongs to the left or upper one: x 50 is column 0 and 51 is
    // column 1, y 36 is row 0 and 37 is row 1. Column and row are looked up independently, so a
    // point in the header has a column but no row. In the last case the list's corner (20, 30) is
    // taken off first: (80, 70) becomes (60, 40), column 1 and row 1.
    const Case cases[] = {
        {"inside the first row", PanelPoint(10, 25), true, 0, 0},
        {"between two rows: the upper one", PanelPoint(50, 36), true, 0, 0},
        {"just below the boundary", PanelPoint(51, 37), true, 1, 1},
        {"the header", PanelPoint(10, 10), true, 0, kNoRow},
        {"the bottom edge of the last row", PanelPoint(100, 68), true, 1, 2},
        {"below the rows, right of the columns", PanelPoint(101, 69), true, ListControl::kNoColumn, kNoRow},
        {"in the dialog's co-ordinates", PanelPoint(80, 70), false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list.FindColumnAt(c.point, c.relative), c.column);
        EXPECT_EQ(list.FindRowAt(c.point, c.relative), c.row);
    }
}

TEST_F(ListControls, IteratorsWalkEveryRowOrTheSelectedRowsBothWays)
{
    ListControl& list = MakeList(5, 1);
    // An iterator that finds no row equals End() although it was made with another mode, which the
    // loops below rely on to stop.
    EXPECT_TRUE(list.Begin(kSelectedOnly) == list.End()) << "nothing selected";
    EXPECT_TRUE(list.ReverseBegin(kSelectedOnly) == list.End());
    // Selecting all and taking rows 0 and 2 out leaves 1, 3 and 4, with gaps at the start and in
    // the middle that the iterators must skip.
    list.SelectAll();
    for (uint16_t row : {0, 2})
        list.SetSelected(false, row);

    std::vector<uint16_t> rows;
    for (ListControl::iterator it = list.Begin(kSelectedOnly); it != list.End(); ++it)
        rows.push_back(it->GetRow());
    EXPECT_EQ(rows, (std::vector<uint16_t>{1, 3, 4}));
    rows.clear();
    // A reverse walk steps with --, not ++, and moving before the first selected row leads to the
    // same end as moving past the last.
    for (ListControl::iterator it = list.ReverseBegin(kSelectedOnly); !it.IsEnd(); --it)
        rows.push_back(it->GetRow());
    EXPECT_EQ(rows, (std::vector<uint16_t>{4, 3, 1}));
    rows.clear();
    for (ListControl::iterator it = list.Begin(3); !it.IsEnd(); ++it)
        rows.push_back((*it).GetRow());
    EXPECT_EQ(rows, (std::vector<uint16_t>{0, 1, 2, 3, 4})) << "mode 3 walks every row";
    // Mode 7 finds no row at all, yet the iterator remembers the mode it was given.
    EXPECT_TRUE(list.Begin(7) == list.End());
    EXPECT_EQ(list.Begin(7).GetMode(), 7);

    // The end is no position to step from: moving either way throws and does not wrap round to the
    // first or last row.
    ListControl::iterator end = list.End();
    EXPECT_THROW(++end, std::out_of_range);
    EXPECT_THROW(--end, std::out_of_range);
    const ListControl& constant = list;
    ListControl::const_iterator first = constant.Begin(kAllRows);
    // This stands on row 4, which is still selected, as the last check of the test needs.
    ListControl::const_iterator last = constant.ReverseBegin(kAllRows);
    EXPECT_TRUE(first < last);
    EXPECT_TRUE(constant.End() < first) << "the end orders first";
    EXPECT_FALSE(first < constant.End());
    // A plain iterator converts to a const one, and both compare by the row they stand on.
    EXPECT_TRUE(ListControl::const_iterator(list.Begin(0)) == first);
    EXPECT_TRUE(last->IsSelected());
}

TEST_F(ListControls, NodesActOnTheirRowsAndNodesAtTheEndDoNothing)
{
    // A node passes its own row along, so its methods take just the value and, for cells, a
    // column.
    ListControl& list = MakeList(2, 2);
    ListControl::iterator second = list.Begin(kAllRows);
    ++second;
    second->SetText(String("b"), 1);
    second->SetUserData(42);
    second->SetColor(Colour(1.0, 0.0, 0.0), 0);
    second->SetSelected(true);
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"", "b"}));
    EXPECT_EQ(second->GetUserData(), 42);
    EXPECT_EQ(second->GetColor(0), Colour(1.0, 0.0, 0.0));
    EXPECT_TRUE(second->IsSelected());
    EXPECT_EQ(Text(std::unique_ptr<Setting>(second->GetValue(1)).get()), "b");
    // Row 1 is the last of two, so there is no row to advance to.
    EXPECT_FALSE(second->Advance(kAllRows));

    Store().ClearLog();
    // The end may be dereferenced: its node ignores writes and answers reads with null or 0, and
    // none of this reaches the host.
    ListControl::iterator atEnd = list.End();
    ListControl::Node& end = *atEnd;
    end.SetText(String("x"), 0);
    end.SetUserData(1);
    end.SetSelected(true);
    EXPECT_EQ(end.GetValue(0), nullptr);
    EXPECT_EQ(end.GetUserData(), 0);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ListControls, RowsTakeColoursStylesStatusUserDataAndIconsOnlyWhenTheyExist)
{
    // The setters take the value first, then the row, then the column where there is one.
    ListControl& list = MakeList(2, 2);
    morvaine::TextStyle bold(morvaine::TextStyle::kBold);
    bold.SetColour(Colour(1.0, 0.0, 1.0));
    list.SetStyle(bold, 1, 0);
    // Bold alone reaches the host as style 16, but bold with italic as style 0. The host keeps
    // style and colour for a whole row, so the column given here appears in neither call. A colour
    // part of 1.0 becomes 65535.
    list.SetStyle(morvaine::TextStyle(morvaine::TextStyle::kBold | morvaine::TextStyle::kItalic), 0, 0);
    list.SetRowBackgroundColor(Colour(0.0, 0.0, 0.0), 1);
    list.SetItemStatus(3, 1, 1);
    list.SetUserData(7, 0);
    list.SetImage(morvaine::Image(uint16_t{12}), 1, 1);
    list.SetImage(morvaine::Image(), 0, 1);
    list.Redraw(1);
    EXPECT_EQ(list.GetItemStatus(1, 1), 3);
    EXPECT_EQ(list.GetUserData(0), 7);
    EXPECT_EQ(list.GetRowColor(1), Colour(1.0, 0.0, 1.0));
    EXPECT_EQ(list.GetImage(1, 1).GetResourceId(), 12);
    // The reads at the end of the list come from the getters checked above, since they are logged
    // like the writes.
    const std::vector<std::string> expected = {
        "DGListSetItemStyle 2 16",
        "DGListSetItemColor 2 65535 0 65535",
        "DGListSetItemStyle 1 0",
        "DGListSetItemColor 1 0 0 0",
        "DGListSetItemBackgroundColor 2 0 0 0",
        "DGListSetItemStatus 2 2 3",
        "DGListSetItemUserData 1 7",
        "DGListSetTabItemIcon 2 2 12",
        "DGListRedrawItem 2",
        "DGListGetItemStatus 2 2 = 3",
        "DGListGetItemUserData 1 = 7",
        "DGListGetItemColor 2 = 65535 0 65535",
        "DGListGetTabItemIcon 2 2 = 12",
    };
    EXPECT_EQ(Calls(), expected) << "an empty image is not set";
    list.Begin(kAllRows)->SetItemStatus(4, 1);
    EXPECT_EQ(list.GetItemStatus(0, 1), 4) << "a node passes its column";
    EXPECT_EQ(list.GetItemStatus(1, 0), 0) << "the status is the cell's, not the row's";
    Store().ClearLog();

    // The first row past the end and the marker for no row are treated alike: writes are dropped
    // and reads give the default colour, 0 or false.
    for (uint16_t row : {uint16_t{2}, kNoRow}) {
        list.SetStyle(bold, row, 0);
        list.SetUserData(1, row);
        list.SetItemStatus(1, row, 0);
        list.SetSelected(true, row);
        EXPECT_EQ(list.GetRowColor(row), Colour());
        EXPECT_EQ(list.GetUserData(row), 0);
        EXPECT_FALSE(list.IsSelected(row, 0));
    }
    EXPECT_TRUE(Calls().empty()) << "rows that are not there reach no host call";
}

TEST_F(ListControls, HeaderItemsBeyondTheHeadersCountAreLeftAlone)
{
    // The list has two columns but the header is given one item, so column 1 exists in the list
    // and still has no header item.
    ListControl& list = MakeList(1, 2);
    list.SetHeaderFlags(true, true, false);
    list.SetHeaderItemCount(1);
    list.SetHeaderItemText(String("Name"), 0);
    list.SetHeaderItemText(String("Value"), 1);
    list.SetHeaderItemFont(morvaine::TextStyle(morvaine::TextStyle::kUnderline), 0);
    list.SetHeaderItemMinSize(20, 0);
    list.SetHeaderItemSize(60, 0);
    list.SetHeaderItemArrowType(1, 0);
    list.SetHeaderItemFlags(3, 1, 0);
    // Each flag starts as the opposite of the value expected, so one that GetHeaderFlags did not
    // write would fail the check.
    bool isButton = false;
    bool isDraggable = false;
    bool isResizable = true;
    list.GetHeaderFlags(isButton, isDraggable, isResizable);
    EXPECT_TRUE(isButton && isDraggable && !isResizable);
    EXPECT_EQ(list.GetHeaderItemText(0), String("Name"));
    // The text set for column 1 was dropped, and reading it back gives an empty string rather than
    // column 0's text.
    EXPECT_EQ(list.GetHeaderItemText(1), String());
    EXPECT_EQ(list.GetHeaderItemSize(0), 60);
    EXPECT_EQ(list.GetHeaderItemArrowType(0), 1);
    EXPECT_EQ(list.GetHeaderItemArrowType(1), 0);
    ASSERT_EQ(Host().headerItems.size(), 1u);
    EXPECT_EQ(Host().headerItems[0].style, kDGListStyleUnderline);
    EXPECT_EQ(Host().headerItems[0].flags, 3);
    EXPECT_TRUE(Store().GetCalls("DGListSetHeaderItemText").size() == 1u) << "only the first column has one";
}

// Columns from 32768 on are no header item of a short header, however the host counts in 16 bits.
TEST_F(ListControls, HeaderColumnsBeyondSixteenSignedBitsAreLeftAlone)
{
    ListControl& list = MakeList(1, 2);
    list.SetHeaderItemCount(2);
    Store().ClearLog();
    // Questions about the number of header items are filtered out, because they touch no single
    // item; what remains is calls that would act on one. Going through Calls also empties the log
    // for the next column.
    const auto itemCalls = [] {
        std::vector<std::string> calls;
        for (const std::string& call : Calls())
            if (call.find("HeaderItem") != std::string::npos && call.find("HeaderItemCount") == std::string::npos)
                calls.push_back(call);
        return calls;
    };
    // All of these would be below the count of 2 if read as signed 16-bit numbers, 65534 as -2 for
    // example.
    for (uint16_t column : {uint16_t{32768}, uint16_t{40000}, uint16_t{65534}}) {
        SCOPED_TRACE(column);
        list.SetHeaderItemText(String("Name"), column);
        list.SetHeaderItemFont(morvaine::TextStyle(morvaine::TextStyle::kUnderline), column);
        list.SetHeaderItemFlags(3, 1, column);
        list.SetHeaderItemSize(60, column);
        list.SetHeaderItemMinSize(20, column);
        list.SetHeaderItemArrowType(1, column);
        EXPECT_EQ(list.GetHeaderItemText(column), String());
        EXPECT_EQ(list.GetHeaderItemSize(column), 0);
        EXPECT_EQ(list.GetHeaderItemArrowType(column), 0);
        EXPECT_EQ(itemCalls(), std::vector<std::string>{});
    }
    list.SetHeaderItemText(String("Value"), 1);
    EXPECT_EQ(list.GetHeaderItemText(1), String("Value"));
    // One call sets the text and one reads it back.
    EXPECT_EQ(itemCalls().size(), 2u) << "the last column of two reaches the host";
}

// In-place editing: the edit (item 3) edits column 1 of a list of four rows.
class ListEditing : public ListControls {
protected:
    // The list takes item 4 and the edit item 3: a column control has to come before the list in
    // the dialog. Column 0 holds the row's number as text, so a test can tell which rows moved.
    void SetUp() override
    {
        ListControls::SetUp();
        list_ = &MakeList(4, 2);
        edit_ = new morvaine::EditText(ControlVuve(3, &panel_));
        ASSERT_TRUE(list_->SetColumnControl(edit_, 1));
        // Rows 0 to 2 are given values, row 3 only a text.
        const char* const values[] = {"a", "b", "c"};
        for (uint16_t row = 0; row < 4; ++row)
            list_->SetCellText(String(std::to_string(row).c_str()), row, 0);
        for (uint16_t row = 0; row < 3; ++row) {
            StringSetting value{String(values[row])};
            list_->SetValue(&value, row, 1);
        }
        list_->SetCellText(String("d"), 3, 1);
        Store().ClearLog();
    }
    // Plays the user's selection, with the host's row numbers. It replaces the selection before
    // it, so {2} followed by {3} leaves one row selected, and an empty list deselects everything.
    void UserSelects(std::vector<int32_t> rows)
    {
        ASSERT_TRUE(standin::ActOnModelessDialog(DialogAction::SelectListRows(4, std::move(rows))));
    }
    void UserTypes(const char* text) { ASSERT_TRUE(standin::ActOnModelessDialog(DialogAction::SetItemText(3, text))); }
    // Not a pure look: reading a row that has only a text makes a value from it, and the column
    // keeps that value. The edit row answers with what the edit holds at the moment.
    std::vector<std::string> Values()
    {
        std::vector<std::string> values;
        for (uint16_t row = 0; row < list_->GetRows(); ++row)
            values.push_back(ValueText(*list_, row, 1));
        return values;
    }

    ListControl* list_ = nullptr;
    morvaine::EditText* edit_ = nullptr;
};

TEST_F(ListEditing, EveryRowKeepsItsValueWhileTheUserEditsRowAfterRow)
{
    // Host row 2 is the list's row 1.
    UserSelects({2});
    EXPECT_EQ(list_->GetEditRow(), 1);
    EXPECT_EQ(EditText(3), "b") << "the edit holds the edit row's value";
    EXPECT_EQ(Host().tabItems.at(2), 3) << "and is shown on the column";
    UserTypes("B");
    // Moving on stores "B" as row 1's value, writes it to the cell and loads row 2's value into
    // the same edit.
    UserSelects({3});
    EXPECT_EQ(EditText(3), "c");
    UserTypes("C");
    // Row 2 already answers "C" from the edit, while its cell still shows "c", because the cell is
    // written only when editing leaves the row.
    EXPECT_EQ(Values(), (std::vector<std::string>{"a", "B", "C", "d"}));
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"a", "B", "c", "d"})) << "the edit row's text is written when it is left";
    // An empty selection counts as leaving the row: "C" is written to the cell before the edit is
    // taken off.
    UserSelects({});
    EXPECT_EQ(list_->GetEditRow(), kNoRow);
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"a", "B", "C", "d"}));
    EXPECT_TRUE(Host().tabItems.empty()) << "no row is edited: the edit is taken off the column";
    EXPECT_EQ(Values(), (std::vector<std::string>{"a", "B", "C", "d"}));
}

TEST_F(ListEditing, AValueOfARowThatIsNotEditedIsMadeWithoutTouchingTheEdit)
{
    UserSelects({2});
    UserTypes("typing");
    // Cleared here so that only writes caused by GetValue could show up for item 3; typing comes
    // before.
    Store().ClearLog();
    std::unique_ptr<Setting> made(list_->GetValue(3, 1));
    ASSERT_NE(dynamic_cast<StringSetting*>(made.get()), nullptr) << "the edit's kind of value";
    EXPECT_EQ(Text(made.get()), "d");
    EXPECT_EQ(EditText(3), "typing") << "the row being edited keeps what the user typed";
    EXPECT_TRUE(WritesTo(3).empty());
    ASSERT_NE(list_->GetFieldProxy(1)->GetCell(3), nullptr) << "the value made is kept";

    // SetCellText changes the host's cell and not the value the column has kept, so the two differ
    // from here on.
    list_->SetCellText(String("changed behind the list"), 3, 1);
    EXPECT_EQ(ValueText(*list_, 3, 1), "d") << "the kept value answers from now on";
    EXPECT_EQ(ValueText(*list_, 1, 1), "typing") << "the edit row's value is the edit's";
}

TEST_F(ListEditing, ARowWithOnlyATextIsEditedWithItsTextAndKeepsIt)
{
    // Host row 4 is row 3, the one that was given no value, so the edit has to be filled from the
    // cell's text.
    UserSelects({4});
    EXPECT_EQ(EditText(3), "d") << "the edit shows the row's text, not what it held before";
    UserSelects({1});
    EXPECT_EQ(Values(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ListEditing, AValueSetForARowGoesIntoTheEditOnlyForTheEditRow)
{
    // Selecting from the program adds to the selection, and the edit row follows the row named
    // last, even one already selected. Rows 0 and 2 end up selected with 2 as the edit row, so
    // code that took the first selected row for it would fail here.
    list_->SetSelected(true, 2);
    list_->SetSelected(true, 0);
    list_->SetSelected(true, 2);
    ASSERT_EQ(list_->FindSelected(0), 0);
    ASSERT_EQ(list_->GetEditRow(), 2);
    UserTypes("edited");
    StringSetting first{String("first")};
    list_->SetValue(&first, 0, 1);
    EXPECT_EQ(EditText(3), "edited") << "the first selected row is not the edit row";
    StringSetting third{String("third")};
    list_->SetValue(&third, 2, 1);
    EXPECT_EQ(EditText(3), "third");
    EXPECT_EQ(Values(), (std::vector<std::string>{"first", "b", "third", "d"}));
}

TEST_F(ListEditing, DeletingRowsBeforeTheEditRowKeepsItOnItsRow)
{
    UserSelects({4});
    ASSERT_EQ(list_->GetEditRow(), 3);
    UserTypes("D");
    // Without a selection to restore, nothing but the deletion moves the edit row.
    list_->DeselectAll();
    // Rows 0 and 1 go, so the edit row 3 becomes 3 - 2 = 1. The edit itself is not reloaded, or
    // the typed "D" would be lost.
    ASSERT_TRUE(list_->DeleteRows(0, 2));
    EXPECT_EQ(list_->GetEditRow(), 1) << "the same row, two places up";
    EXPECT_EQ(EditText(3), "D") << "the user goes on editing it";
    EXPECT_EQ(Values(), (std::vector<std::string>{"c", "D"}));
    EXPECT_EQ(Texts(1), (std::vector<std::string>{"2", "3"}));
    // Leaving the moved row must write "D" to its new place, row 1, and not to its old number.
    UserSelects({1});
    EXPECT_EQ(Values(), (std::vector<std::string>{"c", "D"}));
    EXPECT_EQ(Texts(2), (std::vector<std::string>{"c", "D"}));
}

TEST_F(ListEditing, DeletingTheEditRowHandsTheEditingToTheRowAfterIt)
{
    UserSelects({2});
    UserTypes("gone");
    // The typed "gone" belongs to the deleted row and is dropped with it. Old row 2 moves up to
    // number 1, so the edit row's number stays the same while its value becomes "c".
    ASSERT_TRUE(list_->DeleteRows(1, 1));
    EXPECT_EQ(list_->GetEditRow(), 1);
    EXPECT_EQ(EditText(3), "c");
    EXPECT_EQ(Values(), (std::vector<std::string>{"a", "c", "d"}));

    // Now no row follows the block, so the editing falls back to row 0; once that is deleted too,
    // there is no row to edit.
    ASSERT_TRUE(list_->DeleteRows(1, 2));
    EXPECT_EQ(list_->GetEditRow(), 0) << "at the end: the row before the block";
    EXPECT_EQ(EditText(3), "a");
    ASSERT_TRUE(list_->DeleteRows(0, 1));
    EXPECT_EQ(list_->GetEditRow(), kNoRow);
}

TEST_F(ListEditing, InsertingRowsBeforeTheEditRowKeepsItOnItsRow)
{
    UserSelects({3});
    UserTypes("C");
    // Two rows in front move the edit row from 2 to 4 and the host's selection from 3 to 5. The
    // new rows have empty values, and the typed "C" stays with its row.
    ASSERT_TRUE(list_->InsertRows(0, 2));
    EXPECT_EQ(list_->GetEditRow(), 4);
    EXPECT_EQ(HostSelection(), (std::vector<int16_t>{5}));
    UserSelects({1});
    EXPECT_EQ(Values(), (std::vector<std::string>{"", "", "a", "b", "C", "d"}));
}

TEST_F(ListEditing, ColumnsWithAControlGiveItsKindOfValueAndOthersText)
{
    auto* check = new morvaine::CheckboxControl(ControlVuve(2, &panel_));
    ASSERT_TRUE(list_->SetColumnControl(check, 0));
    // The check box column turns the cell's text into its own kind of value: "1" is read as true.
    list_->SetCellText(String("1"), 0, 0);
    std::unique_ptr<Setting> checked(list_->GetValue(0, 0));
    auto* boolean = dynamic_cast<morvaine::BooleanSetting*>(checked.get());
    ASSERT_NE(boolean, nullptr);
    bool value = false;
    boolean->GetBool(value);
    EXPECT_TRUE(value);
    EXPECT_TRUE(WritesTo(2).empty()) << "the check box was only read";

    // A null control is a valid request: it takes the control off the column, whose cells then
    // give plain text values again.
    ASSERT_TRUE(list_->SetColumnControl(nullptr, 0));
    std::unique_ptr<Setting> text(list_->GetValue(0, 0));
    ASSERT_NE(dynamic_cast<StringSetting*>(text.get()), nullptr);
    EXPECT_EQ(Text(text.get()), "1");

    // While the controls are ignored, GetColumnControl answers null even for column 1, which still
    // has its edit.
    list_->EnableProxies(false);
    std::unique_ptr<Setting> disabled(list_->GetValue(1, 1));
    EXPECT_EQ(Text(disabled.get()), "b") << "with the controls ignored, the cell's text";
    EXPECT_EQ(list_->GetColumnControl(1), nullptr);
    list_->EnableProxies(true);
}

TEST_F(ListEditing, OnlyAnEarlierItemOfTheSameDialogEditsAnExistingColumn)
{
    // Item 5 comes after the list's item 4 and is refused; items 2 and 3 are accepted elsewhere.
    auto* later = new morvaine::EditText(ControlVuve(5, &panel_));
    EXPECT_FALSE(list_->SetColumnControl(later, 0)) << "its item comes after the list's";
    TestPanel other;
    EXPECT_FALSE(list_->SetColumnControl(new morvaine::EditText(ControlVuve(1, &other)), 0)) << "another dialog";
    EXPECT_FALSE(list_->SetColumnControl(edit_, 2)) << "no third column";
    EXPECT_EQ(list_->GetColumnControl(0), nullptr);

    // With a third column in place, the index refused above is accepted.
    list_->AppendColumns(ListColumnStyle(), 1);
    EXPECT_TRUE(list_->SetColumnControl(new morvaine::CheckboxControl(ControlVuve(2, &panel_)), 2));
    list_->ShowColumnControls(false, 2);
    EXPECT_FALSE(list_->IsColumnControlShown(2));
    // Selecting a row would normally place the controls of its columns; the host's tab 3, column
    // 2, has to stay empty as its control is not shown.
    UserSelects({1});
    EXPECT_EQ(Host().tabItems.count(3), 0u) << "a control not shown stays off its column";
    list_->ShowColumnControls(true, 2);
    EXPECT_EQ(Host().tabItems.at(3), 2) << "shown again, on its column";
    EXPECT_EQ(Host().tabItems.at(2), 3);
}

TEST_F(ListEditing, SubscribersHearOfTheSelectionWithTheEditRowMovedAndMayEndTheList)
{
    struct Watcher : morvaine::ItemSubscriber {
        bool Handle(morvaine::ItemEvent& event) override
        {
            // The edit row is read before the panel is reset, because the reset deletes the list
            // this pointer refers to.
            auto* list = dynamic_cast<ListControl*>(event.GetControl());
            seen.push_back(list->GetEditRow());
            if (closes)
                panel->ResetControls();
            return true;
        }
        std::vector<uint16_t> seen;
        bool closes = false;
        TestPanel* panel = nullptr;
    } watcher;
    watcher.panel = &panel_;
    list_->Subscribe(&watcher);
    UserSelects({3});
    // The subscriber already sees row 2, so the edit row is moved before subscribers are called.
    // Code that wants to use the new row in Handle depends on this order.
    EXPECT_EQ(watcher.seen, (std::vector<uint16_t>{2}));
    // From now on the list is deleted inside its own notification, so its message handling may not
    // touch the list after a subscriber returns.
    watcher.closes = true;
    UserSelects({1});
    EXPECT_EQ(watcher.seen, (std::vector<uint16_t>{2, 0}));
    EXPECT_TRUE(panel_.GetControls().empty()) << "the list went in its subscriber's hands";
}

TEST_F(ListEditing, TheDialogsInitialisationEndsTheEditingAndHidesTheControls)
{
    UserSelects({2});
    // Ignoring the controls before the message is sent shows that the hiding does not depend on
    // this setting, and that the message does not switch it back on.
    list_->EnableProxies(false);
    Store().SendMessage(dialogId_, kDGMsgInit, 0);
    EXPECT_EQ(list_->GetEditRow(), kNoRow);
    EXPECT_FALSE(Item(3).visible) << "hidden even while the controls are ignored";
    EXPECT_FALSE(list_->AreProxiesEnabled()) << "and ignored they stay";
}

TEST_F(ListControls, ACopyNeedsNoHostCallsAndKeepsTheListsState)
{
    ListControl& list = MakeList(3, 2, ListColumnStyle(60));
    auto* edit = new morvaine::EditText(ControlVuve(3, &panel_));
    ASSERT_TRUE(list.SetColumnControl(edit, 1));
    StringSetting value{String("kept")};
    list.SetValue(&value, 2, 1);
    // The second column moves from 60 to 64, which the copy must report too.
    list.SetColumnGap(4);
    Store().ClearLog();

    std::unique_ptr<ListControl> copy(list.Clone());
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Host().rows.size(), 3u) << "no rows were added to the host's list";
    EXPECT_EQ(copy->GetRows(), 3);
    EXPECT_EQ(copy->GetColumns(), 2);
    EXPECT_EQ(copy->GetColumnGap(), 4);
    EXPECT_EQ(copy->GetColumnStyle(1)->GetStart(), 64);
    // The copy is not tied to a host item, so deleting it below must leave the host's three rows
    // alone.
    EXPECT_EQ(copy->GetHostItem(), nullptr);
    ASSERT_NE(copy->GetFieldProxy(1), nullptr);
    EXPECT_NE(copy->GetFieldProxy(1)->GetCell(2), list.GetFieldProxy(1)->GetCell(2)) << "a copy of the value";
    EXPECT_EQ(ValueText(*copy, 2, 1), "kept");
    copy.reset();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Host().rows.size(), 3u);
}

TEST_F(ListControls, AClickOnTheListIsRememberedAndTheListsMessagesReachItsSubscribers)
{
    ListControl& list = MakeList(2, 1);
    struct Changes : morvaine::ItemSubscriber {
        bool Handle(morvaine::ItemEvent&) override
        {
            ++count;
            return true;
        }
        int count = 0;
    } changes;
    list.Subscribe(&changes);
    DGListClickMsgData click;
    click.listItem = 1;
    click.h = 40;
    click.v = 50;
    Store().SendMessage(dialogId_, kDGMsgClick, 4, &click);
    EXPECT_EQ(list.GetClickPosition(), PanelPoint(40, 50));
    // The same message without click data must not overwrite the position with zeros.
    Store().SendMessage(dialogId_, kDGMsgClick, 4);
    EXPECT_EQ(list.GetClickPosition(), PanelPoint(40, 50)) << "a click without data leaves it";
    ASSERT_TRUE(standin::ActOnModelessDialog(DialogAction::SelectListRows(4, {1})));
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(list.GetEditRow(), kNoRow) << "without column controls the selection message moves no edit row";
    // The subscriber is a local of this test while the list lives until TearDown, so it has to be
    // taken off before it goes out of scope.
    list.Unsubscribe(&changes);
}

TEST_F(ListControls, TheHostItemObjectIsMadeAndReleasedWithTheList)
{
    ListControl& list = MakeList(1, 1);
    panel_.CreateHostItems(DG::Panel(dialogId_));
    ASSERT_NE(list.GetHostItem(), nullptr);
    EXPECT_EQ(Item(4).hostObjects, 1);
    panel_.ReleaseHostItems();
    EXPECT_EQ(Item(4).hostObjects, 0);
    // With the host item object released, the calls that follow still reach the host's list.
    list.EnableDraw(false);
    EXPECT_FALSE(Host().drawEnabled);
    list.EnableDraw(true);
    list.SetScrollPosition(2);
    list.SetHScrollPosition(30);
    EXPECT_EQ(list.GetScrollPosition(), 2);
    EXPECT_EQ(list.GetHScrollPosition(), 30);
    EXPECT_EQ(list.GetItemHeight(), 16);
}

}  // namespace
