// The stand-in Annotator, started through the host's shell as the module starts it and run in the
// test's process: what it answers to each command from its catalogue and its script, what it writes
// and logs, and how it treats a start it cannot use.
#include "standin/annotator/Annotator.h"

#include "tests/support/HostFixture.h"
#include "tests/support/ScopedInstall.h"
#include "standin/annotator/InProcessAnnotator.h"
#include "standin/annotator/Script.h"
#include "standin/libs/Clock.h"
#include "standin/libs/Registry.h"
#include "standin/libs/Shell.h"
#include "host/win/Shell.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace annotatortest {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const char* const kCommandPath = "C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\ZEXCommand.xml";
const char* const kSpecification = "C:\\Specs\\Office.spec";

const char* const kCatalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<specification name=\"Office\">\n"
    "\t<section name=\"F10\">\n"
    "\t\t<clause code=\"C1\" number=\"110\" revision=\"A\" hiddenNumber=\"4711\">\n"
    "\t\t\t<title>Facing brickwork</title>\n"
    "\t\t\t<text>Bricks &amp; mortar, 7.3 N/mm\xC2\xB2</text>\n"
    "\t\t</clause>\n"
    "\t\t<clause code=\"C2\" number=\"120\" revision=\"B\" hiddenNumber=\"4712\">\n"
    "\t\t\t<title>Blockwork</title>\n"
    "\t\t\t<text>Dense blocks</text>\n"
    "\t\t</clause>\n"
    "\t</section>\n"
    "\t<section name=\"K10\">\n"
    "\t\t<clause code=\"K1\" number=\"540\" revision=\"D\" hiddenNumber=\"5140\">\n"
    "\t\t\t<title>Ceilings</title>\n"
    "\t\t\t<text>Plasterboard</text>\n"
    "\t\t</clause>\n"
    "\t</section>\n"
    "</specification>\n";

// The record of a clause as the Annotator answers it, at the depth of a result's payload.
std::string Record(const std::string& indent, const std::string& section, const std::string& code,
                   const std::string& number, const std::string& revision, const std::string& title,
                   const std::string& hidden, const std::string& text)
{
    return indent + "<annotation>\n" + indent + "\t<section>" + section + "</section>\n" + indent + "\t<code>" + code +
           "</code>\n" + indent + "\t<number>" + number + "</number>\n" + indent + "\t<revision>" + revision +
           "</revision>\n" + indent + "\t<zexTitle>" + title + "</zexTitle>\n" + indent + "\t<hiddenNumber>" + hidden +
           "</hiddenNumber>\n" + indent + "\t<originalDisplayTitle>" + text + "</originalDisplayTitle>\n" + indent +
           "\t<hasBeenReassigned>0</hasBeenReassigned>\n" + indent + "</annotation>\n";
}

std::string Answer(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zexResult parent=\"ZEX Annotator\" version=\"1\">\n" + body +
           "</zexResult>\n";
}

// A command as the module writes it, naming the catalogue.
std::string Command(const std::string& tag, const std::string& inside = "")
{
    return "\t<" + tag + " commandID=\"1\">\n\t\t<zexPath>" + kSpecification +
           "</zexPath>\n\t\t<modelPath>C:\\Projects\\House.pln</modelPath>\n" + inside + "\t</" + tag + ">\n";
}

std::string Sent(const std::string& hidden)
{
    return "\t\t\t<annotation>\n\t\t\t\t<section>F10</section>\n\t\t\t\t<hiddenNumber>" + hidden +
           "</hiddenNumber>\n\t\t\t\t<originalDisplayTitle>old</originalDisplayTitle>\n\t\t\t</annotation>\n";
}

class AnnotatorRun : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        standin::ClearLaunches();
        annotator_.emplace();
        WriteFile(kSpecification, kCatalogue);
    }
    void TearDown() override
    {
        annotator_.reset();
        HostFixture::TearDown();
    }

    fs::path Real(const std::string& windowsPath) const { return annotator::MapWindowsPath(root_, windowsPath); }

    void WriteFile(const std::string& windowsPath, const std::string& text) const
    {
        const fs::path file = Real(windowsPath);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::optional<std::string> ReadFile(const std::string& windowsPath) const
    {
        std::ifstream in(Real(windowsPath), std::ios::binary);
        if (!in)
            return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The module's road: the command file written, the program opened with its path as the argument.
    intptr_t Exchange(const std::string& commands)
    {
        WriteFile(kCommandPath, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<zexCommand parent=\"ArchiCAD\" "
                                "version=\"17\">\n" +
                                    commands + "</zexCommand>\n");
        std::remove(Real(Folder() + "ZEXResult.xml").c_str());
        std::remove(Real(Folder() + "ZEXFlag.txt").c_str());
        const std::string program = std::string("\"") + annotator::kProgramPath + '"';
        const std::string argument = std::string("\"") + kCommandPath + '"';
        return ShellResult(
            ShellExecuteA(nullptr, "open", program.c_str(), argument.c_str(), nullptr, SW_SHOWNORMAL));
    }
    static std::string Folder() { return "C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\"; }
    std::optional<std::string> Result() const { return ReadFile(Folder() + "ZEXResult.xml"); }
    bool Flagged() const { return fs::exists(Real(Folder() + "ZEXFlag.txt")); }

    standin::FixedClock clock_{timespec{1404210030, 0}};
    testsupport::ScopedInstall<standin::InstallClock> installedClock_{&clock_};
    std::optional<annotator::InProcessAnnotator> annotator_;
};

// The module's select-annotation request: the program found where the installer put it, started with
// the command file's path, answers the picked clause as a record of its texts (its text as the
// original display title, no model display title, not reassigned) and flags the answer.
TEST_F(AnnotatorRun, APickedClauseIsAnsweredAsItsRecordAndFlagged)
{
    const std::optional<standin::RegistryValue> value =
        standin::FindRegistryValue(standin::RegistryRoot::LocalMachine, standin::RegistryView::View32,
                                   annotator::kRegistryKey, annotator::kRegistryValueName);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, 1u);
    EXPECT_EQ(value->bytes, std::string(annotator::kProgramPath) + '\0');
    EXPECT_FALSE(standin::FindRegistryValue(standin::RegistryRoot::LocalMachine, standin::RegistryView::View64,
                                            annotator::kRegistryKey, annotator::kRegistryValueName));

    annotator_->Pick("4711");
    EXPECT_GT(Exchange(Command("selectAnnotation")), 32);
    ASSERT_EQ(standin::GetLaunches().size(), 1u);
    EXPECT_EQ(standin::GetLaunches()[0].kind, standin::Launch::Kind::Program);
    EXPECT_EQ(annotator_->GetRuns(), 1);
    EXPECT_EQ(annotator_->GetLastExitStatus(), 0);
    EXPECT_EQ(Result(), Answer("\t<selectAnnotation commandID=\"1\" error=\"noError\">\n" +
                               Record("\t\t", "F10", "C1", "110", "A", "Facing brickwork", "4711",
                                      "Bricks &amp; mortar, 7.3 N/mm\xC2\xB2") +
                               "\t</selectAnnotation>\n"));
    EXPECT_TRUE(Flagged());
    EXPECT_TRUE(annotator_->GetScriptLeft().empty());
    EXPECT_EQ(annotator_->GetLog(), Lines{"selectAnnotation 1 in C:\\Specs\\Office.spec: picked 4711"});
}

// What the person does, line by line, and how each selection answers it; a selection nobody scripted,
// or scripted with an answer that does not fit, is cancelled and logged as a problem.
TEST_F(AnnotatorRun, EachSelectionAnswersWhatThePersonDid)
{
    const std::string choice = "\t<selectSpecification commandID=\"1\"/>\n";
    struct Case {
        const char* name;
        std::string commands;
        Lines script;
        std::optional<std::string> result;  // the body of the result file; none: no file, no flag
        std::string log;
    };
    const Case cases[] = {
        {"a specification chosen", choice, {"choose \"C:\\\\Specs\\\\New Office.spec\""},
         "\t<selectSpecification commandID=\"1\" error=\"noError\">\n"
         "\t\t<zexPath>C:\\Specs\\New Office.spec</zexPath>\n\t</selectSpecification>\n",
         "selectSpecification 1: chose C:\\Specs\\New Office.spec"},
        {"a choice cancelled", choice, {"cancel"},
         "\t<selectSpecification commandID=\"1\" error=\"userCancelled\" />\n", "selectSpecification 1: cancelled"},
        {"a pick cancelled", Command("selectAnnotation"), {"cancel"},
         "\t<selectAnnotation commandID=\"1\" error=\"userCancelled\" />\n",
         "selectAnnotation 1 in C:\\Specs\\Office.spec: cancelled"},
        {"a clause the specification lacks", Command("selectAnnotation"), {"pick 9999"},
         "\t<selectAnnotation commandID=\"1\" error=\"clauseNotFound\" />\n",
         "selectAnnotation 1 in C:\\Specs\\Office.spec: the specification has no clause 9999; answered clauseNotFound"},
        {"no answer at all", Command("selectAnnotation"), {"nothing"}, std::nullopt,
         "selectAnnotation 1 in C:\\Specs\\Office.spec: answered nothing"},
        {"an answer the reader rejects", choice, {"bad"},
         "\t<selectSpecification commandID=\"1\" error=\"garbled\" />\n", "selectSpecification 1: answered badly"},
        {"nobody scripted it", Command("selectAnnotation"), {},
         "\t<selectAnnotation commandID=\"1\" error=\"userCancelled\" />\n",
         "problem: selectAnnotation 1 in C:\\Specs\\Office.spec: nobody scripted the person's answer; answered "
         "userCancelled"},
        {"a pick where a file is chosen", choice, {"pick 4711"},
         "\t<selectSpecification commandID=\"1\" error=\"userCancelled\" />\n",
         "problem: selectSpecification 1: \"pick 4711\" does not answer it; answered userCancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(annotator::GetLogFile(root_));
        for (const std::string& line : c.script) {
            std::string error;
            std::optional<annotator::Answer> answer = annotator::ParseAnswerLine(line, error);
            ASSERT_TRUE(answer.has_value()) << error;
            annotator_->Answer(*answer);
        }
        EXPECT_GT(Exchange(c.commands), 32);
        if (c.result)
            EXPECT_EQ(Result(), Answer(*c.result));
        else
            EXPECT_FALSE(Result().has_value());
        EXPECT_EQ(Flagged(), c.result.has_value());
        EXPECT_EQ(annotator_->GetLog(), Lines{c.log});
        EXPECT_TRUE(annotator_->GetScriptLeft().empty());
    }
}

// A retrieval answers each record sent with the clause of its hidden number as the specification has
// it now: revisions at the top of the script are made at the start of the run, kept in the catalogue
// for the runs after it, and a removed clause is left out.
TEST_F(AnnotatorRun, ARetrievalAnswersTheRevisedSpecification)
{
    annotator_->Revise("4711", "Bricks, revised");
    annotator_->Remove("4712");
    annotator_->Pick("5140");
    const std::string retrieval =
        Command("retrieveClause", "\t\t<annotations>\n" + Sent("4711") + Sent("4712") + Sent("5140") +
                                      Sent("4711") + "\t\t</annotations>\n");
    EXPECT_GT(Exchange(retrieval), 32);
    const std::string current = Record("\t\t\t", "F10", "C1", "110", "A", "Facing brickwork", "4711", "Bricks, revised");
    const std::string ceilings = Record("\t\t\t", "K10", "K1", "540", "D", "Ceilings", "5140", "Plasterboard");
    EXPECT_EQ(Result(), Answer("\t<retrieveClause commandID=\"1\" error=\"noError\">\n\t\t<annotations>\n" + current +
                               ceilings + current + "\t\t</annotations>\n\t</retrieveClause>\n"));
    EXPECT_TRUE(Flagged());
    // The retrieval needs nobody: the pick stays for the next selection.
    EXPECT_EQ(annotator_->GetScriptLeft(), Lines{"pick 5140"});
    EXPECT_EQ(annotator_->GetLog(),
              (Lines{"revised clause 4711: \"Bricks, revised\"", "removed clause 4712",
                     "retrieveClause 1 in C:\\Specs\\Office.spec: asked for 4711 4712 5140 4711, answered 4711 5140 "
                     "4711"}));

    // The next run reads the revised catalogue.
    annotator_->Answer(annotator::Answer::Bad());
    EXPECT_GT(Exchange(Command("selectAnnotation")), 32);
    EXPECT_EQ(annotator_->GetScriptLeft(), Lines{"bad"});
    EXPECT_EQ(Result(), Answer("\t<selectAnnotation commandID=\"1\" error=\"noError\">\n" +
                               Record("\t\t", "K10", "K1", "540", "D", "Ceilings", "5140", "Plasterboard") +
                               "\t</selectAnnotation>\n"));
    EXPECT_GT(Exchange(retrieval), 32);
    EXPECT_EQ(Result(), Answer("\t<retrieveClause commandID=\"1\" error=\"garbled\" />\n"));
    EXPECT_EQ(annotator_->GetLog().back(), "retrieveClause 1 in C:\\Specs\\Office.spec: answered badly");
    EXPECT_TRUE(annotator_->GetScriptLeft().empty());
}

// A script written by hand is read as a session is: its blank lines and comments are no answers (the
// revision after them is still at the top), and a quoted text with an escape the reader does not know is
// no answer either: the selection that takes it logs it as a problem and cancels.
TEST_F(AnnotatorRun, AScriptWrittenByHandIsReadAsASessionIs)
{
    fs::create_directories(annotator::GetScriptFile(root_).parent_path());
    std::ofstream(annotator::GetScriptFile(root_), std::ios::binary) << "# The person's answers\n"
                                                                        "\n"
                                                                        "revise 4712 \"Dense \\\"blocks\\\"\"\r\n"
                                                                        "  \t# picks\n"
                                                                        "pick \"47\\11\"\n"
                                                                        "pick 4712\n";
    EXPECT_GT(Exchange(Command("selectAnnotation")), 32);
    EXPECT_EQ(Result(), Answer("\t<selectAnnotation commandID=\"1\" error=\"userCancelled\" />\n"));
    EXPECT_EQ(annotator_->GetLog(),
              (Lines{"revised clause 4712: \"Dense \"blocks\"\"",
                     "problem: selectAnnotation 1 in C:\\Specs\\Office.spec: the script's line \"pick \"47\\11\"\" is no "
                     "answer (\"\\1\" is no escape in a quoted text (\\\", \\\\ and \\n are)); answered userCancelled"}));
    EXPECT_EQ(annotator_->GetScriptLeft(), Lines{"pick 4712"});

    EXPECT_GT(Exchange(Command("selectAnnotation")), 32);
    EXPECT_EQ(Result(), Answer("\t<selectAnnotation commandID=\"1\" error=\"noError\">\n" +
                               Record("\t\t", "F10", "C2", "120", "B", "Blockwork", "4712", "Dense \"blocks\"") +
                               "\t</selectAnnotation>\n"));
}

// Revisions wait for a run that names a specification: a choice of one takes the answer after them.
// A revision of a clause the catalogue lacks is a problem; a catalogue that cannot be read answers
// specificationNotFound.
TEST_F(AnnotatorRun, RevisionsWaitForARunThatNamesASpecification)
{
    annotator_->Remove("4711");
    annotator_->Revise("1234", "x");
    annotator_->Choose("C:\\Specs\\Office.spec");
    EXPECT_GT(Exchange("\t<selectSpecification commandID=\"1\"/>\n"), 32);
    EXPECT_EQ(annotator_->GetScriptLeft(), (Lines{"remove 4711", "revise 1234 x"}));

    annotator_->Pick("4711");
    EXPECT_GT(Exchange(Command("selectAnnotation")), 32);
    EXPECT_EQ(Result(), Answer("\t<selectAnnotation commandID=\"1\" error=\"clauseNotFound\" />\n"));
    const Lines log = annotator_->GetLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "removed clause 4711");
    EXPECT_EQ(log[2], "problem: cannot revise clause 1234: C:\\Specs\\Office.spec has none");

    for (const char* catalogue : {"<specification><section name=\"A\"><clause number=\"1\"/></section></specification>",
                                  "<specification><section><clause hiddenNumber=\"1\"/><clause hiddenNumber=\"1\"/>"
                                  "</section></specification>",
                                  "<catalogue/>", "<specification>"}) {
        SCOPED_TRACE(catalogue);
        WriteFile(kSpecification, catalogue);
        annotator_->Pick("1");
        EXPECT_GT(Exchange(Command("selectAnnotation")), 32);
        EXPECT_EQ(Result(), Answer("\t<selectAnnotation commandID=\"1\" error=\"specificationNotFound\" />\n"));
    }
    fs::remove(Real(kSpecification));
    EXPECT_GT(Exchange(Command("retrieveClause", "\t\t<annotations>\n" + Sent("1") + "\t\t</annotations>\n")), 32);
    EXPECT_EQ(Result(), Answer("\t<retrieveClause commandID=\"1\" error=\"specificationNotFound\" />\n"));
    EXPECT_TRUE(annotator_->GetScriptLeft().empty());
}

// The display commands and the report are logged, take no answer and write nothing; the report is the
// one beside the specification.
TEST_F(AnnotatorRun, DisplaysAreLoggedAndAnsweredWithNothing)
{
    WriteFile(std::string(kSpecification) + ".zexrpt",
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<zexReport>\n\t<zexPath>C:\\Specs\\Office.spec</zexPath>\n"
              "\t<model>\n\t\t<modelPath>C:\\Projects\\House.pln</modelPath>\n\t\t<annotations>\n"
              "\t\t\t<annotation>\n\t\t\t\t<section>F10</section>\n\t\t\t</annotation>\n"
              "\t\t\t<annotation>\n\t\t\t\t<section>F11</section>\n\t\t\t</annotation>\n"
              "\t\t</annotations>\n\t</model>\n</zexReport>\n");
    annotator_->AnswerBadly();
    EXPECT_GT(Exchange(Command("displayClause", Sent("4711")) + Command("displayGuidance") +
                       Command("displayManufacturerInfo", Sent("5140")) + Command("displayReport")),
              32);
    EXPECT_FALSE(Result().has_value());
    EXPECT_FALSE(Flagged());
    EXPECT_EQ(annotator_->GetScriptLeft(), Lines{"bad"});
    EXPECT_EQ(annotator_->GetLog(), (Lines{"displayClause 1 in C:\\Specs\\Office.spec: clause 4711",
                                           "displayGuidance 1 in C:\\Specs\\Office.spec: no clause",
                                           "displayManufacturerInfo 1 in C:\\Specs\\Office.spec: clause 5140",
                                           "displayReport 1 in C:\\Specs\\Office.spec: report "
                                           "C:\\Specs\\Office.spec.zexrpt of C:\\Projects\\House.pln, 2 annotations"}));

    // No report beside the specification, or one that is no report, is a problem of the session's.
    WriteFile(std::string(kSpecification) + ".zexrpt", "<other/>");
    EXPECT_GT(Exchange(Command("displayReport")), 32);
    fs::remove(Real(std::string(kSpecification) + ".zexrpt"));
    EXPECT_GT(Exchange(Command("displayReport")), 32);
    const Lines log = annotator_->GetLog();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "problem: displayReport 1 in C:\\Specs\\Office.spec: C:\\Specs\\Office.spec.zexrpt is no report "
                      "of annotations");
    EXPECT_EQ(log[5], "problem: displayReport 1 in C:\\Specs\\Office.spec: no report C:\\Specs\\Office.spec.zexrpt of "
                      "C:\\Projects\\House.pln can be read");
}

// A start it cannot use (no argument, two, no Windows path, a command file missing or not a command
// list) writes nothing, logs a problem and ends with 2.
TEST_F(AnnotatorRun, AStartItCannotUseWritesNothing)
{
    WriteFile(Folder() + "broken.xml", "<zexCommand>");
    WriteFile(Folder() + "other.xml", "<other/>");
    struct Case {
        const char* parameters;
        std::string log;
    };
    const Case cases[] = {
        {"", "started with 0 arguments instead of the command file's path alone"},
        {"a b", "started with 2 arguments instead of the command file's path alone"},
        {"ZEXCommand.xml", "started with \"ZEXCommand.xml\", which is no Windows path"},
        {"C:\\none.xml", "cannot read the command file C:\\none.xml (File was not found)"},
        {"\"C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\broken.xml\"",
         "cannot read the command file C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\broken.xml (Start-end tags "
         "mismatch)"},
        {"\"C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\other.xml\"",
         "the command file C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\other.xml holds no \"zexCommand\""},
    };
    annotator_->Pick("4711");
    const std::string program = std::string("\"") + annotator::kProgramPath + '"';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        fs::remove(annotator::GetLogFile(root_));
        EXPECT_GT(ShellResult(ShellExecuteA(nullptr, "open", program.c_str(), c.parameters, nullptr, SW_SHOWNORMAL)),
                  32);
        EXPECT_EQ(annotator_->GetLastExitStatus(), 2);
        EXPECT_EQ(annotator_->GetLog(), Lines{"problem: " + c.log});
        EXPECT_FALSE(Result().has_value());
        EXPECT_FALSE(Flagged());
    }
    EXPECT_EQ(annotator_->GetScriptLeft(), Lines{"pick 4711"});
}

// The installed shell runs only the Annotator's program in-process; a start made to fail answers the
// shell's failure, and the Annotator does not run.
TEST_F(AnnotatorRun, OnlyTheAnnotatorRunsInProcessAndAFailedStartRunsNothing)
{
    const fs::path program = annotator_->GetProgramFile();
    EXPECT_EQ(program, root_ / "drive_c" / "Program Files (x86)" / "QOR Ltd" / "ZEX Annotator" / "ZEX Annotator.exe");
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);

    const fs::path other = root_ / "drive_c" / "Tools" / "tool.sh";
    fs::create_directories(other.parent_path());
    std::ofstream(other) << "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n";
    fs::permissions(other, fs::perms::owner_all);
    EXPECT_GT(ShellResult(ShellExecuteA(nullptr, "open", "C:\\Tools\\tool.sh", "", nullptr, SW_SHOWNORMAL)), 32);
    ASSERT_EQ(standin::GetLaunches().size(), 1u);
    EXPECT_EQ(standin::WaitForProgram(standin::GetLaunches()[0].process), 0);
    EXPECT_TRUE(fs::exists(other.parent_path() / "ran"));
    EXPECT_EQ(annotator_->GetRuns(), 0);

    annotator_->Pick("4711");
    annotator_->FailStarts(ENOEXEC);
    EXPECT_EQ(Exchange(Command("selectAnnotation")), SE_ERR_BAD_FORMAT);
    EXPECT_EQ(annotator_->GetRuns(), 0);
    EXPECT_FALSE(Flagged());
    annotator_->FailStarts(0);
    EXPECT_GT(Exchange(Command("selectAnnotation")), 32);
    EXPECT_EQ(annotator_->GetRuns(), 1);
    EXPECT_TRUE(Flagged());
}

}  // namespace
}  // namespace annotatortest
