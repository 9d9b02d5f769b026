/*
 * Checks the state and the log that the dialog store keeps behind the DG item functions and the DG
 * item objects. Each test starts with one dialog that holds a button as item 1 and a check box as
 * item 2, and with an empty log. The calls go through the host's interface, and the results are
 * read both through its query functions and directly from the store, so a wrong answer and a wrong
 * state can be told apart. The later tests let the store send messages to a callback, and delete
 * dialogs while objects or callers still hold their ids.
 */
#include "tests/support/HostFixture.h"
#include "standin/libs/Dialogs.h"
#include "host/dg/Items.h"
#include "host/dg/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using standin::DialogItem;
using standin::ItemKind;
using standin::ItemRect;

class DialogItems : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        standin::HostDialog& dialog = Store().CreateDialog(32600, "Name");
        dialogId_ = dialog.id;
        DialogItem button;
        button.kind = ItemKind::Button;
        button.rect = ItemRect{10, 20, 90, 40};
        button.text = GS::UniString("OK");
        Store().SetItem(dialogId_, 1, button);
        DialogItem check;
        check.kind = ItemKind::CheckBox;
        check.rect = ItemRect{10, 50, 200, 70};
        Store().SetItem(dialogId_, 2, check);
        // Comes last, so that making the items leaves no entries and the tests can count their own
        // calls.
        Store().ClearLog();
    }

    static standin::DialogStore& Store() { return standin::GetDialogStore(); }
    // Expects an item that exists, since the result of the search is read without a check.
    DialogItem& Item(int16_t item) { return *Store().FindItem(dialogId_, item); }

    int16_t dialogId_ = 0;
};

TEST_F(DialogItems, ItemFunctionsChangeAndReadTheItemsState)
{
    // A move shifts all four sides: 10 and 90 become 15 and 95, 20 and 40 become 15 and 35.
    DGMoveItem(dialogId_, 1, 5, -5);
    EXPECT_EQ(Item(1).rect, (ItemRect{15, 15, 95, 35}));
    // Growth leaves the left and top alone and adds to the right and bottom: 95 becomes 105, 35
    // becomes 37.
    DGGrowItem(dialogId_, 1, 10, 2);
    EXPECT_EQ(Item(1).rect, (ItemRect{15, 15, 105, 37}));
    // The right side is 105 - 15 + 20 = 110 and the bottom 37 + 5 + 3 = 45.
    DGMoveGrowItem(dialogId_, 1, -15, 5, 20, 3);
    EXPECT_EQ(Item(1).rect, (ItemRect{0, 20, 110, 45})) << "the right edge moves by the move and the growth";
    int16_t left = -1;
    int16_t top = -1;
    int16_t right = -1;
    int16_t bottom = -1;
    DGGetItemRect(dialogId_, 1, &left, &top, &right, &bottom);
    EXPECT_EQ((ItemRect{left, top, right, bottom}), Item(1).rect);

    DGHideItem(dialogId_, 2);
    DGDisableItem(dialogId_, 2);
    EXPECT_FALSE(DGIsItemVisible(dialogId_, 2));
    EXPECT_FALSE(DGIsItemEnabled(dialogId_, 2));
    DGShowItem(dialogId_, 2);
    DGEnableItem(dialogId_, 2);
    EXPECT_TRUE(DGIsItemVisible(dialogId_, 2) && DGIsItemEnabled(dialogId_, 2));

    DGSetFocus(dialogId_, 2);
    EXPECT_EQ(Store().FindDialog(dialogId_)->focus, 2);
    DGSetItemFont(dialogId_, 2, 3);
    DGSetItemValLong(dialogId_, 2, 1);
    DGSetItemText(dialogId_, 2, GS::UniString("Keep"));
    DGSetItemImage(dialogId_, 1, DG::Image(nullptr, 32501));
    DGRedrawItem(dialogId_, 2);
    EXPECT_EQ(Item(2).font, 3);
    EXPECT_EQ(DGGetItemValLong(dialogId_, 2), 1);
    EXPECT_EQ(DGGetItemText(dialogId_, 2), GS::UniString("Keep"));
    EXPECT_EQ(DGGetItemImage(dialogId_, 1).GetResourceId(), 32501);
    // One redraw was asked for, so setting the font, value and text may not count as redraws.
    EXPECT_EQ(Item(2).redraws, 1);

    std::vector<standin::DialogCall> moves = Store().GetCalls("DGMoveItem");
    // A combined move and growth is logged under its own name, so it does not add to the plain
    // moves.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].item, 1);
    EXPECT_EQ(moves[0].detail, "5 -5");
    EXPECT_EQ(Store().GetCalls("DGGetItemText").at(0).detail, "\"Keep\"") << "a query logs its answer";
}

TEST_F(DialogItems, CallsForADialogOrItemThatIsNotThereReadAsNothingAndAreLogged)
{
    const int16_t missingDialog = static_cast<int16_t>(dialogId_ + 1);
    struct Case {
        const char* name;
        int16_t dialogId;
        int16_t item;
    };
    for (const Case& c : {Case{"missing item", dialogId_, 9}, Case{"missing dialog", missingDialog, 1}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count below covers just the six calls made here.
        Store().ClearLog();
        DGMoveItem(c.dialogId, c.item, 5, 5);
        DGShowItem(c.dialogId, c.item);
        EXPECT_FALSE(DGIsItemVisible(c.dialogId, c.item));
        EXPECT_EQ(DGGetItemText(c.dialogId, c.item), GS::UniString());
        EXPECT_EQ(DGGetItemValLong(c.dialogId, c.item), 0);
        // Starts at -1 so that the 0 below proves the function writes its output even when the
        // item is missing. The other three outputs are null, which it must accept.
        int16_t left = -1;
        DGGetItemRect(c.dialogId, c.item, &left, nullptr, nullptr, nullptr);
        EXPECT_EQ(left, 0);
        ASSERT_EQ(Store().GetLog().size(), 6u);
        for (const standin::DialogCall& call : Store().GetLog())
            EXPECT_FALSE(call.found) << call.name;
    }
    EXPECT_EQ(Item(1).rect, (ItemRect{10, 20, 90, 40})) << "nothing else moved";
}

TEST_F(DialogItems, ItemObjectsActOnTheirItemAndAreCountedWhileTheyLive)
{
    DG::Panel panel(dialogId_);
    {
        DG::CheckBox check(panel, 2);
        DG::Button button(panel, 1);
        // The count rises with the object's construction and falls with its destruction, checked
        // after the inner scope ends.
        EXPECT_EQ(Item(2).hostObjects, 1);
        check.Check();
        EXPECT_TRUE(check.IsChecked());
        // Objects and plain functions must work on the same stored item, so a change through one
        // is read through the other.
        EXPECT_EQ(DGGetItemValLong(dialogId_, 2), 1);
        check.Disable();
        EXPECT_FALSE(DGIsItemEnabled(dialogId_, 2));
        button.SetText(GS::UniString("Close"));
        EXPECT_EQ(DGGetItemText(dialogId_, 1), GS::UniString("Close"));
        EXPECT_EQ(Store().GetCalls("DG::CheckBox::Check").size(), 1u);
    }
    EXPECT_EQ(Item(2).hostObjects, 0);
    EXPECT_EQ(Item(1).hostObjects, 0);

    // An object outliving its dialog acts on nothing.
    DG::TextEdit edit(panel, 1);
    // The object stays alive while its dialog goes, so its next calls must look the dialog up
    // afresh and be logged as not found.
    Store().DeleteDialog(dialogId_);
    edit.SetText(GS::UniString("late"));
    EXPECT_EQ(edit.GetText(), GS::UniString());
    EXPECT_FALSE(Store().GetLog().back().found);
}

// The callback is a plain function and can carry no state, so its answer and what it saw live in
// globals. The test sets both before it sends.
int16_t gAnswer = 0;
std::vector<std::string> gSeen;

// Notes message, item and user data, then hides the item so the log gets an entry from inside the
// callback. Message 3 also deletes the dialog while the store is still sending to it.
int16_t Callback(int16_t message, int16_t dialogId, int16_t item, DGUserData userData, DGMessageData data)
{
    gSeen.push_back(std::to_string(message) + " " + std::to_string(item) + " " + std::to_string(userData) +
                    (data != nullptr ? " data" : ""));
    DGHideItem(dialogId, item);
    if (message == 3)
        standin::GetDialogStore().DeleteDialog(dialogId);
    return gAnswer;
}

TEST_F(DialogItems, MessagesReachTheDialogsCallbackAndItsAnswerComesBack)
{
    standin::HostDialog& dialog = *Store().FindDialog(dialogId_);
    dialog.callback = &Callback;
    dialog.userData = 7;
    gSeen.clear();
    gAnswer = 42;
    int16_t record = 0;
    EXPECT_EQ(Store().SendMessage(dialogId_, 4, 1, &record), 42);
    EXPECT_EQ(gSeen, (std::vector<std::string>{"4 1 7 data"}));
    const std::vector<standin::DialogCall>& log = Store().GetLog();
    // The message's entry stands before that of the hiding, although its answer is known only once
    // the callback has returned.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].name, "message");
    EXPECT_EQ(log[0].detail, "4 answered 42");
    EXPECT_EQ(log[1].name, "DGHideItem") << "what the callback does follows its message";

    gAnswer = 0;
    EXPECT_EQ(Store().SendMessage(dialogId_, 3, 0), 0);
    EXPECT_EQ(Store().FindDialog(dialogId_), nullptr) << "a callback may close its dialog";
    EXPECT_EQ(Store().SendMessage(dialogId_, 4, 1), 0);
    EXPECT_FALSE(Store().GetLog().back().found);
    // Still two: the message sent after the deletion did not reach the callback.
    EXPECT_EQ(gSeen.size(), 2u);
}

TEST_F(DialogItems, DialogIdsAreNeverReused)
{
    // The id is copied out, because the dialog it is read from is deleted on the next line.
    int16_t second = Store().CreateDialog().id;
    Store().DeleteDialog(second);
    int16_t third = Store().CreateDialog().id;
    EXPECT_NE(second, 0);
    EXPECT_NE(third, second);
    EXPECT_NE(third, dialogId_);
    EXPECT_EQ(Store().GetDialogIds(), (std::vector<int16_t>{dialogId_, third}));
}

}  // namespace
