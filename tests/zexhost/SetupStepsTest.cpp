// zexhost's steps that set the project up (layers, storeys, the tools' default layers, layer
// combinations and the elements' locks) and the user's answers in a tool's settings dialog: reading
// them, and two runs over one root, the second opening what the first set up and saved.
#include "tests/support/HostFixture.h"
#include "standin/libs/User.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Host.h"
#include "standin/sim/Module.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/ToolDefaults.h"
#include "standin/zexhost/Player.h"
#include "standin/zexhost/Session.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {


// A refused text fails the test without ending it and yields an empty session, so callers that
// index into the steps must first assert how many there are. When it is called from Play, the
// empty session is still played.
zexhost::Session ParseSetup(const std::string& text)
{
    std::string error;
    std::optional<zexhost::Session> session = zexhost::ParseSession(text, error);
    EXPECT_TRUE(session.has_value()) << error;
    return session.value_or(zexhost::Session{});
}

// The lines go through the parser only, with no host involved. Each step's action is a variant, so
// every std::get is itself a check: it throws if the line was read as another kind of step.
TEST(SetupSteps, AreReadWithTheirFlagsAndNumbers)
{
    // The steps keep the order of these lines, and the indexes below rely on it: step 0 is the
    // first layer line, step 7 is "settings close". A line added in the middle shifts every index
    // after it.
    const zexhost::Session session = ParseSetup(
        "layer \"Notes\" hidden locked outside\n"
        "layer \"Walls\"\n"
        "storey -1 \"Basement\" -3 3.5 id -2\n"
        "storey 1 \"First Floor\" 3 3\n"
        "storey go 1\n"
        "tool 15 layer \"Notes\"\n"
        "settings layer \"Walls\"\n"
        "settings close\n");
    // Must be an ASSERT: the checks below index up to steps[7], which would be out of bounds in a
    // shorter session.
    ASSERT_EQ(session.steps.size(), 8u);
    const auto& notes = std::get<zexhost::LayerStep>(session.steps[0].action);
    EXPECT_STREQ(session.steps[0].row->word, "layer");
    EXPECT_EQ(notes.name, "Notes");
    // The flag words add up as bits, so a layer line may carry several of them. With no flag word,
    // as for "Walls", the value is 0.
    EXPECT_EQ(notes.flags, acapi::kLayerHidden | acapi::kLayerLocked | acapi::kLayerOutsideWorkspace);
    EXPECT_EQ(std::get<zexhost::LayerStep>(session.steps[1].action).flags, 0);
    const auto& basement = std::get<zexhost::StoreyStep>(session.steps[2].action);
    EXPECT_STREQ(session.steps[2].row->word, "storey");
    EXPECT_EQ(basement.index, -1);
    // Comparing doubles exactly is fine here, because -3 and 3.5 both have an exact binary form. A
    // level such as 0.1 times 3 would need a tolerance.
    EXPECT_EQ(basement.level, -3.0);
    EXPECT_EQ(basement.height, 3.5);
    // The floor id is separate from the index: this line has index -1 and id -2. A line without
    // "id" leaves the optional empty instead of copying the index, so whoever plays the step can
    // tell the two cases apart.
    EXPECT_EQ(basement.floorId, std::optional<int16_t>(-2));
    EXPECT_FALSE(std::get<zexhost::StoreyStep>(session.steps[3].action).floorId.has_value());
    const auto& go = std::get<zexhost::GoToStoreyStep>(session.steps[4].action);
    // "storey go" has a row and a step type of its own, although its first word is also that of
    // the "storey INDEX" lines.
    EXPECT_STREQ(session.steps[4].row->word, "storey go");
    EXPECT_EQ(go.index, 1);
    const auto& tool = std::get<zexhost::ToolLayerStep>(session.steps[5].action);
    EXPECT_STREQ(session.steps[5].row->word, "tool");
    EXPECT_EQ(tool.type, 15);
    EXPECT_EQ(tool.layer, "Notes");
    for (size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(session.steps[i].StartsBlock()) << i;
    // A settings line is an answer of the user, so it is wrapped twice: the action holds a
    // standin::Step, and that holds the ToolSettings.
    const auto& choose = std::get<standin::ToolSettings>(std::get<standin::Step>(session.steps[6].action));
    EXPECT_EQ(choose.layer, std::optional<std::string>("Walls"));
    // "settings close" gives the same type as choosing a layer; only the empty optional sets it
    // apart.
    EXPECT_FALSE(std::get<standin::ToolSettings>(std::get<standin::Step>(session.steps[7].action)).layer);
    EXPECT_FALSE(session.steps[6].StartsBlock()) << "an answer within the block";

    const std::vector<std::pair<std::string, std::string>> mistakes = {
        {"layer \"Notes\" shown\n", "line 1: \"shown\" is no layer flag (hidden, locked, outside)"},
        {"storey 1 \"First\" 3\n", "line 1: expected: storey INDEX \"NAME\" LEVEL HEIGHT [id FLOORID]"},
        {"storey 1 \"First\" 3 3 floor 2\n",
         "line 1: expected: storey INDEX \"NAME\" LEVEL HEIGHT [id FLOORID]"},
        {"storey 40000 \"High\" 3 3\n", "line 1: \"40000\" is out of range"},
        {"tool 15 pen \"Notes\"\n", "line 1: expected: tool TYPE layer \"NAME\""},
        {"settings pen \"Notes\"\n", "line 1: expected: settings layer \"NAME\" | settings close"},
        {"library \"C:\\\\Lib\" shared\n", "line 1: expected: library PATH [embedded]"},
        {"part 4\n", "line 1: expected: part TYPE \"PATH\" [ID [PARENT]]"},
    };
    // Backslashes are escaped twice, once for C++ and once for the session's quoted text. The
    // literal C:\\\\Lib is C:\\Lib in the session and is read as C:\Lib.
    const zexhost::Session library = ParseSetup("library \"C:\\\\Lib\"\n"
                                                "library \"C:\\\\Own\" embedded\n"
                                                "part 4 \"C:\\\\Lib\\\\Chair.gsm\"\n"
                                                "part 2 \"C:\\\\Lib\\\\W.gsm\" {A} {B}\n");
    ASSERT_EQ(library.steps.size(), 4u);
    const auto& shared = std::get<zexhost::LibraryStep>(library.steps[0].action);
    EXPECT_STREQ(library.steps[0].row->word, "library");
    EXPECT_EQ(shared.folder, "C:\\Lib");
    EXPECT_FALSE(shared.embedded);
    EXPECT_TRUE(std::get<zexhost::LibraryStep>(library.steps[1].action).embedded);
    const auto& chair = std::get<zexhost::PartStep>(library.steps[2].action);
    EXPECT_STREQ(library.steps[2].row->word, "part");
    EXPECT_EQ(chair.type, 4);
    EXPECT_EQ(chair.path, "C:\\Lib\\Chair.gsm");
    EXPECT_TRUE(chair.ownId.empty());
    const auto& window = std::get<zexhost::PartStep>(library.steps[3].action);
    // The two optional words are told apart by position alone, the part's own id first and then
    // its parent's. A parent can therefore not be written without an id before it.
    EXPECT_EQ(window.ownId, "{A}");
    EXPECT_EQ(window.parentId, "{B}");

    for (const auto& [text, error] : mistakes) {
        SCOPED_TRACE(text);
        std::string message;
        EXPECT_FALSE(zexhost::ParseSession(text, message).has_value());
        // The whole message is compared, so rewording a usage line in the parser means changing it
        // here too.
        EXPECT_EQ(message, error);
    }
}

TEST(SetupSteps, CombinationsAndLocksAreReadWithTheirLayers)
{
    // The word current appears twice on purpose. Unquoted after the name it marks the combination
    // as current; in quotes it is the name of a layer.
    const zexhost::Session session = ParseSetup(
        "combination \"Plans\" current \"Walls\" hidden locked \"current\" shown \"Notes\"\n"
        "combination \"Empty\"\n"
        "lock 00000000-0000-4000-8000-000000000001\n"
        "unlock 00000000-0000-4000-8000-000000000001\n");
    ASSERT_EQ(session.steps.size(), 4u);
    const auto& plans = std::get<zexhost::CombinationStep>(session.steps[0].action);
    EXPECT_STREQ(session.steps[0].row->word, "combination");
    EXPECT_EQ(plans.name, "Plans");
    EXPECT_TRUE(plans.current);
    // A quoted name begins a new layer and the unquoted words after it are its states, so one line
    // gives three entries: "Walls" with two states, "current" and "Notes".
    ASSERT_EQ(plans.layers.size(), 3u);
    EXPECT_EQ(plans.layers[0].name, "Walls");
    EXPECT_EQ(plans.layers[0].flags, acapi::kLayerHidden | acapi::kLayerLocked);
    EXPECT_EQ(plans.layers[1].name, "current") << "a quoted word names a layer";
    // "shown" sets no bit and gives 0, the same value as "Notes" gets with no state word at all.
    EXPECT_EQ(plans.layers[1].flags, 0);
    EXPECT_EQ(plans.layers[2].flags, 0);
    const auto& empty = std::get<zexhost::CombinationStep>(session.steps[1].action);
    EXPECT_FALSE(empty.current);
    // A combination that lists no layers is accepted and read as an empty list, not refused as
    // incomplete.
    EXPECT_TRUE(empty.layers.empty());
    const auto& lock = std::get<zexhost::LockStep>(session.steps[2].action);
    EXPECT_STREQ(session.steps[2].row->word, "lock");
    EXPECT_EQ(lock.guid, "00000000-0000-4000-8000-000000000001");
    EXPECT_STREQ(session.steps[3].row->word, "unlock");

    // In the first row a state comes before any layer it could belong to, so the usage text is the
    // answer. In the second, "outside" is refused by name: it is a flag of the layer step but no
    // state within a combination.
    const std::vector<std::pair<std::string, std::string>> mistakes = {
        {"combination \"Plans\" hidden\n",
         "line 1: expected: combination \"NAME\" [current] [\"LAYER\" hidden|locked|shown ...]"},
        {"combination \"Plans\" \"Walls\" outside\n", "line 1: \"outside\" is no layer state (hidden, locked, shown)"},
        {"combination\n", "line 1: expected: combination \"NAME\" [current] [\"LAYER\" hidden|locked|shown ...]"},
        {"lock\n", "line 1: expected: lock GUID"},
        {"unlock A B\n", "line 1: expected: unlock GUID"},
    };
    for (const auto& [text, error] : mistakes) {
        SCOPED_TRACE(text);
        std::string message;
        EXPECT_FALSE(zexhost::ParseSession(text, message).has_value());
        EXPECT_EQ(message, error);
    }
}

// Each Play attaches a new sim::Module to the host it is given, but all of them wrap the same
// linked-in entry functions. The module is gone when Play returns while the host lives on, so a
// test can inspect the host afterwards.
class SetupPlaying : public testsupport::HostFixture {
protected:
    // Plays the session with the module linked in, on the host given, and answers the transcript.
    std::string Play(sim::Host& host, const std::string& text, bool expected)
    {
        sim::Module module(&GetExportedFuncAddrs, &SetImportedFuncAddrs);
        // An EXPECT, since gtest's fatal ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(module.Attach(host));
        std::ostringstream transcript;
        zexhost::Player player(host, module, transcript);
        // The flag is the result the whole session should have: false where steps are meant to be
        // refused. On a mismatch the transcript is printed to show which step was to blame.
        EXPECT_EQ(player.Play(ParseSetup(text)), expected) << transcript.str();
        return transcript.str();
    }
};

// A session makes two layers (one hidden) and three storeys, goes to the second storey and saves; a
// second run, a host of its own over the same root, opens the file with them.
TEST_F(SetupPlaying, ASecondRunOpensTheLayersAndStoreysTheFirstSaved)
{
    // Order matters here. "Notes" must exist before the tool line names it, storey 1 must be there
    // before storey 2 can go next to it, and the save comes last so that the file holds
    // everything. The second "Walls" line changes the existing layer 2 rather than making another.
    const std::string first = Play(host_,
                                   "layer \"Walls\"\n"
                                   "layer \"Notes\" hidden\n"
                                   "layer \"Walls\" locked\n"
                                   "storey 0 \"Ground Floor\" 0 3\n"
                                   "storey 1 \"First Floor\" 3 3 id 1\n"
                                   "storey 2 \"Second Floor\" 6 3.5\n"
                                   "storey go 1\n"
                                   "tool 15 layer \"Notes\"\n"
                                   "save \"C:\\\\Projects\\\\Setup.pln\"\n",
                                   true);
    // Searched as one unbroken piece, so it also pins the order of the steps and that nothing else
    // is written between them. Storey 0 is changed, not made, because the project already has it,
    // and storey 2, written without an id, gets id 2.
    EXPECT_NE(first.find("> layer \"Walls\"\n  made the layer 2 \"Walls\"\n"
                         "> layer \"Notes\" hidden\n  made the layer 3 \"Notes\" hidden\n"
                         "> layer \"Walls\" locked\n  changed the layer 2 \"Walls\" locked\n"
                         "> storey 0 \"Ground Floor\" 0 3\n"
                         "  changed the storey 0 \"Ground Floor\" (id 0) at 0, 3 high\n"
                         "> storey 1 \"First Floor\" 3 3 id 1\n"
                         "  made the storey 1 \"First Floor\" (id 1) at 3, 3 high\n"
                         "> storey 2 \"Second Floor\" 6 3.5\n"
                         "  made the storey 2 \"Second Floor\" (id 2) at 6, 3.5 high\n"
                         "> storey go 1\n  went to the storey 1 \"First Floor\" (id 1) at 3, 3 high\n"
                         "> tool 15 layer \"Notes\"\n"
                         "  the tool of type 15 puts new elements on the layer 3 \"Notes\" hidden\n"),
              std::string::npos)
        << first;

    sim::Host second;
    second.GetUser().SetStrict(true);
    second.Install();
    Play(second, "open \"C:\\\\Projects\\\\Setup.pln\"\n", true);
    const sim::Attributes& attributes = second.Attributes();
    // Layer 1 was there before the session; 2 and 3 are the ones the first run made, with their
    // indexes unchanged by saving and opening.
    EXPECT_EQ(attributes.GetIndexes(acapi::kAttrLayer), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(sim::Attributes::Describe(*attributes.Find(acapi::kAttrLayer, 2)), "layer 2 \"Walls\" locked");
    EXPECT_EQ(sim::Attributes::Describe(*attributes.Find(acapi::kAttrLayer, 3)), "layer 3 \"Notes\" hidden");
    const std::vector<sim::Storey> storeys = second.Storeys().GetAll();
    EXPECT_EQ(storeys, (std::vector<sim::Storey>{{0, 0, "Ground Floor", 0.0, 3.0},
                                                  {1, 1, "First Floor", 3.0, 3.0},
                                                  {2, 2, "Second Floor", 6.0, 3.5}}));
    // The storey the first run went to is kept with the project, unlike the tool's default layer
    // checked next, which was 3 in the first run.
    EXPECT_EQ(second.Storeys().GetCurrent(), 1);
    EXPECT_EQ(second.ToolDefaults().GetLayer(15), 1) << "the tools' defaults belong to the host that ran";
    EXPECT_TRUE(second.GetUser().Finish().empty());
    // Playing on the second host attached the linked-in module to it, and that host is destroyed
    // when this test ends. Handing the module the fixture's table again keeps it from being left
    // with one that no longer exists.
    SetImportedFuncAddrs(&host_.GetTable());
}

// What the host refuses is a problem after its reason, with the host's code; so is a tool given a
// layer the project does not have.
TEST_F(SetupPlaying, RefusedSetupStepsAreProblems)
{
    // A refused step does not stop the play, so one session can collect all the problems. The
    // "close" in the middle splits it: the first three steps are refused with a project open, the
    // last three because none is.
    const std::string transcript = Play(host_,
                                        "storey 5 \"High\" 30 3\n"
                                        "storey go 4\n"
                                        "tool 15 layer \"Missing\"\n"
                                        "close\n"
                                        "layer \"Late\"\n"
                                        "library \"C:\\\\Lib\"\n"
                                        "part 4 \"C:\\\\Lib\\\\Chair.gsm\"\n",
                                        false);
    // The project has only storey 0, so a new one could only be -1 or 1, and 5 is refused. The
    // missing layer gives a problem with neither a host line nor a code.
    EXPECT_NE(transcript.find("> storey 5 \"High\" 30 3\n"
                              "  host: cannot set the storey 5: the storeys run from 0 to 0 and a new one goes "
                              "next to them\n"
                              "  problem: line 1: the storey 5 was not set (0x81060004: the host cannot use what it was given)\n"
                              "> storey go 4\n"
                              "  host: cannot go to the storey 4: the project has no such storey\n"
                              "  problem: line 2: the project did not go to the storey 4 (0x81060004: the host cannot use what it "
                              "was given)\n"
                              "> tool 15 layer \"Missing\"\n"
                              "  problem: line 3: the project has no layer \"Missing\" for the tool of type 15\n"),
              std::string::npos)
        << transcript;
    // Searched for separately, so whatever the "close" step writes in between is left open. The
    // library step reports its code without a host line before it, unlike the layer and the part.
    EXPECT_NE(transcript.find("> layer \"Late\"\n"
                              "  host: cannot make the layer \"Late\": no project is open\n"
                              "  problem: line 5: the layer \"Late\" was not set (0x810600CC: no project is open)\n"
                              "> library \"C:\\\\Lib\"\n"
                              "  problem: line 6: the library C:\\Lib was not added (0x810600CC: no project is open)\n"
                              "> part 4 \"C:\\\\Lib\\\\Chair.gsm\"\n"
                              "  host: cannot put a part in the library: no project is open\n"
                              "  problem: line 7: the part C:\\Lib\\Chair.gsm was not put in the library (0x810600CC: no "
                              "project is open)\n"),
              std::string::npos)
        << transcript;
}

}  // namespace
