// The host's pop-ups: DG pop-ups and UC pop-up controls share their items; inserting and deleting
// keeps the selection on its item; the UC button shows what it is given; every call is logged.
#include "tests/support/HostFixture.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/PopUps.h"
#include "standin/libs/io/HostPath.h"
#include "host/dg/PopUp.h"
#include "host/uc/PopupMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using standin::ItemKind;

// Item 1, the plain button, has no constant; it is there to be the wrong kind of item for a pop-up
// call.
constexpr int16_t kPopUp = 2;
constexpr int16_t kControl = 3;

// Each test gets a dialog with one button, one DG pop-up and one UC control, so that a call can be
// aimed by number at an item of the right or the wrong kind.
class HostPopUps : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        dialogId_ = Store().CreateDialog(7200, "Pop-ups").id;
        AddItem(1, ItemKind::Button);
        AddItem(kPopUp, ItemKind::PopUp);
        AddItem(kControl, ItemKind::UserControl);
    }

    static standin::DialogStore& Store() { return standin::GetDialogStore(); }
    void AddItem(int16_t item, ItemKind kind)
    {
        standin::DialogItem state;
        state.kind = kind;
        Store().SetItem(dialogId_, item, state);
    }
    // The pop-up's item texts, separators as "-", the selected one marked "*".
    std::string Items(int16_t item)
    {
        // The pointer is dereferenced unchecked, so the item must be a pop-up of either kind;
        // FindPopUp answers for the UC control as well.
        const standin::PopUpState& popUp = *standin::FindPopUp(dialogId_, item);
        std::string text;
        for (size_t i = 0; i < popUp.entries.size(); ++i) {
            const standin::PopUpEntry& entry = popUp.entries[i];
            // An item whose text was not set adds nothing but the joining space, so one text, two
            // bare items and a separator give "first", three spaces and "-".
            text += (i == 0 ? "" : " ") + (entry.separator ? std::string("-") : standin::ToUtf8(entry.text));
            // The selection counts from 1 while i counts from 0; a selection of 0 matches no
            // entry, so no star appears.
            if (static_cast<int16_t>(i + 1) == popUp.selected)
                text += "*";
        }
        return text;
    }
    void Fill(int16_t item, const std::vector<const char*>& texts)
    {
        for (const char* text : texts) {
            // The new item goes last, so the count read straight afterwards is its number, which
            // the text call needs.
            DGPopUpInsertItem(dialogId_, item, kDGPopUpEnd);
            DGPopUpSetItemText(dialogId_, item, DGPopUpGetItemCount(dialogId_, item), GS::UniString(text));
        }
    }

    int16_t dialogId_ = 0;
};

TEST_F(HostPopUps, InsertingAndDeletingKeepTheSelectionOnItsItem)
{
    Fill(kPopUp, {"a", "b", "c"});
    DGPopUpSelectItem(dialogId_, kPopUp, 2);
    // The selected "b" is item 2; inserting in front of it moves it to 3 and the selection must
    // follow. The later insertion at 4 lies behind it and leaves the selection at 3.
    DGPopUpInsertItem(dialogId_, kPopUp, 1);
    DGPopUpSetItemText(dialogId_, kPopUp, 1, GS::UniString("new"));
    EXPECT_EQ(Items(kPopUp), "new a b* c");
    DGPopUpInsertSeparator(dialogId_, kPopUp, 40);
    DGPopUpInsertItem(dialogId_, kPopUp, 4);
    EXPECT_EQ(Items(kPopUp), "new a b*  c -") << "past the items: at the end";
    EXPECT_EQ(DGPopUpGetItemCount(dialogId_, kPopUp), 6) << "a separator counts";
    // Deleting "new" moves "b" from 3 back to 2, which makes it the target of the next deletion;
    // after that nothing is selected, rather than the item that moves up into its place.
    DGPopUpDeleteItem(dialogId_, kPopUp, 1);
    EXPECT_EQ(DGPopUpGetSelected(dialogId_, kPopUp), 2);
    DGPopUpDeleteItem(dialogId_, kPopUp, 2);
    EXPECT_EQ(DGPopUpGetSelected(dialogId_, kPopUp), 0) << "the selected item went";
    DGPopUpSelectItem(dialogId_, kPopUp, 9);
    EXPECT_EQ(DGPopUpGetSelected(dialogId_, kPopUp), 0) << "no such item";
}

TEST_F(HostPopUps, ItemDataAndCallsOnMissingItems)
{
    Fill(kPopUp, {"a"});
    DGPopUpSetItemIcon(dialogId_, kPopUp, 1, DG::Icon(nullptr, 300));
    DGPopUpSetItemUserData(dialogId_, kPopUp, 1, 77);
    DGPopUpSetItemStatus(dialogId_, kPopUp, 1, kDGPopUpItemDisabled);
    DGPopUpSetItemStyle(dialogId_, kPopUp, 1, 48);
    const standin::PopUpEntry& entry = standin::FindPopUp(dialogId_, kPopUp)->entries.at(0);
    EXPECT_EQ(entry.icon.GetResourceId(), 300);
    EXPECT_FALSE(entry.enabled);
    EXPECT_EQ(entry.style, 48);
    EXPECT_EQ(DGPopUpGetItemUserData(dialogId_, kPopUp, 1), 77);

    // The log is emptied so that its entries 0 to 2 are the three calls that follow.
    Store().ClearLog();
    EXPECT_EQ(DGPopUpGetItemText(dialogId_, kPopUp, 5), GS::UniString());
    EXPECT_EQ(DGPopUpGetItemCount(dialogId_, 1), 0);
    UCPopupAppendItem(dialogId_, kPopUp);
    ASSERT_EQ(Store().GetLog().size(), 3u);
    EXPECT_EQ(Store().GetLog()[0].detail, "5 = \"\"");
    EXPECT_TRUE(Store().GetLog()[0].found) << "the pop-up is there, its item 5 is not";
    EXPECT_FALSE(Store().GetLog()[1].found) << "a button is no pop-up";
    EXPECT_FALSE(Store().GetLog()[2].found) << "a DG pop-up is no pop-up control";
    EXPECT_EQ(Items(kPopUp), "a");
}

TEST_F(HostPopUps, APopUpControlsButtonShowsWhatItIsGiven)
{
    UCPopupSetControlKind(dialogId_, kControl, kUCPopupIconOnly);
    UCPopupAppendItem(dialogId_, kControl);
    UCPopupAppendItem(dialogId_, kControl);
    UCPopupInsertItem(dialogId_, kControl, 1);
    UCPopupSetItemText(dialogId_, kControl, 1, GS::UniString("first"));
    // Position -1 means the end, so the separator lands behind the two bare items.
    UCPopupInsertSeparator(dialogId_, kControl, -1);
    EXPECT_EQ(DGPopUpGetItemCount(dialogId_, kControl), 4) << "the items are counted as a DG pop-up's";
    EXPECT_EQ(Items(kControl), "first   -");

    // The icon starts with a value of its own, so a failed read that wrote to it would show.
    DG::Icon icon(nullptr, 12);
    EXPECT_FALSE(UCPopupGetItemIcon(dialogId_, kControl, 1, &icon));
    EXPECT_EQ(icon.GetResourceId(), 12) << "left alone";
    UCPopupSetItemIcon(dialogId_, kControl, 1, &icon);
    DG::Icon read;
    EXPECT_TRUE(UCPopupGetItemIcon(dialogId_, kControl, 1, &read));
    EXPECT_EQ(read, icon);
    // A null icon takes the item's icon away, and reading it fails again as it did before one was
    // set.
    UCPopupSetItemIcon(dialogId_, kControl, 1, nullptr);
    EXPECT_FALSE(UCPopupGetItemIcon(dialogId_, kControl, 1, &read));

    // The selected item has the text "first", yet selecting it must not copy that text to the
    // button.
    UCPopupSelectItem(dialogId_, kControl, 1);
    UCPopupSetButtonIcon(dialogId_, kControl, icon);
    const standin::PopUpState& popUp = *standin::FindPopupControl(dialogId_, kControl);
    EXPECT_EQ(popUp.controlKind, kUCPopupIconOnly);
    EXPECT_EQ(popUp.buttonIcon, icon);
    EXPECT_TRUE(popUp.buttonText.IsEmpty()) << "the host shows only what it is given";
    EXPECT_EQ(UCPopupGetSelectedItem(dialogId_, kControl), 1);
    UCPopupDeleteItem(dialogId_, kControl, 1);
    EXPECT_EQ(UCPopupGetSelectedItem(dialogId_, kControl), 0);
}

TEST_F(HostPopUps, ItemObjectsAreCounted)
{
    {
        // The inner scope destroys the three objects before the counts are read again; each item's
        // count must go from 1 back to 0.
        DG::Panel panel(dialogId_);
        DG::PopUp popUp(panel, kPopUp);
        UC::PopupMenu control(panel, kControl);
        EXPECT_EQ(Store().FindItem(dialogId_, kPopUp)->hostObjects, 1);
        EXPECT_EQ(Store().FindItem(dialogId_, kControl)->hostObjects, 1);
    }
    EXPECT_EQ(Store().FindItem(dialogId_, kPopUp)->hostObjects, 0);
    EXPECT_EQ(Store().FindItem(dialogId_, kControl)->hostObjects, 0);
    EXPECT_EQ(Store().GetCalls("UC::PopupMenu::~PopupMenu").size(), 1u);
}

}  // namespace
