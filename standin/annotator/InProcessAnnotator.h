// The stand-in Annotator installed for a test and run in the test's own process: the installed program
// as the module finds it (its file and the registry value naming it, under the current root folder),
// and a shell that runs the Annotator's logic when the module starts that program, so that the program
// has answered by the time the shell returns. Together with a standin::FixedClock, no test waits.
#pragma once

#include "standin/annotator/Script.h"
#include "standin/libs/Shell.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace annotator {

// Installs the program file (a stand-in that is never executed while the shell below is installed) at
// kProgramPath and the registry value naming it, under the current root folder (standin::GetRootFolder).
// False when either cannot be written.
bool InstallProgram();

class InProcessAnnotator : public standin::Shell {
public:
    // Installs the program (InstallProgram) and this shell in place of the one installed before.
    InProcessAnnotator();
    // Puts the shell installed before back.
    ~InProcessAnnotator() override;
    InProcessAnnotator(const InProcessAnnotator&) = delete;
    InProcessAnnotator& operator=(const InProcessAnnotator&) = delete;

    // The program file on the real file system (a test deletes it to play an Annotator gone missing).
    std::filesystem::path GetProgramFile() const;

    // What the person at the Annotator will do, appended to its script.
    void Answer(const annotator::Answer& answer);
    void Pick(const std::string& hiddenNumber) { Answer(annotator::Answer::Pick(hiddenNumber)); }
    void Choose(const std::string& specificationPath) { Answer(annotator::Answer::Choose(specificationPath)); }
    void Cancel() { Answer(annotator::Answer::Cancel()); }
    void AnswerNothing() { Answer(annotator::Answer::Nothing()); }
    void AnswerBadly() { Answer(annotator::Answer::Bad()); }
    void Revise(const std::string& hiddenNumber, const std::string& text)
    {
        Answer(annotator::Answer::Revise(hiddenNumber, text));
    }
    void Remove(const std::string& hiddenNumber) { Answer(annotator::Answer::Remove(hiddenNumber)); }

    // Every line the Annotator logged, in order: one per command it was given, one per revision; lines
    // that start with kProblemMark tell what the test got wrong (an unscripted selection ...).
    std::vector<std::string> GetLog() const;
    // The script lines no run has taken.
    std::vector<std::string> GetScriptLeft() const;
    // How often the program was started, and the exit status of its last run.
    int GetRuns() const { return runs_; }
    int GetLastExitStatus() const { return lastExit_; }

    // Starting the program fails with this errno from now on (0: it starts again), as a program that
    // does not start.
    void FailStarts(int error) { failStarts_ = error; }

    // The Annotator's program runs here, its arguments after its own name; any other program goes to
    // the shell installed before.
    int StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& folder, pid_t* process) override;

private:
    standin::Shell* previous_ = nullptr;
    int runs_ = 0;
    int lastExit_ = 0;
    int failStarts_ = 0;
};

}  // namespace annotator
