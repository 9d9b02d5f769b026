// The add-on's dialogs through the one dialog callback: the life-cycle hooks of modal dialogs and their
// pages, replies that keep a dialog open, modeless dialogs and palettes, the size and place a dialog
// takes back, the projector that closes them at a project close or quit, and handlers that close or
// delete their own dialog while the callback runs.
#include "tests/support/DialogResources.h"
#include "tests/support/DialogTesting.h"
#include "tests/support/TestAddon.h"
#include "framework/runtime/ItemMessage.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/ProjectSubscriber.h"
#include "framework/runtime/Projector.h"
#include "framework/runtime/TabPanel.h"
#include "standin/libs/DialogActions.h"
#include "host/acapi/Module.h"
#include "host/dg/Dialog.h"
#include "host/dg/Messages.h"
#include "host/dg/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::ControlVuve;
using morvaine::Event;
using morvaine::InterfaceEvent;
using morvaine::PanelPoint;
using morvaine::ProjectEvent;
using testsupport::Recorder;
using testsupport::TestControl;
using standin::DialogAction;
using standin::ItemKind;
using Journal = std::vector<std::string>;

constexpr int32_t kSettings = 7100;
// These are one-based positions in the item list that SetUp builds: OK is first, Cancel second and
// Apply fifth. Reordering that list means changing these numbers too.
constexpr int16_t kOK = 1;
constexpr int16_t kCancel = 2;
constexpr int16_t kApply = 5;

// A dialog that writes its hooks into a journal and makes a control for its OK, Cancel and Apply
// buttons when it initialises. A test may give a hook more to do; it runs from a copy, so that it may
// delete the dialog.
class HookedDialog : public morvaine::Dialog {
public:
    // The journal is kept by reference and must outlive the dialog. In return a test can still
    // read what was written after the dialog has been deleted.
    HookedDialog(Journal& journal, bool modal, bool keepSize = false, bool restorePosition = false)
        : Dialog(kSettings, modal, keepSize, restorePosition), journal_(journal)
    {
    }

    void OnInitialize() override
    {
        journal_.push_back("initialize");
        // Each control belongs to this dialog through its link and is deleted when the dialog
        // closes, so an open HookedDialog accounts for three live controls.
        for (uint16_t item : {kOK, kCancel, kApply})
            new TestControl(ControlVuve(item, this));
        // The hook runs after the controls are made, so it can find a button and subscribe to it.
        Run(onInitialize);
    }
    void OnInitialized() override { journal_.push_back("initialized"); }
    void OnAccept(InterfaceEvent&) override
    {
        journal_.push_back("accept");
        Run(onAccept);
    }
    void OnCancel(InterfaceEvent&) override { journal_.push_back("cancel"); }
    void OnClose() override
    {
        // The entry is written first because the hook may delete this dialog, after which journal_
        // must not be touched.
        journal_.push_back("close");
        Run(onClose);
    }

    std::function<void()> onInitialize;
    std::function<void()> onAccept;
    std::function<void()> onClose;

private:
    // Static and by value on purpose: the parameter is a copy that survives the deletion of the
    // dialog holding the original, and nothing here uses a member after the call.
    static void Run(std::function<void()> hook)
    {
        if (hook)
            hook();
    }

    Journal& journal_;
};

// A page shown in a dialog: its hooks go into the journal too.
class HookedPage : public morvaine::TabPanel {
public:
    // The parent link makes the page take part in the dialog's hooks: the dialog's initialisation,
    // accept, cancel and close reach the page as well.
    HookedPage(Journal& journal, morvaine::InterfacePanel* parent) : TabPanel(0, parent), journal_(journal) {}

    void OnInitialize() override { journal_.push_back("page initialize"); }
    void OnInitialized() override { journal_.push_back("page initialized"); }
    void OnAccept(InterfaceEvent&) override
    {
        journal_.push_back("page accept");
        if (onAccept) {
            // The local copy keeps the callable alive if it deletes objects while it runs.
            std::function<void()> hook = onAccept;
            hook();
        }
    }
    void OnCancel(InterfaceEvent&) override { journal_.push_back("page cancel"); }
    void OnClose() override { journal_.push_back("page close"); }

    std::function<void()> onAccept;

private:
    Journal& journal_;
};

// Runs its work on every event of its key and answers false.
class Act : public morvaine::Subscriber {
public:
    Act(const char* kind, std::function<void(Event&)> work)
        : key_(morvaine::kInterfaceFamily, Recorder::Code(kind)), work_(std::move(work))
    {
    }
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override { keys.push_back(key_); }
    bool Receive(Event& event) override
    {
        work_(event);
        // False leaves the event to the subscribers that follow. A reply given by the work still
        // counts, so an Act can answer a message without taking it.
        return false;
    }

private:
    morvaine::EventKey key_;
    std::function<void(Event&)> work_;
};

// The cast is to a reference, so an event that is not an InterfaceEvent raises std::bad_cast; use
// it only for kinds that are.
uint32_t MessageOf(const Event& event) { return dynamic_cast<const InterfaceEvent&>(event).GetMessageCode(); }

// Writes down the project events it receives.
class ProjectWatcher : public morvaine::ProjectSubscriber {
public:
    bool Handle(ProjectEvent& event) override
    {
        codes.push_back(event.GetCode());
        // False lets the event go on to the other subscribers.
        return false;
    }
    std::vector<uint32_t> codes;
};

class Dialogs : public testsupport::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        TestControl::alive = 0;
        // The add-on is a member of the fixture and not a heap object, so TearDown only clears the
        // global pointer and must not delete it.
        morvaine::SetAddon(&addon_);
        testsupport::DialogData settings;
        settings.id = kSettings;
        settings.title = "Settings";
        settings.items = {
            {ItemKind::Button, {210, 88, 290, 110}, "OK"},
            {ItemKind::Button, {120, 88, 200, 110}, "Cancel"},
            {ItemKind::CheckBox, {10, 10, 200, 30}, "Remember"},
            {ItemKind::TextEdit, {10, 40, 290, 60}, ""},
            {ItemKind::Button, {30, 88, 110, 110}, "Apply"},
        };
        resources_.Add(settings).Register(ACAPI_GetOwnResModule());
    }
    void TearDown() override
    {
        EXPECT_EQ(TestControl::alive, 0) << "every control deleted once";
        morvaine::SetAddon(nullptr);
        DialogFixture::TearDown();
    }

    // What the host's project notification does once the module catches it: a ProjectEvent of the
    // code, posted through the add-on as a nested post.
    void NotifyProject(uint32_t code)
    {
        ProjectEvent event(code);
        addon_.PostEvent(event, false);
    }

    // The ids of the host's dialogs of the settings resource that are open.
    static std::vector<int16_t> OpenSettings()
    {
        // This asks the host and not the framework, so it still finds a host dialog whose
        // framework object has been deleted. Tests use it to show that none is left behind.
        std::vector<int16_t> open;
        for (int16_t id : Store().GetDialogIds())
            if (Store().FindDialog(id)->resourceId == kSettings)
                open.push_back(id);
        return open;
    }
    static const standin::HostDialog& HostDialogOf(const morvaine::InterfacePanel& panel)
    {
        // The lookup result is dereferenced unchecked, so the panel has to be open.
        return *Store().FindDialog(static_cast<int16_t>(panel.GetDialogId()));
    }

    testsupport::TestAddon addon_;
    testsupport::DialogResources resources_;
};

TEST_F(Dialogs, AModalDialogRunsItsHooksAndThoseOfItsPagesAndEndsWithTheAnswer)
{
    struct Case {
        const char* name;
        DialogAction action;
        int16_t answer;
        Journal hooks;
    };
    // OK and Cancel run the page's hook before the dialog's own, and the close box counts as
    // Cancel and gives the same answer, 2. Apply has neither meaning: its click answers 5, which
    // ends the dialog without an accept or cancel hook.
    const Case cases[] = {
        {"OK accepts", DialogAction::ClickItem(kOK), kOK, {"page accept", "accept"}},
        {"Cancel cancels", DialogAction::ClickItem(kCancel), kCancel, {"page cancel", "cancel"}},
        {"a button nobody handles ends the dialog with its number", DialogAction::ClickItem(kApply), kApply, {}},
        {"the close box cancels", DialogAction::Close(), kCancel, {"page cancel", "cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The action is queued before Open because Open of a modal dialog returns only once the
        // dialog has ended.
        User().Add(c.action);
        Journal journal;
        HookedDialog dialog(journal, true);
        HookedPage page(journal, &dialog);
        EXPECT_EQ(dialog.Open(true), c.answer);
        // On the way in the dialog's hook runs before the page's, while accept, cancel and close
        // run the page's hook first. The dialog is thus set up before its pages and closes after
        // them.
        Journal expected{"initialize", "page initialize", "initialized", "page initialized"};
        expected.insert(expected.end(), c.hooks.begin(), c.hooks.end());
        expected.insert(expected.end(), {"page close", "close"});
        EXPECT_EQ(journal, expected);
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_EQ(TestControl::alive, 0) << "the controls made at initialisation went at the close";
        EXPECT_TRUE(OpenSettings().empty());
    }
}

TEST_F(Dialogs, AReplyDecidesWhetherTheDialogEndsAndWhetherItAccepts)
{
    // Three clicks are queued because the first two are answered 0 and leave the dialog open; the
    // third ends it.
    User()
        .Add(DialogAction::ClickItem(kOK))
        .Add(DialogAction::ClickItem(kApply))
        .Add(DialogAction::ClickItem(kApply));
    Journal journal;
    HookedDialog dialog(journal, true);
    // Counts the Apply clicks only, since the && below skips the increment for OK. The answers are
    // 0 for OK, 0 for the first Apply with the count at 1, and 1 for the second with the count at
    // 2.
    int applyClicks = 0;
    Act replies("ACEV", [&](Event& event) {
        const uint16_t item = dynamic_cast<InterfaceEvent&>(event).GetItemId();
        // OK is held back; Apply keeps the dialog open once and then accepts as OK would.
        const uint16_t answer = item == kApply && ++applyClicks == 2 ? 1 : 0;
        event.Reply(std::make_shared<morvaine::ItemMessage>(answer));
    });
    dialog.Subscribe(&replies);
    // The result is the reply, 1, and not Apply's own number 5. That same 1 makes the dialog run
    // OnAccept, although OK's click was held back.
    EXPECT_EQ(dialog.Open(true), 1);
    EXPECT_EQ(journal, (Journal{"initialize", "initialized", "accept", "close"})) << "OnAccept ran once";
    Journal clicks;
    // The host notes more than clicks, so only the notes that begin with the word are compared.
    for (const standin::DialogNote& note : Store().GetNotes())
        if (note.text.rfind("click", 0) == 0)
            clicks.push_back(note.text);
    EXPECT_EQ(clicks, (Journal{"click item 1: answered 0", "click item 5: answered 0", "click item 5: answered 1"}));
}

TEST_F(Dialogs, AnExceptionInAHandlerGoesToTheAddOnAndTheDialogGoesOn)
{
    // The failing OK click leaves the modal dialog open, so a Cancel has to follow or nothing
    // would end it.
    User().Add(DialogAction::ClickItem(kOK)).Add(DialogAction::ClickItem(kCancel));
    Journal journal;
    HookedDialog dialog(journal, true);
    Act throws("ACEV", [](Event& event) {
        if (dynamic_cast<InterfaceEvent&>(event).GetItemId() == kOK)
            throw std::runtime_error("handler");
    });
    dialog.Subscribe(&throws);
    EXPECT_EQ(dialog.Open(true), kCancel);
    EXPECT_EQ(addon_.unexpected, 1);
    EXPECT_EQ(journal, (Journal{"initialize", "initialized", "cancel", "close"}))
        << "the routing stopped before the accept hooks, and the host was answered 0";
}

TEST_F(Dialogs, AModelessDialogOpensHidesAndClosesAndIsMadeAnewWhenOpenedAgain)
{
    Journal journal;
    HookedDialog dialog(journal, false);
    EXPECT_EQ(dialog.GetTitle(), "") << "closed";
    // Open of a modeless dialog returns 0 straight away and leaves the dialog open, so 0 is no
    // sign of failure here.
    EXPECT_EQ(dialog.Open(true), 0);
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(DGGetActiveWindow(), static_cast<int16_t>(dialog.GetDialogId()));
    EXPECT_EQ(HostDialogOf(dialog).kind, standin::DialogKind::Modeless);
    EXPECT_EQ(dialog.GetTitle(), "Settings");
    dialog.SetTitle("Preferences");
    EXPECT_EQ(HostDialogOf(dialog).title, "Preferences");
    EXPECT_EQ(TestControl::alive, 3);

    // Hiding keeps the host dialog and its controls. The Open that follows only shows it again,
    // which is why the journal below holds a single initialisation.
    dialog.Hide();
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(dialog.Open(false), 0);
    EXPECT_TRUE(dialog.IsVisible());

    // A click in a modeless dialog finds the host's state as it is now. OK, which nothing handles,
    // answers its number: the dialog accepts, and the host closes it.
    const int resets = addon_.cacheResets;
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(kOK, kSettings)));
    EXPECT_GT(addon_.cacheResets, resets);
    EXPECT_EQ(journal, (Journal{"initialize", "initialized", "accept", "close"}));
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(TestControl::alive, 0);

    // Opened again, the user closes it with its close box.
    dialog.Open(true);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::Close(kSettings)));
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(TestControl::alive, 0);
    EXPECT_TRUE(OpenSettings().empty());

    journal.clear();
    dialog.Open(true);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(TestControl::alive, 3);
    // A close from code runs OnClose but neither the accept nor the cancel hook.
    dialog.Close();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(journal, (Journal{"initialize", "initialized", "close"}));
    EXPECT_TRUE(OpenSettings().empty());
}

TEST_F(Dialogs, EveryMessageHasTheCurrentDatabaseAskedForAgain)
{
    const testsupport::ForgetfulProject project;
    Journal journal;
    HookedDialog dialog(journal, false);
    EXPECT_EQ(dialog.Open(true), 0);
    // Opening has already sent messages, so the count is above zero before the click. The click is
    // therefore judged against this snapshot.
    const int opened = testsupport::ForgetfulProject::Forgotten();
    EXPECT_GT(opened, 0);
    // Between two messages of a modeless dialog the user may have brought another window to the front.
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(kOK, kSettings)));
    EXPECT_GT(testsupport::ForgetfulProject::Forgotten(), opened);
    // The OK click has closed the dialog already, so this Close finds nothing to do.
    dialog.Close();
}

TEST_F(Dialogs, APaletteHearsItsInitialisationOnlyOnceItProcessesMessages)
{
    Journal journal;
    HookedDialog palette(journal, false);
    GS::Guid guid;
    guid.Generate();
    // The guid is what turns a modeless dialog into a palette, and it has to be set before Open,
    // when the host dialog is made.
    palette.SetPaletteGuid(guid);
    EXPECT_EQ(palette.Open(true), 0);
    ASSERT_TRUE(palette.IsOpen());
    EXPECT_EQ(HostDialogOf(palette).kind, standin::DialogKind::Palette);
    EXPECT_EQ(HostDialogOf(palette).paletteGuid, guid);
    EXPECT_TRUE(palette.IsVisible());
    EXPECT_EQ(journal, (Journal{"initialize", "initialized"}));
    // One call for one opening: the palette gets its initialisation through it, and the journal
    // shows each hook once.
    std::vector<standin::DialogCall> begun = Store().GetCalls("DGBeginProcessEvents");
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].dialogId, static_cast<int16_t>(palette.GetDialogId()));

    palette.Close();
    EXPECT_FALSE(palette.IsOpen());
    EXPECT_TRUE(OpenSettings().empty());
}

TEST_F(Dialogs, ADialogWithoutAResourceOrAClosedOneAsksTheHostForNothing)
{
    Journal journal;
    // Resource 0 names no dialog, so Open answers 0 without opening anything and Create fails.
    morvaine::Dialog none(0, false, false, false);
    EXPECT_EQ(none.Open(true), 0);
    EXPECT_FALSE(none.IsOpen());
    EXPECT_FALSE(none.Create());
    HookedDialog closed(journal, false);
    // From here the log can hold only calls made by the closed dialog, and it has to stay empty.
    Store().ClearLog();
    closed.Close();
    closed.Hide();
    closed.Redraw();
    closed.SetPosition(PanelPoint(10, 10));
    EXPECT_EQ(closed.GetPosition(0, 0), PanelPoint());
    EXPECT_FALSE(closed.IsVisible());
    EXPECT_TRUE(Store().GetLog().empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(Dialogs, ADialogThatKeepsItsSizeAndPlaceTakesBackWhatTheHostKept)
{
    Journal journal;
    HookedDialog first(journal, false, true, true);
    first.Open(true);
    const PanelPoint firstPlace = first.GetPosition(0, 0);
    // The host centres the 300 by 120 dialog on a 1920 by 1080 screen, at 810, 480.
    EXPECT_EQ(firstPlace, PanelPoint((1920 - 300) / 2, (1080 - 120) / 2)) << "where the host first shows it";
    // Fixing the top left corner makes the dialog grow to the right and downwards.
    first.SetSize(PanelPoint(400, 200), DG::kFixTopLeft);
    first.SetPosition(PanelPoint(100, 50));
    first.Close();

    // A second object of the same resource, so the values it shows cannot come from the first
    // object's members; they are what the host kept at the close.
    HookedDialog keeping(journal, false, true, true);
    keeping.Open(true);
    EXPECT_EQ(keeping.GetSize(0), PanelPoint(400, 200));
    EXPECT_EQ(keeping.GetPosition(0, 0), PanelPoint(100, 50));
    keeping.Close();

    // Without the two flags the kept 400 by 200 and 100, 50 are ignored, although the resource is
    // the same.
    HookedDialog plain(journal, false);
    plain.Open(true);
    EXPECT_EQ(plain.GetSize(0), PanelPoint(300, 120)) << "the resource's size";
    EXPECT_EQ(plain.GetPosition(0, 0), firstPlace);
    plain.SetMinimumSize(PanelPoint(350, 150), 0);
    EXPECT_EQ(plain.GetMinimumSize(0), PanelPoint(350, 150));
    EXPECT_EQ(plain.GetSize(0), PanelPoint(350, 150)) << "it grew to its new minimum";
    plain.Close();
}

TEST_F(Dialogs, AProjectCloseOrQuitClosesEveryModelessDialogAndPalette)
{
    ProjectWatcher watcher;
    addon_.Subscribe(&watcher);
    for (uint32_t code : {ProjectEvent::kProjectClosed, ProjectEvent::kQuit}) {
        SCOPED_TRACE(code);
        // The watcher serves both rounds, so its codes are emptied to compare each round on its
        // own.
        watcher.codes.clear();
        Journal journal;
        HookedDialog dialog(journal, false);
        HookedDialog palette(journal, false);
        GS::Guid guid;
        guid.Generate();
        palette.SetPaletteGuid(guid);
        // This panel exists but has no host dialog. It must not run a close hook, so the count
        // below is two and not three.
        HookedDialog neverOpened(journal, false);
        dialog.Open(true);
        palette.Open(false);
        ASSERT_EQ(OpenSettings().size(), 2u);

        NotifyProject(ProjectEvent::kBeforeSave);
        EXPECT_EQ(OpenSettings().size(), 2u) << "other project events leave them open";

        NotifyProject(code);
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_FALSE(palette.IsOpen());
        EXPECT_FALSE(neverOpened.IsOpen());
        EXPECT_TRUE(OpenSettings().empty());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "close"), 2);
        EXPECT_EQ(watcher.codes, (std::vector<uint32_t>{ProjectEvent::kBeforeSave, code}))
            << "the projector leaves the event to the other subscribers";
    }
    // The watcher is a local while the add-on belongs to the fixture, so it has to leave the
    // add-on before it is destroyed.
    addon_.Unsubscribe(&watcher);
    // The projector stays subscribed after both rounds, even though the dialogs it closed are
    // gone.
    EXPECT_TRUE(morvaine::IsProjectorSubscribed());
}

TEST_F(Dialogs, MessagesOfAPageGoToThePageAndItsControls)
{
    Journal journal;
    HookedDialog dialog(journal, false);
    dialog.Open(true);
    // The page shows in the dialog under an id of its own; the host sends its messages to the dialog's
    // callback with the dialog's user data.
    HookedPage page(journal, &dialog);
    Open(page);
    // Open gave the page a host dialog of its own. With the dialog's serial as user data the
    // callback starts from the dialog and has to find the page by the id the message carries.
    Store().FindDialog(dialogId_)->userData = dialog.GetSerial();
    auto* pageButton = new TestControl(ControlVuve(1, &page));
    Journal events;
    Recorder onButton("button", events);
    Recorder onDialog("dialog", events);
    pageButton->Subscribe(&onButton);
    dialog.Subscribe(&onDialog);
    EXPECT_EQ(Store().SendMessage(dialogId_, kDGMsgClick, 1), 0) << "a page's click answers 0 unless replied";
    // The reply comes from a subscriber of the page, so it shows that the click goes on from the
    // button to the page itself.
    Act replies("ACEV", [](Event& event) { event.Reply(std::make_shared<morvaine::ItemMessage>(9)); });
    page.Subscribe(&replies);
    EXPECT_EQ(Store().SendMessage(dialogId_, kDGMsgClick, 1), 9);
    EXPECT_EQ(events, (Journal{"button ACEV", "button ACEV"})) << "the dialog heard nothing of its page's clicks";
    EXPECT_EQ(journal, (Journal{"initialize", "initialized"})) << "a page's click runs no hooks";
    page.ResetControls();
    dialog.Close();
}

// A modeless dialog's action that arrives while a post is under way (the host sends it during a host call
// of a handler) must not drop the caches that post is working with; outside a post it resets them.
TEST_F(Dialogs, AModelessActionResetsTheHostCachesOnlyOutsideAPost)
{
    Journal journal;
    HookedDialog dialog(journal, false);
    dialog.Open(true);
    // Apply is handled, and its answer keeps the dialog open.
    Act handled("ACEV", [](Event& event) { event.Reply(std::make_shared<morvaine::ItemMessage>(0)); });
    dialog.Subscribe(&handled);
    // The -1 can only remain if the POST handler never ran, so the 0 expected below proves both
    // that it ran and that the click reset nothing.
    int resetsByTheClick = -1;
    // The click is made inside this handler, so it arrives while the add-on is still in the middle
    // of its post.
    Act clicks("POST", [&](Event&) {
        const int before = addon_.cacheResets;
        EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(kApply, kSettings)));
        resetsByTheClick = addon_.cacheResets - before;
    });
    addon_.Subscribe(&clicks);
    Event posted(morvaine::EventKey(morvaine::kInterfaceFamily, Recorder::Code("POST")));
    const int beforePost = addon_.cacheResets;
    addon_.PostEvent(posted, true);
    addon_.Unsubscribe(&clicks);
    EXPECT_EQ(resetsByTheClick, 0);
    EXPECT_EQ(addon_.cacheResets, beforePost + 1) << "the post's own reset, and no other";

    // The same click outside a post: now the dialog's action starts a post of its own, and the
    // caches are reset exactly once.
    const int outside = addon_.cacheResets;
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(kApply, kSettings)));
    EXPECT_EQ(addon_.cacheResets, outside + 1);
    EXPECT_TRUE(dialog.IsOpen());
}

// ---- Handlers that close or delete their own dialog while the callback runs (run under the address
// sanitizer, these fail on any use of a deleted panel or control) ----

TEST_F(Dialogs, AClickHandlerMayDeleteItsModelessDialog)
{
    Journal journal;
    auto* dialog = new HookedDialog(journal, false);
    dialog->Open(true);
    // The serial is read while the dialog still exists. Afterwards the pointer dangles, and
    // looking up the serial is the way to ask whether the panel is gone.
    const int32_t serial = dialog->GetSerial();
    Journal events;
    Recorder onPanel("panel", events);
    // Subscribed after Open, so the initialisation does not appear in events. The one DIVE left
    // comes from the dialog's end; an ACEV would mean that the click was still routed to the
    // deleted panel.
    dialog->Subscribe(&onPanel);
    Act deletes("ACEV", [&](Event&) { delete dialog; });
    dialog->FindControl(kApply)->Subscribe(&deletes);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(kApply, kSettings)));
    EXPECT_EQ(morvaine::FindPanel(serial), nullptr);
    EXPECT_TRUE(OpenSettings().empty()) << "the dialog's end closed its host dialog";
    EXPECT_EQ(events, Journal{"panel DIVE"}) << "the click reached nobody of the dialog after it went";
}

TEST_F(Dialogs, AClickHandlerMayCloseItsDialogWhileItsButtonPublishes)
{
    Journal journal;
    HookedDialog dialog(journal, false);
    dialog.Open(true);
    // Close deletes the very button that is publishing this click, so neither the button nor the
    // dialog's controls may be used on the way back out. The journal shows a close without an
    // accept or cancel.
    Act closes("ACEV", [&](Event&) { dialog.Close(); });
    dialog.FindControl(kApply)->Subscribe(&closes);
    EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::ClickItem(kApply, kSettings)));
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(TestControl::alive, 0) << "the button went with the close, during its own click";
    EXPECT_EQ(journal, (Journal{"initialize", "initialized", "close"}));
    EXPECT_TRUE(OpenSettings().empty());
}

TEST_F(Dialogs, AHandlerOfTheCloseMessageMayDeleteItsDialog)
{
    struct Case {
        const char* name;
        bool fromHook;
    };
    // The two cases delete the dialog at different points of the same message: one while
    // subscribers are being called, the other inside the dialog's own hook, which runs from its
    // copy.
    for (const Case& c : {Case{"a subscriber of the close message", false}, Case{"the OnClose hook", true}}) {
        SCOPED_TRACE(c.name);
        Journal journal;
        auto* dialog = new HookedDialog(journal, false);
        dialog->Open(true);
        const int32_t serial = dialog->GetSerial();
        Act deletes("DIVE", [&](Event& event) {
            // DIVE covers other dialog messages too, so the code is checked to delete the dialog
            // at the close alone.
            if (MessageOf(event) == kDGMsgClose)
                delete dialog;
        });
        if (c.fromHook)
            dialog->onClose = [&] { delete dialog; };
        else
            dialog->Subscribe(&deletes);
        EXPECT_TRUE(standin::ActOnModelessDialog(DialogAction::Close(kSettings)));
        EXPECT_EQ(morvaine::FindPanel(serial), nullptr);
        EXPECT_TRUE(OpenSettings().empty());
        EXPECT_EQ(TestControl::alive, 0);
    }
}

TEST_F(Dialogs, AModalDialogDeletedByItsOKHandlerEndsWithoutItsHooks)
{
    User().Add(DialogAction::ClickItem(kOK));
    Journal journal;
    auto* dialog = new HookedDialog(journal, true);
    // The page is on the stack and outlives its deleted parent, so it must not follow the parent
    // link afterwards. The dialog in turn must not try to delete the page.
    HookedPage page(journal, dialog);
    Act deletes("ACEV", [&](Event&) { delete dialog; });
    // The OK button exists only from OnInitialize on, and the modal Open does not return before
    // the dialog ends. The hook is thus the place to subscribe to the button.
    dialog->onInitialize = [&] { dialog->FindControl(kOK)->Subscribe(&deletes); };
    EXPECT_EQ(dialog->Open(true), kOK) << "the click's answer: the dialog is gone, and so is its hold on the host";
    EXPECT_EQ(journal, (Journal{"initialize", "page initialize", "initialized", "page initialized"}))
        << "no accept or close hook ran on the deleted dialog or its page";
    EXPECT_TRUE(OpenSettings().empty());
}

TEST_F(Dialogs, AHookMayDeleteTheDialogInTheMiddleOfTheCallbacksSteps)
{
    // Its OnInitialize: the dialog is never made, and its host dialog is closed again.
    Journal journal;
    auto* initialising = new HookedDialog(journal, false);
    // The deletion happens inside Open itself, so Open has to notice that its own object is gone
    // and return 0 without touching a member.
    initialising->onInitialize = [&] { delete initialising; };
    EXPECT_EQ(initialising->Open(true), 0);
    EXPECT_TRUE(OpenSettings().empty());

    // A page's OnAccept, before the dialog's own.
    User().Add(DialogAction::ClickItem(kOK));
    journal.clear();
    auto* accepting = new HookedDialog(journal, true);
    HookedPage page(journal, accepting);
    // The page's hook runs ahead of the dialog's, so with the dialog gone the journal has to end
    // at the page's accept, with no accept or close after it.
    page.onAccept = [&] { delete accepting; };
    EXPECT_EQ(accepting->Open(true), kOK);
    EXPECT_EQ(journal, (Journal{"initialize", "page initialize", "initialized", "page initialized", "page accept"}));
    EXPECT_TRUE(OpenSettings().empty());
}

TEST_F(Dialogs, TheProjectorPassesOverADialogThatAnotherDeletedWhileClosing)
{
    Journal journal;
    HookedDialog first(journal, false);
    // On the heap because the first dialog's close hook deletes it.
    auto* second = new HookedDialog(journal, false);
    first.Open(true);
    second->Open(true);
    // Both dialogs are open when the project closes, and closing the first removes the second from
    // under the projector. A pointer to it gathered beforehand would dangle, so the projector has
    // to check that a panel still exists before closing it. The deletion itself closes the second
    // host dialog.
    first.onClose = [&] { delete second; };
    NotifyProject(ProjectEvent::kProjectClosed);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_TRUE(OpenSettings().empty());
}

}  // namespace
