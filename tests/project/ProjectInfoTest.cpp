// What the project tells of itself: the model length of a pixel, north, the notes, the file, the units
// and the users of a shared project; and the project layer's place in the host environment.
#include "tests/project/ProjectTesting.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/User.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Units.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Project.h"
#include "standin/sim/ProjectDetails.h"
#include "host/acapi/Database.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Teamwork.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using morvaine::HostEnvironment;
using morvaine::Project;
using projecttest::Nth;
using sim::Family;

// The whole set-up comes from ProjectFixture, which installs the project layer before a test and
// releases the host environment after it. What a test puts into host_ is read back through the
// Project that TheProject() returns.
class ProjectInfo : public projecttest::ProjectFixture {};

// GetPaperScale hands on the host's pixel size unchanged, and gives 0.0 when the host refuses the
// conversion.
TEST_F(ProjectInfo, ThePaperScaleIsTheModelLengthOfAPixel)
{
    host_.Databases().GetPlan().pixelSize = 0.025;
    EXPECT_DOUBLE_EQ(TheProject().GetPlan()->GetPaperScale(), 0.025);
    // The same call gave 0.025 a moment before, so 0.0 now shows that the scale is asked of the
    // host again and not kept from the first answer.
    host_.FailCall(Family::Database, acapi::kPixelToCoord, acapi::kErrGeneral);
    EXPECT_EQ(TheProject().GetPlan()->GetPaperScale(), 0.0);
}

// Angles are in radians: the default 1.5707963267948966 is pi/2, and a north the host knows, here
// 0.5, replaces it.
TEST_F(ProjectInfo, NorthIsAQuarterTurnWithoutPlaceInformation)
{
    EXPECT_DOUBLE_EQ(TheProject().GetNorthDirection(), 1.5707963267948966);
    sim::ProjectPlace place;
    place.north = 0.5;
    host_.ProjectDetails().GetPlace() = place;
    // No Reset comes between the two reads, so the place set after the first one must be looked up
    // afresh.
    EXPECT_DOUBLE_EQ(TheProject().GetNorthDirection(), 0.5);
}

TEST_F(ProjectInfo, NameCityAndNotesComeFromTheProjectNotes)
{
    auto& notes = host_.ProjectDetails().GetNotes();
    notes[acapi::kProjectNoteName] = "Riverside";
    notes[acapi::kProjectNoteCity] = "Leeds";
    // The table counts from 0 and the getters' names from 1: index 6 is read by GetProjectNote7,
    // index 7 by GetProjectNote8.
    notes[6] = "Seventh";
    notes[7] = std::string(acapi::kProjectNoteLength, 'x');  // fills its field: no terminator
    Project& project = TheProject();
    EXPECT_EQ(project.GetProjectName(), "Riverside");
    EXPECT_EQ(project.GetProjectCity(), "Leeds");
    EXPECT_EQ(project.GetProjectNote7(), "Seventh");
    // Exactly kProjectNoteLength characters must come back: a read that looked for a terminator
    // would run past the field, and one that kept the last place for it would lose an x.
    EXPECT_EQ(std::string(project.GetProjectNote8().GetCString()), std::string(acapi::kProjectNoteLength, 'x'));
    host_.FailCall(Family::Environment, acapi::kGetProjectNotes, acapi::kErrGeneral);
    EXPECT_TRUE(project.GetProjectName().IsEmpty());
}

// The file is null until the project has been saved to a path. Afterwards the caller owns the
// DataFile it gets, whose name is the last part of the path without its folders.
TEST_F(ProjectInfo, AnUntitledProjectHasNoFile)
{
    Project& project = TheProject();
    EXPECT_EQ(project.GetProjectFile(), nullptr);
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\House.pln"), acapi::kNoError);
    std::unique_ptr<morvaine::DataFile> file = project.GetProjectFile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetName(), "House.pln");
}

// The two lookups answer 0 and null without a request for the sharing information, which the call
// count of 0 proves.
TEST_F(ProjectInfo, AProjectThatIsNotSharedHasNoUsersAndAsksNone)
{
    Project& project = TheProject();
    EXPECT_EQ(project.GetUserCount(), 0u);
    EXPECT_EQ(project.GetUser(0), nullptr);
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetSharingInfo), 0u);
    EXPECT_FALSE(project.IsTeamworkProject());
}

TEST_F(ProjectInfo, ASharedProjectListsItsUsersAndTheCurrentOneByItsId)
{
    host_.Project().GetState().shared = true;
    // The current user is found by matching this id: 7 is the id of the second record, so
    // GetCurrentUser must give that one.
    host_.Project().GetState().userId = 7;
    auto& users = host_.ProjectDetails().GetUsers();
    // A record holds the Guid, the login name, the full name, the id and the connected mark.
    // GetName gives the full name and GetSecondName the login name.
    users.push_back({Nth(0x61).GetHostGuid(), "ann", "Ann Archer", 3, false});
    users.push_back({Nth(0x62).GetHostGuid(), "bob", "Bob Baker", 7, true});

    Project& project = TheProject();
    ASSERT_EQ(project.GetUserCount(), 2u);
    const morvaine::User* bob = project.GetUser(1);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->GetName(), "Bob Baker");
    EXPECT_EQ(bob->GetSecondName(), "bob");
    EXPECT_EQ(bob->GetId(), 7);
    EXPECT_TRUE(bob->GetFlag());
    EXPECT_EQ(bob->GetGuid(), Nth(0x62));
    EXPECT_FALSE(project.GetUser(0)->GetFlag());
    // Two users take positions 0 and 1, so 2 is the first position past the end and gives null.
    EXPECT_EQ(project.GetUser(2), nullptr);
    EXPECT_EQ(HostEnvironment::Get().GetCurrentUser().GetName(), "Bob Baker");

    // The users are read once per event.
    users.pop_back();
    // The host now lists one user, yet the count stays 2 until Reset drops what was read before.
    EXPECT_EQ(project.GetUserCount(), 2u);
    HostEnvironment::Get().Reset();
    EXPECT_EQ(project.GetUserCount(), 1u);
    // One reading before the Reset and one after it make two; the lookups by position and of the
    // current user add none.
    EXPECT_EQ(host_.CountCalls(Family::Environment, acapi::kGetSharingInfo), 2u);

    // Users the host cannot give are none.
    HostEnvironment::Get().Reset();
    // The Reset has to come first, because users still held would answer without the call that is
    // meant to fail.
    host_.FailCall(Family::Environment, acapi::kGetSharingInfo, acapi::kErrGeneral);
    EXPECT_EQ(project.GetUserCount(), 0u);
}

TEST_F(ProjectInfo, AUserFromTheHostsRecordTakesBothNamesAndTheConnectedByte)
{
    API_UserInfo record{};
    record.guid = Nth(3).GetHostGuid();
    const char16_t login[] = u"cdoe";
    const char16_t full[] = u"Cy Doe";
    // sizeof counts bytes and takes in the closing zero, so the four letters of the login are
    // copied as five char16_t units.
    std::memcpy(record.loginName, login, sizeof login);
    std::memcpy(record.fullName, full, sizeof full);
    record.userId = 12;
    const uint8_t connected = 2;  // any byte but 0
    // The byte is copied raw because an assignment to a bool would turn 2 into 1, and the test
    // needs a value other than 1 to be read as true.
    std::memcpy(&record.connected, &connected, 1);
    const morvaine::User user(record);
    EXPECT_EQ(user.GetName(), "Cy Doe");
    EXPECT_EQ(user.GetSecondName(), "cdoe");
    EXPECT_EQ(user.GetId(), 12);
    EXPECT_TRUE(user.GetFlag());
    EXPECT_EQ(user.GetGuid(), Nth(3));
}

TEST_F(ProjectInfo, TheProjectLayerMakesTheHostEnvironmentsProject)
{
    EXPECT_NE(dynamic_cast<Project*>(&HostEnvironment::Get().GetProject()), nullptr);
    // Equal pointers show that the environment hands out the project's own plan, not a second one.
    EXPECT_EQ(HostEnvironment::Get().GetPlan(), TheProject().GetPlan());
    EXPECT_EQ(HostEnvironment::Get().GetLibrary(), nullptr) << "no library layer here";
    EXPECT_EQ(HostEnvironment::Get().GetSpecification(), TheProject().GetSpecification());
    EXPECT_NE(TheProject().GetSpecification(), nullptr);
    EXPECT_NE(HostEnvironment::Get().GetNavigator(), nullptr);
    EXPECT_STREQ(TheProject().GetPackageStore().GetTagName(), "frameworkPreferenceStore");
    // Areas turn into square feet only while a project is open that does not use metric units.
    ASSERT_NE(morvaine::GetProjectExistsHook(), nullptr);
    // The first pair of brackets fetches the hook and the second calls it; the assertion above
    // ends the test before a null hook could be called.
    EXPECT_TRUE(morvaine::GetProjectExistsHook()());
    EXPECT_TRUE(TheProject().UsesMetricUnits());
}

}  // namespace
