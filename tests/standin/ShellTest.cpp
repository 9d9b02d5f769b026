/*
 * Checks the simulated ShellExecuteA and GetBinaryTypeA against real files under the fixture's
 * root, where drive_c and drive_d stand for the Windows drives. A call goes through Open, and the
 * test then compares the returned number with the launch recorded for it. The launch list and the
 * forced faults are shared by the whole process, so SetUp clears both before each test. Programs
 * are small shell scripts that write down their arguments, which shows what really reached a
 * started process. One test puts its own Shell in place of the system's and has to put the former
 * one back.
 */
#include "host/win/Shell.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/Shell.h"
#include "standin/libs/WindowsFaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Kind = standin::Launch::Kind;

class ShellTest : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        standin::ClearLaunches();
        standin::ClearWindowsFaults();
    }

    // A program that writes each of its arguments on a line of its own, in brackets, into args.out
    // beside itself.
    fs::path MakeEchoProgram(const fs::path& folder, const std::string& name) const
    {
        fs::create_directories(folder);
        fs::path program = folder / name;
        // The script finds its folder from its own path, so args.out lands beside it whatever the
        // working folder is. It empties the file first, so a start without arguments still leaves
        // an empty args.out.
        std::ofstream(program) << "#!/bin/sh\n"
                                  "out=\"$(dirname \"$0\")/args.out\"\n"
                                  ": > \"$out\"\n"
                                  "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out\"; done\n";
        // A file written by a stream is not executable by itself, and the execute permission is
        // what makes it count as a program here.
        fs::permissions(program, fs::perms::owner_all);
        return program;
    }

    static std::string ReadAll(const fs::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The defaults are the "open" verb and no working folder. ShellResult turns the returned
    // handle into a number: above 32 means success, anything else is an error code.
    static intptr_t Open(const char* file, const char* parameters, const char* verb = "open",
                         const char* folder = nullptr)
    {
        return ShellResult(ShellExecuteA(nullptr, verb, file, parameters, folder, SW_SHOWNORMAL));
    }
};

TEST_F(ShellTest, StartsExactlyTheProgramWithExactlyItsArgumentsWhateverTheyHold)
{
    // The folder name holds a command substitution, an ampersand, both kinds of quotes and a
    // semicolon. Were the path passed through a command shell, it would be split or would create a
    // file named pwned.
    const fs::path folder = root_ / "drive_c" / "Program Files" / "Odd $(touch pwned) & 'x' \"q\";y";
    MakeEchoProgram(folder, "echo args.sh");
    // Only the outer pair of quotes encloses the path; the inner pair around q belongs to the
    // folder's name and has to survive.
    const char* file = "\"C:\\Program Files\\Odd $(touch pwned) & 'x' \"q\";y\\echo args.sh\"";
    // Four arguments by the Windows quoting rules: a quoted path with a space, a quoted text with
    // escaped quotes, a bare word full of shell characters, and one whose two backslashes stay two
    // because no quote follows them.
    const char* parameters = "\"C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\command.xml\" "
                             "\"say \\\"hi\\\"\" `id`;$HOME|x a\\\\b";
    ASSERT_GT(Open(file, parameters), 32);

    ASSERT_EQ(standin::GetLaunches().size(), 1u);
    const standin::Launch& launch = standin::GetLaunches()[0];
    EXPECT_EQ(launch.kind, Kind::Program);
    EXPECT_EQ(launch.program, folder / "echo args.sh");
    const std::vector<std::string> expected = {"C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\command.xml",
                                               "say \"hi\"", "`id`;$HOME|x", "a\\\\b"};
    EXPECT_EQ(launch.arguments, expected);
    ASSERT_GT(launch.process, 0);
    // The script runs as a process of its own, so args.out may be read only after it has ended.
    EXPECT_EQ(standin::WaitForProgram(launch.process), 0);
    EXPECT_EQ(ReadAll(folder / "args.out"),
              "[C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\command.xml]\n[say \"hi\"]\n[`id`;$HOME|x]\n[a\\\\b]\n");
    // The substitution in the folder's name would have made this file, either beside the program
    // or in the test's working folder, which the next line checks.
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ShellTest, DocumentsAndUrlsAreRecordedOnlyAndWhatIsMissingFails)
{
    fs::create_directories(root_ / "drive_c" / "docs");
    std::ofstream(root_ / "drive_c" / "docs" / "report.xml") << "<report/>";

    EXPECT_GT(Open("C:\\docs\\report.xml", nullptr), 32);
    EXPECT_GT(Open("C:\\docs", nullptr), 32) << "a folder opens in a window";
    EXPECT_GT(Open("https://example.com/a?b=c&d", nullptr), 32);
    EXPECT_GT(Open("mailto:someone@example.com", nullptr, nullptr), 32) << "no verb is the default one";
    // From here on the calls fail, each for one reason: a missing file, a relative path that is
    // not found, an empty name, a verb other than opening, and a working folder that does not
    // exist.
    EXPECT_EQ(Open("C:\\docs\\missing.exe", "x"), SE_ERR_FNF);
    EXPECT_EQ(Open("relative\\tool.exe", nullptr), SE_ERR_FNF);
    EXPECT_EQ(Open("", nullptr), SE_ERR_FNF);
    EXPECT_EQ(Open("C:\\docs\\report.xml", nullptr, "print"), SE_ERR_NOASSOC);
    EXPECT_EQ(Open("C:\\docs\\report.xml", nullptr, "open", "C:\\nowhere"), SE_ERR_PNF);

    const std::vector<standin::Launch>& launches = standin::GetLaunches();
    ASSERT_EQ(launches.size(), 9u) << "every call is recorded";
    EXPECT_EQ(launches[0].kind, Kind::Document);
    EXPECT_EQ(launches[1].kind, Kind::Document);
    EXPECT_EQ(launches[2].kind, Kind::Url);
    EXPECT_EQ(launches[2].file, "https://example.com/a?b=c&d");
    EXPECT_EQ(launches[3].kind, Kind::Url);
    // The first four launches succeeded, so the rest are the refused ones; they have no process
    // and carry -1.
    for (size_t i = 4; i < launches.size(); ++i) {
        EXPECT_EQ(launches[i].kind, Kind::Refused);
        EXPECT_EQ(launches[i].process, -1);
    }
    EXPECT_EQ(launches[4].arguments, std::vector<std::string>{"x"});
}

TEST_F(ShellTest, AProgramThatCannotStartFails)
{
    const fs::path folder = root_ / "drive_c" / "bin";
    fs::create_directories(folder);
    // Marked executable but neither a script nor a binary of this system, so it passes for a
    // program and fails only when it is started.
    std::ofstream(folder / "broken.exe") << "MZ this is no program of this system";
    fs::permissions(folder / "broken.exe", fs::perms::owner_all);
    const intptr_t result = Open("C:\\bin\\broken.exe", "a b");
    EXPECT_LE(result, 32);
    // The file is there, so the error must not claim that it was not found.
    EXPECT_NE(result, SE_ERR_FNF);
    ASSERT_EQ(standin::GetLaunches().size(), 1u);
    EXPECT_EQ(standin::GetLaunches()[0].kind, Kind::Program);
    // The attempt is still recorded as a program, and the -1 tells that no process came of it.
    EXPECT_EQ(standin::GetLaunches()[0].process, -1);
}

// A program is a file the system may execute, whatever its name; the shell starts a ".exe" or fails,
// and never takes one that is no program for a document it could open.
TEST_F(ShellTest, OnlyAFileTheSystemMayRunIsAProgram)
{
    const fs::path folder = root_ / "drive_c" / "Tools";
    MakeEchoProgram(folder, "Annotator.exe");
    MakeEchoProgram(folder, "runner");
    // The upper-case ending shows that the case of ".exe" does not matter: without the execute
    // permission this file is refused, while notes.txt opens as a document.
    std::ofstream(folder / "Readme.EXE") << "Thank you for installing.";
    std::ofstream(folder / "notes.txt") << "notes";
    // A folder named like a program is still a folder and opens as a document.
    fs::create_directories(folder / "Old.exe");

    struct Case {
        const char* path;
        bool program;  // GetBinaryTypeA
        intptr_t opened;  // ShellExecuteA; kShellSuccess for any success
        Kind kind;
    };
    const Case cases[] = {
        {"C:\\Tools\\Annotator.exe", true, kShellSuccess, Kind::Program},
        {"C:\\Tools\\runner", true, kShellSuccess, Kind::Program},
        {"C:\\Tools\\Readme.EXE", false, SE_ERR_BAD_FORMAT, Kind::Refused},
        {"C:\\Tools\\notes.txt", false, kShellSuccess, Kind::Document},
        {"C:\\Tools\\Old.exe", false, kShellSuccess, Kind::Document},
        {"C:\\Tools\\Missing.exe", false, SE_ERR_FNF, Kind::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A value the call would not write by itself, so an untouched variable can be told from a
        // written one.
        uint32_t type = 99;
        EXPECT_EQ(GetBinaryTypeA(c.path, &type) != 0, c.program);
        EXPECT_EQ(type, c.program ? SCS_32BIT_BINARY : 99u) << "the kind is told only of a program";

        standin::ClearLaunches();
        const intptr_t opened = Open(c.path, nullptr);
        // Success is any number above 32, so all of them are folded into one constant, while error
        // codes are compared as they are.
        EXPECT_EQ(opened > 32 ? kShellSuccess : opened, c.opened);
        ASSERT_EQ(standin::GetLaunches().size(), 1u);
        EXPECT_EQ(standin::GetLaunches()[0].kind, c.kind);
        // Waits for a started script before the next case; documents and refused calls have no
        // process to wait for.
        if (standin::GetLaunches()[0].process > 0)
            standin::WaitForProgram(standin::GetLaunches()[0].process);
    }
    uint32_t type = 0;
    EXPECT_EQ(GetBinaryTypeA(nullptr, &type), 0);
    EXPECT_EQ(GetBinaryTypeA("", &type), 0);
}

TEST_F(ShellTest, AnInstalledShellStartsProgramsInsteadOfTheSystem)
{
    // Writes down what it is asked to start, reports a made-up process number and returns 0 for
    // success, so nothing really runs.
    struct RecordingShell : standin::Shell {
        int StartProgram(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& folder,
                         pid_t* process) override
        {
            started = program;
            argv = arguments;
            workingFolder = folder;
            *process = 4242;
            return 0;
        }
        fs::path started;
        std::vector<std::string> argv;
        fs::path workingFolder;
    } shell;
    const fs::path program = MakeEchoProgram(root_ / "drive_d" / "tools", "annotator");
    // The installed shell is a local of this test, so the former one is put back before the checks
    // and no pointer to it outlives the test.
    standin::Shell* previous = standin::InstallShell(&shell);
    const intptr_t result = Open("D:\\tools\\annotator", "\"C:\\a b\\c.xml\"", "open", "D:\\tools");
    standin::InstallShell(previous);

    EXPECT_GT(result, 32);
    EXPECT_EQ(shell.started, program);
    // Here the first entry is the program as the caller wrote it, in Windows form, whereas the
    // recorded launch lists only the arguments after it.
    EXPECT_EQ(shell.argv, (std::vector<std::string>{"D:\\tools\\annotator", "C:\\a b\\c.xml"}));
    EXPECT_EQ(shell.workingFolder, root_ / "drive_d" / "tools");
    EXPECT_EQ(standin::GetLaunches().at(0).process, 4242);
    // The script would have written this file had the system started it.
    EXPECT_FALSE(fs::exists(root_ / "drive_d" / "tools" / "args.out"));
}

TEST_F(ShellTest, ACallCanBeMadeToFailAndIsStillRecorded)
{
    // The address would open without the fault, as a Url launch, so the error code and the Refused
    // kind both come from the forced failure.
    standin::FailWindowsCall(standin::WindowsCall::ShellExecute, SE_ERR_ACCESSDENIED);
    EXPECT_EQ(Open("https://example.com", nullptr), SE_ERR_ACCESSDENIED);
    ASSERT_EQ(standin::GetLaunches().size(), 1u);
    EXPECT_EQ(standin::GetLaunches()[0].kind, Kind::Refused);
}

}  // namespace
