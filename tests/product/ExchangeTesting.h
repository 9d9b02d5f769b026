// What the tests of the exchange with the specification program share: the started product with a
// clock that runs no real time, the program's file and registry value where its installer puts them,
// and a shell that plays the program in-process, answering each launch the way the test says.
#pragma once

#include "tests/product/ProductTesting.h"
#include "product/ProductCommands.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/EventKey.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/Clock.h"
#include "standin/libs/Registry.h"
#include "standin/libs/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace exchangetest {

constexpr const char* kProgram = "C:\\Program Files (x86)\\QOR Ltd\\ZEX Annotator\\ZEX Annotator.exe";
constexpr const char* kDataFolder = "C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\";
constexpr const char* kCommandPath = "C:\\Users\\User\\AppData\\Roaming\\ZEX Rara\\ZEXCommand.xml";
constexpr const char* kRegistryKey = "SOFTWARE\\QOR Ltd.\\ZEX Tools\\ZEX Annotator";
constexpr const char* kRegistryValue = "WinAPIInstallPath";

constexpr const char* kNoAnnotator = "The ZEX Annotator could not be found - please check if the software has been "
                                     "installed";
constexpr const char* kFaultyAnswer =
    "The ZEX Annotator has either failed to respond or delivered faulty data. Please take note of the actions "
    "leading to this problem and report them to <support@qor-ltd.example>";
constexpr const char* kEmptyClause = "The selected clause is empty - please check the specification";
constexpr const char* kNotFinite = "The annotation could not be placed at the points given.";

// A result file's text around the body of "zexResult".
inline std::string ResultText(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<zexResult parent=\"ZEX\" version=\"2\">" + body +
           "</zexResult>\n";
}

// The specification program played in-process: each start of its file runs the test's answer, as the
// program would before it exits.
class ProgramDouble : public standin::Shell {
public:
    using Answer = std::function<void()>;

    int StartProgram(const std::filesystem::path&, const std::vector<std::string>& arguments,
                     const std::filesystem::path&, pid_t* process) override
    {
        starts.push_back(arguments);
        if (startError != 0)
            return startError;
        *process = -1;
        if (answer)
            answer();
        return 0;
    }

    // The argument lists of the starts, the program's name first.
    std::vector<std::vector<std::string>> starts;
    // What the program does; nothing answers when empty.
    Answer answer;
    // An errno that keeps the program from starting.
    int startError = 0;
};

class ExchangeFixture : public producttest::StartedProduct {
protected:
    void SetUp() override
    {
        StartedProduct::SetUp();
        previousClock_ = standin::InstallClock(&clock_);
        previousShell_ = standin::InstallShell(&program_);
        standin::ClearShownAlerts();
        standin::ClearLaunches();
        Start();
    }
    void TearDown() override
    {
        standin::InstallShell(previousShell_);
        standin::InstallClock(previousClock_);
        StartedProduct::TearDown();
    }

    // The real file of a path on the virtual drive C.
    std::filesystem::path RealPath(std::string windowsPath) const
    {
        std::string relative = windowsPath.substr(3);
        for (char& c : relative) {
            if (c == '\\')
                c = '/';
        }
        return root_ / "drive_c" / relative;
    }
    std::filesystem::path DataFile(const char* name) const { return RealPath(std::string(kDataFolder) + name); }

    static void WriteFile(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The program's file where the installer puts it, and the registry value naming it.
    void InstallProgram(const char* path = kProgram)
    {
        const std::filesystem::path file = RealPath(path);
        WriteFile(file, "program");
        chmod(file.c_str(), 0755);
        RegisterProgram(path);
    }
    static void RegisterProgram(const std::string& path)
    {
        ASSERT_TRUE(standin::SetRegistryValue(standin::RegistryRoot::LocalMachine, standin::RegistryView::View32,
                                              kRegistryKey, kRegistryValue, {1, path + '\0'}));
    }

    // The program answers with the result text and then the flag.
    void AnswerWith(const std::string& result)
    {
        program_.answer = [this, result] {
            WriteFile(DataFile("ZEXResult.xml"), result);
            WriteFile(DataFile("ZEXFlag.txt"), "");
        };
    }

    // A specification chosen for the project, its file present.
    void ChooseSpecification(const char* path = "C:\\Specs\\Office.spec")
    {
        WriteFile(RealPath(path), "<specification/>");
        zexlink::ZEXVuvePrefs* prefs = zexlink::ZEXVuvePrefs::Find();
        ASSERT_NE(prefs, nullptr);
        prefs->isSpecification = true;
        prefs->specificationPath = path;
    }

    // The product command as the menu raises it.
    static void Run(uint32_t command)
    {
        morvaine::Event event(morvaine::EventKey(zexlink::kProductFamily, command));
        EXPECT_TRUE(morvaine::GetAddon()->Publish(event));
    }

    // The person will answer each of these alerts with its first button.
    void WillSeeAlerts(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            User().Add(standin::AlertAnswer{1});
    }
    // The messages of the alerts shown since the last call, and forgets them.
    static std::vector<std::string> TakeAlerts()
    {
        std::vector<std::string> messages;
        for (const standin::ShownAlert& alert : standin::GetShownAlerts())
            messages.push_back(alert.request.message);
        standin::ClearShownAlerts();
        return messages;
    }

    standin::FixedClock clock_{timespec{1700000000, 0}};
    ProgramDouble program_;

private:
    standin::Clock* previousClock_ = nullptr;
    standin::Shell* previousShell_ = nullptr;
};

}  // namespace exchangetest
