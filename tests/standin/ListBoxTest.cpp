/*
 * Exercises the list box calls of the dialog interface against a simulated dialog store. The tests
 * act from two sides: module calls change the store directly, while simulated user steps go
 * through ActOnModelessDialog and also reach the dialog's callback. Results are then read from the
 * getters, from the store's own state, and from its call log, its notes and the recorded messages.
 * Since rows added during setup would show up in these records, the fixture clears the log and the
 * messages before a test body runs. Rows, tab fields and header items count from 1 in the calls
 * but from 0 in the store's vectors.
 */
#include "host/dg/ListBox.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/PopUps.h"
#include "standin/libs/io/HostPath.h"
#include "host/dg/Items.h"
#include "host/dg/Messages.h"
#include "host/dg/PopUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using standin::DialogAction;
using standin::DialogItem;
using standin::ItemKind;
using standin::ListBoxState;

// A dialog with a list box (item 1) of three rows and a button (item 2); its messages are recorded.
class ListBoxes : public testsupport::HostFixture {
protected:
    // The base fixture goes first, then the dialog and its items, and the records are cleared
    // last. The three rows are appended with position -1 and hold no texts, so a test that needs
    // texts sets them itself.
    void SetUp() override
    {
        HostFixture::SetUp();
        standin::HostDialog& dialog = Store().CreateDialog(7100, "Lists");
        dialogId_ = dialog.id;
        dialog.callback = &Record;
        dialog.kind = standin::DialogKind::Modeless;
        dialog.visible = true;
        DialogItem list;
        list.kind = ItemKind::ListBox;
        list.rect = standin::ItemRect{10, 10, 210, 110};
        Store().SetItem(dialogId_, 1, list);
        DialogItem button;
        button.kind = ItemKind::Button;
        Store().SetItem(dialogId_, 2, button);
        for (int i = 0; i < 3; ++i)
            DGListInsertItem(dialogId_, 1, -1);
        // The vector is static and outlives a test, so without this a test would also see the
        // messages of the one before it.
        messages.clear();
        Store().ClearLog();
    }

    // Writes a message as "message item", with " data" added when a data pointer came along: "6 1"
    // is message 6 from item 1 without data. It is static so that it can serve as a plain function
    // pointer, which is why the vector it fills is static too.
    static int16_t Record(int16_t message, int16_t, int16_t item, DGUserData, DGMessageData data)
    {
        messages.push_back(std::to_string(message) + " " + std::to_string(item) + (data != nullptr ? " data" : ""));
        return 0;
    }

    static standin::DialogStore& Store() { return standin::GetDialogStore(); }
    // Looks the item up afresh on each call and dereferences the result unchecked, so item 1 must
    // exist. The reference gives the stored state itself, past the module's calls, and so adds
    // nothing to the log that Calls() reads.
    ListBoxState& List() { return Store().FindItem(dialogId_, 1)->listBox; }
    // The calls made since the log was cleared, as "name detail".
    static std::vector<std::string> Calls()
    {
        std::vector<std::string> calls;
        // A call without detail is written as its bare name, with no trailing space.
        for (const standin::DialogCall& call : Store().GetLog())
            calls.push_back(call.name + (call.detail.empty() ? "" : " " + call.detail));
        return calls;
    }
    // Reads through the module's getter, not the store, and converts to UTF-8 so that the result
    // compares with a plain literal.
    std::string Text(int16_t listItem, int16_t tab) { return standin::ToUtf8(DGListGetTabItemText(dialogId_, 1, listItem, tab)); }

    // Shared by all tests of the fixture, because Record has no instance to write to.
    static inline std::vector<std::string> messages;
    int16_t dialogId_ = 0;
};

// Positions run from 1 to one past the last row, and -1 appends. For a deletion 0 means all rows,
// but for an insertion it is refused.
TEST_F(ListBoxes, ItemsAreInsertedBeforeAPositionOrAtTheEndAndDeletedOneOrAll)
{
    DGListSetTabItemText(dialogId_, 1, 1, 1, GS::UniString("a"));
    DGListSetTabItemText(dialogId_, 1, 2, 1, GS::UniString("b"));
    DGListSetTabItemText(dialogId_, 1, 3, 1, GS::UniString("c"));
    EXPECT_TRUE(DGListInsertItem(dialogId_, 1, 2));
    // The insertion before row 2 made four rows, so 5 is still a valid position and appends.
    EXPECT_TRUE(DGListInsertItem(dialogId_, 1, 5)) << "one past the last";
    // There are five rows now, so the furthest valid position is 6 and 7 is refused.
    EXPECT_FALSE(DGListInsertItem(dialogId_, 1, 7));
    EXPECT_FALSE(DGListInsertItem(dialogId_, 1, 0));
    EXPECT_FALSE(DGListInsertItem(dialogId_, 2, -1)) << "a button is no list";
    // From a, b, c the insertion at 2 gives a, "", b, c and the one at 5 adds the last empty row.
    // The three refused insertions leave no trace here.
    EXPECT_EQ(List().GetColumnTexts(1), (std::vector<std::string>{"a", "", "b", "c", ""}));
    EXPECT_EQ(DGListGetItemCount(dialogId_, 1), 5);

    DGListDeleteItem(dialogId_, 1, 2);
    // There is no row 9: the call changes nothing, yet it is still logged below.
    DGListDeleteItem(dialogId_, 1, 9);
    EXPECT_EQ(List().GetColumnTexts(1), (std::vector<std::string>{"a", "b", "c", ""}));
    DGListDeleteItem(dialogId_, 1, 0);
    EXPECT_TRUE(List().rows.empty());

    // Refused and idle calls are logged along with the others, in call order. A bad position is
    // marked "= false", whereas the call on the button shows only its -1 and is told apart by its
    // found flag.
    const std::vector<std::string> expected = {
        "DGListSetTabItemText 1 1 \"a\"", "DGListSetTabItemText 2 1 \"b\"", "DGListSetTabItemText 3 1 \"c\"",
        "DGListInsertItem 2", "DGListInsertItem 5", "DGListInsertItem 7 = false", "DGListInsertItem 0 = false",
        "DGListInsertItem -1", "DGListGetItemCount 5", "DGListDeleteItem 2", "DGListDeleteItem 9",
        "DGListDeleteItem 0",
    };
    EXPECT_EQ(Calls(), expected);
    // Index 7 follows three text calls (0 to 2) and four insertions on the list (3 to 6).
    EXPECT_FALSE(Store().GetLog()[7].found) << "the call on the button is logged as not found";
}

// Selection belongs to the row, not to its number, and several rows can be selected at once. In
// the select and deselect calls 0 stands for all rows.
TEST_F(ListBoxes, SelectionStaysWithItsRowsAndIsFoundFromAPosition)
{
    DGListSelectItem(dialogId_, 1, 2);
    DGListSelectItem(dialogId_, 1, 3);
    EXPECT_EQ(DGListGetSelected(dialogId_, 1, 0), 2);
    // The search includes the row it starts from: starting at 3 finds row 3 itself, and starting
    // at 0 covers the whole list.
    EXPECT_EQ(DGListGetSelected(dialogId_, 1, 3), 3);
    DGListInsertItem(dialogId_, 1, 1);
    // The new first row pushes the selected rows 2 and 3 down to 3 and 4.
    EXPECT_EQ(List().GetSelected(), (std::vector<int16_t>{3, 4})) << "new rows come unselected";
    DGListDeselectItem(dialogId_, 1, 3);
    EXPECT_EQ(DGListGetSelected(dialogId_, 1, 1), 4);
    DGListDeselectItem(dialogId_, 1, 0);
    // With nothing selected the search returns 0, which is no row number.
    EXPECT_EQ(DGListGetSelected(dialogId_, 1, 1), 0);
    DGListSelectItem(dialogId_, 1, 0);
    EXPECT_EQ(List().GetSelected(), (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_TRUE(messages.empty()) << "selecting from the module sends no message";
}

// The tab data fix how many tab fields a row has. Fewer fields on a later call take away the
// texts, icons and dialog items of the fields that go.
TEST_F(ListBoxes, TabDataDecideTheColumnsThatHoldTextsIconsAndItems)
{
    EXPECT_EQ(DGListGetTabItemText(dialogId_, 1, 1, 2), GS::UniString()) << "one tab field before any tab data";
    DGListSetTabItemText(dialogId_, 1, 1, 2, GS::UniString("ignored"));
    const DGListTabData tabs[3] = {{0, 40, 0x10000000, 0}, {40, 90, 0x10000000, 0}, {90, 100, 0x10000000, 0}};
    DGListSetTabData(dialogId_, 1, 3, tabs);
    DGListSetTabItemText(dialogId_, 1, 1, 3, GS::UniString("third"));
    DGListSetTabItemIcon(dialogId_, 1, 1, 3, DG::Icon(nullptr, 12));
    // Puts dialog item 2, the button, on tab field 3; the store keeps this as a map from field to
    // item.
    DGListSetDialItemOnTabField(dialogId_, 1, 3, 2);
    EXPECT_EQ(Text(1, 3), "third");
    EXPECT_EQ(DGListGetTabItemIcon(dialogId_, 1, 1, 3).GetResourceId(), 12);
    EXPECT_EQ(List().tabItems.at(3), 2);

    // The same array with a count of 2: only its first two entries are used, so field 3
    // disappears.
    DGListSetTabData(dialogId_, 1, 2, tabs);
    EXPECT_EQ(Text(1, 3), "") << "the third column went with its texts";
    // An icon that is not there reads as resource id 0, unlike the 12 set before.
    EXPECT_EQ(DGListGetTabItemIcon(dialogId_, 1, 1, 3).GetResourceId(), 0);
    EXPECT_TRUE(List().tabItems.empty());
    ASSERT_EQ(List().tabs.size(), 2u);
    EXPECT_EQ(List().tabs[1].endPos, 90);
    // Index 0 is the earlier call with three fields; each field is logged with its begin and end
    // position.
    EXPECT_EQ(Store().GetCalls("DGListSetTabData")[0].detail, "3 [0 40] [40 90] [90 100]");
}

TEST_F(ListBoxes, RowsKeepTheirColoursStylesAndUserData)
{
    DGListSetItemColor(dialogId_, 1, 2, 1, 2, 3);
    DGListSetItemBackgroundColor(dialogId_, 1, 2, 4, 5, 6);
    DGListSetItemStyle(dialogId_, 1, 2, kDGListStyleItalic);
    DGListSetItemUserData(dialogId_, 1, 2, 99);
    // The list has three rows, so this value has nowhere to go and reads back as 0 below.
    DGListSetItemUserData(dialogId_, 1, 4, 5);
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    DGListGetItemColor(dialogId_, 1, 2, &red, &green, &blue);
    EXPECT_EQ((standin::ListColour{red, green, blue}), (standin::ListColour{1, 2, 3}));
    EXPECT_EQ(List().rows[1].background, (standin::ListColour{4, 5, 6}));
    EXPECT_EQ(List().rows[1].style, kDGListStyleItalic);
    EXPECT_EQ(DGListGetItemUserData(dialogId_, 1, 2), 99);
    EXPECT_EQ(DGListGetItemUserData(dialogId_, 1, 4), 0) << "no fourth row";
}

// The status calls take a tab field where the other calls take the list box's item.
TEST_F(ListBoxes, StatusWordsBelongToTheCellsOfTheDialogsFirstListBox)
{
    // Item 3 becomes a second list box with two rows, so a status sent to the wrong list would
    // have a row to land in.
    DialogItem second;
    second.kind = ItemKind::ListBox;
    Store().SetItem(dialogId_, 3, second);
    DGListInsertItem(dialogId_, 3, -1);
    DGListInsertItem(dialogId_, 3, -1);
    const DGListTabData tabs[2] = {{0, 40, 0x10000000, 0}, {40, 90, 0x10000000, 0}};
    DGListSetTabData(dialogId_, 1, 2, tabs);
    // Drops the insertions and tab data from the log, so that the loop below meets status calls
    // only.
    Store().ClearLog();

    // The arguments after the dialog are tab field, row and status: field 2 of row 2 gets 7.
    DGListSetItemStatus(dialogId_, 2, 2, 7);
    DGListSetItemStatus(dialogId_, 1, 3, 5);
    // Field 3 does not exist in the first list box, but 3 is also the item number of the second.
    // Read as an item, the argument would put 9 into row 2 of that list, which is checked below.
    DGListSetItemStatus(dialogId_, 3, 2, 9);
    EXPECT_EQ(DGListGetItemStatus(dialogId_, 2, 2), 7);
    EXPECT_EQ(DGListGetItemStatus(dialogId_, 1, 2), 0) << "another cell of the row";
    EXPECT_EQ(DGListGetItemStatus(dialogId_, 1, 3), 5);
    EXPECT_EQ(DGListGetItemStatus(dialogId_, 3, 2), 0) << "no third tab field";
    EXPECT_TRUE(Store().FindItem(dialogId_, 3)->listBox.rows[1].statuses.empty()) << "the second list box";
    // The calls are given no item, yet each is logged against item 1, the list box they were
    // resolved to.
    for (const standin::DialogCall& call : Store().GetLog())
        EXPECT_EQ(call.item, 1) << call.name << " " << call.detail;
    EXPECT_EQ(Store().GetCalls("DGListSetItemStatus")[0].detail, "2 2 7");
    EXPECT_EQ(Store().GetCalls("DGListGetItemStatus")[0].detail, "2 2 = 7");

    DGListSetTabData(dialogId_, 1, 1, tabs);
    EXPECT_TRUE(List().rows[1].statuses.empty()) << "the second column went with its status";

    standin::HostDialog& plain = Store().CreateDialog();
    // The dialog does have an item 1, but of the default kind, so there is no list box to resolve
    // to.
    Store().SetItem(plain.id, 1, DialogItem());
    DGListSetItemStatus(plain.id, 1, 1, 4);
    EXPECT_EQ(DGListGetItemStatus(plain.id, 1, 1), 0) << "a dialog without a list box";
    EXPECT_FALSE(Store().GetCalls("DGListGetItemStatus").back().found);
}

TEST_F(ListBoxes, HeaderItemsKeepTextsSizesAndFlags)
{
    DGListSetHeaderFlags(dialogId_, 1, true, false, true);
    // Each variable starts as the opposite of what was set, so a flag that is not written back
    // fails the check.
    bool isButton = false;
    bool isDraggable = true;
    bool isResizable = false;
    DGListGetHeaderFlags(dialogId_, 1, &isButton, &isDraggable, &isResizable);
    EXPECT_TRUE(isButton && !isDraggable && isResizable);

    DGListSetHeaderItemCount(dialogId_, 1, 2);
    DGListSetHeaderItemText(dialogId_, 1, 2, GS::UniString("Name"));
    // Only two header items exist; the text for a third is dropped and does not raise the count.
    DGListSetHeaderItemText(dialogId_, 1, 3, GS::UniString("none"));
    DGListSetHeaderItemMinSize(dialogId_, 1, 2, 30);
    // 20 is below the least width of 30 set just before, so the stored width becomes 30.
    DGListSetHeaderItemSize(dialogId_, 1, 2, 20);
    DGListSetHeaderItemArrowType(dialogId_, 1, 2, 2);
    DGListSetHeaderItemFlags(dialogId_, 1, 2, 0x0005, true);
    // The flag calls switch only the bits given: 0x0005 set, then 0x0001 cleared, leaves 0x0004.
    DGListSetHeaderItemFlags(dialogId_, 1, 2, 0x0001, false);
    DGListSetHeaderItemFont(dialogId_, 1, 2, kDGListStyleBold);
    EXPECT_EQ(DGListGetHeaderItemCount(dialogId_, 1), 2);
    EXPECT_EQ(standin::ToUtf8(DGListGetHeaderItemText(dialogId_, 1, 2)), "Name");
    EXPECT_EQ(DGListGetHeaderItemSize(dialogId_, 1, 2), 30) << "not below its least width";
    EXPECT_EQ(DGListGetHeaderItemArrowType(dialogId_, 1, 2), 2);
    EXPECT_EQ(List().headerItems[1].flags, 0x0004);
    EXPECT_EQ(List().headerItems[1].style, kDGListStyleBold);
    DGListSetHeaderItemCount(dialogId_, 1, 1);
    EXPECT_EQ(DGListGetHeaderItemText(dialogId_, 1, 2), GS::UniString());
}

TEST_F(ListBoxes, TheUserSelectsRowsAndTheListHearsOfIt)
{
    // Row 1 is selected beforehand to show that the user's choice replaces the selection instead
    // of adding to it.
    DGListSelectItem(dialogId_, 1, 1);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::SelectListRows(1, {2, 3})));
    EXPECT_EQ(List().GetSelected(), (std::vector<int16_t>{2, 3})) << "exactly the rows chosen";
    // Two rows were chosen in one step, and the callback hears of it once.
    EXPECT_EQ(messages, (std::vector<std::string>{"6 1"}));
    ASSERT_FALSE(Store().GetNotes().empty());
    EXPECT_EQ(Store().GetNotes().back().text, "rows of item 1 selected: 2, 3");

    EXPECT_FALSE(standin::ActOnModelessDialog(DialogAction::SelectListRows(1, {4})));
    EXPECT_FALSE(standin::ActOnModelessDialog(DialogAction::SelectListRows(2, {1})));
    EXPECT_EQ(List().GetSelected(), (std::vector<int16_t>{2, 3})) << "a misstep changes nothing";
    EXPECT_EQ(messages.size(), 1u);
    // Collects the failed steps in the order they were tried, each with its reason.
    const std::vector<std::string> problems = User().Finish();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "cannot select row 4 of item 1 of dialog 7100: it has 3 rows");
    EXPECT_EQ(problems[1], "cannot select rows of item 2 of dialog 7100: it is a button");
}

// What the module fills a list with is told once, as a whole, when the host next shows the user
// something: each row with its number and the texts of its tab fields as the user's steps write them.
// A change of the selection alone is no fill.
TEST_F(ListBoxes, AFillIsToldOnceWholeBeforeWhatTheUserSeesNext)
{
    Store().NoteFilledItems();  // the fixture's three empty rows
    // A reference to the live list, so its size below grows as notes are added.
    const std::vector<standin::DialogNote>& notes = Store().GetNotes();
    const size_t before = notes.size();
    const DGListTabData tabs[2] = {{0, 40, 0x10000000, 0}, {40, 90, 0x10000000, 0}};
    DGListSetTabData(dialogId_, 1, 2, tabs);
    // The quotes, the backslash and the line break in these texts must come out escaped in the
    // note.
    DGListSetTabItemText(dialogId_, 1, 1, 1, GS::UniString("Brick \"A\""));
    DGListSetTabItemText(dialogId_, 1, 1, 2, GS::UniString("C:\\Specs"));
    DGListSetTabItemText(dialogId_, 1, 2, 1, GS::UniString("two\nlines"));
    DGListDeleteItem(dialogId_, 1, 3);
    DGListSelectItem(dialogId_, 1, 2);
    EXPECT_EQ(notes.size(), before) << "nothing is told while the module fills the list";

    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::SelectListRows(1, {1})));
    // The user's step first releases the pending fill and then adds its own note, hence two.
    ASSERT_EQ(notes.size(), before + 2);
    // The fill is told before the step takes effect, so row 2 is still marked as selected although
    // the user is choosing row 1. Its second field was never set and shows as "".
    EXPECT_EQ(notes[before].text, R"(rows of item 1:
  1 "Brick \"A\"" "C:\\Specs"
  2 "two\nlines" "" (selected))");
    EXPECT_EQ(notes[before + 1].text, "rows of item 1 selected: 1");

    Store().NoteFilledItems();
    EXPECT_EQ(notes.size(), before + 2) << "told once";
    // Emptying the list counts as a fill too, and is told as "none".
    DGListDeleteItem(dialogId_, 1, 0);
    Store().NoteFilledItems();
    EXPECT_EQ(notes.back().text, "rows of item 1: none");
}

// A text typed into an edit put on a tab field ends the edit of the row: the item hears of the change
// and then of the change of its state; a pop-up's one item is chosen as a list's rows are selected.
TEST_F(ListBoxes, TheUserEditsARowInPlaceAndChoosesAPopUpItem)
{
    DialogItem edit;
    edit.kind = ItemKind::TextEdit;
    edit.visible = false;
    Store().SetItem(dialogId_, 3, edit);
    DialogItem popUp;
    popUp.kind = ItemKind::PopUp;
    Store().SetItem(dialogId_, 4, popUp);
    for (const char* text : {"All", "Current"}) {
        // Each entry is appended, so the count right after the insertion is the number of the new
        // entry.
        DGPopUpInsertItem(dialogId_, 4, kDGPopUpEnd);
        DGPopUpSetItemText(dialogId_, 4, DGPopUpGetItemCount(dialogId_, 4), GS::UniString(text));
    }
    DGListTabData tab;
    tab.endPos = 100;
    DGListSetTabData(dialogId_, 1, 1, &tab);

    EXPECT_FALSE(standin::ActOnModelessDialog(DialogAction::SetItemText(3, "off the list"))) << "hidden";
    DGShowItem(dialogId_, 3);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::SetItemText(3, "off the list")));
    DGHideItem(dialogId_, 3);
    // The edit was hidden again just before, yet once it sits on a tab field the user can type
    // into it.
    DGListSetDialItemOnTabField(dialogId_, 1, 1, 3);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::SetItemText(3, "on the list")));
    // Typing off the list sent only "7 3". Typing on the tab field sent "7 3" and then "6 3", the
    // second telling of the end of the row's edit.
    EXPECT_EQ(messages, (std::vector<std::string>{"7 3", "7 3", "6 3"}));

    messages.clear();
    // The step that selects list rows also serves a pop-up, but there it must name exactly one
    // existing entry.
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::SelectListRows(4, {2})));
    EXPECT_EQ(standin::FindPopUp(dialogId_, 4)->selected, 2);
    EXPECT_EQ(messages, (std::vector<std::string>{"6 4"}));
    EXPECT_EQ(Store().GetNotes().back().text, "item 4 chooses \"Current\"");
    EXPECT_FALSE(standin::ActOnModelessDialog(DialogAction::SelectListRows(4, {3})));
    EXPECT_FALSE(standin::ActOnModelessDialog(DialogAction::SelectListRows(4, {1, 2})));
    EXPECT_EQ(standin::FindPopUp(dialogId_, 4)->selected, 2) << "a misstep changes nothing";
    const std::vector<std::string> problems = User().Finish();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "cannot type into item 3 of dialog 7100: it is hidden");
    EXPECT_EQ(problems[1], "cannot choose item 3 of item 4 of dialog 7100: it has 2 items");
    EXPECT_EQ(problems[2], "cannot choose 2 items of item 4 of dialog 7100: a pop-up shows one");
}

}  // namespace
