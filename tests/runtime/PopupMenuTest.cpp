// The pop-up menu control over both host pop-ups: items inserted and deleted at the host's positions,
// selection by index, by text and by value, the user-control pop-up's button, the item message, the
// iterators, and the status filter pop-up.
#include "framework/runtime/PopupMenu.h"

#include "tests/support/DialogTesting.h"
#include "framework/runtime/Image.h"
#include "framework/runtime/ItemEvent.h"
#include "framework/runtime/ItemSubscriber.h"
#include "framework/runtime/TextStyle.h"
#include "framework/runtime/UserDataStatusMenu.h"
#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/MenuSetting.h"
#include "framework/foundation/StringSetting.h"
#include "standin/libs/PopUps.h"
#include "standin/libs/io/HostPath.h"
#include "host/dg/Messages.h"
#include "host/dg/Panel.h"
#include "host/dg/PopUp.h"
#include "host/uc/PopupMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::ControlVuve;
using morvaine::kAllRows;
using morvaine::kSelectedOnly;
using morvaine::PopupMenu;
using morvaine::String;
using testsupport::TestPanel;
using standin::ItemKind;
using standin::ItemRect;

// A pop-up control is run here against a simulated dialog whose items, selection and calls can be
// read and changed directly. A test fills the host's items, builds a control on them, calls it,
// and compares the control's answers with the host's state or its call log. The order matters,
// since the control takes over the host's item count when it is built. Rows of the control count
// from zero and host positions from one, with zero for no selection, so expected values often
// differ by one. Several tests run the same steps on a dialog pop-up and a user-control pop-up,
// which must behave alike.
constexpr int16_t kPopUp = 4;
constexpr int16_t kControl = 5;

// Supplies a dialog with one pop-up of each sort and an open panel on it. Controls made during a
// test belong to the panel and live until the panel is destroyed.
class PopupMenus : public testsupport::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        AddItem(kPopUp, ItemKind::PopUp, ItemRect{10, 110, 200, 130});
        AddItem(kControl, ItemKind::UserControl, ItemRect{10, 140, 200, 160});
        panel_ = std::make_unique<TestPanel>();
        Open(*panel_);
    }
    void TearDown() override
    {
        // The panel goes first, taking its controls with it while the dialog they refer to still
        // stands.
        panel_.reset();
        DialogFixture::TearDown();
    }

    // The result is the live host state and not a copy, so a test can change it behind the
    // control's back, for instance to act as the user. The item must be one that SetUp added,
    // because the pointer is not checked.
    standin::PopUpState& Host(int16_t item) { return *standin::FindPopUp(dialogId_, item); }
    // Host items with these texts, nothing selected.
    void FillHost(int16_t item, const std::vector<const char*>& texts)
    {
        // The items are written straight into the host, so a control already built on this item is
        // not told of them. That is why the tests fill first and build afterwards.
        Host(item).entries.clear();
        for (const char* text : texts) {
            standin::PopUpEntry entry;
            entry.text = GS::UniString(text);
            Host(item).entries.push_back(entry);
        }
        Host(item).selected = 0;
    }
    // The host item texts, the selected one marked "*".
    std::string HostItems(int16_t item)
    {
        std::string text;
        for (size_t i = 0; i < Host(item).entries.size(); ++i) {
            text += (i == 0 ? "" : " ") + standin::ToUtf8(Host(item).entries[i].text);
            // Entry i has position i + 1, so with "b" at position 2 selected the entries a and b
            // give "a b*".
            if (static_cast<int16_t>(i + 1) == Host(item).selected)
                text += "*";
        }
        return text;
    }
    // The calls of the pop-up functions logged since the last ClearLog, as "name detail".
    std::vector<std::string> PopUpCalls()
    {
        std::vector<std::string> calls;
        // Searching backwards from position 0 can match at the very start only, so this keeps
        // names that begin with either prefix and leaves out other logged dialog calls.
        for (const standin::DialogCall& call : Store().GetLog())
            if (call.name.rfind("DGPopUp", 0) == 0 || call.name.rfind("UCPopup", 0) == 0)
                calls.push_back(call.name + " " + call.detail);
        return calls;
    }
    // A control the panel owns.
    PopupMenu& Make(int16_t item, int16_t wantedCount, int32_t displayKind)
    {
        // Nothing here deletes the control, because the panel passed to it does. A wanted count of
        // 0 leaves the host's items as they are. The display kind picks the sort of pop-up:
        // kHostPopUp for the dialog's own, 0 to 2 for the user control.
        return *new PopupMenu(ControlVuve(static_cast<uint16_t>(item), panel_.get()), wantedCount, displayKind);
    }

    std::unique_ptr<TestPanel> panel_;
};

TEST_F(PopupMenus, ConstructionTakesTheHostsItemCountAndReachesTheWantedOne)
{
    FillHost(kPopUp, {"a", "b"});
    PopupMenu& asIs = Make(kPopUp, 0, PopupMenu::kHostPopUp);
    EXPECT_EQ(asIs.GetRows(), 2);
    EXPECT_EQ(asIs.GetColumns(), 1);

    Store().ClearLog();
    // Two items exist and four are wanted, so two are inserted; position -1 puts each at the end.
    PopupMenu& grown = Make(kPopUp, 4, PopupMenu::kHostPopUp);
    EXPECT_EQ(grown.GetRows(), 4);
    EXPECT_EQ(PopUpCalls(), (std::vector<std::string>{"DGPopUpGetItemCount 2", "DGPopUpInsertItem -1",
                                                      "DGPopUpInsertItem -1"}));

    FillHost(kControl, {"a", "b", "c", "d"});
    Store().ClearLog();
    // Both deletions name position 3: once "c" has gone, "d" has moved up into its place. Counting
    // upwards would miss it.
    PopupMenu& shrunk = Make(kControl, 2, 0);
    EXPECT_EQ(shrunk.GetRows(), 2);
    EXPECT_EQ(PopUpCalls(), (std::vector<std::string>{"DGPopUpGetItemCount 4", "UCPopupDeleteItem 3",
                                                      "UCPopupDeleteItem 3"}))
        << "the count of either kind is read from the dialog library";
    EXPECT_EQ(HostItems(kControl), "a b");
}

TEST_F(PopupMenus, SelectingByTextFallsBackToTheGivenOrTheLastRow)
{
    // The fallback and the selected row count from zero; the answer is the text of the row that
    // ends up selected.
    struct Case {
        const char* text;
        int16_t fallback;
        int selected;
        const char* answer;
    };
    // "x" stands in rows 1 and 3, and the later one wins. A text that is found ignores the
    // fallback, as "a" does. For a missing text, fallback 2 is a real row and selects "c", while
    // 10 and -1 lie outside 0 to 3 and lead to the last row.
    const Case cases[] = {
        {"x", 0, 3, "x"},  // the last of two
        {"a", 3, 0, "a"},
        {"zz", 2, 2, "c"},
        {"zz", 10, 3, "x"},
        {"zz", -1, 3, "x"},
    };
    for (int32_t kind : {PopupMenu::kHostPopUp, 2}) {
        int16_t item = kind == PopupMenu::kHostPopUp ? kPopUp : kControl;
        FillHost(item, {"a", "x", "c", "x"});
        PopupMenu& popUp = Make(item, 0, kind);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " falling back to " + std::to_string(c.fallback) + ", kind " +
                         std::to_string(kind));
            EXPECT_EQ(popUp.SelectByText(String(c.text), c.fallback), String(c.answer));
            EXPECT_EQ(Host(item).selected, c.selected + 1);
            EXPECT_EQ(popUp.FindSelected(0), c.selected);
            EXPECT_EQ(popUp.GetSelectedText(), String(c.answer));
        }
    }

    FillHost(kPopUp, {"a", "b", "c"});
    PopupMenu& three = Make(kPopUp, 0, PopupMenu::kHostPopUp);
    // With three items the last row is 2, so the final fallback follows the number of items.
    EXPECT_EQ(three.SelectByText(String("none"), 10), String("c"));
    EXPECT_EQ(three.FindSelected(0), 2);
    // The argument is the row where the search starts. The selection in row 2 lies before row 3
    // and is not found.
    EXPECT_EQ(three.FindSelected(3), PopupMenu::kNoRow) << "before the start";
}

TEST_F(PopupMenus, AValueSelectsByItsIndexOrElseByItsText)
{
    FillHost(kPopUp, {"a", "x", "c", "x"});
    PopupMenu& popUp = Make(kPopUp, 0, PopupMenu::kHostPopUp);
    // GetValue returns an object the caller must delete. With nothing selected it is still a menu
    // setting, with index -1 and no text, so callers test the index and not for null.
    std::unique_ptr<morvaine::Setting> nothing(popUp.GetValue(0, 0));
    auto* empty = dynamic_cast<morvaine::MenuSetting*>(nothing.get());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetIndex(), -1);
    EXPECT_EQ(empty->GetItemText(), String());

    // Index and text disagree on purpose: row 2 holds "c", while "x" would lead to row 3. The
    // result shows which of them is used.
    const morvaine::MenuSetting menu(2, String("x"));
    popUp.SetValue(&menu, 0, 0);
    EXPECT_EQ(popUp.FindSelected(0), 2) << "the index, whatever its text";
    const morvaine::StringSetting text(String("x"));
    popUp.SetValue(&text, 0, 0);
    EXPECT_EQ(popUp.FindSelected(0), 3) << "the last item of that text";

    // Four is one past the last row. SetValue ignores an index or text it cannot place, and a null
    // setting too, where SelectByText would have fallen back to a row.
    const morvaine::Int32Setting outside(4);
    const morvaine::StringSetting unknown(String("zz"));
    popUp.SetValue(&outside, 0, 0);
    popUp.SetValue(&unknown, 0, 0);
    popUp.SetValue(nullptr, 0, 0);
    EXPECT_EQ(popUp.FindSelected(0), 3) << "nothing changed";

    popUp.SelectItem(2);
    // The row and column passed in play no part: cell (7, 7) does not exist, and the answer is
    // still the selected item.
    std::unique_ptr<morvaine::Setting> value(popUp.GetValue(7, 7));
    auto* chosen = dynamic_cast<morvaine::MenuSetting*>(value.get());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetIndex(), 2);
    EXPECT_EQ(chosen->GetItemText(), String("c"));
}

TEST_F(PopupMenus, ItemsAreInsertedAndDeletedAtTheHostsPositions)
{
    struct Case {
        const char* name;
        int16_t item;
        int32_t kind;
        std::vector<std::string> calls;
    };
    // Inserting two items at row 1 names position 2 twice, as the second pushes the first down.
    // Deleting from row 3 of five removes rows 3 and 4, both at position 4 when their turn comes.
    // A separator at row 9 is past the end and becomes -1, and row 0 becomes position 1. The two
    // sorts differ in appending, where the user control has a call of its own.
    const Case cases[] = {
        {"dialog pop-up", kPopUp, PopupMenu::kHostPopUp,
         {"DGPopUpInsertItem 2", "DGPopUpInsertItem 2", "DGPopUpInsertItem -1", "DGPopUpDeleteItem 4",
          "DGPopUpDeleteItem 4", "DGPopUpInsertSeparator -1", "DGPopUpInsertSeparator 1"}},
        {"user-control pop-up", kControl, 1,
         {"UCPopupInsertItem 2", "UCPopupInsertItem 2", "UCPopupAppendItem ", "UCPopupDeleteItem 4",
          "UCPopupDeleteItem 4", "UCPopupInsertSeparator -1", "UCPopupInsertSeparator 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillHost(c.item, {"a", "b"});
        PopupMenu& popUp = Make(c.item, 0, c.kind);
        Store().ClearLog();
        EXPECT_TRUE(popUp.InsertItems(1, 2));
        EXPECT_TRUE(popUp.AppendItems(1));
        // A negative count is refused, while a count of zero succeeds; neither reaches the host,
        // as the expected calls show.
        EXPECT_FALSE(popUp.InsertItems(0, -1));
        EXPECT_TRUE(popUp.InsertItems(0, 0));
        EXPECT_EQ(popUp.GetRows(), 5);
        EXPECT_TRUE(popUp.DeleteItems(3, 10)) << "cut to the end";
        // Three rows are left by now. Row 4 is refused, but row 3, just behind the last one, is
        // accepted and deletes nothing.
        EXPECT_FALSE(popUp.DeleteItems(4, 1)) << "past the end";
        EXPECT_FALSE(popUp.DeleteItems(-1, 1));
        EXPECT_TRUE(popUp.DeleteItems(3, 1)) << "nothing to delete";
        EXPECT_TRUE(popUp.InsertSeparator(9));
        EXPECT_TRUE(popUp.InsertSeparator(0));
        // Separators count as rows: three items and two separators make five. Row numbers kept
        // from before an insertion are therefore out of date after it.
        EXPECT_EQ(popUp.GetRows(), 5);
        EXPECT_EQ(Host(c.item).GetCount(), 5) << "in step with the host";
        EXPECT_EQ(PopUpCalls(), c.calls);
    }
}

// The row a pop-up selected itself moves with its item as items come and go before it, and is given up
// when its item goes; the host pop-up's own choice does the same.
TEST_F(PopupMenus, TheSelectedItemStaysSelectedAsItemsAreInsertedAndDeleted)
{
    for (int32_t kind : {PopupMenu::kHostPopUp, 0}) {
        SCOPED_TRACE(kind);
        const int16_t item = kind == PopupMenu::kHostPopUp ? kPopUp : kControl;
        FillHost(item, {"a", "b", "c"});
        PopupMenu& popUp = Make(item, 0, kind);

        // "c" is chosen in row 2; with row 0 deleted it stands in row 1. Keeping the old number
        // would point past the two items that are left.
        popUp.SelectItem(2);
        ASSERT_TRUE(popUp.DeleteItems(0, 1));
        EXPECT_EQ(popUp.FindSelected(0), 1) << "a block before it deleted";
        EXPECT_EQ(popUp.GetSelectedText(), String("c"));
        std::unique_ptr<morvaine::Setting> value(popUp.GetValue(0, 0));
        auto* chosen = dynamic_cast<morvaine::MenuSetting*>(value.get());
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->GetIndex(), 1);

        popUp.SelectItem(0);  // "b"
        // The new item takes row 0 and pushes "b" to row 1, so an insertion at the selected row
        // itself also has to move the selection.
        ASSERT_TRUE(popUp.InsertItems(0, 1));
        EXPECT_EQ(popUp.FindSelected(0), 1) << "an item inserted at it";
        ASSERT_TRUE(popUp.InsertItems(2, 1));
        ASSERT_TRUE(popUp.AppendItems(1));
        EXPECT_EQ(popUp.FindSelected(0), 1) << "items inserted after it";
        ASSERT_TRUE(popUp.InsertSeparator(0));
        EXPECT_EQ(popUp.FindSelected(0), 2) << "a separator before it";
        EXPECT_EQ(popUp.GetSelectedText(), String("b"));
        ASSERT_TRUE(popUp.InsertSeparator(9));
        EXPECT_EQ(popUp.FindSelected(0), 2) << "a separator at the end";

        // The rows are now separator, new item, "b", new item, "c", new item, separator. Deleting
        // rows 1 and 2 takes "b" with it, and the selection is dropped instead of passing to the
        // item that moves up.
        ASSERT_TRUE(popUp.DeleteItems(1, 2));
        EXPECT_EQ(popUp.FindSelected(0), PopupMenu::kNoRow) << "its item deleted";
        EXPECT_EQ(popUp.GetSelectedText(), String());

        popUp.SelectItem(2);
        // Cutting the list to one row removes the selected row 2. Shrinking through the dimensions
        // must give up the selection just as deleting does.
        ASSERT_TRUE(popUp.SetDimensions(1, 1));
        EXPECT_EQ(popUp.FindSelected(0), PopupMenu::kNoRow) << "cut off by the dimensions";
    }
}

TEST_F(PopupMenus, SetDimensionsAppendsOrDeletesItemsAndKeepsOneColumn)
{
    FillHost(kPopUp, {"a", "b"});
    PopupMenu& popUp = Make(kPopUp, 0, PopupMenu::kHostPopUp);
    // The three columns asked for are ignored and the call still succeeds, so callers should read
    // the column count back if they rely on it.
    EXPECT_TRUE(popUp.SetDimensions(4, 3));
    EXPECT_EQ(popUp.GetRows(), 4);
    EXPECT_EQ(popUp.GetColumns(), 1);
    // Zero rows really empties the pop-up, and asking for the selected text afterwards gives an
    // empty string and not an error.
    EXPECT_TRUE(popUp.SetDimensions(0, 2));
    EXPECT_EQ(popUp.GetRows(), 0);
    EXPECT_EQ(popUp.GetColumns(), 1);
    EXPECT_EQ(Host(kPopUp).GetCount(), 0);
    EXPECT_EQ(popUp.GetSelectedText(), String());
}

TEST_F(PopupMenus, AppendItemGivesTheNewItemItsTextIconAndUserData)
{
    for (int32_t kind : {PopupMenu::kHostPopUp, 0}) {
        SCOPED_TRACE(kind);
        int16_t item = kind == PopupMenu::kHostPopUp ? kPopUp : kControl;
        FillHost(item, {"a"});
        PopupMenu& popUp = Make(item, 0, kind);
        EXPECT_TRUE(popUp.AppendItem(String("with"), 300, 9));
        // Icon number 0 means no icon, so the entry's icon stays empty.
        EXPECT_TRUE(popUp.AppendItem(String("plain"), 0, 0));
        EXPECT_EQ(HostItems(item), "a with plain");
        EXPECT_EQ(Host(item).entries[1].icon.GetResourceId(), 300);
        EXPECT_EQ(Host(item).entries[1].userData, 9);
        EXPECT_TRUE(Host(item).entries[2].icon.IsEmpty());
        EXPECT_EQ(popUp.GetUserData(1), 9);
        EXPECT_EQ(popUp.GetImage(1, 0).GetResourceId(), 300);
        EXPECT_TRUE(popUp.GetImage(2, 0).IsEmpty());
        // There are three rows, 0 to 2. Asking for the image of row 3 gives an empty image and
        // does not throw.
        EXPECT_TRUE(popUp.GetImage(3, 0).IsEmpty()) << "no such row";
    }
}

TEST_F(PopupMenus, APopUpControlsButtonShowsTheChosenItemAsItsDisplayKindSays)
{
    struct Case {
        int32_t kind;
        const char* text;
        int16_t icon;
    };
    // Kind 0 puts both text and icon on the button, kind 1 the icon alone and kind 2 the text
    // alone.
    const Case cases[] = {{0, "b", 301}, {1, "", 301}, {2, "b", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FillHost(kControl, {"a", "b"});
        Host(kControl).entries[1].icon = DG::Icon(nullptr, 301);
        // Filling the host resets its items and selection but not the button, so what the previous
        // round left there is cleared by hand. Otherwise an old text or icon could pass for a new
        // one.
        Host(kControl).buttonText = GS::UniString();
        Host(kControl).buttonIcon = DG::Icon();
        PopupMenu& popUp = Make(kControl, 0, c.kind);
        popUp.CreateHostItem(DG::Panel(dialogId_));
        EXPECT_EQ(Host(kControl).controlKind, c.kind);
        popUp.SelectItem(1);
        EXPECT_EQ(HostItems(kControl), "a b*");
        EXPECT_EQ(standin::ToUtf8(Host(kControl).buttonText), c.text);
        EXPECT_EQ(Host(kControl).buttonIcon.GetResourceId(), c.icon);
        // The control stays with the panel until the test ends, so its host item is given back
        // before the next round builds another control on the same item.
        popUp.ReleaseHostItem();
    }
}

// Reads the pop-up's choice while the item message is delivered.
class ChoiceReader : public morvaine::ItemSubscriber {
public:
    explicit ChoiceReader(PopupMenu& popUp) : popUp_(popUp) {}
    bool Handle(morvaine::ItemEvent&) override
    {
        // The text is read during delivery and not afterwards, which is what shows that the
        // control has already taken over the user's choice when subscribers are called.
        seen.push_back(popUp_.GetSelectedText().GetCString());
        return true;
    }

    std::vector<std::string> seen;

private:
    PopupMenu& popUp_;
};

TEST_F(PopupMenus, TheUsersChoiceReplacesTheRowTheControlSelectedBeforeAnyoneHearsOfIt)
{
    FillHost(kControl, {"a", "b", "c"});
    PopupMenu& popUp = Make(kControl, 0, 0);
    ChoiceReader reader(popUp);
    popUp.Subscribe(&reader);
    popUp.SelectItem(0);
    // This changes the host alone, without a message, so the control and the host disagree for a
    // moment: row 0 against position 3, which is row 2.
    Host(kControl).selected = 3;  // the user picks "c"
    EXPECT_EQ(popUp.FindSelected(0), 0) << "the row the control chose itself, until the item message";

    Store().SendMessage(dialogId_, kDGMsgItemChange, kControl);
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"c"}));
    EXPECT_EQ(popUp.FindSelected(0), 2);
    EXPECT_EQ(standin::ToUtf8(Host(kControl).buttonText), "c") << "the button shows the choice";
    // The reader is a local and is gone before the panel deletes the pop-up, so it has to be taken
    // off the list while it still exists.
    popUp.Unsubscribe(&reader);
}

TEST_F(PopupMenus, EnablingStylesAndUserDataReachTheItem)
{
    FillHost(kPopUp, {"a", "b"});
    PopupMenu& popUp = Make(kPopUp, 0, PopupMenu::kHostPopUp);
    FillHost(kControl, {"a", "b"});
    PopupMenu& control = Make(kControl, 0, 2);
    Store().ClearLog();
    popUp.Enable(false, 1);
    control.Enable(false, 1);
    control.Enable(true, 1);
    // Row 9 does not exist and the request is dropped: no status call for it appears in the
    // expected log. kNoRow is different and switches off the whole dialog item.
    popUp.Enable(false, 9);
    popUp.Enable(false, PopupMenu::kNoRow);
    EXPECT_FALSE(Item(kPopUp).enabled) << "65535: the whole item";
    // The value comes first and the row second. The log has them the other way round, with the row
    // as a position: "1 5" is value 5 on row 0.
    popUp.SetUserData(5, 0);
    control.SetUserData(6, 0);
    EXPECT_EQ(PopUpCalls(), (std::vector<std::string>{"DGPopUpSetItemStatus 2 2", "UCPopupSetItemStatus 2 disabled",
                                                      "UCPopupSetItemStatus 2 enabled", "DGPopUpSetItemUserData 1 5",
                                                      "UCPopupSetItemData 1 6"}));

    struct Case {
        uint16_t faceBits;
        int16_t style;
    };
    // The single bits 1, 2 and 4 have host styles of their own. The combined value 3 ends as 0,
    // like no bits at all. Since it follows the 48 set for bit 4, the 0 must really have been
    // written.
    for (const Case& c : {Case{1, 16}, Case{2, 32}, Case{4, 48}, Case{3, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.faceBits);
        morvaine::TextStyle style(c.faceBits);
        popUp.SetStyle(style, 0);
        control.SetStyle(style, 1);
        EXPECT_EQ(Host(kPopUp).entries[0].style, c.style);
        EXPECT_EQ(Host(kControl).entries[1].style, c.style);
    }
    EXPECT_EQ(popUp.GetColor(0), morvaine::Colour()) << "always black";
}

TEST_F(PopupMenus, IteratorsWalkEveryItemOrTheSelectedOne)
{
    FillHost(kPopUp, {"a", "b", "c"});
    PopupMenu& popUp = Make(kPopUp, 0, PopupMenu::kHostPopUp);
    std::vector<std::string> forwards;
    for (PopupMenu::iterator it = popUp.Begin(1); it != popUp.End(); ++it)
        forwards.push_back(it->GetText(0).GetCString());
    EXPECT_EQ(forwards, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(popUp.Begin(3).GetMode(), kAllRows) << "every row: mode 0";
    std::vector<std::string> backwards;
    // Walking backwards past row 0 arrives at the same End as walking forwards past the last row,
    // so one end test serves both directions.
    for (PopupMenu::iterator it = popUp.ReverseBegin(0); it != popUp.End(); --it)
        backwards.push_back(it->GetText(0).GetCString());
    EXPECT_EQ(backwards, (std::vector<std::string>{"c", "b", "a"}));

    EXPECT_TRUE(popUp.Begin(kSelectedOnly) == popUp.End()) << "nothing selected";
    EXPECT_TRUE(popUp.ReverseBegin(kSelectedOnly) == popUp.End());
    // An unknown mode matches no row and starts at the end. The iterator still keeps the 7 it was
    // given.
    EXPECT_TRUE(popUp.Begin(7) == popUp.End());
    EXPECT_EQ(popUp.Begin(7).GetMode(), 7);

    PopupMenu::iterator second = popUp.Begin(0);
    ++second;
    second->Select(false);
    EXPECT_EQ(popUp.FindSelected(0), 1) << "a node selects its item whatever the flag";
    PopupMenu::iterator selected = popUp.Begin(kSelectedOnly);
    EXPECT_EQ(selected->GetRow(), 1);
    EXPECT_TRUE(popUp.ReverseBegin(kSelectedOnly) == selected);
    PopupMenu::const_iterator reading = selected;
    // One iterator walks the selected rows and the other all rows, yet they are equal: the
    // comparison goes by the row and not by the mode.
    EXPECT_TRUE(reading == second);
    EXPECT_FALSE(++selected != popUp.End()) << "one selected item";

    // The end sorts before row 0 and not behind the last row, so a loop must stop with != and
    // cannot use <.
    EXPECT_TRUE(popUp.End() < popUp.Begin(0));
    EXPECT_FALSE(popUp.Begin(0) < popUp.End());
    EXPECT_TRUE(popUp.Begin(0) < second);
    // The end is not a position to step from: reading it or moving it in either direction throws,
    // so a loop has to compare before it moves.
    EXPECT_THROW(*popUp.End(), std::out_of_range);
    PopupMenu::iterator end = popUp.End();
    EXPECT_THROW(++end, std::out_of_range);
    EXPECT_THROW(--end, std::out_of_range);

    const PopupMenu& constant = popUp;
    PopupMenu::const_iterator first = constant.Begin(0);
    EXPECT_EQ(first->GetText(0), String("a"));
    EXPECT_TRUE(constant.End() == popUp.End());
}

TEST_F(PopupMenus, ACopyHasNoHostObjectsAndAsksTheHostForTheChoice)
{
    FillHost(kControl, {"a", "b"});
    PopupMenu& popUp = Make(kControl, 0, 1);
    popUp.CreateHostItem(DG::Panel(dialogId_));
    EXPECT_EQ(Item(kControl).hostObjects, 1);
    popUp.SelectItem(1);
    // The host is set to position 1, row 0, while the control keeps its own row 1. The differing
    // numbers show where each answer comes from: the copy reports the host's 0, the original its
    // own 1.
    Host(kControl).selected = 1;
    std::unique_ptr<PopupMenu> copy(popUp.Clone());
    EXPECT_EQ(copy->GetDisplayKind(), 1);
    EXPECT_FALSE(copy->IsHostPopUp());
    EXPECT_EQ(Item(kControl).hostObjects, 1) << "no host object of its own";
    EXPECT_EQ(copy->FindSelected(0), 0) << "no row of its own";
    EXPECT_EQ(popUp.FindSelected(0), 1);
    popUp.ReleaseHostItem();
    EXPECT_EQ(Item(kControl).hostObjects, 0);
}

TEST_F(PopupMenus, TheStatusFilterOffersAllCurrentAndDeleted)
{
    // The panel owns this control as well. The host was not filled beforehand, so the three items
    // counted next were made by the constructor.
    auto* status = new morvaine::UserDataStatusMenu(ControlVuve(kPopUp, panel_.get()));
    EXPECT_TRUE(status->IsHostPopUp());
    EXPECT_EQ(Host(kPopUp).GetCount(), 3);
    // No selection and the first item, "All", both give status 0, so the status alone does not
    // tell them apart.
    EXPECT_EQ(status->GetStatus(), 0) << "nothing selected";
    status->Fill(2);
    EXPECT_EQ(HostItems(kPopUp), "All Current Deleted*");
    EXPECT_EQ(status->GetStatus(), 2);
    status->SelectItem(1);
    EXPECT_EQ(status->GetStatus(), 1);
    // Cloning through the base class must keep the derived one, or the copy would lose its status
    // functions.
    std::unique_ptr<PopupMenu> copy(status->Clone());
    EXPECT_NE(dynamic_cast<morvaine::UserDataStatusMenu*>(copy.get()), nullptr);
}

}  // namespace
