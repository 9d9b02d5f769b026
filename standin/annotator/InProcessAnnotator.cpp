/*
 * Takes the shell's place so that a test runs the Annotator inside its own process. The
 * constructor puts a placeholder program file and its registry value in place and installs the
 * object as the shell. A start of that program then becomes a call of Run, while other starts go
 * on to the shell that was there before.
 */
#include "standin/annotator/InProcessAnnotator.h"

#include "standin/annotator/Annotator.h"
#include "standin/libs/Registry.h"
#include "standin/libs/RootFolder.h"

#include <fstream>
#include <system_error>

namespace annotator {
namespace {

std::filesystem::path Root() { return standin::GetRootFolder().GetPath(); }

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // Fails when a file does not exist; the paths are then compared as text, with a/./b equal to
    // a/b.
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

bool InstallProgram()
{
    const std::filesystem::path file = MapWindowsPath(Root(), kProgramPath);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "#!/bin/sh\n# The stand-in Annotator of a test, which runs it in its own process.\nexit 2\n";
        if (!out)
            return false;
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, error);
    if (error)
        return false;
    // A REG_SZ value holds its terminator.
    standin::RegistryValue value{1, std::string(kProgramPath) + '\0'};
    return standin::SetRegistryValue(standin::RegistryRoot::LocalMachine, standin::RegistryView::View32, kRegistryKey,
                                     kRegistryValueName, value);
}

InProcessAnnotator::InProcessAnnotator()
{
    InstallProgram();
    previous_ = standin::InstallShell(this);
}

// Puts back the shell found at construction, so nested objects must end in reverse order.
InProcessAnnotator::~InProcessAnnotator() { standin::InstallShell(previous_); }

std::filesystem::path InProcessAnnotator::GetProgramFile() const { return MapWindowsPath(Root(), kProgramPath); }

void InProcessAnnotator::Answer(const annotator::Answer& answer) { AppendToScript(Root(), {answer}); }

std::vector<std::string> InProcessAnnotator::GetLog() const { return ReadLog(Root()); }

std::vector<std::string> InProcessAnnotator::GetScriptLeft() const { return ReadScript(Root()); }

int InProcessAnnotator::StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                     const std::filesystem::path& folder, pid_t* process)
{
    if (!SameFile(program, GetProgramFile())) {
        // Any other program is started as the shell before would start it.
        standin::InstallShell(previous_);
        const int error = standin::GetShell().StartProgram(program, arguments, folder, process);
        standin::InstallShell(this);
        return error;
    }
    // A set error is handed back as the start's own, with no run made or counted.
    if (failStarts_ != 0)
        return failStarts_;
    ++runs_;
    // The first argument is the program's own name, which Run does not take; an empty list stays
    // empty.
    const std::vector<std::string> own(arguments.empty() ? arguments.begin() : arguments.begin() + 1, arguments.end());
    // Run has ended before the caller goes on. Its status is kept in lastExit_ only: the start
    // answers 0 even when the run answers 2.
    lastExit_ = Run(Root(), own);
    return 0;
}

}  // namespace annotator
