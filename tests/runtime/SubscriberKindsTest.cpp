/*
 * Publishes database, element edit and project events through a Publisher and checks which kinds
 * of subscriber hear them. The subscribers record what reaches them, in a Journal held by
 * reference or in a list of codes, and the tests compare that record and the answer of Publish
 * with what they expect. Each test declares its publisher after the subscribers, so it is
 * destroyed before them.
 */
#include "tests/support/RuntimeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "framework/runtime/DataBeginSubscriber.h"
#include "framework/runtime/DataEndSubscriber.h"
#include "framework/runtime/DatabaseEvent.h"
#include "framework/runtime/DeleteElementSubscriber.h"
#include "framework/runtime/EditElementSubscriber.h"
#include "framework/runtime/ElementEditEvent.h"
#include "framework/runtime/PackageProject.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/ProjectSubscriber.h"
#include "framework/runtime/Publisher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::DatabaseEvent;
using morvaine::element_id;
using morvaine::ElementEditEvent;
using morvaine::ElementVuve;
using morvaine::Publisher;
using Journal = std::vector<std::string>;

// Works for a subscriber kind whose constructor takes an element filter and whose Notify takes a
// DatabaseEvent. The journal is held by reference, so several subscribers can write to one
// journal, which must outlive them.
template <typename Kind>
class Told : public Kind {
public:
    Told(std::string name, Journal& journal, const ElementVuve& filter = ElementVuve())
        : Kind(filter), name_(std::move(name)), journal_(journal)
    {
    }
    bool Notify(DatabaseEvent&) override
    {
        journal_.push_back(name_);
        // False means not taken. The tests rely on this when they expect Publish to answer false
        // although a handler was told.
        return false;
    }

private:
    std::string name_;
    Journal& journal_;
};

// Separate from Told because this kind is notified with an ElementEditEvent, not a DatabaseEvent.
// It passes no filter to its base.
class ToldOfEdits : public morvaine::EditElementSubscriber {
public:
    explicit ToldOfEdits(Journal& journal) : journal_(journal) {}
    bool Notify(ElementEditEvent&) override
    {
        journal_.push_back("edit");
        return false;
    }

private:
    Journal& journal_;
};

class Projects : public morvaine::ProjectSubscriber {
public:
    bool Handle(morvaine::ProjectEvent& event) override
    {
        codes.push_back(event.GetCode());
        // Takes the event, unlike the other recorders, so a true answer from Publish shows that
        // this handler was reached.
        return true;
    }
    std::vector<uint32_t> codes;
};

// The variation byte becomes part of the element_id, while the host variation stands beside it in
// the ElementVuve. Element(1, 0, 5) is thus type 1, byte 0, host variation 5.
ElementVuve Element(uint8_t type, uint8_t variationByte = 0, uint32_t variation = 0)
{
    return ElementVuve(element_id(type, variationByte), variation);
}

class SubscriberKinds : public testsupport::RuntimeFixture {};

TEST_F(SubscriberKinds, EachDatabaseKindIsToldOnlyOfItsCode)
{
    Journal journal;
    Told<morvaine::DataBeginSubscriber> begin("begin", journal);
    Told<morvaine::DataEndSubscriber> end("end", journal);
    Told<morvaine::DeleteElementSubscriber> deleted("delete", journal);
    ToldOfEdits edits(journal);
    Publisher publisher;
    // The list names the base pointer type because the four addresses have different types. All
    // four share one publisher, so each case also shows that the other three stay silent.
    for (morvaine::Subscriber* s : std::initializer_list<morvaine::Subscriber*>{&begin, &end, &deleted, &edits})
        publisher.Subscribe(s);

    struct Case {
        const char* name;
        // Held by pointer so that the edit case keeps its ElementEditEvent type behind the
        // DatabaseEvent interface.
        std::shared_ptr<DatabaseEvent> event;
        Journal told;
    };
    const Case cases[] = {
        {"data begin", std::make_shared<DatabaseEvent>(DatabaseEvent::kDataBegin, ElementVuve()), {"begin"}},
        {"data end", std::make_shared<DatabaseEvent>(DatabaseEvent::kDataEnd, ElementVuve()), {"end"}},
        {"delete", std::make_shared<DatabaseEvent>(5, Element(1)), {"delete"}},
        {"edit", std::make_shared<ElementEditEvent>(Element(1)), {"edit"}},
        // Code 4 without being an edit event: no edit subscriber hears it.
        {"code 4 only", std::make_shared<DatabaseEvent>(4, Element(1)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal serves all cases, so names left from the previous one would spoil the
        // comparison.
        journal.clear();
        EXPECT_FALSE(publisher.Publish(*c.event));
        EXPECT_EQ(journal, c.told);
    }
}

TEST_F(SubscriberKinds, TheFilterLetsThroughItsKindAndElementsOfUnknownType)
{
    struct Case {
        const char* name;
        ElementVuve filter;
        ElementVuve element;
        bool heard;
    };
    // A variation byte of 0 on one side matches any byte tried here: 0 lets 3 through, but 2 does
    // not. The host variation counts even when both bytes are 0, so 5 does not let 6 through.
    const Case cases[] = {
        {"any element", ElementVuve(), Element(9), true},
        {"same type", Element(1), Element(1), true},
        {"other type", Element(1), Element(2), false},
        {"unknown type", Element(1), ElementVuve(), true},
        {"variation byte on one side", Element(1, 0), Element(1, 3), true},
        {"other variation byte", Element(1, 2), Element(1, 3), false},
        {"other host variation", Element(1, 0, 5), Element(1, 0, 6), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Told<morvaine::DeleteElementSubscriber> subscriber("heard", journal, c.filter);
        Publisher publisher;
        publisher.Subscribe(&subscriber);
        DatabaseEvent event(5, c.element);
        publisher.Publish(event);
        EXPECT_EQ(!journal.empty(), c.heard);
    }
}

TEST_F(SubscriberKinds, ProjectEventsReachProjectSubscribersOnly)
{
    Projects projects;
    Publisher publisher;
    publisher.Subscribe(&projects);
    morvaine::ProjectEvent opened(morvaine::ProjectEvent::kProjectOpened);
    DatabaseEvent other(5, ElementVuve());
    EXPECT_TRUE(publisher.Publish(opened));
    EXPECT_FALSE(publisher.Publish(other));
    // Asks the subscriber directly, so the refusal is shown to be its own and not just the
    // publisher's routing.
    EXPECT_FALSE(projects.Receive(other));
    // The one recorded code is 4, a number the first test also uses for a DatabaseEvent. The code
    // alone does not tell the kinds of event apart.
    EXPECT_EQ(projects.codes, std::vector<uint32_t>({4}));
}

// A project whose current database the test can watch: drawings are addresses the runtime never looks
// into.
class WatchedProject : public morvaine::PackageProject {
public:
    // Static because the factory creates the project and the test never holds the instance, yet
    // must set and read its current database.
    static inline morvaine::Drawing* current = nullptr;
    morvaine::Drawing* GetCurrentDatabase() override { return current; }
    bool SetCurrentDatabase(morvaine::Drawing* drawing) override
    {
        current = drawing;
        return true;
    }
};

// Switches the current database before it throws, so a publisher that merely caught the exception
// would leave the switch visible.
class Throwing : public morvaine::DeleteElementSubscriber {
public:
    bool Notify(DatabaseEvent&) override
    {
        // The address of a member differs from that of the test's local variable, which makes the
        // two drawings distinguishable.
        morvaine::HostEnvironment::Get().SetCurrentDatabase(reinterpret_cast<morvaine::Drawing*>(&other_));
        throw std::runtime_error("handler failed");
    }

private:
    int other_ = 0;
};

TEST_F(SubscriberKinds, AThrowingDatabaseHandlerIsNotTakenAndLeavesTheCurrentDatabase)
{
    int plan = 0;
    const testsupport::ScopedInstall<&morvaine::InstallProjectFactory> factory(
        []() -> morvaine::ProjectServices* { return new WatchedProject; });
    WatchedProject::current = reinterpret_cast<morvaine::Drawing*>(&plan);
    Throwing throwing;
    Journal journal;
    Told<morvaine::DeleteElementSubscriber> next("next", journal);
    Publisher publisher;
    throwing.SetPriority(1);
    publisher.Subscribe(&throwing);
    publisher.Subscribe(&next);
    DatabaseEvent event(5, Element(1));
    // The exception stays inside Publish and counts as not taken. The database is back at &plan
    // although the handler had set &other_, and the next subscriber is still told.
    EXPECT_FALSE(publisher.Publish(event));
    EXPECT_EQ(WatchedProject::current, reinterpret_cast<morvaine::Drawing*>(&plan));
    EXPECT_EQ(journal, Journal({"next"}));
}

}  // namespace
