/*
 * Checks how the message codes of host dialogs become typed events, and how subscribers and
 * receivers deal with those events. CreateInterfaceEvent takes a code, a link to an item and the
 * host's record; it asks the creators the add-on registered before the built-in ones and returns
 * null when none answers. Most events read the host's record through the pointer they were given,
 * while a resize event copies it. Subscribers accept an event by its key, and a reply travels back
 * through the event to the receiver it came from.
 */
#include "tests/support/DialogTesting.h"
#include "framework/runtime/ActionEvent.h"
#include "framework/runtime/ActionSubscriber.h"
#include "framework/runtime/DialogEvent.h"
#include "framework/runtime/DropEvent.h"
#include "framework/runtime/FocusEvent.h"
#include "framework/runtime/ItemEvent.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/ItemReceiver.h"
#include "framework/runtime/ItemSubscriber.h"
#include "framework/runtime/ListHeaderClickEvent.h"
#include "framework/runtime/ListHeaderDragEvent.h"
#include "framework/runtime/ListHeaderResizeEvent.h"
#include "framework/runtime/ResizeEvent.h"
#include "framework/runtime/ResizeSubscriber.h"
#include "framework/runtime/SplitterDragEvent.h"
#include "host/dg/Messages.h"
#include "host/dg/Panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::ControlVuve;
using morvaine::CreateInterfaceEvent;
using morvaine::InterfaceEvent;
using testsupport::Recorder;

class InterfaceEvents : public testsupport::DialogFixture {};

TEST_F(InterfaceEvents, EachMessageCodeMakesTheEventOfItsKindOrNone)
{
    testsupport::TestPanel panel;
    // The link names item 7 of this panel; the event must give back both parts.
    const ControlVuve link(7, &panel);
    // Room for the largest record a message carries.
    DGDragDropMsgData data;
    // The kind each code makes; "" for none.
    const char* expected[29] = {"",     "DIVE", "",     "DIVE", "ACEV", "ACEV", "ITEV", "CHEV", "MOES", "FOEV",
                                "KEEV", "DIVE", "",     "RSEV", "DIVE", "",     "PAEV", "DEVT", "",     "",
                                "",     "",     "",     "LHCE", "LHDE", "LHRE", "",     "SDEV", ""};
    // The range goes one past the known codes on either side: -1 and 28 make no event.
    for (int16_t code = -1; code <= 28; ++code) {
        SCOPED_TRACE("message " + std::to_string(code));
        std::unique_ptr<InterfaceEvent> event = CreateInterfaceEvent(code, link, &data);
        // The code is tested before it is used as an index, since -1 has no place in the table.
        std::string kind = code < 0 ? "" : expected[code];
        if (kind.empty()) {
            EXPECT_EQ(event, nullptr);
            continue;
        }
        ASSERT_NE(event, nullptr);
        // An event key pairs the family with the kind's four-character code, so kinds are compared
        // without a cast.
        EXPECT_EQ(event->GetKey(), morvaine::EventKey(morvaine::kInterfaceFamily, Recorder::Code(kind.c_str())));
        EXPECT_EQ(event->GetMessageCode(), static_cast<uint32_t>(code));
        EXPECT_EQ(event->GetItemId(), 7);
        EXPECT_EQ(event->GetPanel(), &panel);
        EXPECT_EQ(*event->GetVuve(), link);
        // The event keeps the pointer and not a copy, so the record must live as long as the event
        // reads from it.
        EXPECT_EQ(event->GetMessageData(), &data);
        // No receiver was involved in making the event, so it has no source to reply to.
        EXPECT_EQ(event->GetSource(), nullptr);
    }
    // Two creators would answer 12, and the resize creator answers 13 ahead of the dialog creator.
    EXPECT_TRUE(morvaine::ResizeEvent::Answers(12) && morvaine::DialogEvent::Answers(12));
    EXPECT_TRUE(morvaine::DialogEvent::Answers(13));
}

// A click event the add-on's own creator made.
class OwnClick : public morvaine::ActionEvent {
public:
    using ActionEvent::ActionEvent;
};

std::unique_ptr<InterfaceEvent> OwnClicks(int32_t code, const ControlVuve& link, void* data)
{
    return std::make_unique<OwnClick>(static_cast<uint32_t>(code), link, data);
}

// Returning null is how a creator declines a code.
std::unique_ptr<InterfaceEvent> Nothing(int32_t, const ControlVuve&, void*) { return nullptr; }

TEST_F(InterfaceEvents, TheAddonsOwnCreatorsAreAskedFirstInTheOrderRegistered)
{
    const ControlVuve link(1);
    morvaine::RegisterDialogEventCreator(4, &OwnClicks);
    morvaine::RegisterDialogEventCreator(6, &Nothing);
    // Two creators share code 12: the first declines and the second makes the event, so the search
    // must go on after a null.
    morvaine::RegisterDialogEventCreator(12, &Nothing);
    morvaine::RegisterDialogEventCreator(12, &OwnClicks);
    // As a signed 16-bit value 0xFFFF is -1, the code asked for at the end of this test.
    morvaine::RegisterDialogEventCreator(0xFFFF, &OwnClicks);

    EXPECT_NE(dynamic_cast<OwnClick*>(CreateInterfaceEvent(4, link, nullptr).get()), nullptr);
    // A creator is tied to its exact code. Code 5 is also a click, yet the creator registered for
    // 4 is not asked.
    EXPECT_EQ(dynamic_cast<OwnClick*>(CreateInterfaceEvent(5, link, nullptr).get()), nullptr);
    std::unique_ptr<InterfaceEvent> item = CreateInterfaceEvent(6, link, nullptr);
    EXPECT_NE(dynamic_cast<morvaine::ItemEvent*>(item.get()), nullptr) << "a creator that declines passes on";
    // Code 12 has no built-in event, but an add-on's creator can still supply one.
    EXPECT_NE(dynamic_cast<OwnClick*>(CreateInterfaceEvent(12, link, nullptr).get()), nullptr);
    EXPECT_NE(CreateInterfaceEvent(-1, link, nullptr), nullptr) << "codes are kept as signed 16-bit values";
}

TEST_F(InterfaceEvents, AfterTheStopNoEventIsMadeAndNoPanelFound)
{
    testsupport::TestPanel panel;
    // Code 30 is answered only by this registration, while 4 has a built-in event; the two checks
    // below show that both sources stop.
    morvaine::RegisterDialogEventCreator(30, &OwnClicks);
    // Shows that the panel could be found beforehand, so the null after the stop is an effect of
    // the stop.
    ASSERT_EQ(morvaine::FindPanel(panel.GetSerial()), &panel);
    morvaine::TerminateDialogEvents();
    EXPECT_EQ(CreateInterfaceEvent(4, ControlVuve(1), nullptr), nullptr);
    EXPECT_EQ(CreateInterfaceEvent(30, ControlVuve(1), nullptr), nullptr);
    EXPECT_EQ(morvaine::FindPanel(panel.GetSerial()), nullptr);
    // The panel outlives the registry and ends without it.
}

TEST_F(InterfaceEvents, TheHostsRecordsAreReadWhereTheirLayoutsPutThem)
{
    const ControlVuve link(4);
    DGListHeaderMsgData header;
    header.subMessage = 0;
    // The record counts columns from 1 and the events count from 0, so 3 reads as column 2 and the
    // new index 5 as column 4.
    header.itemIndex = 3;
    header.newIndex = 5;
    header.newSize = 120;
    EXPECT_EQ(morvaine::ListHeaderClickEvent(23, link, &header).GetColumn(), 2);
    EXPECT_EQ(morvaine::ListHeaderDragEvent(24, link, &header).GetColumn(), 2);
    EXPECT_EQ(morvaine::ListHeaderDragEvent(24, link, &header).GetNewColumn(), 4);
    morvaine::ListHeaderResizeEvent resized(25, link, &header);
    // The new width goes into the first coordinate and the second stays 0.
    EXPECT_EQ(resized.GetNewSize(), morvaine::PanelPoint(120, 0));
    EXPECT_EQ(resized.GetState(), 2) << "a state of 0 reads as 2";
    // The event already exists when the record changes, and the new state shows through it,
    // because the state is read at each call.
    header.subMessage = 3;
    EXPECT_EQ(resized.GetState(), 3);

    DGSplitterMsgData splitter;
    splitter.subMessage = 1;
    splitter.position = 300;
    morvaine::SplitterDragEvent dragged(27, link, &splitter);
    EXPECT_EQ(dragged.GetState(), 1);
    EXPECT_EQ(dragged.GetPosition(), 300);

    // Without a record: the first column, state 2, nothing else.
    EXPECT_EQ(morvaine::ListHeaderClickEvent(link).GetColumn(), 0);
    EXPECT_EQ(morvaine::ListHeaderDragEvent(link).GetNewColumn(), 0);
    EXPECT_EQ(morvaine::ListHeaderResizeEvent(link).GetState(), 2);
    EXPECT_EQ(morvaine::ListHeaderResizeEvent(link).GetNewSize(), morvaine::PanelPoint());
    EXPECT_EQ(morvaine::SplitterDragEvent(link).GetState(), 2);
    EXPECT_EQ(morvaine::SplitterDragEvent(link).GetPosition(), 0);

    // The drop answers land at bytes 2, 4 and 40 of the host's record.
    DGDragDropMsgData drop;
    morvaine::DropEvent dropped(17, link, &drop);
    // The two bytes of each value differ, so a swapped or shifted write would show in the
    // comparison below.
    dropped.SetEffect(0x0102);
    dropped.SetFeedback(0x0304);
    dropped.SetRejected(true);
    unsigned char bytes[sizeof(drop)];
    std::memcpy(bytes, &drop, sizeof(drop));
    int16_t effect = 0;
    int16_t feedback = 0;
    // Reads at fixed byte offsets and not through member names, because the layout itself is under
    // test. Copying with memcpy also avoids alignment trouble.
    std::memcpy(&effect, bytes + 2, 2);
    std::memcpy(&feedback, bytes + 4, 2);
    EXPECT_EQ(effect, 0x0102);
    EXPECT_EQ(feedback, 0x0304);
    EXPECT_EQ(bytes[40], 1);
    morvaine::DropEvent unanswered(link);
    unanswered.SetEffect(1);  // no record: nothing to write
    EXPECT_EQ(unanswered.GetDropData(), nullptr);
}

TEST_F(InterfaceEvents, AResizeEventKeepsItsOwnCopyOfTheResizeRecord)
{
    const ControlVuve link(0);
    DGResizeMsgData record;
    record.subMessage = 2;
    record.userResize = 1;
    record.hGrow = -5;
    record.vGrow = 7;
    morvaine::ResizeEvent resized(13, link, &record);
    // Changed after the event was made: the event must still answer -5, unlike the list header
    // events, which follow their record.
    record.hGrow = 100;
    EXPECT_EQ(resized.GetState(), 2);
    EXPECT_TRUE(resized.IsUserResize());
    EXPECT_EQ(resized.GetHorizontalChange(), -5);
    EXPECT_EQ(resized.GetVerticalChange(), 7);

    morvaine::ResizeEvent bare(link);
    EXPECT_EQ(bare.GetMessageCode(), 13u);
    // A resize event without a record has state 0, whereas the list header resize and splitter
    // events fall back to 2.
    EXPECT_EQ(bare.GetState(), 0);
    EXPECT_FALSE(bare.IsUserResize());
    EXPECT_EQ(bare.GetHorizontalChange(), 0);
    EXPECT_EQ(bare.GetVerticalChange(), 0);

    // Built from the host's own event object, so there is no message record to point to; state and
    // changes are taken over from the object.
    morvaine::ResizeEvent fromHost(DG::PanelResizeEvent(DG::Panel(dialogId_), true, 12, -3), link);
    EXPECT_EQ(fromHost.GetMessageCode(), 13u);
    EXPECT_EQ(fromHost.GetMessageData(), nullptr);
    EXPECT_EQ(fromHost.GetState(), 1);
    EXPECT_TRUE(fromHost.IsUserResize());
    EXPECT_EQ(fromHost.GetHorizontalChange(), 12);
    EXPECT_EQ(fromHost.GetVerticalChange(), -3);
}

TEST_F(InterfaceEvents, ShortConstructorsGiveTheDefaultCodeAndNoData)
{
    testsupport::TestPanel panel;
    // Constructing the control with its link is enough for the panel to find it by item id.
    auto* control = new testsupport::TestControl(ControlVuve(2, &panel));
    const ControlVuve link(2, &panel);
    morvaine::ActionEvent click(link);
    EXPECT_EQ(click.GetMessageCode(), 4u);
    EXPECT_FALSE(click.IsDoubleClick());
    // Codes 4 and 5 make the same event type; the code alone tells a double click from a single
    // one.
    EXPECT_TRUE(morvaine::ActionEvent(5, link, nullptr).IsDoubleClick());
    EXPECT_EQ(click.GetControl(), control);
    // The panel has no control with id 3, so the search ends in null instead of failing.
    EXPECT_EQ(morvaine::ActionEvent(ControlVuve(3, &panel)).GetControl(), nullptr);
    EXPECT_EQ(morvaine::ActionEvent(ControlVuve(2)).GetControl(), nullptr) << "no panel";

    EXPECT_EQ(morvaine::DialogEvent(link).GetMessageCode(), 14u);
    EXPECT_EQ(morvaine::SplitterDragEvent(link).GetMessageCode(), 27u);
    // Only the address matters here; it stands for a record that is present.
    int16_t data = 0;
    EXPECT_FALSE(morvaine::FocusEvent(link).HasMessageData());
    EXPECT_TRUE(morvaine::FocusEvent(9, link, &data).HasMessageData());

    morvaine::ItemReceiver receiver;
    morvaine::ActionEvent copy(morvaine::ActionEvent(5, link, &data, &receiver));
    EXPECT_EQ(copy.GetMessageCode(), 5u);
    EXPECT_EQ(copy.GetMessageData(), &data);
    EXPECT_EQ(copy.GetSource(), &receiver);
}

class Other : public morvaine::Message {
public:
    Other* Clone() const override { return new Other(*this); }
};

TEST_F(InterfaceEvents, OnlyAnItemMessageChangesTheAnswerAReceiverKeeps)
{
    // The receiver starts with 3, so the change to 9 can only come from the reply.
    morvaine::ItemReceiver receiver(3);
    morvaine::ActionEvent click(4, ControlVuve(3), nullptr, &receiver);
    click.Reply(std::make_shared<morvaine::ItemMessage>(9));
    EXPECT_EQ(receiver.GetValue(), 9);
    // A message of another type, like the null below, is ignored and leaves the last answer in
    // place.
    click.Reply(std::make_shared<Other>());
    EXPECT_EQ(receiver.GetValue(), 9);
    click.Reply(nullptr);
    EXPECT_EQ(receiver.GetValue(), 9);

    // 65535 does not fit a signed 16-bit number, so a clone that narrowed the value would be
    // noticed.
    morvaine::ItemMessage message(65535);
    std::unique_ptr<morvaine::ItemMessage> copy(message.Clone());
    EXPECT_EQ(copy->GetValue(), 65535);
}

class Clicks : public morvaine::ActionSubscriber {
public:
    bool Handle(morvaine::ActionEvent& event) override
    {
        codes.push_back(event.GetMessageCode());
        // True reports the event as handled, and Receive passes that answer on.
        return true;
    }
    std::vector<uint32_t> codes;
};

class Selections : public morvaine::ItemSubscriber {
public:
    // Counts the call and returns true in one expression, as the count is at least 1 after the
    // increment.
    bool Handle(morvaine::ItemEvent&) override { return ++count > 0; }
    int count = 0;
};

// Moves item 1 by (5, 0); throws when told to.
class Layout : public morvaine::ResizeSubscriber {
public:
    bool Handle(morvaine::ResizeEvent& event) override
    {
        // The dialog is found through the event's link, so the event must be linked to an open
        // panel. The host takes a 16-bit dialog id.
        DGMoveItem(static_cast<int16_t>(event.GetVuve()->GetDialogId()), 1, 5, 0);
        if (fail)
            throw std::runtime_error("layout");
        return true;
    }
    bool fail = false;
};

TEST_F(InterfaceEvents, EachSubscriberKindTakesOnlyItsOwnKind)
{
    const ControlVuve link(1);
    Clicks clicks;
    Selections selections;
    std::vector<morvaine::EventKey> keys;
    // Both calls add to the same vector, so the keys appear in the order of the calls.
    clicks.GetEventKeys(keys);
    selections.GetEventKeys(keys);
    EXPECT_EQ(keys, (std::vector<morvaine::EventKey>{{morvaine::kInterfaceFamily, Recorder::Code("ACEV")},
                                                      {morvaine::kInterfaceFamily, Recorder::Code("ITEV")}}));
    morvaine::ActionEvent doubleClick(5, link, nullptr);
    morvaine::ItemEvent item(link);
    EXPECT_TRUE(clicks.Receive(doubleClick));
    // An event of another kind is turned away before Handle runs, as the recorded codes and the
    // count confirm at the end.
    EXPECT_FALSE(clicks.Receive(item));
    EXPECT_TRUE(selections.Receive(item));
    EXPECT_FALSE(selections.Receive(doubleClick));
    EXPECT_EQ(clicks.codes, (std::vector<uint32_t>{5}));
    EXPECT_EQ(selections.count, 1);
}

TEST_F(InterfaceEvents, AResizeHandlerRunsInsideTheMoveAndGrowBracketOfItsDialog)
{
    testsupport::TestPanel panel;
    Open(panel);
    Layout layout;
    morvaine::ResizeEvent resized(ControlVuve(0, &panel));
    // Drops the calls made while the dialog was opened, so the log holds only what the subscriber
    // causes.
    Store().ClearLog();
    EXPECT_TRUE(layout.Receive(resized));
    layout.fail = true;
    // The exception must reach the caller, but only after the bracket is closed; otherwise the
    // dialog would be left in its move state.
    EXPECT_THROW(layout.Receive(resized), std::runtime_error);
    morvaine::ActionEvent click(ControlVuve(0, &panel));
    // A click is refused without opening a bracket, so the log below holds two rounds and not
    // three.
    EXPECT_FALSE(layout.Receive(click));

    std::vector<std::string> calls;
    for (const standin::DialogCall& call : Store().GetLog()) {
        calls.push_back(call.name);
        EXPECT_EQ(call.dialogId, dialogId_);
    }
    const std::vector<std::string> bracket = {"DGBeginMoveGrowItems", "DGMoveItem", "DGEndMoveGrowItems"};
    std::vector<std::string> twice = bracket;
    twice.insert(twice.end(), bracket.begin(), bracket.end());
    EXPECT_EQ(calls, twice) << "the bracket closes when the handler throws";
    // Every begin has met its end, so the nesting depth is back at zero.
    EXPECT_EQ(Store().FindDialog(dialogId_)->moveGrowDepth, 0);
}

}  // namespace
