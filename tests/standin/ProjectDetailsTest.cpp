// The simulated host's project details: the place, the notes and the users of a shared project, and
// what the project file keeps of them.
#include "standin/sim/ProjectDetails.h"

#include "tests/support/HostFixture.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Project.h"
#include "host/acapi/Api.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Teamwork.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>

namespace {

class ProjectDetails : public testsupport::HostFixture {};

TEST_F(ProjectDetails, APlaceIsThereOnlyOnceGiven)
{
    API_PlaceInfo place{};
    // A new host has no place, and the call reports that as an error rather than answering a place
    // of zeros.
    EXPECT_EQ(ACAPI_Environment(acapi::kGetPlaceInfo, &place), acapi::kErrGeneral);
    // GetPlace hands out the host's own optional by reference, so this assignment is what makes
    // the place exist. The values are longitude, latitude, north and time zone, in that order.
    host_.ProjectDetails().GetPlace() = sim::ProjectPlace{19.04, 47.5, 0.25, 1};
    ASSERT_EQ(ACAPI_Environment(acapi::kGetPlaceInfo, &place), acapi::kNoError);
    EXPECT_EQ(place.longitude, 19.04);
    EXPECT_EQ(place.latitude, 47.5);
    EXPECT_EQ(place.north, 0.25);
    EXPECT_EQ(place.timeZone, 1);
}

// A note is an 8-bit text in the system code page, cut to its field; one that fills it has no
// terminator.
TEST_F(ProjectDetails, NotesAreFixedTextFields)
{
    auto& notes = host_.ProjectDetails().GetNotes();
    // Notes are given to the host in UTF-8, where the accented letter takes two bytes, and reach
    // the module in the Western page, where it takes the one byte E9.
    notes[acapi::kProjectNoteName] = "Caf\xC3\xA9 Rara";
    notes[acapi::kProjectNoteCity] = std::string(300, 'c');
    API_ProjectNoteInfo info;
    // Filled with 'x' so that a zero found later was written by the host and is not left over from
    // initialisation.
    std::memset(&info, 'x', sizeof info);
    ASSERT_EQ(ACAPI_Environment(acapi::kGetProjectNotes, &info), acapi::kNoError);
    EXPECT_STREQ(info.notes[acapi::kProjectNoteName], "Caf\xE9 Rara");
    // The 300 characters are cut to the 256 of the field with no zero after them, so the text is
    // built with an explicit length. Read as a C string it would run on into the next note.
    EXPECT_EQ(std::string(info.notes[acapi::kProjectNoteCity], acapi::kProjectNoteLength), std::string(256, 'c'));
    EXPECT_EQ(info.notes[acapi::kProjectNoteCity + 1][0], 0) << "an empty note is an empty text";
}

TEST_F(ProjectDetails, ASharedProjectListsItsUsers)
{
    API_SharingInfo info{};
    EXPECT_FALSE(ACAPI_Teamwork_IsShared());
    EXPECT_EQ(ACAPI_Environment(acapi::kGetSharingInfo, &info), acapi::kErrGeneral) << "not shared";

    host_.Project().GetState().shared = true;
    // The literal is split after \xA1 because a hex escape takes every hex digit that follows, and
    // the "c" of "cs" is one.
    host_.ProjectDetails().GetUsers() = {{sim::Guids::Nth(8), "anna", "Anna Kov\xC3\xA1" "cs", 3, true},
                                         {sim::Guids::Nth(9), "ben", "Ben Lee", 4, false}};
    EXPECT_TRUE(ACAPI_Teamwork_IsShared());
    ASSERT_EQ(ACAPI_Environment(acapi::kGetSharingInfo, &info), acapi::kNoError);
    ASSERT_EQ(info.nUsers, 2);
    ASSERT_NE(info.users, nullptr);
    // The users come as a handle, a pointer to a pointer to the block, so it is dereferenced once
    // before indexing.
    const API_UserInfo& first = (*info.users)[0];
    EXPECT_EQ(first.guid, sim::Guids::Nth(8));
    EXPECT_EQ(GS::UniString(first.loginName), GS::UniString("anna"));
    EXPECT_EQ(GS::UniString(first.fullName), GS::UniString("Anna Kov\xC3\xA1" "cs", GS::kCharCodeUTF8));
    EXPECT_EQ(first.userId, 3);
    EXPECT_TRUE(first.connected);
    EXPECT_FALSE((*info.users)[1].connected);
    // The list belongs to the caller, who frees it. BMKillHandle gets the address of a local copy,
    // so info.users keeps its old value and must not be used afterwards.
    GSHandle users = reinterpret_cast<GSHandle>(info.users);
    BMKillHandle(&users);

    // The call answers a plain yes or no and has no way to pass the error on, so a failure reads
    // as "not shared" even though the project still is.
    host_.FailCall(sim::Family::Teamwork, acapi::kTeamworkIsShared, acapi::kErrGeneral);
    EXPECT_FALSE(ACAPI_Teamwork_IsShared()) << "a host that cannot say";
}

TEST_F(ProjectDetails, TheProjectFileKeepsThem)
{
    host_.ProjectDetails().GetPlace() = sim::ProjectPlace{1.0, 2.0, 3.0, -4};
    host_.ProjectDetails().GetNotes()[acapi::kProjectNoteCity] = "Rome";
    host_.ProjectDetails().GetUsers() = {{sim::Guids::Nth(8), "anna", "Anna", 3, true}};
    // Taken before the project is replaced. Comparing this snapshot with a later one covers the
    // place, the notes and the users at once.
    const nlohmann::json saved = host_.ProjectDetails().Save();
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Details.pln"), acapi::kNoError);
    // Clears the details in between, so what is found after Open must have come from the file and
    // not from memory.
    host_.Project().New();
    EXPECT_FALSE(host_.ProjectDetails().GetPlace().has_value());
    EXPECT_TRUE(host_.ProjectDetails().GetUsers().empty());
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Details.pln"), acapi::kNoError);
    EXPECT_EQ(host_.ProjectDetails().Save(), saved);
    EXPECT_EQ(host_.ProjectDetails().GetPlace()->timeZone, -4);
    // Notes that do not fit the expected form are refused with an exception, not with an error
    // code as the project's own calls do.
    EXPECT_ANY_THROW(host_.ProjectDetails().Load(nlohmann::json{{"notes", std::vector<std::string>(13)}}));
}

}  // namespace
