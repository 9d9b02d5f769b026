/*
 * Checks dialog controls and the panels that hold them against a simulated host dialog whose
 * items, call log and message sending the fixture exposes. A control is bound to a panel and an
 * item by its ControlVuve; once it has both, the panel holds it and deletes it, which is why the
 * tests create controls with new and seldom delete them. Geometry calls travel from the control to
 * the host item and are read back from there, while messages travel from the host through the
 * panel to its controls and subscribers. The shared TestControl::alive counter ties the tests
 * together: it starts at zero and has to be zero again at the end.
 */
#include "tests/support/DialogTesting.h"
#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/ActionSubscriber.h"
#include "framework/runtime/DialogEvent.h"
#include "framework/runtime/Image.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/ResizeEvent.h"
#include "host/dg/Messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::ControlVuve;
using morvaine::PanelPoint;
using morvaine::PanelRect;
using testsupport::Recorder;
using testsupport::TestControl;
using testsupport::TestPanel;
using standin::ItemRect;

class DialogControls : public testsupport::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The counter is static and would otherwise carry over from one test to the next.
        TestControl::alive = 0;
    }
    void TearDown() override
    {
        // The test body's panels and copies are already destroyed here, so a count above zero
        // means a control nobody deleted, and one below zero a control deleted twice.
        EXPECT_EQ(TestControl::alive, 0) << "every control deleted once";
        DialogFixture::TearDown();
    }
};

TEST_F(DialogControls, ControlsMoveGrowShowEnableAndReadBackTheirItems)
{
    TestPanel panel;
    Open(panel);
    auto* button = new TestControl(ControlVuve(1, &panel));
    EXPECT_EQ(button->GetRect(0), PanelRect(10, 20, 90, 40));
    EXPECT_EQ(button->GetPosition(0), PanelPoint(10, 20));
    EXPECT_EQ(button->GetSize(0), PanelPoint(80, 20));

    // Moving keeps the size: 80 by 20 placed at 30, 40 ends at 110, 60. SetSize then keeps the top
    // left corner, so 100 by 30 ends at 130, 70.
    button->MoveTo(PanelPoint(30, 40), 0);
    EXPECT_EQ(Item(1).rect, (ItemRect{30, 40, 110, 60}));
    button->SetSize(PanelPoint(100, 30), 0);
    EXPECT_EQ(Item(1).rect, (ItemRect{30, 40, 130, 70}));
    button->SetWidth(50, 0);
    button->SetHeight(10, 0);
    EXPECT_EQ(Item(1).rect, (ItemRect{30, 40, 80, 50}));
    EXPECT_EQ(button->GetWidth(0), 50);
    EXPECT_EQ(button->GetHeight(0), 10);

    Store().ClearLog();
    // The item stands at 30, 40, 80, 50, which is 50 by 10. Reaching 0, 5, 60, 25 takes a move of
    // -30, -35 and a growth of 10, 10, and the host call carries them in that order.
    button->SetRect(PanelRect(0, 5, 60, 25), 0);
    EXPECT_EQ(Item(1).rect, (ItemRect{0, 5, 60, 25}));
    ASSERT_EQ(Store().GetCalls("DGMoveGrowItem").size(), 1u) << "one host call";
    EXPECT_EQ(Store().GetCalls("DGMoveGrowItem")[0].detail, "-30 -35 10 10");

    // From 0, 5, 60, 25 the move gives 1, 7, 61, 27, and the growth then shifts only the right and
    // bottom edges, to 64 and 31.
    button->MoveBy(PanelPoint(1, 2), 0);
    button->GrowBy(PanelPoint(3, 4), 0);
    EXPECT_EQ(Item(1).rect, (ItemRect{1, 7, 64, 31}));
    Store().ClearLog();
    // The method takes the growth before the offset, but the host call lists the offset first, so
    // 5, 6 and 1, 2 change places in the log.
    button->MoveGrowBy(PanelPoint(5, 6), PanelPoint(1, 2), 0);
    EXPECT_EQ(Store().GetCalls("DGMoveGrowItem").at(0).detail, "1 2 5 6") << "growth first, offset second";

    button->Show(false, 0);
    button->Enable(false, 0);
    EXPECT_FALSE(Item(1).visible);
    EXPECT_FALSE(Item(1).enabled);
    EXPECT_FALSE(button->IsVisible(0));
    EXPECT_FALSE(button->IsEnabled(0));
    button->Show(true, 0);
    button->Enable(true, 0);
    EXPECT_TRUE(button->IsVisible(0) && button->IsEnabled(0));

    button->SetFocus();
    button->SetFont(2);
    button->Redraw(0);
    EXPECT_EQ(Store().FindDialog(dialogId_)->focus, 1);
    EXPECT_EQ(Item(1).font, 2);
    EXPECT_EQ(Item(1).redraws, 1);
    // The log was last cleared before MoveGrowBy, so this covers each host call since then: all
    // have to address item 1 of the open dialog.
    for (const standin::DialogCall& call : Store().GetLog())
        EXPECT_TRUE(call.found && call.dialogId == dialogId_ && call.item == 1) << call.name;
}

TEST_F(DialogControls, ARectangleGivenRightToLeftHasAPositiveSize)
{
    TestPanel panel;
    Open(panel);
    // Left lies beyond right and top beyond bottom, so plain subtraction would give -190 and -20.
    Item(2).rect = ItemRect{200, 70, 10, 50};
    auto* check = new TestControl(ControlVuve(2, &panel));
    EXPECT_EQ(check->GetSize(0), PanelPoint(190, 20));
    EXPECT_EQ(check->GetWidth(0), 190);
    // The size to reach is compared with the size as an absolute value.
    Store().ClearLog();
    // Growth is the wanted size minus the absolute size: 200 - 190 = 10 and 20 - 20 = 0. With the
    // signed width it would come out as 390.
    check->SetSize(PanelPoint(200, 20), 0);
    EXPECT_EQ(Store().GetCalls("DGGrowItem").at(0).detail, "10 0");
}

TEST_F(DialogControls, AControlOfAClosedPanelAddressesDialogZero)
{
    TestPanel panel;
    // The panel is never opened, so its control has no host dialog to address. The fixture's item
    // 1 exists all the same and must stay visible, which shows that Show(false) did not reach it.
    auto* control = new TestControl(ControlVuve(1, &panel));
    Store().ClearLog();
    control->Show(false, 0);
    EXPECT_FALSE(control->IsVisible(0));
    EXPECT_EQ(control->GetRect(0), PanelRect());
    for (const standin::DialogCall& call : Store().GetLog())
        EXPECT_EQ(call.dialogId, 0) << call.name;
    EXPECT_TRUE(Item(1).visible);
}

TEST_F(DialogControls, ACellIsValidWithinTheDimensions)
{
    // Without a panel nobody else deletes the control, so it can live on the stack.
    TestControl control(ControlVuve(1), 1, 1);
    struct Case {
        uint16_t rows;
        uint16_t columns;
        int16_t row;
        int16_t column;
        bool valid;
    };
    // A row or column is valid from 0 up to one less than its dimension: in 3 x 2 the cell 2, 1 is
    // the last one and 2, 2 is already outside. A zero dimension leaves no valid cell. -32768 is
    // the lowest int16_t, whose negation does not fit the type.
    const Case cases[] = {
        {1, 1, 0, 0, true}, {1, 1, 1, 0, false}, {1, 1, 0, 1, false}, {1, 1, -1, 0, false},
        {0, 3, 0, 0, false}, {3, 0, 0, 0, false}, {3, 2, 2, 1, true}, {3, 2, 2, 2, false},
        {3, 2, -2, 0, false}, {3, 2, 0, -2, false}, {3, 2, -32768, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns) + " at " + std::to_string(c.row) +
                     ", " + std::to_string(c.column));
        EXPECT_TRUE(control.SetDimensions(c.rows, c.columns));
        EXPECT_EQ(control.IsValidCell(c.row, c.column), c.valid);
    }
    // The last case left 3 x 2, so cell 0, 0 is valid here. The control still answers with no
    // selection, an empty text and an empty image.
    EXPECT_EQ(control.FindSelected(0), morvaine::DialogControl::kNoRow);
    EXPECT_FALSE(control.IsSelected(0, 0));
    EXPECT_EQ(control.GetText(0, 0), morvaine::String());
    EXPECT_TRUE(control.GetImage(0, 0).IsEmpty());
}

TEST_F(DialogControls, APanelTakesAControlOnceItHasAnItem)
{
    TestPanel panel;
    auto* withItem = new TestControl(ControlVuve(1, &panel));
    EXPECT_EQ(panel.FindControl(1), withItem);

    // Until it gets an item this control is in no panel's list, and so no panel would delete it.
    auto* later = new TestControl(ControlVuve(ControlVuve::kNoItem, &panel));
    EXPECT_EQ(panel.GetControls().size(), 1u) << "no item, not yet the panel's";
    later->SetItemId(2);
    EXPECT_EQ(panel.FindControl(2), later);
    later->SetItemId(3);
    EXPECT_EQ(later->GetItemId(0), 2) << "only a control without an item takes one";

    auto* none = new TestControl(ControlVuve(ControlVuve::kNoItem, &panel));
    // A negative number does not bring the control into the panel. It still has no item
    // afterwards, which is why the Attach below can give it item 3.
    none->SetItemId(-1);
    EXPECT_EQ(panel.GetControls().size(), 2u);
    none->Attach(ControlVuve(3, nullptr));
    EXPECT_EQ(panel.FindControl(3), none) << "a control with a panel takes the link's item";

    TestPanel other;
    auto* loose = new TestControl(ControlVuve(ControlVuve::kNoItem, nullptr));
    loose->Attach(ControlVuve(1, &other));
    EXPECT_EQ(other.FindControl(1), loose) << "a control without a panel takes the link's panel and item";
    loose->Attach(ControlVuve(2, &panel));
    EXPECT_EQ(loose->GetVuve(), ControlVuve(1, &other)) << "one with both keeps them";
    EXPECT_EQ(panel.GetControls().size(), 3u);
}

TEST_F(DialogControls, ACopyMadeToCarryAValueIsNeverThePanels)
{
    std::vector<std::string> journal;
    // Recorder and journal stand outside the inner block so that they outlive the panel and the
    // copy, which both hold the subscription.
    Recorder recorder("copy", journal);
    {
        TestPanel panel;
        Open(panel);
        auto* control = new TestControl(ControlVuve(1, &panel));
        control->Subscribe(&recorder);
        control->SetFlag(true);
        // Clone hands over ownership. The panel's list stays at one control, so the panel will not
        // delete the copy and the caller has to.
        std::unique_ptr<morvaine::DialogControl> copy(control->Clone());
        EXPECT_EQ(panel.GetControls().size(), 1u);
        EXPECT_EQ(panel.FindControl(1), control);
        EXPECT_EQ(copy->GetVuve(), control->GetVuve());
        EXPECT_TRUE(copy->GetFlag());
        copy->Attach(ControlVuve(1, &panel));
        EXPECT_EQ(panel.GetControls().size(), 1u) << "attaching a copy that has its item changes nothing";
        Item(1).text = GS::UniString("carried");
        // The copy has the same link as its source, so it reads the current text of item 1 in the
        // open dialog.
        std::unique_ptr<morvaine::Setting> value(copy->GetValue(0, 0));
        morvaine::String text;
        value->GetText(text);
        EXPECT_EQ(text, "carried");
        morvaine::ActionEvent click(ControlVuve(1, &panel));
        copy->Publish(click);
        EXPECT_EQ(journal, (std::vector<std::string>{"copy ACEV"})) << "the copy keeps the subscriptions";
        EXPECT_EQ(TestControl::alive, 2);
    }
    // The panel deleted its control and the copy's owner the copy: the fixture checks that each went once.
}

TEST_F(DialogControls, ResettingOrRemovingDeletesControlsAndResetClosesThePanel)
{
    TestPanel panel;
    Open(panel);
    new TestControl(ControlVuve(1, &panel));
    // Two controls may share an item. FindControl and RemoveControl both work on the one added
    // first, so a single removal brings this one forward and leaves two of three alive.
    auto* second = new TestControl(ControlVuve(1, &panel));
    new TestControl(ControlVuve(2, &panel));
    panel.RemoveControl(1);
    EXPECT_EQ(panel.FindControl(1), second) << "the first for the item went";
    EXPECT_EQ(TestControl::alive, 2);
    panel.ResetControls();
    EXPECT_EQ(TestControl::alive, 0);
    EXPECT_TRUE(panel.GetControls().empty());
    EXPECT_FALSE(panel.IsOpen());
}

TEST_F(DialogControls, MessagesGoToTheFirstControlOfTheItemThenToThePanel)
{
    TestPanel panel;
    Open(panel);
    std::vector<std::string> journal;
    Recorder first("first", journal);
    Recorder second("second", journal);
    Recorder onPanel("panel", journal);
    (new TestControl(ControlVuve(1, &panel)))->Subscribe(&first);
    (new TestControl(ControlVuve(1, &panel)))->Subscribe(&second);
    panel.Subscribe(&onPanel);
    // Taking a click does not keep it from the panel. The second control misses it because only
    // the first control of an item is asked, not because the first one took it.
    first.takes = true;

    morvaine::ActionEvent click(ControlVuve(1, &panel));
    EXPECT_FALSE(panel.HandleEvent(click));
    EXPECT_EQ(journal, (std::vector<std::string>{"first ACEV", "panel ACEV"}));

    // The initialisation of the dialog goes to every control; one taking it keeps it from the panel.
    journal.clear();
    // Item 0 stands for the dialog itself. The second control hears the initialisation even though
    // the first has taken it; the result is true once a control takes it.
    morvaine::DialogEvent init(1, ControlVuve(0, &panel), nullptr);
    EXPECT_TRUE(panel.HandleEvent(init));
    EXPECT_EQ(journal, (std::vector<std::string>{"first DIVE", "second DIVE"}));
    journal.clear();
    first.takes = false;
    EXPECT_FALSE(panel.HandleEvent(init));
    EXPECT_EQ(journal, (std::vector<std::string>{"first DIVE", "second DIVE", "panel DIVE"}));

    // Any other message about the dialog goes to the panel alone.
    journal.clear();
    morvaine::DialogEvent closing(3, ControlVuve(0, &panel), nullptr);
    EXPECT_FALSE(panel.HandleEvent(closing));
    EXPECT_EQ(journal, (std::vector<std::string>{"panel DIVE"}));
}

// Replies its value to every click.
class Answer : public morvaine::ActionSubscriber {
public:
    explicit Answer(uint16_t value) : value_(value) {}
    bool Handle(morvaine::ActionEvent& event) override
    {
        event.Reply(std::make_shared<morvaine::ItemMessage>(value_));
        return true;
    }

private:
    uint16_t value_;
};

TEST_F(DialogControls, TheReplyToAnItemsMessageReachesTheHost)
{
    TestPanel panel;
    Open(panel);
    std::vector<std::string> journal;
    Recorder onPanel("panel", journal);
    panel.Subscribe(&onPanel);
    auto* button = new TestControl(ControlVuve(1, &panel));
    new TestControl(ControlVuve(2, &panel));
    Answer answer(7);
    button->Subscribe(&answer);

    // A reply replaces the default answer. Without one a click answers the item's number and a
    // change answers 0. The panel hears the answered click as well, so the journal holds two ACEV.
    EXPECT_EQ(Store().SendMessage(dialogId_, kDGMsgClick, 1), 7) << "the handler's reply";
    EXPECT_EQ(Store().SendMessage(dialogId_, kDGMsgClick, 2), 2) << "no reply: the item's number";
    EXPECT_EQ(Store().SendMessage(dialogId_, kDGMsgChange, 2), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"panel ACEV", "panel ACEV", "panel CHEV"}));

    journal.clear();
    EXPECT_EQ(Store().SendMessage(dialogId_, 12, 0), 0);
    EXPECT_TRUE(journal.empty()) << "message 12 makes no event";
    DGResizeMsgData resize;
    resize.hGrow = 40;
    EXPECT_EQ(Store().SendMessage(dialogId_, kDGMsgResize, 0, &resize), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"panel RSEV"})) << "message 13 makes a resize event alone";
}

TEST_F(DialogControls, PanelsAreRegisteredUnderSerialNumbersNeverUsedTwice)
{
    // Held by pointer so that it can be destroyed in mid-test while the later panels live on.
    auto first = std::make_unique<TestPanel>();
    TestPanel second;
    EXPECT_EQ(second.GetSerial(), first->GetSerial() + 1);
    EXPECT_EQ(morvaine::FindPanel(second.GetSerial()), &second);
    Open(second);
    EXPECT_EQ(morvaine::FindPanelByDialogId(dialogId_), &second);
    EXPECT_EQ(morvaine::FindPanelByDialogId(static_cast<int16_t>(dialogId_ + 1)), nullptr);

    new TestControl(ControlVuve(1, &second));
    // A copied panel takes over the resource id only; it gets the next serial, no open dialog and
    // no controls. If it shared the controls, both panels would delete them.
    TestPanel copy(second);
    EXPECT_EQ(copy.GetSerial(), second.GetSerial() + 1);
    EXPECT_EQ(copy.GetResourceId(), second.GetResourceId());
    EXPECT_FALSE(copy.IsOpen());
    EXPECT_TRUE(copy.GetControls().empty()) << "the controls stay the original's";

    int32_t gone = first->GetSerial();
    first.reset();
    EXPECT_EQ(morvaine::FindPanel(gone), nullptr);
    // The serial freed by first is not handed out again. The temporary panel dies at the end of
    // this statement and is therefore absent from the list collected below.
    EXPECT_GT(TestPanel().GetSerial(), copy.GetSerial());

    std::vector<morvaine::InterfacePanel*> children;
    EXPECT_TRUE(morvaine::CollectChildPanels(nullptr, children));
    EXPECT_EQ(children, (std::vector<morvaine::InterfacePanel*>{&second, &copy}));
}

}  // namespace
