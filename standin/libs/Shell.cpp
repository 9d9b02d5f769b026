/*
 * Starts programs as child processes, hands out their exit statuses, and keeps the list of
 * recorded launches. A started process stays in running_ until a wait or the sweep before the next
 * start collects it; a status collected with nobody asking for it moves to finished_, where Wait
 * picks it up once. The installed shell, the observer and the launches are shared by the whole
 * program. Installing a shell replaces only the starting: the waiting functions still ask the
 * system shell.
 */
#include "standin/libs/Shell.h"

#include <cerrno>
#include <map>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace standin {
namespace {

// An exit code of 3 stays 3, and a death by signal 9 becomes 137.
int ExitStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

class SystemShell : public Shell {
public:
    int StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder, pid_t* process) override
    {
        ReapFinished();
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        // The pointers borrow the texts of `arguments`, which outlives the spawn; the list must
        // end with a null.
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The change of folder happens in the child before the program is loaded, so the host's
        // own folder stays and a relative program path is looked up from `folder`.
        if (!folder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        pid_t started = -1;
        int error = posix_spawn(&started, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            return error;
        running_.insert(started);
        if (process != nullptr)
            *process = started;
        return 0;
    }

    int Wait(pid_t process)
    {
        if (auto done = finished_.find(process); done != finished_.end()) {
            int status = done->second;
            finished_.erase(done);
            return status;
        }
        // Only a process started here reaches waitpid; erasing it first makes a second wait answer
        // -1.
        if (running_.erase(process) == 0)
            return -1;
        int status = 0;
        pid_t waited;
        do {
            waited = waitpid(process, &status, 0);
        } while (waited < 0 && errno == EINTR);
        return waited == process ? ExitStatus(status) : -1;
    }

    void WaitForAll()
    {
        for (pid_t process : running_) {
            int status = 0;
            pid_t waited;
            do {
                waited = waitpid(process, &status, 0);
            } while (waited < 0 && errno == EINTR);
            finished_[process] = waited == process ? ExitStatus(status) : -1;
        }
        // Cleared after the loop, since erasing inside it would invalidate its iterator.
        running_.clear();
    }

private:
    // Collects the processes that ended, so that none is left a zombie.
    void ReapFinished()
    {
        for (auto it = running_.begin(); it != running_.end();) {
            int status = 0;
            // With WNOHANG a process still running gives 0, so it stays in running_.
            if (waitpid(*it, &status, WNOHANG) == *it) {
                finished_[*it] = ExitStatus(status);
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::set<pid_t> running_;
    std::map<pid_t, int> finished_;
};

SystemShell& TheSystemShell()
{
    static SystemShell shell;
    return shell;
}

Shell* gInstalled = nullptr;
LaunchObserver* gObserver = nullptr;

std::vector<Launch>& Launches()
{
    static std::vector<Launch> launches;
    return launches;
}

}  // namespace

Shell& GetShell() { return gInstalled != nullptr ? *gInstalled : TheSystemShell(); }

Shell* InstallShell(Shell* shell)
{
    Shell* previous = gInstalled;
    gInstalled = shell;
    return previous;
}

int WaitForProgram(pid_t process) { return TheSystemShell().Wait(process); }

void WaitForPrograms() { TheSystemShell().WaitForAll(); }

const std::vector<Launch>& GetLaunches() { return Launches(); }

void ClearLaunches() { Launches().clear(); }

void RecordLaunch(Launch launch)
{
    Launches().push_back(std::move(launch));
    if (gObserver != nullptr)
        gObserver->Launched(Launches().back());
}

LaunchObserver* InstallLaunchObserver(LaunchObserver* observer)
{
    LaunchObserver* previous = gObserver;
    gObserver = observer;
    return previous;
}

}  // namespace standin
