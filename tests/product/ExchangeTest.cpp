// The exchange with the specification program: the command file, the launch with its one argument, the
// wait for the flag file and its ends, the reading of the answer, and what the person is told when
// something goes wrong; the lookup of the program and the specification check.
#include "tests/product/ExchangeTesting.h"
#include "product/Annotation.h"
#include "product/AnnotationPalette.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/Communicator.h"
#include "product/ExchangeFiles.h"
#include "product/ProductCommands.h"
#include "product/ResultKinds.h"
#include "product/ResultReceiver.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/element/Text.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/NameRequest.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/foundation/String.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/Registry.h"
#include "standin/libs/Shell.h"
#include "standin/libs/User.h"
#include "standin/libs/WindowsFaults.h"
#include "standin/libs/win/CommandLine.h"
#include "standin/sim/ProcessWindow.h"
#include "standin/sim/Project.h"
#include "host/acapi/Database.h"
#include "host/acapi/Errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace exchangetestcases {
namespace {

using exchangetest::kCommandPath;
using exchangetest::kEmptyClause;
using exchangetest::kFaultyAnswer;
using exchangetest::kNoAnnotator;
using exchangetest::kProgram;
using exchangetest::ResultText;
using morvaine::String;
using zexlink::Annotation;
using zexlink::Communicator;
using zexlink::ZEXVuvePrefs;

const char* const kClause = "<annotation><section>F10</section><code>C1</code><number>110</number>"
                            "<hiddenNumber>H1</hiddenNumber><originalDisplayTitle>Brick wall</originalDisplayTitle>"
                            "</annotation>";

std::string SelectAnswer(const std::string& attributes, const std::string& inside = kClause)
{
    return ResultText("<selectAnnotation " + attributes + ">" + inside + "</selectAnnotation>");
}

class Exchange : public exchangetest::ExchangeFixture {
protected:
    void SetUp() override
    {
        ExchangeFixture::SetUp();
        InstallProgram();
        ChooseSpecification();
    }

    bool FileExists(const char* name) const { return std::filesystem::exists(DataFile(name)); }
};

// One select-annotation exchange from end to end: the exact command file, the program started with that
// file's path as its one argument, one poll, the clause handed back, the answer's files deleted and the
// command file kept.
TEST_F(Exchange, ASelectedClauseComesBackFromOneExchange)
{
    ASSERT_EQ(host_.Project().Save("C:\\Projects\\House.pln"), acapi::kNoError);
    std::string commandSeen;
    program_.answer = [this, &commandSeen] {
        commandSeen = ReadFile(DataFile("ZEXCommand.xml"));
        WriteFile(DataFile("ZEXResult.xml"), SelectAnswer("commandID=\"1\" error=\"noError\""));
        WriteFile(DataFile("ZEXFlag.txt"), "");
    };

    Annotation clause;
    ASSERT_TRUE(zexlink::SelectAnnotation(clause));
    EXPECT_EQ(clause.hiddenNumber, "H1");
    EXPECT_EQ(clause.originalDisplayTitle, "Brick wall");

    EXPECT_EQ(commandSeen, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                           "<zexCommand parent=\"ArchiCAD\" version=\"17\">\n"
                           "\t<selectAnnotation commandID=\"1\">\n"
                           "\t\t<zexPath>C:\\Specs\\Office.spec</zexPath>\n"
                           "\t\t<modelPath>C:\\Projects\\House.pln</modelPath>\n"
                           "\t</selectAnnotation>\n"
                           "</zexCommand>\n");
    ASSERT_EQ(standin::GetLaunches().size(), 1u);
    const standin::Launch& launch = standin::GetLaunches()[0];
    EXPECT_EQ(launch.kind, standin::Launch::Kind::Program);
    EXPECT_EQ(launch.verb, "open");
    EXPECT_EQ(launch.file, kProgram);
    EXPECT_EQ(launch.parameters, std::string("\"") + kCommandPath + "\"");
    EXPECT_EQ(launch.arguments, std::vector<std::string>{kCommandPath});

    EXPECT_EQ(clock_.GetSleptMilliseconds(), Communicator::kPollMilliseconds);
    EXPECT_EQ(host_.ProcessWindow().GetTitle(), "ZEX Annotator");
    ASSERT_EQ(host_.ProcessWindow().GetPhases().size(), 1u);
    EXPECT_EQ(host_.ProcessWindow().GetPhases()[0].text, "Processing request...");
    EXPECT_EQ(host_.ProcessWindow().GetPhases()[0].steps, 10);
    EXPECT_FALSE(host_.ProcessWindow().IsOpen());

    EXPECT_TRUE(FileExists("ZEXCommand.xml"));
    EXPECT_FALSE(FileExists("ZEXResult.xml"));
    EXPECT_FALSE(FileExists("ZEXFlag.txt"));
    EXPECT_TRUE(TakeAlerts().empty());
}

// Every answer the select-annotation exchange does not take: false, and the alert it deserves, once: an
// answer that reads well but does not answer the command is as faulty as one that does not read.
TEST_F(Exchange, AnAnswerThatDoesNotCountAnswersFalse)
{
    struct Case {
        const char* name;
        std::string result;  // empty: the program leaves no result file
        std::vector<std::string> alerts;
    };
    const std::string good = "commandID=\"1\" error=\"noError\"";
    const Case cases[] = {
        {"cancelled by the person", SelectAnswer("commandID=\"1\" error=\"userCancelled\"", ""), {}},
        {"two results", ResultText("<selectAnnotation " + good + ">" + kClause + "</selectAnnotation>" +
                                   "<selectAnnotation " + good + ">" + kClause + "</selectAnnotation>"),
         {kFaultyAnswer}},
        {"no result", ResultText(""), {kFaultyAnswer}},
        {"another command id", SelectAnswer("commandID=\"2\" error=\"noError\""), {kFaultyAnswer}},
        {"an error status", SelectAnswer("commandID=\"1\" error=\"generalError\""), {kFaultyAnswer}},
        {"another kind of answer",
         ResultText("<selectSpecification " + good + "><zexPath>C:\\a.spec</zexPath></selectSpecification>"),
         {kFaultyAnswer}},
        {"no record carried", SelectAnswer(good, ""), {kFaultyAnswer}},
        {"an empty clause", SelectAnswer(good, "<annotation><number>110</number><hiddenNumber>H1</hiddenNumber>"
                                               "</annotation>"),
         {kEmptyClause}},
        {"text that is not XML", "this is no answer", {kFaultyAnswer}},
        {"a document of another kind", "<?xml version=\"1.0\"?><html><body/></html>", {kFaultyAnswer}},
        {"a record the reader rejects", SelectAnswer(good, "<annotation><code>C1</code></annotation>"),
         {kFaultyAnswer}},
        {"a flag without a result file", "", {kFaultyAnswer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.result.empty()) {
            program_.answer = [this] { WriteFile(DataFile("ZEXFlag.txt"), ""); };
        } else {
            AnswerWith(c.result);
        }
        WillSeeAlerts(c.alerts.size());
        Annotation clause;
        EXPECT_FALSE(zexlink::SelectAnnotation(clause));
        EXPECT_EQ(TakeAlerts(), c.alerts);
        // Whatever the answer was, it is gone afterwards.
        EXPECT_FALSE(FileExists("ZEXResult.xml"));
        EXPECT_FALSE(FileExists("ZEXFlag.txt"));
    }
}

// An answer left by an earlier exchange is deleted before the new command file is written, so neither
// its flag ends the new wait nor its result answers it.
TEST_F(Exchange, AnEarlierAnswerIsGoneBeforeTheProgramStarts)
{
    WriteFile(DataFile("ZEXResult.xml"), SelectAnswer("commandID=\"1\" error=\"noError\""));
    WriteFile(DataFile("ZEXFlag.txt"), "");
    bool staleSeen = true;
    program_.answer = [this, &staleSeen] {
        staleSeen = FileExists("ZEXResult.xml") || FileExists("ZEXFlag.txt");
        WriteFile(DataFile("ZEXResult.xml"), SelectAnswer("commandID=\"1\" error=\"userCancelled\"", ""));
        WriteFile(DataFile("ZEXFlag.txt"), "");
    };
    Annotation clause;
    EXPECT_FALSE(zexlink::SelectAnnotation(clause));
    EXPECT_FALSE(staleSeen);
}

// The wait ends: when the person cancels after n polls (nothing is read or deleted, no alert), and,
// when no answer comes, at the poll limit with the faulty-answer alert, in no real time. However long it
// waits, the bar stays within its phase, starting over once it is full.
TEST_F(Exchange, TheWaitEndsByCancelOrAtItsLimit)
{
    User().Add(standin::ProgressCancel{3});
    Annotation clause;
    EXPECT_FALSE(zexlink::SelectAnnotation(clause));
    EXPECT_EQ(clock_.GetSleptMilliseconds(), 3 * Communicator::kPollMilliseconds);
    EXPECT_TRUE(TakeAlerts().empty());

    User().Add(standin::ProgressCancel{25});
    EXPECT_FALSE(zexlink::SelectAnnotation(clause));
    EXPECT_EQ(host_.ProcessWindow().GetPhases().back().steps, Communicator::kProgressSteps);
    EXPECT_EQ(host_.ProcessWindow().GetValue(), 5) << "25 polls: two full rounds and five steps";
    EXPECT_TRUE(TakeAlerts().empty());

    // An answer that came late is left to the next exchange, which deletes it first.
    WriteFile(DataFile("ZEXResult.xml"), SelectAnswer("commandID=\"1\" error=\"noError\""));
    const uint64_t before = clock_.GetSleptMilliseconds();
    WillSeeAlerts(1);
    EXPECT_FALSE(zexlink::SelectAnnotation(clause));
    EXPECT_EQ(clock_.GetSleptMilliseconds() - before,
              uint64_t{Communicator::kPollLimit} * Communicator::kPollMilliseconds);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kFaultyAnswer});
    EXPECT_FALSE(FileExists("ZEXResult.xml"));
    EXPECT_GE(host_.ProcessWindow().GetValue(), 1);
    EXPECT_LE(host_.ProcessWindow().GetValue(), Communicator::kProgressSteps);
}

// Find and Update read the whole project before the exchange: a Cancel pressed in their window meanwhile,
// or a view list the host will not give, stops the command there. No command file is written, nothing is
// started and no palette shows; only the views that could not be read are told.
TEST_F(Exchange, AGatheringThatDidNotReadEveryViewStartsNothing)
{
    {
        morvaine::Text text(String("Brick wall"));
        morvaine::Plan& plan = *dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject()).GetPlan();
        ASSERT_TRUE(plan.StoreElement(text, false, true));
        Annotation record;
        record.hiddenNumber = "H1";
        record.originalDisplayTitle = "Brick wall";
        ASSERT_TRUE(record.StoreOn(text, false));
    }
    constexpr const char* kViewsUnread = "ZEX Rara could not read every view of this project, so nothing was done.";
    struct Case {
        const char* name;
        uint32_t command;
        bool cancel;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"Update, cancelled", zexlink::kUpdateAnnotationCommand, true, {}},
        {"Update, a view list refused", zexlink::kUpdateAnnotationCommand, false, {kViewsUnread}},
        {"Find, cancelled", zexlink::kFindAnnotationCommand, true, {}},
        {"Find, a view list refused", zexlink::kFindAnnotationCommand, false, {kViewsUnread}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.command == zexlink::kFindAnnotationCommand) {
            constexpr int16_t kOK = 1;
            User().Add(standin::DialogAction::ClickItem(kOK, morvaine::NameRequest::kDialogResource));
        }
        if (c.cancel) {
            User().Add(standin::ProgressCancel{0});
        } else {
            dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject()).Reset();
            host_.FailCall(sim::Family::Database, acapi::kGetWorksheetDatabases, acapi::kErrGeneral);
        }
        WillSeeAlerts(c.alerts.size());
        Run(c.command);
        EXPECT_EQ(TakeAlerts(), c.alerts);
        EXPECT_FALSE(FileExists("ZEXCommand.xml"));
        EXPECT_TRUE(program_.starts.empty());
        EXPECT_FALSE(zexlink::AnnotationPalette::GetInstance()->IsVisible());
    }
}

// Where the program cannot be found or started, the person is told once and nothing is awaited.
TEST_F(Exchange, NoProgramShowsItsAlertAndAwaitsNothing)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no registry value",
         [] { std::filesystem::remove(standin::GetRegistryFile()); }},
        {"an empty registry value", [] { RegisterProgram(""); }},
        {"a value naming a missing file", [] { RegisterProgram("C:\\Program Files\\Gone\\ZEX Annotator.exe"); }},
        {"a value naming a folder", [] { RegisterProgram("C:\\Program Files (x86)\\QOR Ltd\\"); }},
        {"a value naming a file that is no program",
         [this] {
             WriteFile(RealPath("C:\\Program Files\\ZEX\\readme.txt"), "Thank you for installing.");
             RegisterProgram("C:\\Program Files\\ZEX\\readme.txt");
         }},
        {"a program file that the system may not run", [this] { chmod(RealPath(kProgram).c_str(), 0644); }},
        {"a program found before that is a program no more",
         [this] {
             String found;
             ASSERT_TRUE(zexlink::FindAnnotator(found, true));
             chmod(RealPath(kProgram).c_str(), 0644);
         }},
        {"a program that does not start", [this] { program_.startError = ENOEXEC; }},
        {"a shell that refuses", [] { standin::FailWindowsCall(standin::WindowsCall::ShellExecute, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallProgram();
        program_.startError = 0;
        ZEXVuvePrefs::Find()->annotatorFound = false;
        c.arrange();
        AnswerWith(SelectAnswer("commandID=\"1\" error=\"noError\""));
        const uint64_t slept = clock_.GetSleptMilliseconds();
        const int32_t windows = host_.ProcessWindow().GetTimesOpened();

        WillSeeAlerts(1);
        Annotation clause;
        EXPECT_FALSE(zexlink::SelectAnnotation(clause));
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{kNoAnnotator});
        EXPECT_EQ(clock_.GetSleptMilliseconds(), slept);
        EXPECT_EQ(host_.ProcessWindow().GetTimesOpened(), windows);
    }
    standin::ClearWindowsFaults();
}

// A command that needs no answer is written and its program started, with no progress window and no
// wait; one that brings its sender's own monitor reports the wait there and leaves it open.
TEST_F(Exchange, TheSenderDecidesWhetherAndWhereToWait)
{
    AnswerWith(SelectAnswer("commandID=\"1\" error=\"noError\""));
    {
        zexlink::CommandList list(nullptr);
        list.push_back(new zexlink::DisplayGuidanceCommand(1));
        EXPECT_TRUE(morvaine::GetAddon()->Publish(list));
    }
    EXPECT_EQ(program_.starts.size(), 1u);
    EXPECT_EQ(clock_.GetSleptMilliseconds(), 0u);
    EXPECT_EQ(host_.ProcessWindow().GetTimesOpened(), 0);
    EXPECT_NE(ReadFile(DataFile("ZEXCommand.xml")).find("<displayGuidance commandID=\"1\">"), std::string::npos);

    std::shared_ptr<morvaine::ProgressWindow> monitor = morvaine::ProgressWindow::Create("Find Annotation", 2);
    {
        zexlink::ResultReceiver receiver;
        zexlink::CommandList list(&receiver);
        list.SetProgressMonitor(monitor);
        list.push_back(new zexlink::SelectAnnotationCommand(1));
        EXPECT_TRUE(morvaine::GetAddon()->Publish(list));
        EXPECT_NE(receiver.GetOnlyResult<zexlink::SelectAnnotationResult>(), nullptr);
    }
    EXPECT_TRUE(host_.ProcessWindow().IsOpen());
    EXPECT_EQ(host_.ProcessWindow().GetTitle(), "Find Annotation");
    ASSERT_EQ(host_.ProcessWindow().GetPhases().size(), 1u);
    EXPECT_EQ(host_.ProcessWindow().GetPhases()[0].text, "Processing request...");
    monitor.reset();
    EXPECT_FALSE(host_.ProcessWindow().IsOpen());
}

// The program found once is not looked up again while its file is there; once it is gone the registry
// is read again.
TEST_F(Exchange, TheProgramFoundIsKeptWhileItsFileIsThere)
{
    String path;
    ASSERT_TRUE(zexlink::FindAnnotator(path, false));
    EXPECT_EQ(path, kProgram);
    RegisterProgram("C:\\Elsewhere\\Annotator.exe");
    ASSERT_TRUE(zexlink::FindAnnotator(path, false));
    EXPECT_EQ(path, kProgram);

    std::filesystem::remove(RealPath(kProgram));
    EXPECT_FALSE(zexlink::FindAnnotator(path, true));
    EXPECT_TRUE(TakeAlerts().empty());
    InstallProgram("C:\\Elsewhere\\Annotator.exe");
    ASSERT_TRUE(zexlink::FindAnnotator(path, false));
    EXPECT_EQ(path, "C:\\Elsewhere\\Annotator.exe");
}

// The specification check: a missing specification asks, and OK runs the choice inside the call so the
// caller can go on; a specification whose file is gone asks the other question; Cancel stops the caller.
TEST_F(Exchange, AMissingSpecificationIsChosenInsideTheCheck)
{
    ZEXVuvePrefs* prefs = ZEXVuvePrefs::Find();
    prefs->isSpecification = false;
    prefs->specificationPath = "";
    AnswerWith(ResultText("<selectSpecification commandID=\"1\"><zexPath>C:\\Specs\\New.spec</zexPath>"
                          "</selectSpecification>"));
    User().Add(standin::AlertAnswer{1});
    String annotator;
    String specification;
    EXPECT_TRUE(zexlink::CheckReady(annotator, specification, false));
    EXPECT_EQ(annotator, kProgram);
    EXPECT_EQ(specification, "C:\\Specs\\New.spec");
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{"A specification has not been selected for this project. "
                                                     "Click OK to select one now"});

    // The file named is not there: the next check finds it gone and asks to locate it.
    User().Add(standin::AlertAnswer{2});
    EXPECT_FALSE(zexlink::CheckSpecification(specification, false));
    EXPECT_FALSE(ZEXVuvePrefs::Find()->isSpecification);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{"The specification selected for this project cannot be found. "
                                                     "Click OK to locate the specification now"});
    EXPECT_EQ(program_.starts.size(), 1u);

    // Quietly, nothing is asked.
    EXPECT_FALSE(zexlink::CheckSpecification(specification, true));
    EXPECT_TRUE(TakeAlerts().empty());
}

// Without its data folder or its command file, or with an earlier answer's file that cannot be removed,
// the exchange starts nothing and awaits nothing, whether its sender waits or not: the person is told
// which folder or file failed, and the command answers false.
TEST_F(Exchange, AFolderOrCommandFileThatCannotBeMadeIsToldAndStartsNothing)
{
    // The folder is named without the separator at its end.
    const std::string folder = "C:\\Users\\User\\AppData\\Roaming\\ZEX Rara";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string alert;
    };
    const Case cases[] = {
        {"a file where the data folder belongs",
         [this] { WriteFile(DataFile("").parent_path(), "not a folder"); },
         "The ZEX Rara data folder could not be created: " + folder},
        {"a folder where the command file belongs",
         [this] { std::filesystem::create_directories(DataFile("ZEXCommand.xml")); },
         std::string("The ZEX Rara command file could not be written: ") + kCommandPath},
        {"a folder where the result file belongs",
         [this] { std::filesystem::create_directories(DataFile("ZEXResult.xml") / "kept"); },
         "The ZEX Rara result file could not be removed: " + folder + "\\ZEXResult.xml"},
        {"a folder where the flag file belongs",
         [this] { std::filesystem::create_directories(DataFile("ZEXFlag.txt") / "kept"); },
         "The ZEX Rara result file could not be removed: " + folder + "\\ZEXFlag.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(DataFile("").parent_path());
        c.arrange();
        AnswerWith(SelectAnswer("commandID=\"1\" error=\"noError\""));
        const size_t starts = program_.starts.size();
        const int32_t windows = host_.ProcessWindow().GetTimesOpened();

        WillSeeAlerts(1);
        zexlink::ResultReceiver receiver;
        zexlink::CommandList list(&receiver);
        list.push_back(new zexlink::SelectAnnotationCommand(1));
        EXPECT_FALSE(morvaine::GetAddon()->Publish(list));
        EXPECT_EQ(receiver.GetResults(), nullptr);
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{c.alert});
        EXPECT_EQ(program_.starts.size(), starts);
        EXPECT_EQ(host_.ProcessWindow().GetTimesOpened(), windows);
        EXPECT_EQ(clock_.GetSleptMilliseconds(), 0u);

        // The select-annotation exchange over the same road answers false, with the same word.
        WillSeeAlerts(1);
        Annotation clause;
        EXPECT_FALSE(zexlink::SelectAnnotation(clause));
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{c.alert});

        // So does a command nobody waits for.
        WillSeeAlerts(1);
        zexlink::CommandList display(nullptr);
        display.push_back(new zexlink::DisplayClauseCommand(1));
        EXPECT_FALSE(morvaine::GetAddon()->Publish(display));
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{c.alert});
        EXPECT_EQ(program_.starts.size(), starts);
        EXPECT_EQ(host_.ProcessWindow().GetTimesOpened(), windows);
    }
}

// An answer that says what the program could not find is an answer: no faulty-data alert, a note that
// names what was missing, and the sender answers false (the specification chosen before stays).
TEST_F(Exchange, AnAnswerThatSaysWhatWasNotFoundIsANoteNotAFault)
{
    const std::string noClause = "The clause could not be found in the specification.";
    const std::string noSpecification = "The specification could not be found.";
    struct Case {
        const char* name;
        const char* status;
        std::string note;
    };
    const Case cases[] = {
        {"a clause not found", "clauseNotFound", noClause},
        {"a specification not found", "specificationNotFound", noSpecification},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string attributes = std::string("commandID=\"1\" error=\"") + c.status + "\"";
        AnswerWith(SelectAnswer(attributes, ""));
        WillSeeAlerts(1);
        Annotation clause;
        EXPECT_FALSE(zexlink::SelectAnnotation(clause));
        ASSERT_EQ(standin::GetShownAlerts().size(), 1u);
        EXPECT_EQ(standin::GetShownAlerts()[0].request.title, "Notification");
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{c.note});

        // Choosing a specification hears the same answer and keeps the one chosen before.
        AnswerWith(ResultText("<selectSpecification " + attributes + "/>"));
        WillSeeAlerts(1);
        Run(zexlink::kSelectSpecificationCommand);
        EXPECT_EQ(TakeAlerts(), std::vector<std::string>{c.note});
        EXPECT_EQ(ZEXVuvePrefs::Find()->specificationPath, "C:\\Specs\\Office.spec");
        EXPECT_TRUE(ZEXVuvePrefs::Find()->isSpecification);
    }
}

// The argument handed to the program reaches it as exactly the text quoted, whatever the text holds.
TEST_F(Exchange, TheProgramReceivesItsArgumentExactly)
{
    const char* const texts[] = {
        "C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\ZEXCommand.xml",
        "C:\\Folder With Blanks\\",
        "C:\\a\"b\\c.xml",
        "C:\\a\\\\\"b",
        "",
        "tab\there",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const String quoted = zexlink::QuoteArgument(text);
        EXPECT_EQ(standin::SplitCommandLine(quoted.ToUniString().GetText()),
                  std::vector<std::u16string>{String(text).ToUniString().GetText()});
    }
    // A plain path is only enclosed.
    EXPECT_EQ(zexlink::QuoteArgument("C:\\a b\\c.xml"), "\"C:\\a b\\c.xml\"");
}

}  // namespace
}  // namespace exchangetestcases
