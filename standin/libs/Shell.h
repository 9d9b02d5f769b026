// The stand-in's shell: how ShellExecuteA starts a program, and the record of every launch it was
// asked for. A test installs its own shell to play a program in-process instead of starting one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace standin {

class Shell {
public:
    virtual ~Shell() = default;
    // Starts the program file (a path of the real file system) with the arguments (argv, the program's
    // own name first), in the given folder (empty: the current one). Answers 0 with the new process in
    // *process, or the errno that kept the program from starting.
    virtual int StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& folder, pid_t* process) = 0;
};

// The installed shell, or the system shell (posix_spawn, never through a command interpreter) when none
// is installed.
Shell& GetShell();
// Installs a shell (not owned; it must outlive its installation); null puts the system shell back.
// Answers the shell installed before (null: the system shell).
Shell* InstallShell(Shell* shell);

// Waits for a process the system shell started and answers its exit status (128 + the signal for a
// process killed by one), or -1 for a process it did not start or already reported.
int WaitForProgram(pid_t process);
// Waits until every process the system shell started has ended; their statuses stay for WaitForProgram.
void WaitForPrograms();

// One call of ShellExecuteA. Texts are UTF-8, converted from the system page they were given in.
struct Launch {
    enum class Kind : uint8_t {
        Program,  // an executable file on a virtual drive, started (or not: see result)
        Document,  // an existing file or folder that is no program: recorded only
        Url,  // "scheme:...": recorded only
        Refused,  // nothing opened (no such file or folder, a ".exe" that is no program, an unknown verb, a fault)
    };

    Kind kind = Kind::Refused;
    std::string verb;  // as given; empty for null
    std::string file;  // as given, without surrounding quotes
    std::string parameters;
    std::string folder;
    std::filesystem::path program;  // the program's file on the real file system (Program)
    std::vector<std::string> arguments;  // the parameters split into arguments (the program's name excluded)
    intptr_t result = 0;  // ShellExecuteA's answer, above 32 for success
    pid_t process = -1;  // the process started, or -1
};

const std::vector<Launch>& GetLaunches();
void ClearLaunches();
// For ShellExecuteA.
void RecordLaunch(Launch launch);

// Told of each launch as it is recorded, inside the call that asked for it, so that a transcript can
// place it among the host's other calls.
class LaunchObserver {
public:
    virtual ~LaunchObserver() = default;
    virtual void Launched(const Launch& launch) = 0;
};
// Installs the observer (not owned; it must outlive its installation; null: none). Answers the one
// installed before.
LaunchObserver* InstallLaunchObserver(LaunchObserver* observer);

}  // namespace standin
