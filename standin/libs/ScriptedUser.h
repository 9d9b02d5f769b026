// A user played by a script: one ordered list of steps. The calls nest (an alert inside a dialog's
// accept handler inside a modal dialog inside a menu command), so every interaction takes the next
// step and checks its kind. An interaction the script does not answer (no answer left, or a step of
// another kind next) gets the cautious answer and is logged; in strict mode it is also a problem, and
// so is every step left over when the script is finished. A step given with the line of the session
// that holds it names that line in its problems, and so does what nobody answered while it played.
#pragma once

#include "standin/libs/User.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class ScriptedUser : public User {
public:
    explicit ScriptedUser(bool strict = false) : strict_(strict) {}

    // Appends a step to the script, with its line in the session (0: none).
    ScriptedUser& Add(Step step, int line = 0);
    // The line of the session the host plays now (0: none), until a step of the script is taken: an
    // interaction nobody answered then is told at it.
    void SetLine(int line) { line_ = line; }
    int GetLine() const { return line_; }

    void SetStrict(bool strict) { strict_ = strict; }
    bool IsStrict() const { return strict_; }

    size_t GetRemainingCount() const { return steps_.size(); }
    // One line for every interaction and how it was answered.
    const std::vector<std::string>& GetLog() const { return log_; }
    // The problems found so far (strict mode only), each with its place in the one order of what happens
    // in the host (standin::TakeShownSequence).
    const std::vector<std::string>& GetProblems() const { return problems_; }
    const std::vector<uint64_t>& GetProblemSequences() const { return problemSequences_; }

    // Ends the script: in strict mode each step left over becomes a problem. Answers every problem
    // and forgets them, the steps left and the log, so that the user can be scripted again.
    std::vector<std::string> Finish();

    FileChoice ChooseFile(const FileRequest& request) override;
    int32_t AnswerAlert(const AlertRequest& request) override;
    // Not answered when no step answers the alert.
    AlertReply ReplyToAlert(const AlertRequest& request) override;
    DialogAction ActInDialog(const DialogRequest& request) override;
    PointInput GiveInput(const InputRequest& request) override;
    ToolSettings SetToolSettings(const ToolSettingsRequest& request) override;
    ObjectSettings EditObjectSettings(const ObjectSettingsRequest& request) override;
    std::optional<int32_t> WatchProgress(const ProgressRequest& request) override;
    std::optional<Step> NextAction() override;
    // Logged; in strict mode also a problem.
    void Misstep(const std::string& what) override;

private:
    // The next step when it is of kind T (taken from the script), else nullopt (the script untouched).
    template <typename T, typename Accept>
    std::optional<T> TakeIf(Accept accept);
    template <typename T>
    std::optional<T> TakeIf()
    {
        return TakeIf<T>([](const T&) { return true; });
    }
    // Logs the cautious answer to an interaction the script does not answer.
    void Unscripted(const std::string& interaction, const std::string& answer);
    void Log(const std::string& line) { log_.push_back(line); }
    void Problem(const std::string& text);
    // Takes the first step from the script; its line becomes the one the host plays.
    Step TakeFront();

    struct Scripted {
        Step step;
        int line;  // in the session
    };
    std::deque<Scripted> steps_;
    int line_ = 0;
    bool strict_;
    std::vector<std::string> log_;
    std::vector<std::string> problems_;
    std::vector<uint64_t> problemSequences_;
};

}  // namespace standin
