// zexhost's steps for the world outside the host: the answers of the person at the Annotator, files put
// on the virtual drives, and what the transcript tells of the programs started and of what the
// Annotator (the real program, installed into the test's root) was asked.
#include "tests/support/HostFixture.h"
#include "tests/support/ScopedInstall.h"
#include "standin/annotator/Annotator.h"
#include "standin/annotator/Script.h"
#include "standin/libs/Clock.h"
#include "standin/libs/Registry.h"
#include "standin/libs/RootFolder.h"
#include "standin/libs/Shell.h"
#include "standin/sim/Commands.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Module.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/Project.h"
#include "standin/sim/Undo.h"
#include "standin/zexhost/Player.h"
#include "standin/zexhost/Session.h"
#include "host/acapi/Api.h"
#include "host/acapi/Element.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/ProcessWindow.h"
#include "host/win/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace annotatorsessiontest {
namespace {

namespace fs = std::filesystem;

const char* const kFolder = "C:\\Users\\User\\AppData\\Roaming\\ZEX Rara";

zexhost::Session ParseOutside(const std::string& text)
{
    std::string error;
    std::optional<zexhost::Session> session = zexhost::ParseSession(text, error);
    EXPECT_TRUE(session.has_value()) << error;
    return session.value_or(zexhost::Session{});
}

TEST(OutsideSteps, AreReadWithTheirAnswersAndPaths)
{
    const zexhost::Session session = ParseOutside(
        "annotator revise 4711 \"New text\" pick 4711 cancel\n"
        "copy examples/Office.spec \"C:\\\\Specs\\\\Office.spec\"\n");
    ASSERT_EQ(session.steps.size(), 2u);
    const auto& answers = std::get<zexhost::AnnotatorStep>(session.steps[0].action).answers;
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].ToLine(), "revise 4711 \"New text\"");
    EXPECT_EQ(answers[1].ToLine(), "pick 4711");
    EXPECT_EQ(answers[2].kind, annotator::Answer::Kind::Cancel);
    const auto& copy = std::get<zexhost::CopyStep>(session.steps[1].action);
    EXPECT_EQ(copy.source, "examples/Office.spec");
    EXPECT_EQ(copy.target, "C:\\Specs\\Office.spec");
    EXPECT_TRUE(session.steps[0].StartsBlock());
    EXPECT_TRUE(session.steps[1].StartsBlock());

    struct Row {
        const char* text;
        const char* error;
    };
    for (const Row& row : {Row{"annotator\n", "line 1: expected: annotator ANSWER ..."},
                           Row{"annotator pick\n", "line 1: \"pick\" needs one word after it"},
                           Row{"annotator pick 1 accept\n",
                               "line 1: \"accept\" is no answer (pick, choose, cancel, nothing, bad, revise, remove)"},
                           Row{"copy a\n", "line 1: expected: copy FILE \"WINDOWS-PATH\""}}) {
        SCOPED_TRACE(row.text);
        std::string message;
        EXPECT_FALSE(zexhost::ParseSession(row.text, message).has_value());
        EXPECT_EQ(message, row.error);
    }
}

// How often the command below polled for the flag before it came, or 6,000 when it never did.
int gPolls = 0;

// The module's road to the Annotator, played by a command of the test: a select-annotation command file
// in the product's data folder, the program started with its path, a poll for the flag every 100 ms
// behind a progress window.
GSErrCode AskTheAnnotator(GSHandle, GSPtr, bool)
{
    const fs::path folder = annotator::MapWindowsPath(standin::GetRootFolder().GetPath(), kFolder);
    fs::create_directories(folder);
    fs::remove(folder / annotator::kFlagFileName);
    std::ofstream(folder / "ZEXCommand.xml") << "<zexCommand parent=\"ArchiCAD\" version=\"17\"><selectAnnotation "
                                                "commandID=\"1\"><zexPath>C:\\Specs\\Office.spec</zexPath>"
                                                "<modelPath/></selectAnnotation></zexCommand>";
    const std::string program = std::string("\"") + annotator::kProgramPath + '"';
    const std::string argument = std::string("\"") + kFolder + "\\ZEXCommand.xml\"";
    ShellExecuteA(nullptr, "open", program.c_str(), argument.c_str(), nullptr, SW_SHOWNORMAL);
    char title[] = "ZEX Annotator";
    int16_t phases = 1;
    char phase[] = "Processing request...";
    int32_t steps = 10;
    int32_t step = 1;
    ACAPI_Interface(acapi::kOpenProcessWindow, title, &phases);
    ACAPI_Interface(acapi::kStartProcessPhase, phase, &steps);
    for (gPolls = 1; gPolls < 6000; ++gPolls) {
        standin::GetClock().Sleep(100);
        if (fs::exists(folder / annotator::kFlagFileName))
            break;
        ACAPI_Interface(acapi::kIncreaseProcessValue, &step);
        ACAPI_Interface(acapi::kIsProcessCancelled);
    }
    ACAPI_Interface(acapi::kCloseProcessWindow);
    return acapi::kNoError;
}

class OutsidePlaying : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The real program, where its installer puts it, and the registry value naming it.
        const fs::path program = annotator::MapWindowsPath(root_, annotator::kProgramPath);
        fs::create_directories(program.parent_path());
        fs::copy_file(ANNOTATOR_PROGRAM, program);
        ASSERT_TRUE(standin::SetRegistryValue(standin::RegistryRoot::LocalMachine, standin::RegistryView::View32,
                                              annotator::kRegistryKey, annotator::kRegistryValueName,
                                              {1, std::string(annotator::kProgramPath) + '\0'}));
        host_.Commands().InstallHandler(acapi::FourCC("ASKA"), 1, AskTheAnnotator);
    }

    std::string Play(const std::string& text, bool expected)
    {
        sim::Module module(&GetExportedFuncAddrs, &SetImportedFuncAddrs);
        EXPECT_TRUE(module.Attach(host_));
        std::ostringstream transcript;
        zexhost::Player player(host_, module, transcript);
        EXPECT_EQ(player.Play(ParseOutside(text)), expected) << transcript.str();
        SetImportedFuncAddrs(&host_.GetTable());
        return transcript.str();
    }

    // zexhost's clock: a wait for the program sees its answer at the first poll, and a wait in vain
    // ends in no real time.
    standin::ProgramWaitingClock clock_{timespec{1404210030, 0}};
    testsupport::ScopedInstall<standin::InstallClock> installedClock_{&clock_};
};

// The catalogue copied onto the drive, the person's answers scripted before the command that starts
// the program: the transcript tells the program started with its argument and each command the
// Annotator was given; a run nobody scripted and lines no run took are problems.
TEST_F(OutsidePlaying, TheTranscriptTellsTheProgramsStartedAndWhatTheAnnotatorWasAsked)
{
    const std::string catalogue = std::string(SOURCE_ROOT) + "/examples/Office.spec";
    const std::string transcript = Play("copy " + catalogue +
                                            " \"C:\\\\Specs\\\\Office.spec\"\n"
                                            "annotator pick 4711\n"
                                            "command ASKA 1 no-result\n"
                                            "command ASKA 1 no-result\n"
                                            "annotator nothing pick 4712\n"
                                            "command ASKA 1 no-result\n",
                                        false);
    EXPECT_TRUE(fs::exists(root_ / "drive_c" / "Specs" / "Office.spec"));
    const std::string started = "  host: started the program \"C:\\Program Files (x86)\\QOR Ltd\\ZEX Annotator\\ZEX "
                                "Annotator.exe\" with \"C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\ZEXCommand.xml\"\n";
    // The progress window's title and phase, never its values: how long a wait took is no part of it. What
    // the Annotator was asked follows the start of its run, before the wait for its answer.
    const std::string waited = "  opened the progress window \"ZEX Annotator\" 1 phase\n"
                               "  started the progress phase \"Processing request...\" 10 steps\n"
                               "  closed the progress window\n";
    const std::string expected =
        "> copy " + catalogue + " \"C:\\\\Specs\\\\Office.spec\"\n" + "  copied " + catalogue + " to C:\\Specs\\Office.spec (" +
        std::to_string(fs::file_size(catalogue)) + " bytes)\n" +
        "> annotator pick 4711\n"
        "> command ASKA 1 no-result\n"
        "  answered 0\n" +
        started + "  annotator: selectAnnotation 1 in C:\\Specs\\Office.spec: picked 4711\n" + waited +
        "> command ASKA 1 no-result\n"
        "  answered 0\n" +
        started +
        "  problem: line 4: annotator: selectAnnotation 1 in C:\\Specs\\Office.spec: nobody scripted the person's "
        "answer; answered userCancelled\n" +
        waited +
        "> annotator nothing pick 4712\n"
        "> command ASKA 1 no-result\n"
        "  answered 0\n" +
        started + "  annotator: selectAnnotation 1 in C:\\Specs\\Office.spec: answered nothing\n" + waited +
        "FreeData: 0\n"
        "  problem: the Annotator's script has a line no run took: pick 4712\n";
    EXPECT_NE(transcript.find(expected), std::string::npos) << transcript;
    // The last wait saw no flag: all its polls passed, in the clock's time only.
    EXPECT_EQ(gPolls, 6000);
    EXPECT_EQ(clock_.GetSleptMilliseconds(), 100u + 100u + 6000u * 100u - 100u);
}

// The module's own tools against the installed program, as the person plays them: the chosen
// specification goes into the saved module data; Place Annotation writes the select-annotation command
// file, starts the program with that file's path as its one argument, reads the answer and deletes the
// answer's files (the command file stays), asks for the two clicks, and makes one text carrying the
// picked clause's record, all in one undoable step "Place Annotation".
TEST_F(OutsidePlaying, PlaceAnnotationRunsTheInstalledAnnotatorAndMakesOneTextInOneStep)
{
    const std::string catalogue = std::string(SOURCE_ROOT) + "/examples/Office.spec";
    const size_t launchesBefore = standin::GetLaunches().size();
    const std::string transcript = Play("copy " + catalogue +
                                            " \"C:\\\\Specs\\\\Office.spec\"\n"
                                            "annotator choose \"C:\\\\Specs\\\\Office.spec\"\n"
                                            "menu \"Select Specification...\"\n"
                                            "save \"C:\\\\Projects\\\\House.pln\"\n"
                                            "annotator pick 4711\n"
                                            "menu \"Place Annotation...\"\n"
                                            "input point 0 0\n"
                                            "input point 5 2\n",
                                        true);

    const sim::ModuleDataRecord& saved = host_.ModuleData().GetRecords().at("");
    EXPECT_NE(std::string(saved.bytes.begin(), saved.bytes.end())
                  .find("<specificationPath>C:\\Specs\\Office.spec</specificationPath>"),
              std::string::npos);

    const fs::path folder = annotator::MapWindowsPath(root_, kFolder);
    std::ifstream commandFile(folder / "ZEXCommand.xml", std::ios::binary);
    const std::string command((std::istreambuf_iterator<char>(commandFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(command, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                       "<zexCommand parent=\"ArchiCAD\" version=\"17\">\n"
                       "\t<selectAnnotation commandID=\"1\">\n"
                       "\t\t<zexPath>C:\\Specs\\Office.spec</zexPath>\n"
                       "\t\t<modelPath>C:\\Projects\\House.pln</modelPath>\n"
                       "\t</selectAnnotation>\n"
                       "</zexCommand>\n");
    EXPECT_FALSE(fs::exists(folder / "ZEXResult.xml"));
    EXPECT_FALSE(fs::exists(folder / annotator::kFlagFileName));

    const std::vector<standin::Launch>& launches = standin::GetLaunches();
    ASSERT_EQ(launches.size() - launchesBefore, 2u);
    const standin::Launch& placing = launches.back();
    EXPECT_EQ(placing.kind, standin::Launch::Kind::Program);
    EXPECT_EQ(placing.file, annotator::kProgramPath);
    EXPECT_EQ(placing.arguments, std::vector<std::string>{std::string(kFolder) + "\\ZEXCommand.xml"});

    // The clicks with their prompts, then the text and its record inside the one step.
    const std::string placed =
        "  asked for a point \"Click to select the text origin\": given (0, 0, 0)\n"
        "  asked for a point \"Click to set the text bounds\": given (5, 2, 0)\n";
    const size_t clicks = transcript.find(placed);
    ASSERT_NE(clicks, std::string::npos) << transcript;
    const size_t opened = transcript.find("  opened the undoable step \"Place Annotation\"\n", clicks);
    const size_t created = transcript.find("  host: created element ", opened);
    const size_t stored = transcript.find("  stored user data on element ", created);
    const std::string close = "  closed the undoable step \"Place Annotation\"\n";
    const size_t closed = transcript.find(close, stored);
    ASSERT_NE(closed, std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("undoable step", closed + close.size()), std::string::npos) << transcript;

    std::vector<const sim::Element*> texts;
    for (const sim::Element* element : host_.Elements().GetIn(GS::Guid()))
        if (element->type == acapi::kTextElementType)
            texts.push_back(element);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_TRUE(texts[0]->userData.has_value());
    const std::string record(texts[0]->userData->bytes.begin(), texts[0]->userData->bytes.end());
    EXPECT_NE(record.find("<hiddenNumber>4711</hiddenNumber>"), std::string::npos) << record;
    ASSERT_EQ(host_.Undo().GetSteps().size(), 1u);
    EXPECT_EQ(host_.Undo().GetSteps()[0].name, "Place Annotation");
    EXPECT_FALSE(host_.Undo().GetSteps()[0].open);
}

// A project whose module data the module cannot read: the user is told once when it opens; the
// specification chosen then is saved with the project, and the old bytes are kept beside it under
// "unreadable". Opened again, the project has its specification: the Guidance Notes go to the
// Annotator without asking for one.
TEST_F(OutsidePlaying, ASpecificationChosenInAProjectWhoseDataCannotBeReadIsThereWhenItOpensAgain)
{
    const std::string broken = "<zexlinkPrefs><specificationPath>C:\\Old.spec";
    host_.ModuleData().GetRecords()[""] =
        sim::ModuleDataRecord{2, acapi::kPlatformWindows, std::vector<uint8_t>(broken.begin(), broken.end())};
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\Old.pln"), acapi::kNoError);
    const sim::ModuleDataRecord old = host_.ModuleData().GetRecords().at("");

    const std::string catalogue = std::string(SOURCE_ROOT) + "/examples/Office.spec";
    const std::string transcript = Play("open \"C:\\\\Projects\\\\Old.pln\"\n"
                                        "alert 1\n"
                                        "copy " + catalogue + " \"C:\\\\Specs\\\\Office.spec\"\n"
                                        "annotator choose \"C:\\\\Specs\\\\Office.spec\"\n"
                                        "menu \"Select Specification...\"\n"
                                        "save\n"
                                        "close\n"
                                        "open \"C:\\\\Projects\\\\Old.pln\"\n"
                                        "menu \"Guidance Notes...\"\n",
                                        true);
    const std::string told = "  alert \"Notification\": The ZEX Rara data stored in this project could not be read. "
                             "They are kept as they are, and the add-on starts from its defaults. -> button 1\n";
    const size_t first = transcript.find(told);
    ASSERT_NE(first, std::string::npos) << transcript;
    EXPECT_EQ(transcript.find(told, first + 1), std::string::npos) << "told once";
    EXPECT_EQ(transcript.find("  alert ", first + 1), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("  annotator: displayGuidance 1 in C:\\Specs\\Office.spec"), std::string::npos)
        << transcript;

    // The old bytes are stored first, with their version, then the module's data.
    EXPECT_NE(transcript.find("> save\n"
                              "  host: project notification 0x8 (before saving)\n"
                              "  stored the module data \"unreadable\" version 2, 44 bytes\n"
                              "  stored the module data \"\" version 1, "),
              std::string::npos)
        << transcript;
    const sim::ModuleData::Records& records = host_.ModuleData().GetRecords();
    ASSERT_EQ(records.count("unreadable"), 1u);
    EXPECT_EQ(records.at("unreadable"), old);
    const std::vector<uint8_t>& saved = records.at("").bytes;
    EXPECT_NE(std::string(saved.begin(), saved.end()).find("<specificationPath>C:\\Specs\\Office.spec</specificationPath>"),
              std::string::npos);
}

// A project saved under a name with letters beyond ASCII, with its specification in such a folder: the
// names reach the command file, the review report beside the specification and the palette's top item
// as the person wrote them, converted to UTF-8 once.
TEST_F(OutsidePlaying, NamesBeyondAsciiReachTheFilesAndThePaletteAsWritten)
{
    const std::string catalogue = std::string(SOURCE_ROOT) + "/examples/Office.spec";
    Play("copy " + catalogue + " \"C:\\\\Specs\\\\Bürö & Co\\\\Office.spec\"\n"
         "annotator choose \"C:\\\\Specs\\\\Bürö & Co\\\\Office.spec\"\n"
         "menu \"Select Specification...\"\n"
         "save \"C:\\\\Projects\\\\Haus Müller & Söhne.pln\"\n"
         "annotator pick 4711\n"
         "menu \"Place Annotation...\"\n"
         "input point 0 0\n"
         "input point 5 2\n"
         "menu \"Find Annotation...\"\n"
         "dialog text 4 \"brick\" in 32600\n"
         "dialog click 1 in 32600\n"
         // The palette's top item is the project file's name.
         "dialog tree 7 \"Haus Müller & Söhne.pln\"\n"
         "menu \"Review Annotation...\"\n",
         true);
    EXPECT_TRUE(fs::exists(root_ / "drive_c" / "Projects" / "Haus Müller & Söhne.pln"));

    const std::string modelPath = "<modelPath>C:\\Projects\\Haus Müller &amp; Söhne.pln</modelPath>";
    const std::string zexPath = "<zexPath>C:\\Specs\\Bürö &amp; Co\\Office.spec</zexPath>";
    const fs::path folder = annotator::MapWindowsPath(root_, kFolder);
    std::ifstream commandFile(folder / "ZEXCommand.xml", std::ios::binary);
    const std::string command((std::istreambuf_iterator<char>(commandFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(command.find("<displayReport commandID=\"1\">"), std::string::npos) << command;
    EXPECT_NE(command.find(zexPath), std::string::npos) << command;
    EXPECT_NE(command.find(modelPath), std::string::npos) << command;

    std::ifstream reportFile(root_ / "drive_c" / "Specs" / "Bürö & Co" / "Office.spec.zexrpt", std::ios::binary);
    const std::string report((std::istreambuf_iterator<char>(reportFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(report.find(zexPath), std::string::npos) << report;
    EXPECT_NE(report.find(modelPath), std::string::npos) << report;
}

// The clauses of Office.spec the tests below place, as the palette's tree shows them.
const char* const kBrick = "Clay facing bricks to BS EN 771-1, Ibstock Birtley Olde English, laid in stretcher bond "
                           "with 10 mm flush joints in mortar designation (iii).";
const char* const kTrays = "Preformed polypropylene cavity trays over openings, with stop ends and weep vents at 450 mm "
                           "centres.";

// The session's lines that choose Office.spec and place the brickwork clause as a text from (1, 1).
std::string PlaceBrickText()
{
    return "copy " + std::string(SOURCE_ROOT) + "/examples/Office.spec \"C:\\\\Specs\\\\Office.spec\"\n"
           "annotator choose \"C:\\\\Specs\\\\Office.spec\"\n"
           "menu \"Select Specification...\"\n"
           "annotator pick 4711\n"
           "menu \"Place Annotation...\"\n"
           "input point 1 1\n"
           "input point 6 3\n";
}

// Find fills the palette: the transcript shows its tree once, whole, after the palette opens, each item's
// text as a `dialog tree` step names it. The user's View click comes before what the module does in
// answer to it, and a tree text that names no item is a problem that lists the items there are.
TEST_F(OutsidePlaying, FindShowsWhatThePaletteHoldsAndAWrongTreeTextListsIt)
{
    const std::string transcript = Play(PlaceBrickText() +
                                            "annotator pick 4713\n"
                                            "menu \"Place Annotation...\"\n"
                                            "input point 0 5\n"
                                            "input point 5 7\n"
                                            "menu \"Find Annotation...\"\n"
                                            "dialog text 4 \"c\" in 32600\n"
                                            "dialog click 1 in 32600\n"
                                            "dialog tree 7 \"Floor Plan : Ground Floor\"\n"
                                            "dialog tree 7 \"" + std::string(kBrick) + "/Floor Plan : Ground Floor [1]\"\n"
                                            "dialog click 2\n",
                                        false);
    const std::string tree = std::string("    \"\"\n"  // the untitled project
                                         "      \"") + kBrick + "\"\n"
                                         "        \"Floor Plan : Ground Floor [1]\"\n"
                                         "      \"" + kTrays + "\"\n"
                                         "        \"Floor Plan : Ground Floor [1]\"\n";
    // The tree text that names no item is a problem where the user gave it, before the path that names
    // one.
    const std::string problem = "  problem: line 15: cannot select tree items in item 7 of dialog 32514: it has no "
                                "tree item \"Floor Plan : Ground Floor\"; its tree items are:\n" + tree;
    const std::string palette =
        "  dialog 32514: opens (modeless) \"ZEX Annotation\": 1 static text \"Clause Text (Status)\", 2 button \"View\" "
        "(disabled), 3 button \"Update\", 4 button \"Replace\" (disabled), 5 button \"Ignore\" (disabled), 6 button "
        "\"Close\", 7 tree view\n"
        "  dialog 32514: tree items of item 7:\n" + tree +
        "  dialog 32514: shown\n"
        "  closed the progress window\n"
        "  the menu handler answered 0\n" + problem +
        "  dialog 32514: select tree items of item 7: \"" + kBrick + "/Floor Plan : Ground Floor [1]\"\n"
        "  dialog 32514: item 2 \"View\" now enabled, item 4 \"Replace\" now enabled, item 5 \"Ignore\" now enabled\n"
        "  dialog 32514: click item 2\n"
        "  host: went to the storey 0 \"Ground Floor\"\n";
    const size_t shown = transcript.find(palette);
    ASSERT_NE(shown, std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("tree items of item 7:", shown + palette.size()), std::string::npos)
        << "filled once: " << transcript;

}

// `list` tells a text where it stands and a label where its leader begins, after the moves they had;
// the host tells the label the module made with its storey, as it tells a text.
TEST_F(OutsidePlaying, ListTellsWhereTextsAndLabelsStand)
{
    const std::string wall = "00000000-0000-4000-8000-0000000000A1";
    const std::string transcript =
        Play(PlaceBrickText() + "place 1 " + wall + " begin=0,10 end=8,10 thickness=0.3 height=2.8\n" +
                 "select " + wall + "\n"
                 "annotator pick 4713\n"
                 "menu \"Label Element...\"\n"
                 "edit move " + wall + " 0 2\n"
                 "list\n",
             true);
    const std::string label = "00000000-0000-4000-8000-000000000002";
    EXPECT_NE(transcript.find("  host: created element " + label + " (type 16) in the floor plan on the storey 0 "
                              "\"Ground Floor\": 'TEXT' from (4, 9.85) over (4.6, 9.85) to (5.2, 9.85), \"" + kTrays + "\"\n"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("    element 00000000-0000-4000-8000-000000000001 type 15 at (1, 1) with user data "),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("    element " + label + " type 16 at (4, 11.85) with user data "), std::string::npos)
        << transcript;
}

// A click on an item that has nothing to press (the Find dialog's prompt, the palette's heading and its
// tree) is a problem, and the dialog never hears of it: the palette stays open for the Close after it.
TEST_F(OutsidePlaying, AClickOnATextIsAProblemTheDialogNeverHears)
{
    const std::string transcript = Play(PlaceBrickText() +
                                            "menu \"Find Annotation...\"\n"
                                            "dialog click 3 in 32600\n"
                                            "menu \"Find Annotation...\"\n"
                                            "dialog text 4 \"brick\" in 32600\n"
                                            "dialog click 4 in 32600\n"
                                            "menu \"Find Annotation...\"\n"
                                            "dialog click 1 in 32600\n"
                                            "dialog click 1\n"
                                            "dialog click 7\n"
                                            "dialog click 6\n",
                                        false);
    for (const char* problem : {"  problem: line 9: cannot click item 3 of dialog 32600: it is a static text\n",
                                "  problem: line 12: cannot click item 4 of dialog 32600: it is a text edit\n",
                                "  problem: line 15: cannot click item 1 of dialog 32514: it is a static text\n",
                                "  problem: line 16: cannot click item 7 of dialog 32514: it is a tree view\n"})
        EXPECT_NE(transcript.find(problem), std::string::npos) << problem << transcript;
    EXPECT_EQ(transcript.find("click item 3: answered"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("click item 4: answered"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("dialog 32514: click item 7"), std::string::npos) << transcript;
    // The Find dialogs refused ended by their close box, and opened no palette.
    EXPECT_NE(transcript.find("  dialog 32600: close box: answered 2\n"), std::string::npos) << transcript;
    const size_t palette = transcript.find("  dialog 32514: opens ");
    ASSERT_NE(palette, std::string::npos) << transcript;
    EXPECT_GT(palette, transcript.rfind("> menu \"Find Annotation...\"\n")) << transcript;
    EXPECT_NE(transcript.find("  dialog 32514: click item 6", palette), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("no modeless dialog or palette"), std::string::npos) << transcript;
}

// The Annotator's script belongs to one session: answers an earlier session left in the root are not
// taken by the next, whose own pick places its clause.
TEST_F(OutsidePlaying, AnswersAnEarlierSessionLeftAreNotTaken)
{
    ASSERT_TRUE(annotator::AppendToScript(root_, {annotator::Answer::Pick("4711")}));
    const std::string transcript = Play("copy " + std::string(SOURCE_ROOT) +
                                            "/examples/Office.spec \"C:\\\\Specs\\\\Office.spec\"\n"
                                            "annotator choose \"C:\\\\Specs\\\\Office.spec\"\n"
                                            "menu \"Select Specification...\"\n"
                                            "annotator pick 4713\n"
                                            "menu \"Place Annotation...\"\n"
                                            "input point 1 1\n"
                                            "input point 6 3\n",
                                        true);
    EXPECT_NE(transcript.find("  annotator: selectSpecification 1: chose C:\\Specs\\Office.spec\n"), std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("  annotator: selectAnnotation 1 in C:\\Specs\\Office.spec: picked 4713\n"),
              std::string::npos)
        << transcript;
    EXPECT_TRUE(annotator::ReadScript(root_).empty());
}

// What the user sees change: selecting a drawing item enables the buttons that act on it and selecting
// the top item disables them again; Update greys the item it handled; the check box of the action
// query tells its new state.
TEST_F(OutsidePlaying, TheTranscriptTellsTheStatesTheModuleChanged)
{
    const std::string transcript = Play(PlaceBrickText() +
                                            "annotator revise 4711 \"Brickwork\"\n"
                                            "menu \"Update Annotation...\"\n"
                                            "dialog tree 7 \"Floor Plan : Ground Floor [1]\"\n"
                                            "dialog tree 7 \"\"\n"
                                            "dialog tree 7 \"Floor Plan : Ground Floor [1]\"\n"
                                            "dialog click 3\n"
                                            "dialog click 4 in 32515\n"
                                            "dialog click 4 in 32515\n"
                                            "dialog click 1 in 32515\n",
                                        true);
    const std::string enabled = "  dialog 32514: item 2 \"View\" now enabled, item 4 \"Replace\" now enabled, item 5 "
                                "\"Ignore\" now enabled\n";
    const std::string disabled = "  dialog 32514: item 2 \"View\" now disabled, item 4 \"Replace\" now disabled, item "
                                 "5 \"Ignore\" now disabled\n";
    const std::string drawing = "  dialog 32514: select tree items of item 7: \"Floor Plan : Ground Floor [1]\"\n";
    const std::string top = "  dialog 32514: select tree items of item 7: \"\"\n";
    const size_t first = transcript.find(drawing + enabled + top + disabled + drawing + enabled);
    EXPECT_NE(first, std::string::npos) << transcript;
    EXPECT_NE(transcript.find("  dialog 32515: click item 4 (now checked): answered 0\n"
                              "  dialog 32515: click item 4 (now unchecked): answered 0\n"),
              std::string::npos)
        << transcript;
    const std::string grey = "  closed the undoable step \"Update Annotation\"\n"
                             "  dialog 32514: tree items of item 7 now grey: \"Brickwork (Changed)/Floor Plan : "
                             "Ground Floor [1]\"\n";
    EXPECT_NE(transcript.find(grey), std::string::npos) << transcript;
}

// Where the user pressed Cancel in a progress window, or that the window closed first; and an alert that
// no answer was left for is told as not answered.
TEST_F(OutsidePlaying, TheTranscriptTellsWhereCancelWasPressedAndAnAlertNobodyAnswered)
{
    const std::string transcript = Play(PlaceBrickText() +
                                            "annotator pick 4713\n"
                                            "menu \"Place Annotation...\"\n"
                                            "progress-cancel 0\n"
                                            "annotator pick 4713\n"
                                            "menu \"Place Annotation...\"\n"
                                            "progress-cancel 1000\n"
                                            "input point 0 5\n"
                                            "input point 5 7\n"
                                            "menu \"View Clause...\"\n",
                                        false);
    EXPECT_NE(transcript.find("  host: the user pressed Cancel in the progress window \"ZEX Annotator\" in the phase "
                              "\"Processing request...\", after 0 cancel queries\n"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("  host: the progress window \"ZEX Annotator\" in the phase \"Processing request...\" "
                              "closed after 1 cancel query, before the user pressed Cancel\n"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("  alert \"Error\": Please select a clause to be displayed first -> not answered (the host "
                              "closed it with button 1)\n"),
              std::string::npos)
        << transcript;
}

// `list` tells a wall where its reference line begins and an object where it is placed, after the moves
// they had.
TEST_F(OutsidePlaying, ListTellsWhereModelElementsStand)
{
    const std::string wall = "00000000-0000-4000-8000-0000000000A1";
    const std::string object = "00000000-0000-4000-8000-0000000000A2";
    const std::string transcript = Play("place 1 " + wall + " begin=0,5 end=6,5 thickness=0.3 height=2.8\n"
                                        "place 6 " + object + " position=2,3\n"
                                        "edit move " + object + " 1 1\n"
                                        "list\n",
                                        true);
    EXPECT_NE(transcript.find("    element " + wall + " type 1 at (0, 5)"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("    element " + object + " type 6 at (3, 4)"), std::string::npos) << transcript;
}

// A column and a beam move, turn and mirror as a wall does: `list` tells the column at its origin and the
// beam at the begin of its reference line where the edits put them, and their boxes went with them.
TEST_F(OutsidePlaying, ListTellsWhereMovedAndTurnedColumnsAndBeamsStand)
{
    const std::string column = "00000000-0000-4000-8000-0000000000B1";
    const std::string beam = "00000000-0000-4000-8000-0000000000B2";
    const std::string transcript = Play("place 2 " + column + " box 0.8 0.8 0 1.2 1.2 3 origin=1,1\n"
                                        "place 3 " + beam + " box 0 -0.1 0 4 0.1 0.5 begin=0,0 end=4,0\n"
                                        "edit move " + column + " " + beam + " 10 0\n"
                                        "list\n"
                                        "edit rotate " + column + " " + beam + " 0 0 90\n"
                                        "list\n"
                                        "edit mirror " + column + " " + beam + " 0 0 1 0\n"
                                        "list\n",
                                        true);
    const std::string moved = "    element " + column + " type 2 at (11, 1) box (10.8, 0.8, 0) to (11.2, 1.2, 3)\n"
                              "    element " + beam + " type 3 at (10, 0) box (10, -0.1, 0) to (14, 0.1, 0.5)\n";
    const std::string turned = "    element " + column + " type 2 at (-1, 11) box (-1.2, 10.8, 0) to (-0.8, 11.2, 3)\n"
                               "    element " + beam + " type 3 at (0, 10) box (-0.1, 10, 0) to (0.1, 14, 0.5)\n";
    const std::string mirrored = "    element " + column + " type 2 at (-1, -11) box (-1.2, -11.2, 0) to (-0.8, -10.8, 3)\n"
                                 "    element " + beam + " type 3 at (0, -10) box (-0.1, -14, 0) to (0.1, -10, 0.5)\n";
    for (const std::string& listed : {moved, turned, mirrored})
        EXPECT_NE(transcript.find(listed), std::string::npos) << listed << transcript;
    API_Element record;
    host_.Elements().Find(column)->GetRecord(record);
    EXPECT_NEAR(record.column.axisAngle, -1.5707963267948966, 1e-12) << "turned a quarter, then mirrored";
    host_.Elements().Find(beam)->GetRecord(record);
    EXPECT_NEAR(record.beam.endC.x, 0.0, 1e-12);
    EXPECT_NEAR(record.beam.endC.y, -14.0, 1e-12);
}

// A file that cannot be read, a folder, or a path that names no file, is a problem at its line, and no
// file is made where the copy was asked: a folder's copy is no empty file. A relative path is looked for
// in the folder zexhost runs in, which the problem names.
TEST_F(OutsidePlaying, ACopyThatCannotBeMadeIsAProblem)
{
    const std::string folder = std::string(SOURCE_ROOT) + "/examples";
    const std::string transcript = Play("copy no/such.spec \"C:\\\\a.spec\"\n"
                                        "copy " + std::string(SOURCE_ROOT) + "/examples/Office.spec \"C:\\\\\"\n"
                                        "copy " + folder + " \"C:\\\\Specs\\\\x\"\n",
                                        false);
    EXPECT_NE(transcript.find("  problem: line 1: cannot read no/such.spec (looked for in " + fs::current_path().string() +
                              ")\n"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("  problem: line 2: C:\\ names no file\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("> copy " + folder + " \"C:\\\\Specs\\\\x\"\n  problem: line 3: cannot read " + folder +
                              ": it is a folder\n"),
              std::string::npos)
        << transcript;
    EXPECT_EQ(transcript.find("copied"), std::string::npos) << transcript;
    EXPECT_FALSE(fs::exists(root_ / "drive_c" / "a.spec"));
    EXPECT_FALSE(fs::exists(root_ / "drive_c" / "Specs" / "x"));
}

}  // namespace
}  // namespace annotatorsessiontest
