/*
 * HostEnvironment is exercised against a simulated host: each test sets the host's state or makes
 * a chosen call fail, calls the environment, then reads back the answer, the host's state or the
 * number of calls made. Together the tests fix the fallback values used on failure, the cases in
 * which no host call may be sent, and the conversion of single-byte text to UTF-8 on its way to
 * the host. The current user is cached, so a test that changes the project's state has to call
 * Reset before asking again.
 */
#include "framework/runtime/HostEnvironment.h"

#include "tests/support/RuntimeTesting.h"
#include "tests/support/ScopedInstall.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/PackageProject.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/User.h"
#include "framework/foundation/DataFile.h"
#include "standin/sim/Environment.h"
#include "standin/sim/Menus.h"
#include "standin/sim/Project.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Menus.h"
#include "host/acapi/Requests.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using morvaine::element_id;
using morvaine::ElementVuve;
using morvaine::HostEnvironment;
using morvaine::String;
using sim::Family;

class Environment : public testsupport::RuntimeFixture {
protected:
    HostEnvironment& environment = HostEnvironment::Get();
};

TEST_F(Environment, TheLanguageIsTheHostsCodeOrINT)
{
    String language;
    host_.Environment().SetLanguage("GER");
    EXPECT_EQ(environment.GetLanguage(language), "GER");
    // The string still holds "GER" from the call before, so "INT" shows that a failure replaces
    // the old value.
    host_.FailCall(Family::Environment, acapi::kGetApplicationInfo, acapi::kErrGeneral);
    EXPECT_EQ(environment.GetLanguage(language), "INT");
}

TEST_F(Environment, OnlyTheProjectInformationErrorMeansThereIsNone)
{
    EXPECT_TRUE(environment.HasProjectInfo());
    // The host puts two locations into the record; they are the caller's to delete.
    host_.Project().GetState().untitled = false;
    host_.Project().GetState().path = "C:\\House.pln";
    host_.Project().GetState().shared = true;
    host_.Project().GetState().sharedPath = "C:\\Server\\House";
    EXPECT_TRUE(environment.HasProjectInfo());
    // The injected failure serves a single call. It must still answer true, and the next query
    // then reaches the host and finds the project closed.
    host_.FailCall(Family::Environment, acapi::kGetProjectInfo, acapi::kErrGeneral);
    EXPECT_TRUE(environment.HasProjectInfo());
    host_.Project().GetState().open = false;
    EXPECT_FALSE(environment.HasProjectInfo());
}

TEST_F(Environment, TheToolBoxGivesTheTypeOfItsToolAndTakesALinksKind)
{
    // The odd starting value makes it visible that the call overwrites the id. Of the host's
    // 0x0305 only the low byte is kept, giving 0x0005.
    element_id tool(0x1234);
    host_.Environment().SetTool(0x0305, 7);
    EXPECT_EQ(environment.GetToolboxMode(tool).GetValue(), 0x0005);

    EXPECT_TRUE(environment.SetToolboxMode(ElementVuve(element_id(8, 2), 42)));
    // Going to the host, the variation byte is packed above the type: (8, 2) becomes 0x0208. The
    // 42 travels separately.
    EXPECT_EQ(host_.Environment().GetToolType(), 0x0208);
    EXPECT_EQ(host_.Environment().GetToolVariation(), 42u);

    host_.FailCall(Family::Environment, acapi::kGetToolBoxMode, acapi::kErrGeneral);
    // On failure the id is set to 0 and doesn't keep the 5 it held before.
    EXPECT_EQ(environment.GetToolboxMode(tool).GetValue(), 0);

    // The reply has to be queued before the dialog opens. The empty link below is turned down, so
    // it needs no reply of its own.
    User().Add(standin::ToolSettings::Close());
    EXPECT_TRUE(environment.OpenToolSettingsDialog(ElementVuve(element_id(8, 0), 0)));
    EXPECT_FALSE(environment.OpenToolSettingsDialog(ElementVuve()));
}

TEST_F(Environment, GroupsAreToggledOnlyWhenTheyAreNotAsAsked)
{
    EXPECT_TRUE(environment.AreGroupsActive());
    EXPECT_TRUE(environment.SetGroupsActive(true));
    // The host call is a toggle, so sending it when the groups are already active would suspend
    // them.
    EXPECT_EQ(host_.CountCalls(Family::Tool, acapi::kToolSuspendGroups), 0u);
    // The return value reports success and not the new state, hence true for switching the groups
    // off.
    EXPECT_TRUE(environment.SetGroupsActive(false));
    EXPECT_TRUE(host_.Environment().AreGroupsSuspended());
    EXPECT_FALSE(environment.AreGroupsActive());
    host_.FailCall(Family::Tool, acapi::kToolSuspendGroups, acapi::kErrGeneral);
    // When the toggle fails the answer is false and the groups stay suspended.
    EXPECT_FALSE(environment.SetGroupsActive(true));
    EXPECT_TRUE(host_.Environment().AreGroupsSuspended());
}

TEST_F(Environment, MenuItemsAreEnabledAndDisabledThroughTheirFlags)
{
    host_.Menus().AddItem(32500, 2, "Place Annotation", acapi::kMenuItemChecked);
    // Already in the state asked for: 1 for enabled, 0 for disabled, and no change is sent.
    EXPECT_EQ(environment.SetMenuItemEnabled(32500, 2, true), 1);
    // 0 has two meanings: a change that went through, as here, or an item that was already
    // disabled, as in the repeat below. Only the call count, still 1 after the repeat, tells them
    // apart.
    EXPECT_EQ(environment.SetMenuItemEnabled(32500, 2, false), 0);
    // The disabled bit is added to the flags already there, so the check mark survives, and
    // enabling the item again clears that bit alone.
    EXPECT_EQ(host_.Menus().FindItem(32500, 2)->flags, acapi::kMenuItemChecked | acapi::kMenuItemDisabled);
    EXPECT_EQ(environment.SetMenuItemEnabled(32500, 2, false), 0);
    EXPECT_EQ(host_.CountCalls(Family::Interface, acapi::kSetMenuItemFlags), 1u);
    EXPECT_EQ(environment.SetMenuItemEnabled(32500, 2, true), 0);
    EXPECT_EQ(host_.Menus().FindItem(32500, 2)->flags, acapi::kMenuItemChecked);
    // A host error reading the flags is answered as it is.
    EXPECT_EQ(environment.SetMenuItemEnabled(32500, 9, true), acapi::kErrBadParameter);

    EXPECT_EQ(environment.SetMenuItemText(32500, 2, "Place Annotation\xE2"), 0);
    // The single byte E2 becomes the two UTF-8 bytes C3 A2.
    EXPECT_EQ(host_.Menus().FindItem(32500, 2)->text, "Place Annotation\xC3\xA2");
}

TEST_F(Environment, OpeningAndSavingKeepTheHostsAnswer)
{
    // In the fixture's starting state saving fails, and the host's error stays readable
    // afterwards. Each later open or save replaces it, so the result must be read before the next
    // such call.
    EXPECT_FALSE(environment.SaveProject());
    EXPECT_EQ(environment.GetLastAutomationResult(), acapi::kErrGeneral);

    // The last argument creates the file, which the open below needs; the missing file further
    // down passes false.
    morvaine::DataFile file(String("C:\\House.pln"), morvaine::DataFile::kDefaultMode, true);
    ASSERT_TRUE(file.Exists());
    EXPECT_TRUE(environment.OpenProject(file));
    EXPECT_EQ(environment.GetLastAutomationResult(), 0);
    EXPECT_EQ(host_.Project().GetState().path, "C:\\House.pln");
    EXPECT_TRUE(environment.SaveProject());
    EXPECT_EQ(host_.Project().GetState().saves, 1);

    morvaine::DataFile missing(String("C:\\Missing.pln"), morvaine::DataFile::kDefaultMode, false);
    EXPECT_FALSE(environment.OpenProject(missing));
    EXPECT_EQ(environment.GetLastAutomationResult(), acapi::kErrGeneral);
}

TEST_F(Environment, TheCurrentUserOfAProjectWithoutUsersIsUnnamedAndCachedUntilAReset)
{
    host_.Project().GetState().shared = true;
    host_.Project().GetState().userId = 7;
    morvaine::User& user = environment.GetCurrentUser();
    // The host reports user 7, but the project has no users to match it with, so an unnamed user
    // with id 0 is returned.
    EXPECT_TRUE(user.GetName().IsEmpty());
    EXPECT_EQ(user.GetId(), 0);
    EXPECT_EQ(&environment.GetCurrentUser(), &user);
    // Two requests led to one host query. After the Reset the next request asks again, which
    // brings the total to 2.
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetProjectInfo), 1u);
    environment.Reset();
    environment.GetCurrentUser();
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetProjectInfo), 2u);
}

// A project with users of its own, as the project layer will make it.
class ProjectWithUsers : public morvaine::PackageProject {
public:
    // Bob and Bea share id 7 so that the test can tell the last match from the first.
    ProjectWithUsers() : users_{{"Ann", 3}, {"Bob", 7}, {"Bea", 7}} {}
    uint32_t GetUserCount() override { return static_cast<uint32_t>(users_.size()); }
    // The pointer refers into users_, so it is good only while this project exists. An index past
    // the end gives null.
    const morvaine::User* GetUser(uint32_t index) override { return index < users_.size() ? &users_[index] : nullptr; }

private:
    std::vector<morvaine::User> users_;
};

TEST_F(Environment, TheCurrentUserIsTheLastOfTheProjectsUsersWithTheHostsId)
{
    // The factory has to be in place before the first request for the user, and it stays installed
    // until the test ends.
    const testsupport::ScopedInstall<&morvaine::InstallProjectFactory> factory(
        []() -> morvaine::ProjectServices* { return new ProjectWithUsers; });
    host_.Project().GetState().shared = true;
    host_.Project().GetState().userId = 7;
    // Both Bob and Bea match id 7, and the later entry wins.
    EXPECT_EQ(environment.GetCurrentUser().GetName(), "Bea");
    // Not shared: the user with id 0, and there is none here.
    environment.Reset();
    // The host's user id is still 7, but an unshared project looks for id 0, which none of the
    // three users has. Without the Reset above, the cached Bea would be returned.
    host_.Project().GetState().shared = false;
    EXPECT_TRUE(environment.GetCurrentUser().GetName().IsEmpty());
}

TEST_F(Environment, ReportsGoToTheReportWindowAsTheyStand)
{
    // The text must not be used as a format string: "% d" in it is a valid printf conversion and
    // would be replaced. The byte E9 arrives as UTF-8 C3 A9.
    environment.WriteReport("100% done \xE9");
    // This is an ASSERT because the next line indexes the first entry.
    ASSERT_EQ(host_.Environment().GetReport().size(), 1u);
    EXPECT_EQ(host_.Environment().GetReport()[0], "100% done \xC3\xA9");
}

TEST_F(Environment, TheAddOnsFolderLiesInTheHostsSpecialFolderEight)
{
    std::unique_ptr<morvaine::Directory> special = environment.GetSpecialFolder();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->GetPath(), "C:\\Program Files\\Host\\Special 8\\");
    std::unique_ptr<morvaine::Directory> addOns = environment.GetAddOnsFolder();
    ASSERT_NE(addOns, nullptr);
    EXPECT_EQ(addOns->GetPath(), "C:\\Program Files\\Host\\Special 8\\Add-Ons\\");

    // The failure is made permanent because two lookups follow. A one-off failure would be used up
    // by the first, and the add-ons folder, which lies inside the special folder, would be found
    // again.
    host_.FailCall(Family::Environment, acapi::kGetSpecialFolder, acapi::kErrGeneral, sim::Host::kAlways);
    EXPECT_EQ(environment.GetSpecialFolder(), nullptr);
    EXPECT_EQ(environment.GetAddOnsFolder(), nullptr);
}

}  // namespace
