// The supervisor that add-ons of this framework share: 'GSUP', joining, renewal at quit, and the offer
// of events nobody took to the other add-ons.
#include "framework/runtime/Supervisor.h"

#include "tests/support/RuntimeTesting.h"
#include "tests/support/TestAddon.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/CommandEvent.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/ProjectEvent.h"
#include "framework/runtime/Subscriber.h"
#include "framework/runtime/SupervisorVuve.h"
#include "standin/sim/Commands.h"
#include "standin/sim/Registrations.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using morvaine::Addon;
using morvaine::Event;
using morvaine::EventKey;
using morvaine::Supervisor;
using testsupport::TestAddon;

constexpr uint32_t kGSUP = acapi::FourCC("GSUP");
const EventKey kOwnKey(acapi::FourCC("MINE"), 1);

// Counts the events of one key it is offered; takes them when told to.
class Counter : public morvaine::Subscriber {
public:
    void GetEventKeys(std::vector<EventKey>& keys) const override { keys.push_back(kOwnKey); }
    bool Receive(Event&) override
    {
        ++offered;
        return take;
    }
    int offered = 0;
    bool take = false;
};

// An add-on that counts how often it is asked to publish.
class CountingAddon : public TestAddon {
public:
    using TestAddon::TestAddon;
    bool Publish(Event& event) override
    {
        ++published;
        return TestAddon::Publish(event);
    }
    int published = 0;
};

class Supervisors : public testsupport::RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        addon_ = new CountingAddon;
        morvaine::SetAddon(addon_);
        ASSERT_TRUE(addon_->RegisterInterface());
        ASSERT_TRUE(addon_->Initialize());
    }
    void TearDown() override
    {
        delete addon_;  // null when a test ended it
        morvaine::SetAddon(nullptr);
        RuntimeFixture::TearDown();
    }

    // Calls the module's 'GSUP' as another module does; the answer's place is `result` (null: none).
    GSErrCode CallGSUP(int32_t namedVersion, Supervisor** result, bool naming = true)
    {
        GSHandle parameters = sim::NewParameterList();
        if (naming) {
            sim::AppendIntParameter(parameters, "command_id", static_cast<int32_t>(kGSUP));
            sim::AppendIntParameter(parameters, "command_version", namedVersion);
        }
        GSErrCode answer =
            host_.Commands().Call(host_.Registrations().GetModuleId(), kGSUP, 1, parameters, reinterpret_cast<GSPtr>(result), false);
        sim::FreeParameterList(&parameters);
        return answer;
    }

    CountingAddon* addon_ = nullptr;
};

TEST_F(Supervisors, GSUPVersionOneHandsOutTheSupervisor)
{
    Supervisor* answer = nullptr;
    EXPECT_EQ(CallGSUP(1, &answer), acapi::kNoError);
    EXPECT_EQ(answer, addon_->GetSupervisor());
    EXPECT_TRUE(addon_->OwnsSupervisor());
    EXPECT_EQ(addon_->GetSupervisor()->GetAddons(), (std::vector<Addon*>{addon_}));

    Supervisor* untouched = nullptr;
    EXPECT_EQ(CallGSUP(2, &untouched), acapi::kNoError);
    EXPECT_EQ(untouched, nullptr);
    EXPECT_EQ(CallGSUP(1, &untouched, false), acapi::kNoError);  // arrives as 'EVNT'
    EXPECT_EQ(untouched, nullptr);
}

// The place for the answer is the caller's: without one there is nothing to write to.
TEST_F(Supervisors, ACallWithoutAPlaceForTheAnswerIsNotTaken)
{
    EXPECT_EQ(CallGSUP(1, nullptr), acapi::kNoError);
    morvaine::CommandEvent event(kGSUP, 1, nullptr, nullptr, false);
    morvaine::SupervisorVuve vuve;
    EXPECT_FALSE(vuve.Handle(event));
}

TEST_F(Supervisors, AnotherAddOnJoinsThroughGSUP)
{
    const API_ModulID& module = host_.Registrations().GetModuleId();
    auto joined = std::make_unique<CountingAddon>(module.developerID, module.localID);
    EXPECT_EQ(joined->GetSupervisor(), addon_->GetSupervisor());
    EXPECT_FALSE(joined->OwnsSupervisor());
    EXPECT_EQ(addon_->GetSupervisor()->GetAddons(), (std::vector<Addon*>{addon_, joined.get()}));

    // An add-on that leaves is no longer offered anything.
    joined.reset();
    EXPECT_EQ(addon_->GetSupervisor()->GetAddons(), (std::vector<Addon*>{addon_}));

    // A module the host does not know: the add-on makes a supervisor of its own.
    CountingAddon alone(0x1234, 0x5678);
    EXPECT_TRUE(alone.OwnsSupervisor());
    EXPECT_EQ(alone.GetSupervisor()->GetAddons(), (std::vector<Addon*>{&alone}));
}

TEST_F(Supervisors, QuittingRenewsTheSupervisor)
{
    const API_ModulID& module = host_.Registrations().GetModuleId();
    CountingAddon joined(module.developerID, module.localID);
    morvaine::ProjectEvent quit(morvaine::ProjectEvent::kQuit);
    joined.Publish(quit);
    EXPECT_TRUE(joined.OwnsSupervisor());
    EXPECT_EQ(joined.GetSupervisor()->GetAddons(), (std::vector<Addon*>{&joined}));
    EXPECT_EQ(addon_->GetSupervisor()->GetAddons(), (std::vector<Addon*>{addon_}));

    addon_->Publish(quit);
    EXPECT_TRUE(addon_->OwnsSupervisor());
    EXPECT_EQ(addon_->GetSupervisor()->GetAddons(), (std::vector<Addon*>{addon_}));
}

// The add-on whose supervisor another joined may end first: the other is left with a supervisor of its
// own, never with the record that went.
TEST_F(Supervisors, AnAddOnThatJoinedOutlivesTheSupervisorItJoined)
{
    const API_ModulID& module = host_.Registrations().GetModuleId();
    CountingAddon joined(module.developerID, module.localID);
    ASSERT_FALSE(joined.OwnsSupervisor());
    morvaine::ProjectEvent quit(morvaine::ProjectEvent::kQuit);
    addon_->Publish(quit);
    EXPECT_TRUE(joined.OwnsSupervisor());
    EXPECT_EQ(joined.GetSupervisor()->GetAddons(), (std::vector<Addon*>{&joined}));
    EXPECT_NE(joined.GetSupervisor(), addon_->GetSupervisor());

    auto second = std::make_unique<CountingAddon>(module.developerID, module.localID);
    morvaine::SetAddon(nullptr);
    delete addon_;
    addon_ = nullptr;
    EXPECT_TRUE(second->OwnsSupervisor());
    Event event(kOwnKey);
    EXPECT_FALSE(second->Publish(event));
}

// An event nobody of one add-on takes is offered to each other add-on of the supervisor once: not to
// itself, and not back again when the other takes no more than it did.
TEST_F(Supervisors, AnEventNobodyTookGoesToTheOtherAddOnsOnce)
{
    const API_ModulID& module = host_.Registrations().GetModuleId();
    CountingAddon joined(module.developerID, module.localID);
    Counter own;
    Counter other;
    addon_->Subscribe(&own);
    joined.Subscribe(&other);
    addon_->published = 0;  // the join's own call went through the add-on

    Event event(kOwnKey);
    EXPECT_FALSE(addon_->Publish(event));
    EXPECT_EQ(own.offered, 1);
    EXPECT_EQ(other.offered, 1);
    EXPECT_EQ(addon_->published, 1);
    EXPECT_EQ(joined.published, 1);

    other.take = true;
    EXPECT_TRUE(addon_->Publish(event));
    EXPECT_EQ(other.offered, 2);

    // A host event stays with its add-on.
    morvaine::ProjectEvent project(morvaine::ProjectEvent::kNewProject);
    EXPECT_FALSE(addon_->Publish(project));
    EXPECT_EQ(joined.published, 2);

    addon_->Unsubscribe(&own);
    joined.Unsubscribe(&other);
}

// One add-on taking the event does not keep it from the others: each is offered it once.
TEST_F(Supervisors, AnEventTakenByOneOtherAddOnIsStillOfferedToTheRest)
{
    const API_ModulID& module = host_.Registrations().GetModuleId();
    CountingAddon first(module.developerID, module.localID);
    CountingAddon second(module.developerID, module.localID);
    Counter firstTaker;
    Counter secondTaker;
    firstTaker.take = true;
    secondTaker.take = true;
    first.Subscribe(&firstTaker);
    second.Subscribe(&secondTaker);

    Event event(kOwnKey);
    EXPECT_TRUE(addon_->Publish(event));
    EXPECT_EQ(firstTaker.offered, 1);
    EXPECT_EQ(secondTaker.offered, 1);

    // Taken by the last one only: the answer is still that someone took it.
    firstTaker.take = false;
    EXPECT_TRUE(addon_->Publish(event));
    EXPECT_EQ(firstTaker.offered, 2);
    EXPECT_EQ(secondTaker.offered, 2);

    first.Unsubscribe(&firstTaker);
    second.Unsubscribe(&secondTaker);
}

}  // namespace
