// The four entry functions and the host guard: the host's order and any other, the framework's start
// and stop, and no exception ever reaching the host.
#include "tests/support/RuntimeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "tests/support/TestAddon.h"
#include "tests/support/TestProductHooks.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/AddonPublisher.h"
#include "framework/runtime/CommandEvent.h"
#include "framework/runtime/DatabaseSubscriber.h"
#include "framework/runtime/Dialog.h"
#include "framework/runtime/DialogCallback.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/MenuSubscriber.h"
#include "framework/runtime/ModuleSubscriber.h"
#include "framework/runtime/PackageProject.h"
#include "framework/runtime/ProjectSubscriber.h"
#include "framework/runtime/UserPath.h"
#include "framework/runtime/UserPoint.h"
#include "standin/sim/Commands.h"
#include "standin/sim/Registrations.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Menus.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "host/dg/Messages.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::Addon;
using morvaine::GetAddon;
using morvaine::HostEnvironment;
using testsupport::Hooks;
using testsupport::TestAddon;
using sim::Family;
using standin::PointInput;

// Plays the host towards an add-on: calls CheckEnvironment, RegisterInterface, Initialize and
// FreeData in the usual and in other orders, and makes the code behind them and behind the
// callbacks throw. The first of the four makes the add-on and the last destroys it; in between it
// is reached through GetAddon. Hooks() holds the product's replaceable behaviour and counts
// add-ons made, destroyed and alerts shown, so a test sets a hook before the call that uses it.
// The list kept here is static because the steps that write to it capture nothing.
std::vector<std::string>& Steps()
{
    static std::vector<std::string> steps;
    return steps;
}

// An add-on whose own work throws once armed: outside a post, where no post catches it.
class Throwing : public TestAddon {
public:
    void CollectPackages(morvaine::PackageStore& store, uint32_t kind, bool emptyCopies) override
    {
        if (armed)
            throw std::bad_alloc();
        TestAddon::CollectPackages(store, kind, emptyCopies);
    }
    void ResetHostCache() override
    {
        if (armed)
            throw std::runtime_error("reset");
        TestAddon::ResetHostCache();
    }
    // As the product does: what a post swallows is reported with the internal error alert. The report
    // itself may fail as well.
    void HandleUnexpectedException() override
    {
        // Throwing here means the alert below is not reached, so an alert seen in that case was
        // raised by the guard further out.
        if (handlingThrows)
            throw std::runtime_error("report");
        morvaine::ShowInternalErrorAlert();
    }
    // Switched on after Initialize, so that starting up runs undisturbed and the throw falls into
    // the callback under test.
    bool armed = false;
    bool handlingThrows = false;
};

// A modeless dialog whose routing of every message throws. It need not be open: the callback finds a
// dialog by the serial number the host hands back, and routes a message for the dialog's own id to it.
class ThrowingDialog : public morvaine::Dialog {
public:
    ThrowingDialog() : Dialog(32600, false, false, false) {}
    bool HandleEvent(morvaine::Event&) override { throw std::bad_alloc(); }
};

// The host's click on the dialog's first item, as the dialog callback receives it.
int32_t ClickThrowingDialog()
{
    // The dialog has to exist during the callback, which finds it by its serial number; it is gone
    // again when this function returns.
    ThrowingDialog dialog;
    // The dialog's id, 32600, fits the 16 bits the host passes it in, whose largest value is
    // 32767.
    return morvaine::DialogCallback(kDGMsgClick, static_cast<int16_t>(dialog.GetDialogId()), 1, dialog.GetSerial(),
                                    nullptr);
}

class Entry : public testsupport::RuntimeFixture {
protected:
    int32_t Check()
    {
        // Cleared before each check, so a name found in the record afterwards was written by that
        // very call.
        record_ = API_EnvirParams{};
        return CheckEnvironment(&record_);
    }

    // Kept as a member so that a test can read what the add-on wrote after Check has returned.
    API_EnvirParams record_{};
};

TEST_F(Entry, WithoutAnAddOnTheEntriesDoNothing)
{
    // No check came first, so there is no add-on. The entries still answer without an error and,
    // as the empty log shows, make no host call.
    EXPECT_EQ(RegisterInterface(), acapi::kNoError);
    EXPECT_EQ(Initialize(), acapi::kNoError);
    EXPECT_EQ(FreeData(), acapi::kNoError);
    EXPECT_EQ(Hooks().destroyed, 0);
    EXPECT_TRUE(host_.GetLog().empty());
}

TEST_F(Entry, TheHostsOrderRunsTheAddOnThrough)
{
    ASSERT_EQ(Check(), acapi::kAddonNormal);
    ASSERT_NE(GetAddon(), nullptr);
    EXPECT_STREQ(record_.addOnName, "ZEX Rara");
    // The description has two lines: version and build, then the product's text.
    EXPECT_STREQ(record_.addOnDescription, "Version 1.0 (build 7)\nAn add-on linking ArchiCAD with ZEX");
    EXPECT_EQ(RegisterInterface(), acapi::kNoError);
    EXPECT_EQ(Initialize(), acapi::kNoError);
    // The command handler is installed once over the whole start, not by both calls.
    EXPECT_EQ(host_.Commands().GetHandlers().size(), 1u);
    EXPECT_EQ(FreeData(), acapi::kNoError);
    EXPECT_EQ(GetAddon(), nullptr);
    // FreeData destroys the add-on itself, and a run without errors shows no alert.
    EXPECT_EQ(Hooks().destroyed, 1);
    EXPECT_EQ(Hooks().internalErrorAlerts, 0);
}

// A second CheckEnvironment without FreeData answers from the add-on there is: no second add-on, no
// second start of the framework, and the one add-on stays the packages' publisher until FreeData.
TEST_F(Entry, ASecondCheckKeepsTheOneAddOn)
{
    int starts = 0;
    Hooks().onCreate = [&starts] { ++starts; };
    ASSERT_EQ(Check(), acapi::kAddonNormal);
    Addon* first = GetAddon();
    ASSERT_EQ(Check(), acapi::kAddonNormal);
    // Check emptied the record again, so the second call has filled it in anew from the existing
    // add-on.
    EXPECT_STREQ(record_.addOnName, "ZEX Rara");
    EXPECT_EQ(GetAddon(), first);
    EXPECT_EQ(morvaine::GetAddonPublisher(), first);
    // The product's start hook ran for the first check alone.
    EXPECT_EQ(starts, 1);

    EXPECT_EQ(FreeData(), acapi::kNoError);
    EXPECT_EQ(Hooks().made, 1);
    EXPECT_EQ(Hooks().destroyed, 1);
    EXPECT_EQ(GetAddon(), nullptr);
    EXPECT_EQ(morvaine::GetAddonPublisher(), nullptr);
}

TEST_F(Entry, AnAddOnThatIsNotMadeMakesTheModuleUnusable)
{
    // A start code other than 0 stops the add-on from being made.
    Hooks().createCode = 5;
    EXPECT_EQ(Check(), acapi::kAddonUnusable);
    EXPECT_EQ(GetAddon(), nullptr);
    // The record stays as Check cleared it, and an Initialize the host calls all the same does
    // nothing.
    EXPECT_EQ(record_.addOnName[0], 0);
    EXPECT_EQ(Initialize(), acapi::kNoError);
}

// After FreeData a call the host still makes to an installed handler finds no add-on and is ignored.
TEST_F(Entry, LateCallbacksAreIgnored)
{
    ASSERT_EQ(Check(), acapi::kAddonNormal);
    RegisterInterface();
    Initialize();
    FreeData();
    // A complete command call with id and version, so that it is ignored for want of an add-on and
    // not for a malformed list.
    GSHandle parameters = sim::NewParameterList();
    sim::AppendIntParameter(parameters, "command_id", static_cast<int32_t>(acapi::FourCC("GSUP")));
    sim::AppendIntParameter(parameters, "command_version", 1);
    void* result = nullptr;
    // The handler is still installed in the host after FreeData, so this call does reach the
    // framework. It has to answer without an error and leave the result null.
    EXPECT_EQ(host_.Commands().Call(host_.Registrations().GetModuleId(), acapi::FourCC("GSUP"), 1, parameters,
                                reinterpret_cast<GSPtr>(&result), false),
              acapi::kNoError);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(Initialize(), acapi::kNoError);
    EXPECT_EQ(FreeData(), acapi::kNoError);
    // The second FreeData finds nothing left to destroy, so the count stays at 1.
    EXPECT_EQ(Hooks().destroyed, 1);
    sim::FreeParameterList(&parameters);
}

// Every entry function and every host callback of the framework runs inside the one guard: whatever
// throws, the host gets its answer and the user one internal-error alert.
TEST_F(Entry, NoExceptionReachesTheHost)
{
    // A row first arranges for a throw and then makes one call. The loop below expects that call
    // to give 0 and exactly one alert to be shown.
    struct Row {
        const char* name;
        std::function<void(sim::Host& host)> arrange;  // makes the call throw
        std::function<int32_t()> call;
    };
    // Stops short of Initialize, because one row needs that call to be the one that throws; the
    // others make it themselves. A failed assertion in here leaves just this lambda, not the test.
    auto started = [this] {
        ASSERT_EQ(Check(), acapi::kAddonNormal);
        RegisterInterface();
    };
    // Takes the place of a host function in the simulated host, so the exception starts in the
    // middle of a framework call to the host.
    auto throwing = [](void*, void*, void*, void*) -> GSErrCode { throw std::bad_alloc(); };
    const std::vector<Row> rows = {
        {"CheckEnvironment: the product's start",
         [](sim::Host&) { Hooks().onCreate = [] { throw std::runtime_error("create"); }; },
         [this] { return Check(); }},
        {"CheckEnvironment: the add-on's check",
         [](sim::Host&) {
             // This local type hides the file's own Throwing within the lambda and throws from the
             // check itself, at a time when the add-on has already been made.
             Hooks().makeAddon = []() -> std::unique_ptr<Addon> {
                 struct Throwing : TestAddon {
                     int32_t CheckEnvironment(const morvaine::String&, const morvaine::String&,
                                              API_EnvirParams*) override
                     {
                         throw std::bad_alloc();
                     }
                 };
                 return std::make_unique<Throwing>();
             };
         },
         [this] { return Check(); }},
        {"RegisterInterface",
         [&](sim::Host& host) {
             // The check alone is run here, since started() would already call RegisterInterface,
             // the function this row is about.
             ASSERT_EQ(Check(), acapi::kAddonNormal);
             host.SetHandler(Family::Registration, acapi::kRegisterSupportedService, throwing);
         },
         [] { return RegisterInterface(); }},
        {"Initialize",
         [&](sim::Host&) {
             started();
             static_cast<TestAddon*>(GetAddon())->throwInInitialize = true;
         },
         [] { return Initialize(); }},
        {"FreeData",
         [&](sim::Host&) {
             started();
             // Set once the add-on exists, so it takes effect when FreeData destroys it. The loop
             // has to clear it again before its own clean-up.
             Hooks().onDestroy = [] { throw std::runtime_error("destroy"); };
         },
         [] { return FreeData(); }},
        {"the command handler, while it reads the call",
         [&](sim::Host& host) {
             started();
             Initialize();
             // Replaced after Initialize, so the start is not disturbed and the throw comes when
             // the handler counts the call's parameters.
             host.SetHandler(Family::Goodies, acapi::kGetParameterCount, throwing);
         },
         [] {
             GSHandle parameters = sim::NewParameterList();
             int32_t answer = morvaine::CommandEvent::HandleCommand(parameters, nullptr, false);
             sim::FreeParameterList(&parameters);
             return answer;
         }},
        {"the rubber-band callback of an input",
         [](sim::Host& host) { host.GetUser().Add(PointInput::Give(PointInput::Kind::Point, {{1, 2, 0}})); },
         [] {
             struct Throwing : morvaine::UserPath {
                 void Track(morvaine::PolyPoint&, bool) override { throw std::bad_alloc(); }
             } path;
             // Zero stands for success: the point input still returns true although its tracking
             // callback threw. The two polygon rows report in the same way.
             return path.GetPoint() ? 0 : 1;
         }},
        {"the point-added callback of a polygon input",
         [](sim::Host& host) { host.GetUser().Add(PointInput::Give(PointInput::Kind::Polygon, {{1, 2, 0}})); },
         [] {
             struct Throwing : morvaine::UserPath {
                 void AddPoint(std::unique_ptr<morvaine::UserPoint>) override { throw std::bad_alloc(); }
             } path;
             // The polygon input goes on from a path that already has a first point.
             path.push_back(new morvaine::PolyPoint(morvaine::MorPoint(0, 0, 0), 0.0, 0));
             return path.GetPolygon(false, true) ? 0 : 1;
         }},
        {"the point-removed callback of a polygon input",
         [](sim::Host& host) {
             PointInput clicks = PointInput::Give(PointInput::Kind::Polygon, {{1, 2, 0}});
             // Makes the simulated user take a click back, which is what leads to RemoveLastPoint.
             clicks.takeBacks = {1};
             host.GetUser().Add(clicks);
         },
         [] {
             struct Throwing : morvaine::UserPath {
                 void RemoveLastPoint() override { throw std::bad_alloc(); }
             } path;
             path.push_back(new morvaine::PolyPoint(morvaine::MorPoint(0, 0, 0), 0.0, 0));
             return path.GetPolygon(false, true) ? 0 : 1;
         }},
        {"the module-data merge callback, while it collects the packages",
         [&](sim::Host&) {
             // Has to be set before started(), because the check inside it makes the add-on. The
             // cast to Throwing below relies on this.
             Hooks().makeAddon = []() -> std::unique_ptr<Addon> { return std::make_unique<Throwing>(); };
             started();
             Initialize();
             static_cast<Throwing*>(GetAddon())->armed = true;
         },
         [] {
             API_ModulData destination{};
             return morvaine::ModuleSubscriber::HandleModuleDataMerge(1, GS::UniString(), nullptr, nullptr,
                                                                      &destination);
         }},
        {"the menu handler, while it resets the caches",
         [&](sim::Host&) {
             Hooks().makeAddon = []() -> std::unique_ptr<Addon> { return std::make_unique<Throwing>(); };
             started();
             Initialize();
             static_cast<Throwing*>(GetAddon())->armed = true;
         },
         [] {
             API_MenuParams params{};
             params.menuItemRef.menuResID = 32500;
             params.menuItemRef.itemIndex = 1;
             return morvaine::MenuSubscriber::HandleMenu(&params);
         }},
        {"the project notification handler, while it resets the caches",
         [&](sim::Host&) {
             Hooks().makeAddon = []() -> std::unique_ptr<Addon> { return std::make_unique<Throwing>(); };
             started();
             Initialize();
             static_cast<Throwing*>(GetAddon())->armed = true;
         },
         [] { return morvaine::ProjectSubscriber::HandleProjectNotification(acapi::kNotifyProjectSaved, 0); }},
        {"the element callback, while it resets the caches",
         [&](sim::Host&) {
             Hooks().makeAddon = []() -> std::unique_ptr<Addon> { return std::make_unique<Throwing>(); };
             started();
             Initialize();
             static_cast<Throwing*>(GetAddon())->armed = true;
         },
         [] {
             API_NotifyElementType notification{};
             notification.notifID = acapi::kNotifyElementEdit;
             return morvaine::DatabaseSubscriber::HandleElementNotification(&notification);
         }},
        {"the dialog callback, while the dialog routes a click: the add-on reports it",
         [&](sim::Host&) {
             // The add-on is not armed in this row: the dialog throws, and the add-on's
             // HandleUnexpectedException shows the one alert.
             Hooks().makeAddon = []() -> std::unique_ptr<Addon> { return std::make_unique<Throwing>(); };
             started();
             Initialize();
         },
         [] { return ClickThrowingDialog(); }},
        {"the dialog callback, while the add-on reports what the routing threw",
         [&](sim::Host&) {
             Hooks().makeAddon = []() -> std::unique_ptr<Addon> { return std::make_unique<Throwing>(); };
             started();
             Initialize();
             // Now the report throws too, before its own alert. The single alert the loop expects
             // must therefore come from the guard around the callback.
             static_cast<Throwing*>(GetAddon())->handlingThrows = true;
         },
         [] { return ClickThrowingDialog(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row with a host of its own and no add-on left from the row before.
        sim::Host host;
        host.Install();
        // Sends the framework's host calls to this row's host instead of the fixture's.
        SetImportedFuncAddrs(&host.GetTable());
        // Drops the hooks and counts of the row before. It has to come before arrange, which sets
        // new hooks.
        Hooks() = testsupport::ProductHooks{};
        row.arrange(host);
        EXPECT_EQ(row.call(), 0);
        EXPECT_EQ(Hooks().internalErrorAlerts, 1);
        // The FreeData row made destruction throw; without this the clean-up on the next line
        // would run into the same hook.
        Hooks().onDestroy = nullptr;
        FreeData();
        // Makes sure that no add-on is left for the next row, even where a throw cut its start or
        // end short.
        morvaine::SetAddon(nullptr);
    }
    // The hosts of the rows are gone with the loop, and their tables with them, so the framework
    // has to be pointed back at the fixture's host.
    SetImportedFuncAddrs(&host_.GetTable());
}

// The framework's start runs the layers' steps in the order installed, its stop the other way round,
// after the host environment has let its project go.
TEST_F(Entry, TheFrameworkRunsTheLayersSteps)
{
    class WatchedProject : public morvaine::PackageProject {
    public:
        // Writes the moment of deletion into the same list as the steps, which makes their order
        // comparable.
        ~WatchedProject() override { Steps().push_back("project deleted"); }
    };
    const testsupport::ScopedInstall<&morvaine::InstallProjectFactory> factory(
        []() -> morvaine::ProjectServices* { return new WatchedProject; });
    // A start step answers 0 to let the start go on; the stop step is installed together with it
    // as a pair.
    morvaine::InstallFrameworkSteps([] { Steps().push_back("start 1"); return 0; }, [] { Steps().push_back("stop 1"); });
    morvaine::InstallFrameworkSteps([] { Steps().push_back("start 2"); return 0; }, [] { Steps().push_back("stop 2"); });
    ASSERT_EQ(Check(), acapi::kAddonNormal);
    // Asks for the project once so that the factory makes it; otherwise there would be none for
    // FreeData to let go.
    HostEnvironment::Get().GetProject();
    FreeData();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"start 1", "start 2", "project deleted", "stop 2", "stop 1"}));

    // A start step that fails ends the start there, and the module is unusable.
    Steps().clear();
    // Installed steps outlast FreeData, so the two from above run again before this one. Its code
    // 7 ends the start, and a null stop step is accepted.
    morvaine::InstallFrameworkSteps([] { Steps().push_back("failing"); return 7; }, nullptr);
    morvaine::InstallFrameworkSteps([] { Steps().push_back("never"); return 0; }, nullptr);
    EXPECT_EQ(Check(), acapi::kAddonUnusable);
    // Neither "never" nor a stop step appears: the failed start ends at the failing step, and no
    // add-on is left behind.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"start 1", "start 2", "failing"}));
    EXPECT_EQ(GetAddon(), nullptr);
}

}  // namespace
