// The host's notifications as the add-on hears them: the project's life, told from inside the host's
// own operations, and the element notifications of the user's edits; none once the add-on is gone.
#include "tests/support/StartedAddonTesting.h"
#include "framework/runtime/DataBeginSubscriber.h"
#include "framework/runtime/DataEndSubscriber.h"
#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/DeleteElementSubscriber.h"
#include "framework/runtime/EditElementSubscriber.h"
#include "framework/runtime/ElementEditEvent.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/ProjectSubscriber.h"
#include "framework/runtime/Subscriber.h"
#include "framework/runtime/User.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using morvaine::DatabaseEvent;
using morvaine::ElementVuve;
using sim::Family;
using Journal = std::vector<std::string>;

// Keeps the code of each project event in the order heard. Handle returns false, and an event is
// still passed on after that: with two of these subscribed, both are expected to collect the same
// codes.
class Projects : public morvaine::ProjectSubscriber {
public:
    bool Handle(morvaine::ProjectEvent& event) override
    {
        codes.push_back(event.GetCode());
        return false;
    }
    std::vector<uint32_t> codes;
};

// Writes one journal line per event, made of the given name and the element's type number, so a
// deleted element of type 1 gives "delete 1". Several of these can share one journal, which then
// shows the order in which different subscribers were told.
template <typename Kind>
class Told : public Kind {
public:
    // The journal is kept by reference and must outlive the subscriber's last event. With the
    // defaults the subscriber has an empty filter and does not watch for new elements.
    Told(std::string name, Journal& journal, const ElementVuve& filter = ElementVuve(), bool watchNew = false)
        : Kind(filter, watchNew), name_(std::move(name)), journal_(journal)
    {
    }
    bool Notify(DatabaseEvent& event) override
    {
        journal_.push_back(name_ + " " + std::to_string(event.GetElement().GetElementID().GetType()));
        return false;
    }

private:
    std::string name_;
    Journal& journal_;
};

// Stands apart from the Told template because its Notify takes an ElementEditEvent, not a
// DatabaseEvent. Its lines go into the same kind of journal, as "edit" and the type number.
class ToldOfEdits : public morvaine::EditElementSubscriber {
public:
    ToldOfEdits(Journal& journal, const ElementVuve& filter, bool watchNew)
        : EditElementSubscriber(filter, watchNew), journal_(journal)
    {
    }
    bool Notify(morvaine::ElementEditEvent& event) override
    {
        journal_.push_back("edit " + std::to_string(event.GetElement().GetElementID().GetType()));
        if (work)
            work();
        return false;
    }
    std::function<void()> work;

private:
    Journal& journal_;
};

// Runs a piece of work for the event ('MOVE', 0).
class Mover : public morvaine::Subscriber {
public:
    void GetEventKeys(std::vector<morvaine::EventKey>& keys) const override
    {
        keys.emplace_back(acapi::FourCC("MOVE"), 0);
    }
    bool Receive(morvaine::Event&) override
    {
        // The work has to be set before the event is posted: calling an empty std::function throws
        // std::bad_function_call.
        work();
        return true;
    }
    std::function<void()> work;
};

// Holds the subscribers twice: kept_ owns those built with Make, while subscribers_ lists the ones
// subscribed at the last start, so that TearDown can take them off again.
class Notifications : public testsupport::StartedAddon {
protected:
    void StartWith(std::vector<morvaine::Subscriber*> subscribers)
    {
        Start([&](testsupport::TestAddon& addon) {
            for (morvaine::Subscriber* subscriber : subscribers)
                addon.Subscribe(subscriber);
        });
        // Moved only after Start has returned, because the lambda reads the same vector by
        // reference; moving it earlier would leave nothing to subscribe.
        subscribers_ = std::move(subscribers);
    }
    void TearDown() override
    {
        // A test may already have ended the add-on with FreeData, so the pointer is checked before
        // use. The subscribers come off before the base class tears down, while the objects in
        // kept_ still exist; those are destroyed later, with the fixture.
        if (morvaine::Addon* addon = morvaine::GetAddon())
            for (morvaine::Subscriber* subscriber : subscribers_)
                addon->Unsubscribe(subscriber);
        StartedAddon::TearDown();
    }
    // Places a new element of the given type and returns the guid it holds afterwards, for use
    // with Edit. EXPECT is used because the ASSERT macros can only stand in functions that return
    // void.
    std::string Place(int32_t type)
    {
        sim::Element element;
        element.type = type;
        EXPECT_EQ(host_.Elements().Place(element), acapi::kNoError);
        return element.guid;
    }
    // Performs one user edit and hands back the host's error code unchecked, so a test can expect
    // either success or a refusal. The offset is filled in for every kind of edit, deletion
    // included.
    GSErrCode Edit(const std::string& guid, standin::ElementEdit::Kind kind)
    {
        standin::ElementEdit edit;
        edit.kind = kind;
        edit.guid = guid;
        edit.offset = standin::Coord{1.0, 0.0, 0.0};
        return host_.Elements().Edit(edit);
    }

    // Keeps the subscriber until the fixture has ended the add-on it is subscribed to.
    template <typename Kind, typename... Arguments>
    Kind& Make(Arguments&&... arguments)
    {
        auto made = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        // The reference is to the object on the heap, not to the pointer, so it stays valid when
        // the unique_ptr moves into kept_ and when that vector grows.
        Kind& kept = *made;
        kept_.push_back(std::move(made));
        return kept;
    }

    std::vector<morvaine::Subscriber*> subscribers_;
    std::vector<std::unique_ptr<morvaine::Subscriber>> kept_;
    Journal journal_;
};

TEST_F(Notifications, TheProjectsLifeIsToldFromInsideTheHostsOperations)
{
    Projects& first = Make<Projects>();
    Projects& second = Make<Projects>();
    StartWith({&first, &second});
    // Asked for once for the whole module, whatever the number of subscribers.
    EXPECT_EQ(host_.CountCalls(Family::Notify, acapi::kCatchProjectEvent), 1u);
    // The mask must hold the bit of each code expected in the rows below; 0x8000, 0x10000 and
    // 0x200000, for example, all lie within 0x033D8FFF.
    EXPECT_EQ(host_.Project().GetNotificationMask(), 0x033D8FFFu);
    EXPECT_EQ(host_.CountCalls(Family::Registration, acapi::kRegisterModuleDataHandler), 1u);
    EXPECT_EQ(host_.CountCalls(Family::Registration, acapi::kInstallModuleDataMergeHandler), 1u);

    // One host operation and the exact codes it must tell, in order. An empty list means that the
    // operation must tell nothing.
    struct Row {
        const char* name;
        std::function<void(sim::Host&)> operation;
        std::vector<uint32_t> codes;
    };
    // The rows run in this order on one host and build on each other. "open" needs the file that
    // "save as" has just written, and the second close finds no project because the first one
    // closed it. New and open both tell 0x20 first, the code that close tells alone, and then
    // their own: 0x1 or 0x4.
    const std::vector<Row> rows = {
        {"new", [](sim::Host& host) { host.Project().New(); }, {0x20, 0x1}},
        {"save as", [](sim::Host& host) { EXPECT_EQ(host.Project().Save("C:\\Work\\a.pln"), acapi::kNoError); }, {0x8, 0x10}},
        {"open", [](sim::Host& host) { EXPECT_EQ(host.Project().Open("C:\\Work\\a.pln"), acapi::kNoError); }, {0x20, 0x4}},
        {"send", [](sim::Host& host) { host.Project().SendChanges(); }, {0x8000}},
        {"receive", [](sim::Host& host) { host.Project().ReceiveChanges({}); }, {0x10000}},
        {"libraries", [](sim::Host& host) { host.Project().ChangeLibraries(); }, {0x200000}},
        {"close", [](sim::Host& host) { host.Project().Close(); }, {0x20}},
        {"close with none open", [](sim::Host& host) { host.Project().Close(); }, {}},
        {"quit", [](sim::Host& host) { host.Project().Quit(); }, {0x40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both lists are emptied before each row, so that the comparison covers that row's
        // operation alone.
        first.codes.clear();
        second.codes.clear();
        row.operation(host_);
        EXPECT_EQ(first.codes, row.codes);
        EXPECT_EQ(second.codes, row.codes);
    }
}

TEST_F(Notifications, NothingReachesTheModuleAfterFreeData)
{
    Projects& projects = Make<Projects>();
    StartWith({&projects});
    // Unsubscribing has to come before FreeData, while GetAddon still gives an add-on to call.
    morvaine::GetAddon()->Unsubscribe(&projects);
    FreeData();
    // Drops the calls made while starting and ending the add-on. What the log holds at the end can
    // then come only from the new, save and quit that follow.
    host_.ClearLog();
    host_.Project().New();
    EXPECT_EQ(host_.Project().Save("C:\\Work\\b.pln"), acapi::kNoError);
    host_.Project().Quit();
    EXPECT_TRUE(projects.codes.empty());
    EXPECT_TRUE(host_.GetLog().empty()) << "the module made no call";
    // Calls the notification handler directly, as the host would. With the add-on gone it must
    // still answer with no error.
    EXPECT_EQ(morvaine::ProjectSubscriber::HandleProjectNotification(acapi::kNotifyNewProject, 0), acapi::kNoError);
}

// The host keeps what the module asked of it for as long as the module is loaded: started again after
// FreeData, the module asks nothing again. A module loaded afresh (its kept state forgotten) asks again,
// and hears of the project.
TEST_F(Notifications, TheHostIsAskedOnceWhileTheModuleIsLoadedAndAgainWhenItIsLoadedAfresh)
{
    Projects& projects = Make<Projects>();
    // Counts the three requests over the whole test. The counts are never cleared, so a second
    // round of asking shows as 2, not as 1.
    auto asked = [this] {
        return std::make_tuple(host_.CountCalls(Family::Notify, acapi::kCatchProjectEvent),
                               host_.CountCalls(Family::Registration, acapi::kRegisterModuleDataHandler),
                               host_.CountCalls(Family::Registration, acapi::kInstallModuleDataMergeHandler));
    };
    auto end = [&projects] {
        morvaine::GetAddon()->Unsubscribe(&projects);
        FreeData();
    };
    StartWith({&projects});
    end();
    StartWith({&projects});
    // Two starts with a FreeData between them, and still one request of each kind.
    EXPECT_EQ(asked(), std::make_tuple(size_t{1}, size_t{1}, size_t{1}));

    end();
    // Stands in for loading the module afresh. FreeData alone does not forget that the host was
    // already asked, so without this line the third start would leave the counts at 1.
    morvaine::ForgetModuleState();
    StartWith({&projects});
    EXPECT_EQ(asked(), std::make_tuple(size_t{2}, size_t{2}, size_t{2}));
    projects.codes.clear();
    host_.Project().New();
    EXPECT_EQ(projects.codes, (std::vector<uint32_t>{0x20, 0x1}));
}

TEST_F(Notifications, TheUsersEditsReachTheElementSubscribers)
{
    Journal& journal = journal_;
    // Hears edits of type 1 and also watches for new elements of that type. The deletions
    // subscriber below has an empty filter, so its watch covers every type.
    auto& walls = Make<ToldOfEdits>(journal, ElementVuve(morvaine::element_id(1, 0), 0), true);
    auto& deletions = Make<Told<morvaine::DeleteElementSubscriber>>("delete", journal, ElementVuve(), true);
    auto& begin = Make<Told<morvaine::DataBeginSubscriber>>("begin", journal);
    auto& end = Make<Told<morvaine::DataEndSubscriber>>("end", journal);
    StartWith({&walls, &deletions, &begin, &end});
    const sim::Elements& elements = host_.Elements();
    EXPECT_NE(elements.GetObserver(), nullptr);
    // There are four subscribers but two catches, since begin and end do not watch for new
    // elements. ASSERT guards the two index reads that follow.
    ASSERT_EQ(elements.GetNewElementCatches().size(), 2u);  // walls, and every type
    EXPECT_EQ(elements.GetNewElementCatches()[0].type, 1);
    EXPECT_EQ(elements.GetNewElementCatches()[1].type, 0);

    // Placing the wall gives a begin and an end with nothing between them: a new element is
    // neither an edit nor a deletion to these subscribers. Begin and end carry no element, hence
    // type 0.
    const std::string wall = Place(1);
    EXPECT_EQ(journal, (Journal{"begin 0", "end 0"})) << "a new element is reported in a run of its own";
    journal.clear();
    ASSERT_EQ(Edit(wall, standin::ElementEdit::Kind::Move), acapi::kNoError);
    EXPECT_EQ(journal, (Journal{"begin 0", "edit 1", "end 0"}));
    journal.clear();
    ASSERT_EQ(Edit(wall, standin::ElementEdit::Kind::Delete), acapi::kNoError);
    // The deletion goes to the delete subscriber alone. The walls subscriber matches type 1 as
    // well, but no "edit 1" appears.
    EXPECT_EQ(journal, (Journal{"begin 0", "delete 1", "end 0"}));
    EXPECT_EQ(host_.Elements().Find(wall), nullptr);

    // An element the module never asked about has no observer: its edits are not told.
    sim::Element quiet;
    quiet.type = 5;
    quiet.guid = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    host_.Elements().Add(quiet);
    journal.clear();
    // The guid is the one added above, written in lower case, and the host must still find it. The
    // edit has to succeed, or an empty journal would prove nothing.
    ASSERT_EQ(Edit("6f9619ff-8b86-d011-b42d-00c04fc964ff", standin::ElementEdit::Kind::Move), acapi::kNoError);
    EXPECT_TRUE(journal.empty());
    // The wall was deleted above, so the host refuses to move it.
    EXPECT_EQ(Edit(wall, standin::ElementEdit::Kind::Move), acapi::kErrBadParameter);
}

// A handler's own host call can make the host notify the module while the handler's post is under way:
// the notification must not reset the caches the handler works with, nor lose its undoable step.
TEST_F(Notifications, ANotificationInsideAPostKeepsItsCaches)
{
    Journal& journal = journal_;
    auto& walls = Make<ToldOfEdits>(journal, ElementVuve(), true);
    auto& mover = Make<Mover>();
    StartWith({&walls, &mover});
    const std::string wall = Place(1);

    morvaine::HostEnvironment& environment = morvaine::HostEnvironment::Get();
    // These three start at values the checks at the end reject, so the test also fails if the
    // posted work never runs.
    uint32_t stepAfter = 0;
    bool sameUser = false;
    int resetsDuringTheEdit = -1;
    mover.work = [&] {
        // The user's address is taken before the edit and compared after it. The same address
        // means that the cached object was kept and not built again.
        morvaine::User& user = environment.GetCurrentUser();
        const uint32_t step = environment.OpenUndoableSession("Move");
        const int resets = addon_->cacheResets;
        // This move makes the host notify the add-on while PostEvent is still running. The open
        // step number and the count of cache resets are read on both sides of it.
        EXPECT_EQ(Edit(wall, standin::ElementEdit::Kind::Move), acapi::kNoError);
        resetsDuringTheEdit = addon_->cacheResets - resets;
        stepAfter = environment.GetOpenUndoNumber();
        sameUser = &environment.GetCurrentUser() == &user;
        EXPECT_EQ(stepAfter, step);
        environment.CloseUndoableSession(step);
    };
    morvaine::Event event(morvaine::EventKey(acapi::FourCC("MOVE"), 0));
    // Runs mover.work before it returns, so the captured locals are still alive during the work
    // and hold their results for the checks below.
    addon_->PostEvent(event, true);
    // Shows that the inner notification did arrive; without it, zero resets would say nothing.
    EXPECT_EQ(journal.back(), "edit 1");
    EXPECT_EQ(resetsDuringTheEdit, 0);
    // Rules out that the two step numbers matched merely because both were 0.
    EXPECT_NE(stepAfter, 0u);
    EXPECT_TRUE(sameUser);

    // Outside a post the notification starts from fresh caches.
    const int resets = addon_->cacheResets;
    ASSERT_EQ(Edit(wall, standin::ElementEdit::Kind::Move), acapi::kNoError);
    // The same edit with no post under way must reset the caches at least once; the exact number
    // is left open.
    EXPECT_GT(addon_->cacheResets, resets);
}

}  // namespace
