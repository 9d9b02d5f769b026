// zexhost: the stand-in host as a program. It loads the module (the shared library zexrara), hands it
// the host's function table, starts it, plays a session file and ends it, printing a transcript.
//
//   zexhost [--module PATH] SESSION
//   zexhost -h | --help
//
// The module is the one the build made unless --module names another. The host knows it by the id it
// carries in its resources, and as a file of the loaded file's name in the host's add-ons folder. The
// host's file system lives under ZEXHOST_ROOT (default $HOME/.zexhost). The system code page is
// Windows-1252 unless ZEXHOST_CODEPAGE names another the stand-in knows by its Windows number (65001 is
// UTF-8); the transcript tells any other than 1252. Sleep waits for the programs the module started, then
// returns at once with the host's clock moved on. The exit status is 0 when the session played without a
// problem, 1 when it did not, 2 when the session or the module could not be read.

#include "standin/libs/Clock.h"
#include "standin/libs/CodePages.h"
#include "standin/libs/RootFolder.h"
#include "standin/sim/Host.h"
#include "standin/sim/Module.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/Registrations.h"
#include "standin/zexhost/Player.h"
#include "standin/zexhost/Session.h"

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

namespace {

// How to call zexhost, and what it needs around it: the root folder of the host's drives and the
// Annotator installed there. Printed on the standard error for a call zexhost cannot take, on the
// standard output when asked for.
int Usage(std::ostream& out = std::cerr)
{
    out << "usage: zexhost [--module PATH] SESSION\n"
           "\n"
           "Plays the session file SESSION (one step a line, as the README describes) with the module and\n"
           "prints its transcript on the standard output. The module is the one the build made unless\n"
           "--module names another:\n"
           "  " ZEXRARA_MODULE "\n"
           "\n"
           "The host's drives lie in the root folder that ZEXHOST_ROOT names, or $HOME/.zexhost when it is\n"
           "not set (here: "
        << standin::GetRootFolder().GetPath().string()
        << "); C:\\a\\b is ROOT/drive_c/a/b. A session whose\n"
           "commands start the ZEX Annotator needs it installed in that root first:\n"
           "  scripts/install-annotator.sh ROOT PROGRAM\n"
           "where PROGRAM is the stand-in Annotator the build made:\n"
           "  " ZEXANNOTATOR_PROGRAM "\n"
           "ZEXHOST_CODEPAGE names the system code page by its Windows number (1252 unless set; 65001 is\n"
           "UTF-8).\n"
           "\n"
           "The exit status is 0 when the session played without a problem, 1 when it did not, and 2 when\n"
           "the session or the module could not be read.\n";
    return 2;
}

// Makes the page ZEXHOST_CODEPAGE names the system page. A page the stand-in does not know leaves
// Windows-1252, with a word on the standard error, so that a mistyped number does not pass unseen.
void SetSystemPageFromEnvironment()
{
    const char* named = std::getenv("ZEXHOST_CODEPAGE");
    if (named == nullptr || *named == '\0')
        return;
    const std::optional<GSCharCode> code = standin::CodeOfWindowsPage(named);
    if (!code || !standin::SetSystemCodePage(*code))
        std::cerr << "zexhost: ZEXHOST_CODEPAGE names no code page the stand-in knows (" << named
                  << "); the system code page stays 1252\n";
}

}  // namespace

int main(int argc, char** argv)
{
    std::string modulePath = ZEXRARA_MODULE;
    std::string sessionPath;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            Usage(std::cout);
            return 0;
        }
        if (argument == "--module" && i + 1 < argc)
            modulePath = argv[++i];
        else if (sessionPath.empty() && argument.rfind("--", 0) != 0)
            sessionPath = argument;
        else
            return Usage();
    }
    if (sessionPath.empty())
        return Usage();

    SetSystemPageFromEnvironment();

    std::string error;
    std::optional<zexhost::Session> session = zexhost::ReadSession(sessionPath, error);
    if (!session) {
        std::cerr << "zexhost: " << sessionPath << ": " << error << '\n';
        return 2;
    }

    // A module once loaded is never unloaded: its static state outlives FreeData.
    void* library = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::cerr << "zexhost: cannot load the module: " << dlerror() << '\n';
        return 2;
    }
    auto getExported = reinterpret_cast<sim::Module::GetExportedFunction>(dlsym(library, "GetExportedFuncAddrs"));
    auto setImported = reinterpret_cast<sim::Module::SetImportedFunction>(dlsym(library, "SetImportedFuncAddrs"));

    // The module's waits for the programs it starts see their answers at the first poll, and a wait in
    // vain ends in no real time: the transcript is the same on every run.
    standin::ProgramWaitingClock clock(standin::GetClock().Now());
    standin::InstallClock(&clock);

    sim::Host host;
    host.Install();
    host.GetUser().SetStrict(true);
    sim::Module module(getExported, setImported);
    if (!module.Attach(host)) {
        std::cerr << "zexhost: the module does not give the functions of the entry protocol\n";
        return 2;
    }
    // The module's handle is the address its file is loaded at: its resources are registered under it.
    Dl_info loaded{};
    if (dladdr(reinterpret_cast<void*>(getExported), &loaded) == 0 ||
        !host.Registrations().ReadModuleId(static_cast<HMODULE>(loaded.dli_fbase))) {
        std::cerr << "zexhost: the module carries no id\n";
        return 2;
    }
    host.Registrations().SetModuleFileName(std::filesystem::path(modulePath).filename().string());
    std::cout << "zexhost: session " << sessionPath << '\n';
    if (const uint32_t page = standin::WindowsPageOf(GS::kCharCodeSystem); page != 1252)
        std::cout << "zexhost: the system code page is " << page << '\n';
    zexhost::Player player(host, module, std::cout);
    bool played = player.Play(*session);
    std::cout << (played ? "zexhost: the session played through\n"
                         : "zexhost: " + sim::CountText(player.GetProblems(), "problem", "problems") + '\n');
    return played ? 0 : 1;
}
