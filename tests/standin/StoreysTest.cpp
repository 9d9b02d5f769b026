// The simulated host's storeys: the storey settings with their closing record, going to a storey, the
// user's storey settings and the project file.
#include "host/acapi/Storeys.h"

#include "tests/support/HostFixture.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Api.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using sim::Storey;

// What Read copies out of the host's story info, so that a test can look at it after the handle is
// freed. The records are one more than the storeys: first -1 and last 1 give 3 storeys and 4
// records.
struct Settings {
    int16_t first = 0;
    int16_t last = 0;
    int16_t current = 0;
    std::vector<API_StoryType> records;
};

class HostStoreys : public testsupport::HostFixture {
protected:
    // The storey settings as the module reads them; the handle is freed here, as the module frees it.
    GSErrCode Read(Settings& settings)
    {
        // On a failure Read returns before it touches the handle, so the settings keep their
        // former values and there is nothing to free.
        API_StoryInfo info{};
        const GSErrCode result = ACAPI_Environment(acapi::kGetStoryInfo, &info);
        if (result != acapi::kNoError)
            return result;
        settings.first = info.firstStory;
        settings.last = info.lastStory;
        settings.current = info.actStory;
        // The number of records comes from the size of the handle rather than from the first and
        // last index, so a missing or surplus closing record shows in the count.
        const auto count = static_cast<size_t>(BMGetHandleSize(info.data)) / sizeof(API_StoryType);
        const auto* records = reinterpret_cast<const API_StoryType*>(*info.data);
        // Has to happen before the handle is killed, since the records lie in its memory.
        settings.records.assign(records, records + count);
        BMKillHandle(&info.data);
        return acapi::kNoError;
    }
    GSErrCode GoTo(int16_t index, bool rebuild = true)
    {
        API_StoryCmdType command{};
        command.action = acapi::kStoryGoTo;
        command.index = index;
        // The command's field says the opposite of the parameter: 1 means the view is not rebuilt.
        command.dontRebuild = rebuild ? 0 : 1;
        return ACAPI_Environment(acapi::kChangeStory, &command);
    }
    // Adds a storey below and one above the storey 0 of a new project, which gives the indexes -1,
    // 0 and 1. The upper one gets the floor id 2, different from its index, so that a mix-up of
    // the two is noticed.
    void MakeThree()
    {
        ASSERT_EQ(host_.Storeys().Set(-1, "Basement", -3.0, 3.0), acapi::kNoError);
        ASSERT_EQ(host_.Storeys().Set(1, "First Floor", 3.0, 3.0, 2), acapi::kNoError);
    }
};

TEST_F(HostStoreys, ANewProjectHasOneStoreyAndAClosingRecord)
{
    Settings settings;
    ASSERT_EQ(Read(settings), acapi::kNoError);
    EXPECT_EQ(settings.first, 0);
    EXPECT_EQ(settings.last, 0);
    EXPECT_EQ(settings.current, 0);
    ASSERT_EQ(settings.records.size(), 2u);
    EXPECT_STREQ(settings.records[0].name, sim::Storeys::kFirstStoreyName);
    EXPECT_EQ(settings.records[0].level, 0.0);
    EXPECT_EQ(settings.records[0].flag, 0);
    // The closing record takes the index after the last storey, has no name, and its level is
    // where the highest storey ends.
    EXPECT_EQ(settings.records[1].index, 1);
    EXPECT_STREQ(settings.records[1].name, "");
    EXPECT_EQ(settings.records[1].level, sim::Storeys::kFirstStoreyHeight) << "the top of the storey";
}

// One record per storey, lowest first, then the closing record at the top of the highest, so that each
// storey's height is the next level less its own.
TEST_F(HostStoreys, TheSettingsGiveEveryStoreyWithItsHeight)
{
    MakeThree();
    ASSERT_EQ(GoTo(1), acapi::kNoError);
    Settings settings;
    ASSERT_EQ(Read(settings), acapi::kNoError);
    EXPECT_EQ(settings.first, -1);
    EXPECT_EQ(settings.last, 1);
    EXPECT_EQ(settings.current, 1);
    ASSERT_EQ(settings.records.size(), 4u);
    const std::vector<int16_t> indexes = {-1, 0, 1, 2};
    // The closing record counts on from the highest storey in both numbers: index 1 gives 2, and
    // floor id 2 gives 3.
    const std::vector<int16_t> floorIds = {-1, 0, 2, 3};
    // The last level is the top of the First Floor, 3.0 plus its height of 3.0.
    const std::vector<double> levels = {-3.0, 0.0, 3.0, 6.0};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(settings.records[i].index, indexes[i]);
        EXPECT_EQ(settings.records[i].floorId, floorIds[i]);
        EXPECT_EQ(settings.records[i].level, levels[i]);
    }
    EXPECT_STREQ(settings.records[2].name, "First Floor");
}

// As in the host's storey settings, the storeys above a changed storey move with it.
TEST_F(HostStoreys, TheStoreysAboveMoveWithAChangedStorey)
{
    MakeThree();
    // Raises the ground by 0.5 and makes it 4.0 high. The basement below keeps its level and grows
    // to 3.5, from -3.0 to 0.5; the First Floor moves to 0.5 + 4.0 = 4.5 and keeps its height.
    ASSERT_EQ(host_.Storeys().Set(0, "Ground", 0.5, 4.0), acapi::kNoError);
    std::vector<Storey> all = host_.Storeys().GetAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], (Storey{-1, -1, "Basement", -3.0, 3.5}));
    EXPECT_EQ(all[1], (Storey{0, 0, "Ground", 0.5, 4.0}));
    EXPECT_EQ(all[2], (Storey{1, 2, "First Floor", 4.5, 3.0})) << "moved, with its floor id";

    struct Case {
        const char* name;
        int16_t index;
        double level;
        double height;
        std::string storeyName;
    };
    // Each case breaks one rule against the storeys as just changed. The highest index is 1, so 2
    // may be added but 3 may not; the First Floor lies at 4.5, so a storey 2 at 4.5 is not above
    // it; and -3.0 is the basement's own level.
    const std::vector<Case> refused = {
        {"an index not next to the storeys", 3, 9.0, 3.0, "Roof"},
        {"a height of 0", 2, 9.0, 0.0, "Roof"},
        {"a level not above the storey below", 2, 4.5, 3.0, "Roof"},
        {"a level below the storey below", 0, -3.0, 3.0, "Ground"},
        {"a name longer than the record", 2, 9.0, 3.0, std::string(128, 'n')},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host_.Storeys().Set(c.index, c.storeyName, c.level, c.height), acapi::kErrBadParameter);
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // notice begins without fixing the reason that follows.
        EXPECT_EQ(host_.GetNotices().back().text.rfind("cannot set the storey ", 0), 0u);
    }
    // A refused change leaves everything as it was, including the levels of the storeys above.
    EXPECT_EQ(host_.Storeys().GetAll(), all);
}

TEST_F(HostStoreys, GoingToAStoreyIsToldAndRefusedForAnIndexThatIsNone)
{
    MakeThree();
    ASSERT_EQ(GoTo(-1, false), acapi::kNoError);
    EXPECT_EQ(host_.Storeys().GetCurrent(), -1);
    EXPECT_EQ(host_.GetNotices().back().text, "went to the storey -1 \"Basement\" without rebuilding the view");
    EXPECT_EQ(host_.GetLog().back().detail, "action 0 storey -1 without rebuilding");
    // With storeys -1 to 1, index 2 is the closing record's and no storey to go to.
    EXPECT_EQ(GoTo(2), acapi::kErrBadParameter);
    // The index stays 0, which is an existing storey, so the refusal can only be for the action.
    API_StoryCmdType other{};
    other.action = 1;
    EXPECT_EQ(ACAPI_Environment(acapi::kChangeStory, &other), acapi::kErrBadParameter);
    EXPECT_EQ(host_.Storeys().GetCurrent(), -1);

    // Without a project both reading the settings and going to a storey answer with an error of
    // their own, even for index 0, which each new project has.
    host_.Project().Close();
    Settings settings;
    EXPECT_EQ(Read(settings), acapi::kErrNoProject);
    EXPECT_EQ(GoTo(0), acapi::kErrNoProject);
}

TEST_F(HostStoreys, TheProjectFileKeepsTheStoreysAndTheCurrentOne)
{
    MakeThree();
    ASSERT_EQ(GoTo(1), acapi::kNoError);
    const std::vector<Storey> all = host_.Storeys().GetAll();
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Storeys.pln"), acapi::kNoError);
    // A new project drops back to one storey with index 0 current, so what is found after opening
    // the file must have come from the file.
    host_.Project().New();
    EXPECT_EQ(host_.Storeys().GetAll().size(), 1u);
    EXPECT_EQ(host_.Storeys().GetCurrent(), 0);
    ASSERT_EQ(host_.Project().Open("C:\\Projects\\Storeys.pln"), acapi::kNoError);
    EXPECT_EQ(host_.Storeys().GetAll(), all);
    EXPECT_EQ(host_.Storeys().GetCurrent(), 1);
}

}  // namespace
