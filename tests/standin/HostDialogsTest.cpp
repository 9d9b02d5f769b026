// The host's dialogs: made from dialog resources, the modal loop the user drives, modeless dialogs and
// palettes the user acts on later, and the sizes and positions the host keeps.
#include "tests/support/DialogResources.h"
#include "tests/support/HostFixture.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/DialogResource.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/io/HostPath.h"
#include "host/acapi/Module.h"
#include "host/dg/Alert.h"
#include "host/dg/Dialog.h"
#include "host/dg/Items.h"
#include "host/dg/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using standin::DialogAction;
using standin::ItemKind;

// The ids reappear as plain numbers in the expected texts below, such as "dialog 7001" for kDialog
// and "dialog 7005" for kEveryKind, so a changed id must be changed there too. They are cast to
// int16_t when a dialog is made, so they must stay within 32767.
constexpr int32_t kDialog = 7001;
constexpr int32_t kOther = 7002;
constexpr int32_t kBroken = 7003;
constexpr int32_t kGrowing = 7004;
constexpr int32_t kEveryKind = 7005;

// The callback's side of a test dialog: every message as "message item", and what it answers.
struct Listener {
    // An entry such as "4 3" is a click on item 3. The message numbers the tests expect are 1 for
    // init, 3 for close, 4 for click and 7 for change; init and close carry item 0.
    std::vector<std::string> messages;
    // May be left empty, in which case Listen answers 0 to every message: a modal dialog then runs
    // on after a click and a modeless one stays open.
    std::function<int16_t(int16_t message, int16_t dialogId, int16_t item)> answer;
};

// The message is recorded before the answer is worked out. If the answer itself causes a message,
// for example by closing the dialog during a click, the entries still stand in the order sent: "4
// 1", then "3 0".
int16_t Listen(int16_t message, int16_t dialogId, int16_t item, DGUserData userData, DGMessageData)
{
    auto* listener = reinterpret_cast<Listener*>(userData);
    listener->messages.push_back(std::to_string(message) + " " + std::to_string(item));
    return listener->answer ? listener->answer(message, dialogId, item) : 0;
}

// The dialog gets the listener's address, so the Listener must stay alive and in place for as long
// as the host may send the dialog messages.
DGUserData Data(Listener& listener) { return reinterpret_cast<DGUserData>(&listener); }

class HostDialogs : public testsupport::HostFixture {
protected:
    // Registers five resources under kModule before each test. Items are numbered from 1 in the
    // order listed, so in kDialog item 1 is OK, 2 is Cancel, 3 the check box, which starts checked
    // through its trailing 1, 4 the text edit and 5 the static text. The expected messages, notes
    // and problems depend on that order.
    void SetUp() override
    {
        HostFixture::SetUp();
        testsupport::DialogData dialog;
        dialog.id = kDialog;
        dialog.title = "Test";
        dialog.width = 300;
        dialog.height = 120;
        dialog.minWidth = 200;
        dialog.minHeight = 100;
        dialog.items = {
            {ItemKind::Button, {210, 88, 290, 110}, "OK"},
            {ItemKind::Button, {120, 88, 200, 110}, "Cancel"},
            {ItemKind::CheckBox, {10, 10, 200, 30}, "Remember", 1},
            {ItemKind::TextEdit, {10, 40, 290, 60}, "first"},
            {ItemKind::StaticText, {10, 64, 290, 80}, "Note"},
        };
        // No size is given, so DialogData's default applies. The last size test relies on it when
        // it expects 300 by 120 for this resource.
        testsupport::DialogData other;
        other.id = kOther;
        other.title = "Other";
        other.items = {{ItemKind::Button, {10, 10, 90, 30}, "Go"}};
        // The minimum width equals the width, so from its first size this dialog can get wider but
        // not narrower, while its height may fall from 443 to 202. Rectangles are left, top,
        // right, bottom: the button is 72 by 21 and the tree 463 by 392.
        testsupport::DialogData growing;
        growing.id = kGrowing;
        growing.title = "Growing";
        growing.width = 470;
        growing.height = 443;
        growing.minWidth = 470;
        growing.minHeight = 202;
        growing.growType = DG::kGrowBoth;
        growing.items = {{ItemKind::Button, {32, 414, 104, 435}, "View"}, {ItemKind::TreeView, {3, 20, 466, 412}, ""}};
        // One item of each kind, in the order of ItemKind.
        testsupport::DialogData everyKind;
        everyKind.id = kEveryKind;
        everyKind.title = "Every kind";
        // Relies on the ItemKind values running from 0 without gaps up to Separator as the last.
        // The item number is then the kind's value plus 1, which the click test's table counts on.
        // Tops step by 20 with items 18 high, so they do not overlap: kind 0 spans 10 to 28, kind
        // 1 spans 30 to 48.
        for (int kind = 0; kind <= static_cast<int>(ItemKind::Separator); ++kind) {
            const auto top = static_cast<int16_t>(10 + 20 * kind);
            everyKind.items.push_back({static_cast<ItemKind>(kind), {10, top, 200, static_cast<int16_t>(top + 18)}, ""});
        }
        // kBroken is registered as raw bytes so that a resource can be found under its id and
        // still fail to read, which is a different case from an id that has no resource.
        resources_.Add(dialog).Add(other).Add(growing).Add(everyKind).AddRaw(kBroken, {4, 0, 0, 0, 9, 0, 0, 0});
        resources_.Register(kModule);
    }

    static standin::DialogStore& Store() { return standin::GetDialogStore(); }

    // Returns what DGModalDialog returns: the answer that ended the dialog, or 0 if none could be
    // made. The call comes back only once the dialog is over, so the user's steps must be queued
    // with User() beforehand.
    int16_t RunModal(Listener& listener, int32_t resource = kDialog)
    {
        return DGModalDialog(kModule, static_cast<int16_t>(resource), kModule, &Listen, Data(listener));
    }

    // The problems the strict user found, which the test expects (the fixture fails on any left).
    std::vector<std::string> Problems() { return User().Finish(); }

    // A handle made from a plain number, not a loaded module. It serves as the key under which the
    // test resources are registered and looked up.
    const HMODULE kModule = reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x5000));
    testsupport::DialogResources resources_;
};

// Reads a dialog from the module's own resources rather than from those of the fixture, then
// checks the two ways a resource can fail: data that cannot be read, and an id with nothing behind
// it. Both must end without a message to the callback and without a dialog left in the store.
TEST_F(HostDialogs, TheModulesNameRequestIsReadAsItsResourceFileWritesIt)
{
    std::optional<standin::DialogResource> dialog = standin::ReadDialogResource(ACAPI_GetOwnResModule(), 32600);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->title, "Name Request");
    // An assertion that stops the test, because the loop below indexes four items.
    ASSERT_EQ(dialog->items.size(), 4u);
    const ItemKind kinds[] = {ItemKind::Button, ItemKind::Button, ItemKind::StaticText, ItemKind::TextEdit};
    const char* texts[] = {"OK", "Cancel", "Please specify a name", ""};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(dialog->items[i].kind, kinds[i]);
        EXPECT_EQ(dialog->items[i].text, texts[i]);
        EXPECT_LT(dialog->items[i].rect.left, dialog->items[i].rect.right);
    }
    EXPECT_EQ(dialog->minWidth, dialog->width) << "no minimum given: the size";

    EXPECT_FALSE(standin::ReadDialogResource(kModule, kBroken).has_value()) << "data that are no dialog's";
    EXPECT_FALSE(standin::ReadDialogResource(kModule, 4711).has_value());
    Listener listener;
    // 0 cannot be mistaken for a user's choice here, since a modal dialog goes on running when a
    // click is answered with 0.
    EXPECT_EQ(RunModal(listener, 4711), 0);
    EXPECT_EQ(DGModelessInit(kModule, kBroken, kModule, &Listen, Data(listener), 0), 0);
    EXPECT_TRUE(listener.messages.empty());
    EXPECT_TRUE(Store().GetDialogIds().empty());
}

// The product's palette and action query, with the help texts of their items, as the resource files
// write them.
TEST_F(HostDialogs, TheModulesPaletteAndQueryCarryTheirItemsAndHelpTexts)
{
    struct Item {
        ItemKind kind;
        const char* text;
        const char* help;
    };
    struct Case {
        int32_t id;
        const char* title;
        int16_t width;
        int16_t height;
        int16_t minWidth;
        int16_t minHeight;
        int16_t growType;
        std::vector<Item> items;
    };
    // Titles, texts and help are compared letter for letter with the module's resources, so a
    // change of wording has to be made in both places. An empty help means that the item has none.
    const Case cases[] = {
        {32514, "ZEX Annotation", 470, 443, 470, 202, DG::kGrowBoth,
         {{ItemKind::StaticText, "Clause Text (Status)", ""},
          {ItemKind::Button, "View", "Click to view the selected annotation text/label in the drawing"},
          {ItemKind::Button, "Update",
           "Click to update the selected (or all) annotation with the latest clause, or to delete missing clauses"},
          {ItemKind::Button, "Replace", "Click to select a replacement clause for the selected annotation"},
          {ItemKind::Button, "Ignore",
           "Click to ignore changes to the selected annotation (so it doesn't appear in this list again)"},
          {ItemKind::Button, "Close", "Click to close the annotation palette"},
          {ItemKind::TreeView, "", "A list of project annotation that differs from the latest ZEX specification"}}},
        {32515, "Update Annotation", 416, 140, 416, 140, DG::kGrowNone,
         {{ItemKind::Button, "OK", "Click to proceed with this update"},
          {ItemKind::Button, "Cancel", "Click to cancel the update"},
          {ItemKind::StaticText, "Query", ""},
          {ItemKind::CheckBox, "Don't ask next time",
           "Check this box is you don't want to asked about this update in future)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::optional<standin::DialogResource> dialog = standin::ReadDialogResource(ACAPI_GetOwnResModule(), c.id);
        ASSERT_TRUE(dialog.has_value());
        EXPECT_EQ(dialog->title, c.title);
        // Compared as one list so that a failure prints the five numbers together.
        EXPECT_EQ(std::vector<int16_t>({dialog->width, dialog->height, dialog->minWidth, dialog->minHeight,
                                        dialog->growType}),
                  std::vector<int16_t>({c.width, c.height, c.minWidth, c.minHeight, c.growType}));
        ASSERT_EQ(dialog->items.size(), c.items.size());
        for (size_t i = 0; i < c.items.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(dialog->items[i].kind, c.items[i].kind);
            EXPECT_EQ(dialog->items[i].text, c.items[i].text);
            EXPECT_EQ(dialog->items[i].help, c.items[i].help);
        }
    }
    // The palette's five buttons are 72 by 21 along y 414.
    std::optional<standin::DialogResource> palette = standin::ReadDialogResource(ACAPI_GetOwnResModule(), 32514);
    ASSERT_TRUE(palette.has_value());
    const int16_t lefts[] = {32, 118, 204, 290, 376};
    // The index starts at 1 to pass over the static text, which is the palette's first item. For
    // View the expected rectangle is 32, 414, 32 + 72 = 104, 414 + 21 = 435.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(palette->items[i + 1].rect, (standin::ItemRect{lefts[i], 414, static_cast<int16_t>(lefts[i] + 72), 435}));

    // The host gives each item of a dialog it makes the help text.
    Listener listener;
    const int16_t query = DGModelessInit(ACAPI_GetOwnResModule(), 32515, ACAPI_GetOwnResModule(), &Listen, Data(listener), 0);
    ASSERT_NE(query, 0);
    // FindItem counts items from 1, unlike the resource's vector: item 2 is items[1], the Cancel
    // button, and item 3 is the static text without help.
    EXPECT_EQ(Store().FindItem(query, 2)->help, "Click to cancel the update");
    EXPECT_EQ(Store().FindItem(query, 3)->help, "");
    DGModelessClose(query);
}

// What the dialog heard of a resize: the state, the user flag, the changes, and whether the host's
// bracket of item moves was open.
struct Resizes {
    // An entry reads "state user flag by width-change height-change", with " in bracket" added
    // while item moves are open, for example "1 user 1 by 430 -43 in bracket".
    std::vector<std::string> heard;
    // Answer state 1 as the product's palette does: at most 837 wide, the tree growing with the dialog
    // and the button moving down with its bottom.
    bool snap = false;
};

// Records a resize and, when snap is set, answers it by changing the dialog from within the
// message. The message type is tested first because data may be read as DGResizeMsgData only for a
// resize.
int16_t HearResize(int16_t message, int16_t dialogId, int16_t, DGUserData userData, DGMessageData data)
{
    auto* resizes = reinterpret_cast<Resizes*>(userData);
    if (message != kDGMsgResize)
        return 0;
    const auto* resize = static_cast<const DGResizeMsgData*>(data);
    const standin::HostDialog* dialog = standin::GetDialogStore().FindDialog(dialogId);
    // Recorded before the answer below changes anything, so the entry shows the growth and the
    // bracket as the host sent them.
    resizes->heard.push_back(std::to_string(resize->subMessage) + " user " + std::to_string(resize->userResize) +
                             " by " + std::to_string(resize->hGrow) + " " + std::to_string(resize->vGrow) +
                             (dialog->moveGrowDepth > 0 ? " in bracket" : ""));
    if (resizes->snap && resize->subMessage == 1) {
        int16_t width = 0;
        int16_t height = 0;
        // The dialog already has its new size when state 1 arrives: the width read here is 900 in
        // the test, which the next call cuts to 837. Were it still the old size, 470 would be
        // kept.
        DGGetDialogSize(nullptr, dialogId, DG::kContentRect, &width, &height);
        DGSetDialogSize(dialogId, DG::kContentRect, std::min<int16_t>(width, 837), height, DG::kFixTopLeft, false);
        // Read again so that the items follow the size the dialog really got and not the one the
        // user asked for.
        DGGetDialogSize(nullptr, dialogId, DG::kContentRect, &width, &height);
        // The changes are measured from the resource's 470 by 443, so they are right only for
        // items still at their resource places. At 837 by 400 they are 367 and -43: the tree goes
        // from 463 by 392 to 830 by 349, and the button's top from 414 to 371.
        DGGrowItem(dialogId, 2, static_cast<int16_t>(width - 470), static_cast<int16_t>(height - 443));
        DGMoveItem(dialogId, 1, 0, static_cast<int16_t>(height - 443));
    }
    return 0;
}

// Covers four cases: a resize the dialog corrects, one held at the minimum, one that changes
// nothing and one on a dialog that cannot grow. The growth reported is the difference from the
// size before: 900 - 470 = 430 and 400 - 443 = -43 at first.
TEST_F(HostDialogs, TheUserResizesADialogThatGrowsAndTheDialogHearsOfIt)
{
    Resizes resizes;
    resizes.snap = true;
    const int16_t id = DGModelessInit(kModule, kGrowing, kModule, &HearResize, reinterpret_cast<DGUserData>(&resizes), 0);
    ASSERT_NE(id, 0);
    DGShowModelessDialog(id, DG::kTopModeless);
    // Taken after opening and showing, so that the count below proves one note for the whole
    // resize, even though the callback sets the size again inside it.
    const size_t notesBefore = Store().GetNotes().size();

    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::Resize(900, 400)));
    EXPECT_EQ(resizes.heard, (std::vector<std::string>{"1 user 1 by 430 -43 in bracket", "2 user 1 by 430 -43"}))
        << "the size the dialog sets is its answer, not another resize";
    EXPECT_EQ(Store().FindDialog(id)->rect.width, 837);
    EXPECT_EQ(Store().FindDialog(id)->rect.height, 400);
    ASSERT_EQ(Store().GetNotes().size(), notesBefore + 1);
    EXPECT_EQ(Store().GetNotes().back().text,
              "resize to 900 x 400: 837 x 400; item 1 at (32, 371) 72 x 21, item 2 at (3, 20) 830 x 349");

    resizes.heard.clear();
    resizes.snap = false;
    // The dialog stands at 837 by 400 and the request is held at 470 by 202, so the growth
    // reported is -367 and -198, not the difference to 100 by 100. With snap off no item moves,
    // and the note lists none.
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::Resize(100, 100)));
    EXPECT_EQ(resizes.heard, (std::vector<std::string>{"1 user 1 by -367 -198 in bracket", "2 user 1 by -367 -198"}))
        << "not below the minimum";
    EXPECT_EQ(Store().GetNotes().back().text, "resize to 100 x 100: 470 x 202");
    resizes.heard.clear();
    // Asking for the present size counts as carried out: the action returns true and leaves a
    // note, but the callback gets no resize message.
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::Resize(470, 202)));
    EXPECT_TRUE(resizes.heard.empty());
    EXPECT_EQ(Store().GetNotes().back().text, "resize to 470 x 202: no change");

    // A dialog that does not grow cannot be resized.
    Listener listener;
    const int16_t fixed = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(listener), 0);
    DGShowModelessDialog(fixed, DG::kTopModeless);
    // Drops the init message, so that the check below proves the refused resize sent nothing.
    listener.messages.clear();
    EXPECT_FALSE(standin::ActOnModelessDialog(DialogAction::Resize(400, 200, kDialog)));
    EXPECT_TRUE(listener.messages.empty());
    EXPECT_EQ(Problems(), std::vector<std::string>{"cannot resize dialog 7001 to 400 x 200: it does not grow"});
    DGModelessClose(fixed);
    DGModelessClose(id);
}

// Traces the whole modal loop from three sides: the messages the callback got, what it could read
// from the dialog while handling them, and the notes the host kept.
TEST_F(HostDialogs, AModalDialogRunsOnTheUsersActionsUntilAClickIsAnsweredOtherThanZero)
{
    // The steps are taken in order, one each time the dialog waits for the user. A step that names
    // kDialog fits that dialog alone; one without a resource fits whichever dialog is running.
    User()
        .Add(DialogAction::SetItemText(4, "typed"))
        .Add(DialogAction::ClickItem(3, kDialog))
        .Add(DialogAction::ClickItem(1))
        .Add(DialogAction::ClickItem(1));
    Listener listener;
    int clicksOnOK = 0;
    std::vector<std::string> seen;
    // Each of the six messages adds an "active" entry, and the change and the click on item 3 add
    // one more, which makes the eight entries expected below. The text and the check box are read
    // inside the callback to show that the host updates an item before it sends the message.
    listener.answer = [&](int16_t message, int16_t dialogId, int16_t item) -> int16_t {
        seen.push_back("active " + std::to_string(DGGetActiveWindow() == dialogId));
        if (message == kDGMsgChange)
            seen.push_back(standin::ToUtf8(DGGetItemText(dialogId, item)));
        if (message == kDGMsgClick && item == 3)
            seen.push_back("checked " + std::to_string(DGGetItemValLong(dialogId, 3)));
        // The first click on OK is answered 0 and the loop goes on; the second is answered 1,
        // which ends the dialog and becomes its result.
        if (message == kDGMsgClick && item == 1)
            return ++clicksOnOK == 2 ? 1 : 0;
        return 0;
    };
    EXPECT_EQ(RunModal(listener), 1);
    EXPECT_EQ(listener.messages, (std::vector<std::string>{"1 0", "7 4", "4 3", "4 1", "4 1", "3 0"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"active 1", "active 1", "typed", "active 1", "checked 0", "active 1",
                                               "active 1", "active 1"}))
        << "the check box was checked and toggles before its click is sent";
    EXPECT_TRUE(Store().GetDialogIds().empty());
    EXPECT_EQ(DGGetActiveWindow(), 0);

    std::vector<std::string> notes;
    for (const standin::DialogNote& note : Store().GetNotes())
        notes.push_back(note.text);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "opens (modal) \"Test\": 1 button \"OK\", 2 button \"Cancel\", 3 check box \"Remember\" "
                         "(checked), 4 text edit \"first\", 5 static text \"Note\"",
                         "text of item 4 \"typed\"", "click item 3 (now unchecked): answered 0",
                         "click item 1: answered 0", "click item 1: answered 1", "closes: 1"}));
}

// In a modal dialog the close box arrives as a click on item 2, Cancel, and the result is 2
// whether or not the callback agrees. The difference is the problem recorded: the willing run adds
// none, the unwilling one, which answers 0, adds exactly one.
TEST_F(HostDialogs, TheCloseBoxClicksTheCancelItemAndAlwaysEndsTheDialog)
{
    User().Add(DialogAction::Close());
    Listener willing;
    willing.answer = [](int16_t message, int16_t, int16_t item) -> int16_t {
        return message == kDGMsgClick ? item : 0;
    };
    EXPECT_EQ(RunModal(willing), 2);
    EXPECT_EQ(willing.messages, (std::vector<std::string>{"1 0", "4 2", "3 0"}));

    User().Add(DialogAction::Close());
    Listener unwilling;
    EXPECT_EQ(RunModal(unwilling), 2);
    EXPECT_EQ(unwilling.messages, (std::vector<std::string>{"1 0", "4 2", "3 0"}));
    std::vector<std::string> problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "dialog 7001 stayed open when its close box was used; the host closed it");
}

// A step that cannot be carried out must neither press something else nor leave the modal loop
// waiting. The host records the problem and uses the close box, so in each case the callback hears
// init, the click on Cancel and close, and the result is 2.
TEST_F(HostDialogs, WhatTheHostCannotCarryOutEndsTheDialogTheCautiousWay)
{
    struct Case {
        const char* name;
        DialogAction action;
        const char* problem;
    };
    const Case cases[] = {
        {"a missing item", DialogAction::ClickItem(9), "cannot click item 9 of dialog 7001: there is no such item"},
        {"a hidden item", DialogAction::ClickItem(3), "cannot click item 3 of dialog 7001: it is hidden"},
        {"a disabled item", DialogAction::SetItemText(4, "x"),
         "cannot type into item 4 of dialog 7001: it is disabled"},
        {"a text for a static text", DialogAction::SetItemText(5, "x"),
         "cannot type into item 5 of dialog 7001: it is a static text"},
        {"rows of a button", DialogAction::SelectListRows(1, {1}),
         "cannot select rows of item 1 of dialog 7001: it is a button"},
        {"a step for another dialog", DialogAction::ClickItem(1, kOther),
         "unscripted dialog 7001 \"Test\" (next step is dialog action click item 1 in dialog 7002)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User().Add(c.action);
        Listener listener;
        listener.answer = [](int16_t message, int16_t dialogId, int16_t item) -> int16_t {
            // Items 3 and 4 are hidden and disabled during init, which comes before the user's
            // first step, so the steps aimed at them already meet that state.
            if (message == kDGMsgInit) {
                DGHideItem(dialogId, 3);
                DGDisableItem(dialogId, 4);
            }
            return message == kDGMsgClick ? item : 0;
        };
        EXPECT_EQ(RunModal(listener), 2);
        EXPECT_EQ(listener.messages, (std::vector<std::string>{"1 0", "4 2", "3 0"})) << "only the close box";
        std::vector<std::string> problems = Problems();
        // Only the first problem is compared, so a case may leave further ones behind it. The
        // check for an empty list guards the index.
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0], c.problem);
    }
}

// A click presses a button, a check box or a radio button. On an item of any other kind it presses
// nothing: it is a problem naming the kind, and the dialog never hears of it (a click answered with the
// item's number would close a palette).
TEST_F(HostDialogs, AClickPressesOnlyTheKindsOfItemThatAClickPresses)
{
    Listener listener;  // answers every click with 0, which leaves the dialog open
    const int16_t id = DGModelessInit(kModule, kEveryKind, kModule, &Listen, Data(listener), 0);
    ASSERT_NE(id, 0);
    DGShowModelessDialog(id, DG::kTopModeless);
    struct Row {
        int16_t item;
        const char* refusal;  // null: the click is pressed
    };
    // Item numbers follow from the everyKind resource, where item n has the ItemKind of value n -
    // 1. A kind inserted into the enum shifts the rows after it.
    const Row rows[] = {
        {1, nullptr},
        {2, nullptr},
        {3, nullptr},
        {4, "cannot click item 4 of dialog 7005: it is a static text"},
        {5, "cannot click item 5 of dialog 7005: it is a text edit"},
        {6, "cannot click item 6 of dialog 7005: it is a picture"},
        {7, "cannot click item 7 of dialog 7005: it is a list box"},
        {8, "cannot click item 8 of dialog 7005: it is a pop-up"},
        {9, "cannot click item 9 of dialog 7005: it is a tree view"},
        {10, "cannot click item 10 of dialog 7005: it is a user control"},
        {11, "cannot click item 11 of dialog 7005: it is a separator"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        // Removes the init message on the first pass and the last press on later ones, so that
        // each row is judged by its own messages.
        listener.messages.clear();
        const bool pressed = standin::ActOnModelessDialog(DialogAction::ClickItem(row.item));
        EXPECT_EQ(pressed, row.refusal == nullptr);
        if (row.refusal == nullptr) {
            EXPECT_EQ(listener.messages, std::vector<std::string>{"4 " + std::to_string(row.item)});
            EXPECT_TRUE(Problems().empty());
        } else {
            EXPECT_TRUE(listener.messages.empty());
            // Comparing the whole list works because Problems() takes what it returns: a problem
            // from an earlier row does not show up again in a later one.
            EXPECT_EQ(Problems(), std::vector<std::string>{row.refusal});
        }
        // Stops the test if the dialog is gone, since the remaining rows would have nothing to
        // click.
        ASSERT_NE(Store().FindDialog(id), nullptr) << "the dialog stays open";
    }
    DGModelessClose(id);
}

// A modeless dialog stays open for the user's later actions while its clicks are answered with 0; a
// click answered otherwise closes it, as its close box does, unless the callback closed it already.
TEST_F(HostDialogs, ModelessDialogsStayOpenForTheUsersLaterActions)
{
    Listener listener;
    listener.answer = [](int16_t message, int16_t, int16_t item) -> int16_t {
        return message == kDGMsgClick && item == 1 ? 1 : 0;
    };
    const int16_t id = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(listener), 0);
    ASSERT_NE(id, 0);
    // Init is sent from within DGModelessInit, before the dialog is shown.
    EXPECT_EQ(listener.messages, (std::vector<std::string>{"1 0"}));
    EXPECT_FALSE(DGIsModelessDialogVisible(id));
    EXPECT_FALSE(standin::ActOnModelessDialog(DialogAction::ClickItem(1))) << "a hidden dialog cannot be reached";
    EXPECT_EQ(Problems().size(), 1u);

    DGShowModelessDialog(id, DG::kTopModeless);
    DGActivateModelessDialog(id);
    EXPECT_TRUE(DGIsModelessDialogVisible(id));
    EXPECT_EQ(DGGetActiveWindow(), id);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(3, kDialog)));
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::SetItemText(4, "later")));
    EXPECT_NE(Store().FindDialog(id), nullptr) << "a click answered 0 leaves a modeless dialog open";
    EXPECT_EQ(standin::ToUtf8(DGGetItemText(id, 4)), "later");

    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(1, kDialog)));
    // The click refused while the dialog was hidden is missing here: it became a problem and never
    // a message.
    EXPECT_EQ(listener.messages, (std::vector<std::string>{"1 0", "4 3", "7 4", "4 1", "3 0"}));
    EXPECT_EQ(Store().FindDialog(id), nullptr);
    EXPECT_EQ(DGGetActiveWindow(), 0);
    const std::vector<standin::DialogNote>& notes = Store().GetNotes();
    ASSERT_GE(notes.size(), 2u);
    // The click's note comes before the closing it led to. A modeless dialog's closing note is
    // plain "closes", without the result that a modal one adds, as in "closes: 1".
    EXPECT_EQ(notes[notes.size() - 2].text, "click item 1: answered 1");
    EXPECT_EQ(notes.back().text, "closes");
    // The id is already closed, so this must be harmless and leave the five messages as they are.
    DGModelessClose(id);
    EXPECT_EQ(listener.messages.size(), 5u) << "a closed dialog hears nothing more";

    // The close box closes one whatever it answers; a callback that closes its dialog on a click is not
    // closed twice.
    Listener boxed;
    const int16_t box = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(boxed), 0);
    DGShowModelessDialog(box, DG::kTopModeless);
    // Unlike in a modal dialog, the close box of a modeless one sends no click on Cancel: the
    // callback hears close directly after init.
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::Close(kDialog)));
    EXPECT_EQ(boxed.messages, (std::vector<std::string>{"1 0", "3 0"}));
    EXPECT_EQ(Store().FindDialog(box), nullptr);
    Listener closing;
    // Closes the dialog inside the click and then returns item 1, an answer that would close it as
    // well. A single "3 0" below shows that the host looks again before closing.
    closing.answer = [](int16_t message, int16_t dialogId, int16_t item) -> int16_t {
        if (message != kDGMsgClick)
            return 0;
        DGModelessClose(dialogId);
        return item;
    };
    const int16_t closes = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(closing), 0);
    DGShowModelessDialog(closes, DG::kTopModeless);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(1, kDialog)));
    EXPECT_EQ(closing.messages, (std::vector<std::string>{"1 0", "4 1", "3 0"}));
    EXPECT_EQ(Store().FindDialog(closes), nullptr);
}

// Two dialogs share kDialog and one uses kOther, shown in the order a, b, c. The clicks then show
// the choice: dialogs of another resource are left out first, then the active one wins, and
// failing that the one shown last.
TEST_F(HostDialogs, TheUsersActionGoesToTheActiveOrLatestShownDialogOfItsResource)
{
    Listener first;
    Listener second;
    Listener other;
    const int16_t a = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(first), 0);
    const int16_t b = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(second), 0);
    const int16_t c = DGModelessInit(kModule, kOther, kModule, &Listen, Data(other), 0);
    for (int16_t id : {a, b, c})
        DGShowModelessDialog(id, DG::kTopModeless);

    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(1, kDialog)));
    // c was shown after b, but it is passed over because it belongs to kOther.
    EXPECT_EQ(second.messages.back(), "4 1") << "the latest of the resource";
    DGActivateModelessDialog(a);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(1, kDialog)));
    EXPECT_EQ(first.messages.back(), "4 1") << "the active one";
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(1)));
    // Init and two clicks. The action without a resource went to a although c was shown later,
    // because a is active.
    EXPECT_EQ(first.messages.size(), 3u) << "any dialog: the active one";
    // Hiding takes the active state from a and puts it out of the user's reach, so the next click
    // falls to c.
    DGHideModelessDialog(a);
    EXPECT_NE(DGGetActiveWindow(), a);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(1)));
    EXPECT_EQ(other.messages.back(), "4 1") << "any dialog, none active: the latest shown";

    standin::CloseModelessDialogs();
    EXPECT_TRUE(Store().GetDialogIds().empty());
    // The hidden dialog a gets its close message too.
    for (Listener* listener : {&first, &second, &other})
        EXPECT_EQ(listener->messages.back(), "3 0");
}

// Making and showing a palette sends no init, and a user's action on it is refused with a problem.
// DGBeginProcessEvents sends the init that DGModelessInit would have sent at once.
TEST_F(HostDialogs, APaletteHearsNothingUntilItBeginsProcessing)
{
    Listener listener;
    GS::Guid guid;
    guid.Generate();
    const int16_t id = DGCreateDockablePalette(kModule, kDialog, kModule, &Listen, Data(listener), guid);
    ASSERT_NE(id, 0);
    EXPECT_EQ(Store().FindDialog(id)->paletteGuid, guid);
    DGShowModelessDialog(id, DG::kTopModeless);
    EXPECT_FALSE(standin::ActOnModelessDialog(DialogAction::ClickItem(1)));
    EXPECT_EQ(Problems().size(), 1u);
    EXPECT_TRUE(listener.messages.empty());

    DGBeginProcessEvents(id);
    // A second call must not repeat init, so the messages below hold a single "1 0".
    DGBeginProcessEvents(id);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(1)));
    EXPECT_EQ(listener.messages, (std::vector<std::string>{"1 0", "4 1"}));
}

// The callback calls DGModelessClose while it is handling the close that call sent. Without a mark
// on the dialog that it is closing, the two would call each other without end; the single "3 0"
// shows that the inner call does nothing.
TEST_F(HostDialogs, ADialogClosingAlreadyIsNotClosedAgain)
{
    Listener listener;
    listener.answer = [](int16_t message, int16_t dialogId, int16_t) -> int16_t {
        if (message == kDGMsgClose)
            DGModelessClose(dialogId);
        return 0;
    };
    const int16_t id = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(listener), 0);
    DGModelessClose(id);
    EXPECT_EQ(listener.messages, (std::vector<std::string>{"1 0", "3 0"}));
    EXPECT_EQ(Store().FindDialog(id), nullptr);
}

// Follows one dialog through content, frame and kept sizes, then opens a second one to see what
// carried over. The frame adds 16 to the width and 38 to the height, and its corner lies 8 left of
// and 30 above the content's: 300 by 120 at (810, 480) becomes 316 by 158 at (802, 450).
TEST_F(HostDialogs, SizesAndPositionsOfEachKindAndWhatTheHostKeeps)
{
    Listener listener;
    const int16_t id = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(listener), 0);
    auto size = [&](int16_t kind) {
        int16_t w = 0;
        int16_t h = 0;
        DGGetDialogSize(kModule, id, kind, &w, &h);
        return std::make_pair(w, h);
    };
    auto position = [&](int16_t kind) {
        int16_t h = 0;
        int16_t v = 0;
        DGGetDialogPosition(id, kind, 0, &h, &v);
        return std::make_pair(h, v);
    };
    using P = std::pair<int16_t, int16_t>;
    EXPECT_EQ(size(DG::kContentRect), P(300, 120));
    EXPECT_EQ(size(DG::kFrameRect), P(316, 158));
    EXPECT_EQ(size(DG::kKeptRect), P(300, 120)) << "nothing kept yet: the resource's";
    // Centred means (1920 - 300) / 2 = 810 and (1080 - 120) / 2 = 480, so the numbers hold for a
    // monitor of 1920 by 1080.
    EXPECT_EQ(position(DG::kContentRect), P(810, 480)) << "centred on the monitor";
    EXPECT_EQ(position(DG::kFrameRect), P(802, 450));

    // Growing by 100 each way about the centre moves the corner by half of that, from (810, 480)
    // to (760, 430). The last argument asks for the redraw counted below.
    DGSetDialogSize(id, DG::kContentRect, 400, 220, DG::kFixCentre, true);
    EXPECT_EQ(size(DG::kContentRect), P(400, 220));
    EXPECT_EQ(position(DG::kContentRect), P(760, 430)) << "the centre stayed";
    EXPECT_EQ(Store().FindDialog(id)->redraws, 1);
    // A frame of 50 by 50 would leave a content of 34 by 12, so the minimum of 200 by 100 applies.
    // With the top left fixed, the position does not change.
    DGSetDialogSize(id, DG::kFrameRect, 50, 50, DG::kFixTopLeft, false);
    EXPECT_EQ(size(DG::kContentRect), P(200, 100)) << "not below the minimum";
    EXPECT_EQ(position(DG::kContentRect), P(760, 430));
    DGSetDialogMinSize(id, DG::kContentRect, 250, 150);
    EXPECT_EQ(size(DG::kContentRect), P(250, 150)) << "grown to the new minimum";
    int16_t w = 0;
    int16_t h = 0;
    DGGetDialogMinSize(kModule, id, DG::kFrameRect, &w, &h);
    EXPECT_EQ(P(w, h), P(266, 188));
    // The position given is the frame's, so the content lands 8 further right and 30 further down,
    // at (108, 230).
    DGSetDialogPosition(id, DG::kFrameRect, 0, 100, 200);
    EXPECT_EQ(position(DG::kContentRect), P(108, 230));
    DGModelessClose(id);

    // The next dialog of the resource opens at the host's first place; what the last one left is kept.
    const int16_t next = DGModelessInit(kModule, kDialog, kModule, &Listen, Data(listener), 0);
    int16_t x = 0;
    int16_t y = 0;
    DGGetDialogPosition(next, DG::kContentRect, 0, &x, &y);
    // This is the centre for the resource's 300 by 120. Had the kept size of 250 by 150 been used
    // for opening, the corner would be at (835, 465).
    EXPECT_EQ(P(x, y), P(810, 480));
    DGGetDialogPosition(next, DG::kKeptRect, 0, &x, &y);
    EXPECT_EQ(P(x, y), P(108, 230));
    DGGetDialogSize(kModule, next, DG::kKeptRect, &w, &h);
    EXPECT_EQ(P(w, h), P(250, 150));
    // The kept size can be set as well as read; the next read returns the new value in place of
    // what the closed dialog left.
    DGSetDialogSize(next, DG::kKeptRect, 260, 160, DG::kFixTopLeft, false);
    DGGetDialogSize(kModule, next, DG::kKeptRect, &w, &h);
    EXPECT_EQ(P(w, h), P(260, 160));

    // kOther is passed where a dialog id is expected. No open dialog has that number, so it is
    // taken as a resource id.
    EXPECT_TRUE(DGGetDialogSize(kModule, static_cast<int16_t>(kOther), DG::kContentRect, &w, &h))
        << "no dialog of that id: the resource of that id";
    EXPECT_EQ(P(w, h), P(300, 120));
    EXPECT_FALSE(DGGetDialogSize(kModule, 4711, DG::kContentRect, &w, &h));
    // On failure both outputs are set to 0 and do not keep the 300 by 120 of the call before.
    EXPECT_EQ(P(w, h), P(0, 0));
}

// Notes and alerts are kept in separate lists but take their sequence numbers from one count,
// which lets the two be put in order. The alert's answer is queued after the click because the
// alert appears while that click is being handled.
TEST_F(HostDialogs, WhatTheUserSawKeepsTheOrderOfDialogsAndAlerts)
{
    User().Add(DialogAction::ClickItem(1)).Add(standin::AlertAnswer{1});
    Listener listener;
    listener.answer = [](int16_t message, int16_t, int16_t item) -> int16_t {
        if (message != kDGMsgClick)
            return 0;
        DGAlert(DG::kStopAlert, GS::UniString("Error"), GS::UniString("No"), GS::UniString(), GS::UniString("OK"),
                GS::UniString(), GS::UniString());
        return item;
    };
    EXPECT_EQ(RunModal(listener), 1);
    const std::vector<standin::DialogNote>& notes = Store().GetNotes();
    ASSERT_EQ(notes.size(), 3u);
    ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
    const uint64_t alert = standin::GetShownAlerts()[0].sequence;
    EXPECT_EQ(notes[1].text, "click item 1: answered 1");
    // The click's note takes its number before the callback runs, yet its text holds the answer
    // known only afterwards, so the note is completed once the callback returns.
    EXPECT_LT(notes[1].sequence, alert) << "the click comes before what its handler shows";
    EXPECT_LT(alert, notes[2].sequence);
}

}  // namespace
