// Command events: which command a call names, the command subscriber's registrations, and the
// framework's command handler.
#include "tests/support/RuntimeTesting.h"
#include "tests/support/TestAddon.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/CommandEvent.h"
#include "framework/runtime/CommandSubscriber.h"
#include "standin/sim/Commands.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using morvaine::CommandEvent;
using sim::Family;

constexpr uint32_t kCommand = acapi::FourCC("TEST");

// Takes the calls of one command and remembers them.
class Listener : public morvaine::CommandSubscriber {
public:
    // Version 3 is what registration uses: the handler table is looked up under {kCommand, 3}
    // below. Receive does not compare it, so a call with version 8 still reaches Handle.
    Listener() : CommandSubscriber(kCommand, 3) {}
    bool Handle(CommandEvent& event) override
    {
        // The version is recorded before the throw, so versions also counts the calls that fail.
        versions.push_back(event.GetCommandVersion());
        if (fail)
            throw std::runtime_error("handler");
        return true;
    }
    std::vector<uint32_t> versions;
    bool fail = false;
};

class CommandEvents : public testsupport::RuntimeFixture {
protected:
    // The add-on set by a test is owned through the global pointer. It is deleted before the base
    // fixture goes down, and the pointer is cleared so that nothing reaches the deleted object. In
    // tests that set no add-on the delete gets null, which does nothing.
    void TearDown() override
    {
        delete morvaine::GetAddon();
        morvaine::SetAddon(nullptr);
        RuntimeFixture::TearDown();
    }

    // A parameter list naming the command, as a calling framework add-on writes it.
    GSHandle Naming(uint32_t command, int32_t version)
    {
        // The caller owns the returned handle and has to give it to FreeParameterList.
        GSHandle handle = sim::NewParameterList();
        sim::AppendIntParameter(handle, "command_id", static_cast<int32_t>(command));
        sim::AppendIntParameter(handle, "command_version", version);
        return handle;
    }
};

TEST_F(CommandEvents, TheCallNamesItsCommand)
{
    struct Row {
        const char* name;
        bool naming;
        uint32_t id;
        uint32_t version;
        uint32_t expectedId;
        uint32_t expectedVersion;
    };
    // The caller's id comes first, then the parameters, then the default. Row one passes id 0, so
    // TEST and 3 come from the list; row two passes ABCD and 9, which win over the same list; row
    // three has neither and ends as kUnnamedCommand with version 1.
    for (const Row& row : {Row{"named in the parameters", true, 0, 0, kCommand, 3},
                           Row{"named by the caller", true, acapi::FourCC("ABCD"), 9, acapi::FourCC("ABCD"), 9},
                           Row{"not named", false, 0, 0, CommandEvent::kUnnamedCommand, 1}}) {
        SCOPED_TRACE(row.name);
        GSHandle parameters = row.naming ? Naming(kCommand, 3) : nullptr;
        CommandEvent event(row.id, row.version, parameters, nullptr, true);
        EXPECT_EQ(event.GetCommandId(), row.expectedId);
        EXPECT_EQ(event.GetCommandVersion(), row.expectedVersion);
        EXPECT_EQ(event.GetCount(), row.naming ? 2u : 0u);
        EXPECT_EQ(event.GetKey(), morvaine::EventKey(morvaine::kHostFamily, morvaine::kCommandKind));
        EXPECT_TRUE(event.IsSilent());
        sim::FreeParameterList(&parameters);
    }

    // A "command_id" that holds a text does not name the command.
    GSHandle text = sim::NewParameterList();
    sim::AppendTextParameter(text, "command_id", "TEST");
    CommandEvent event(0, 0, text, nullptr, false);
    EXPECT_EQ(event.GetCommandId(), CommandEvent::kUnnamedCommand);
    // The copy has the same number of parameters but does not share the one at index 0 with its
    // source.
    CommandEvent copy(event);
    EXPECT_EQ(copy.GetCount(), 1u);
    EXPECT_NE(copy.GetAt(0), event.GetAt(0));
    sim::FreeParameterList(&text);
}

TEST_F(CommandEvents, TheSubscriberRegistersAndInstallsItsCommand)
{
    Listener listener;
    EXPECT_TRUE(listener.RegisterInterface());
    EXPECT_TRUE(listener.Initialize());
    EXPECT_EQ(host_.Commands().GetHandlers().count({kCommand, 3}), 1u);

    // The same listener has just registered successfully, so the false that follows can only come
    // from the host call that is made to fail.
    host_.FailCall(Family::Registration, acapi::kRegisterSupportedService, acapi::kErrGeneral);
    EXPECT_FALSE(listener.RegisterInterface());
    host_.FailCall(Family::Registration, acapi::kInstallCommandHandler, acapi::kErrGeneral);
    EXPECT_FALSE(listener.Initialize());

    // Only its command, whatever the version.
    GSHandle other = Naming(acapi::FourCC("ELSE"), 3);
    // Id 0 leaves the naming to the list, so this event is ELSE. Receive must turn it away before
    // Handle runs, which is why versions later holds 8 alone.
    CommandEvent otherEvent(0, 0, other, nullptr, false);
    EXPECT_FALSE(listener.Receive(otherEvent));
    CommandEvent ownEvent(kCommand, 8, nullptr, nullptr, false);
    EXPECT_TRUE(listener.Receive(ownEvent));
    EXPECT_EQ(listener.versions, (std::vector<uint32_t>{8}));
    sim::FreeParameterList(&other);
}

TEST_F(CommandEvents, TheHandlerPostsTheCallThroughTheAddOn)
{
    GSHandle parameters = Naming(kCommand, 3);
    // No add-on: nothing happens.
    EXPECT_EQ(CommandEvent::HandleCommand(parameters, nullptr, false), acapi::kNoError);

    // There is no delete in this test because TearDown deletes whatever add-on is set.
    auto* addon = new testsupport::TestAddon;
    morvaine::SetAddon(addon);
    Listener listener;
    addon->Subscribe(&listener);
    EXPECT_EQ(CommandEvent::HandleCommand(parameters, nullptr, false), acapi::kNoError);
    EXPECT_EQ(listener.versions, (std::vector<uint32_t>{3}));
    EXPECT_EQ(addon->cacheResets, 1);
    EXPECT_EQ(addon->GetPostDepth(), 0u);

    // What a handler throws goes to the add-on; the host still gets 0.
    listener.fail = true;
    EXPECT_EQ(CommandEvent::HandleCommand(parameters, nullptr, false), acapi::kNoError);
    EXPECT_EQ(addon->unexpected, 1);
    // The listener is a local and dies with the test body, while the add-on lives until TearDown,
    // so the subscription has to end here.
    addon->Unsubscribe(&listener);
    sim::FreeParameterList(&parameters);
}

}  // namespace
