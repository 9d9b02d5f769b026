/*
 * Plays a scripted user, answering the host's requests from one queue of steps in order. A request
 * looks only at the front step and takes it when it fits, which also makes that step's line the
 * current one for problems. Otherwise the step stays queued and the request falls back to a
 * default, in most cases told as unscripted. Actions the user starts come from the same queue
 * through NextAction. Finish hands over the problems and empties the script.
 */
#include "standin/libs/ScriptedUser.h"

#include "standin/libs/Dialogs.h"

#include <string>
#include <utility>

namespace standin {
namespace {

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

}  // namespace

ScriptedUser& ScriptedUser::Add(Step step, int line)
{
    steps_.push_back(Scripted{std::move(step), line});
    return *this;
}

// Leftover steps must be told before the problems are moved out, since telling them adds to the
// same list. The log and the current line go too, but strict_ keeps its value.
std::vector<std::string> ScriptedUser::Finish()
{
    // Each step left over is told at its own line.
    if (strict_)
        for (const Scripted& left : steps_) {
            line_ = left.line;
            Problem("step left over: " + Describe(left.step));
        }
    std::vector<std::string> problems = std::move(problems_);
    problems_.clear();
    problemSequences_.clear();
    steps_.clear();
    log_.clear();
    line_ = 0;
    return problems;
}

// Takes the front step only if it holds a T that accept agrees to. Later steps are not searched,
// so a step of another kind at the front blocks those behind it until something takes it.
template <typename T, typename Accept>
std::optional<T> ScriptedUser::TakeIf(Accept accept)
{
    // One result object, made empty at the start: returning a fresh empty optional from a separate path
    // makes the optimiser warn that the unset payload may be copied.
    std::optional<T> taken;
    if (!steps_.empty())
        if (const T* step = std::get_if<T>(&steps_.front().step); step != nullptr && accept(*step))
            taken.emplace(std::get<T>(TakeFront()));
    return taken;
}

// The queue must not be empty. The line is read before the pop destroys the entry, and stays
// current until the next step is taken.
Step ScriptedUser::TakeFront()
{
    Step taken = std::move(steps_.front().step);
    line_ = steps_.front().line;
    steps_.pop_front();
    return taken;
}

// Takes no step, so the problem carries the line of the step taken last, or no line when none has
// been taken.
void ScriptedUser::Unscripted(const std::string& interaction, const std::string& answer)
{
    std::string next =
        steps_.empty() ? "no answer left in this step" : "next step is " + Describe(steps_.front().step);
    Log(interaction + ": unscripted (" + next + "), " + answer);
    Problem("unscripted " + interaction + " (" + next + ")");
}

// Each problem gets one entry in both lists, so the two stay in step by index. Outside strict mode
// neither grows.
void ScriptedUser::Problem(const std::string& text)
{
    if (!strict_)
        return;
    problems_.push_back(line_ > 0 ? "line " + std::to_string(line_) + ": " + text : text);
    problemSequences_.push_back(TakeShownSequence());
}

void ScriptedUser::Misstep(const std::string& what)
{
    Log("misstep: " + what);
    Problem(what);
}

FileChoice ScriptedUser::ChooseFile(const FileRequest& request)
{
    std::string interaction =
        std::string(request.kind == FileRequest::Kind::Open ? "open" : "save") + " dialog " + Quoted(request.title);
    std::optional<FileChoice> choice = TakeIf<FileChoice>();
    if (!choice) {
        Unscripted(interaction, "cancel");
        return FileChoice::Cancel();
    }
    Log(interaction + ": " + Describe(*choice));
    // Filters count from 0: with three of them, 0 to 2 pass, while 3 is told as a problem and
    // replaced by kKeepFilter. A cancelled choice is not checked.
    if (!choice->cancel && choice->filter != FileChoice::kKeepFilter &&
        (choice->filter < 0 || choice->filter >= static_cast<int32_t>(request.filters.size()))) {
        Problem(interaction + " has no filter " + std::to_string(choice->filter));
        choice->filter = FileChoice::kKeepFilter;
    }
    return *choice;
}

int32_t ScriptedUser::AnswerAlert(const AlertRequest& request) { return ReplyToAlert(request).button; }

// The reply's second value tells whether a scripted step was taken; it is true even when that step
// named a button the alert lacks and the cautious one is pressed instead.
AlertReply ScriptedUser::ReplyToAlert(const AlertRequest& request)
{
    auto count = static_cast<int32_t>(request.buttons.size());
    // Buttons count from 1. The last is the default and a "Cancel" overrides it: "Delete",
    // "Cancel", "Keep" gives 2. An alert without buttons gives 1.
    int32_t cautious = count > 1 ? count : 1;
    // An alert whose last button would act (change a layer, say) is left through its Cancel button.
    for (int32_t button = 1; button <= count; ++button)
        if (request.buttons[static_cast<size_t>(button - 1)] == "Cancel")
            cautious = button;
    std::string interaction = "alert " + Quoted(request.title) + " " + Quoted(request.message);
    std::optional<AlertAnswer> answer = TakeIf<AlertAnswer>();
    if (!answer) {
        Unscripted(interaction, "button " + std::to_string(cautious));
        return AlertReply{cautious, false};
    }
    Log(interaction + ": button " + std::to_string(answer->button));
    if (count > 0 && (answer->button < 1 || answer->button > count)) {
        Problem(interaction + " has no button " + std::to_string(answer->button));
        return AlertReply{cautious, true};
    }
    return AlertReply{answer->button, true};
}

DialogAction ScriptedUser::ActInDialog(const DialogRequest& request)
{
    std::string interaction = "dialog " + std::to_string(request.dialogId) + " " + Quoted(request.title);
    // A step with dialog id 0 fits whichever dialog is open; one with another id waits at the
    // front until that dialog asks.
    std::optional<DialogAction> action = TakeIf<DialogAction>(
        [&request](const DialogAction& a) { return a.dialogId == 0 || a.dialogId == request.dialogId; });
    if (!action) {
        Unscripted(interaction, "close");
        return DialogAction::Close(request.dialogId);
    }
    Log(interaction + ": " + Describe(*action));
    return *action;
}

PointInput ScriptedUser::GiveInput(const InputRequest& request)
{
    std::string interaction = "input prompt " + Quoted(request.prompt);
    // The step must be of the kind of input asked for, so one scripted for another kind is left in
    // place and the prompt is cancelled.
    std::optional<PointInput> input =
        TakeIf<PointInput>([&request](const PointInput& i) { return i.kind == request.kind; });
    if (!input) {
        Unscripted(interaction, "cancel");
        return PointInput::Cancel(request.kind);
    }
    Log(interaction + ": " + Describe(*input));
    return *input;
}

ToolSettings ScriptedUser::SetToolSettings(const ToolSettingsRequest& request)
{
    std::string interaction = "settings dialog of the tool of type " + std::to_string(request.type);
    if (request.variation != 0)
        interaction += " variation " + std::to_string(request.variation);
    std::optional<ToolSettings> settings = TakeIf<ToolSettings>();
    if (!settings) {
        Unscripted(interaction, "close");
        return ToolSettings::Close();
    }
    Log(interaction + ": " + Describe(*settings));
    return *settings;
}

ObjectSettings ScriptedUser::EditObjectSettings(const ObjectSettingsRequest& request)
{
    std::string interaction = std::string("settings dialog of the ") + (request.type == 7 ? "lamp" : "object");
    if (!request.part.empty())
        interaction += " \"" + request.part + '"';
    std::optional<ObjectSettings> settings = TakeIf<ObjectSettings>();
    if (!settings) {
        Unscripted(interaction, "cancel");
        return ObjectSettings::Cancel();
    }
    Log(interaction + ": " + Describe(*settings));
    return *settings;
}

// Having no step here is normal: nothing is logged or told, and the progress window simply runs
// uncancelled.
std::optional<int32_t> ScriptedUser::WatchProgress(const ProgressRequest& request)
{
    std::optional<ProgressCancel> cancel = TakeIf<ProgressCancel>();
    if (!cancel)
        return std::nullopt;
    Log("progress window " + Quoted(request.title) + ": " + Describe(*cancel));
    return cancel->afterQueries;
}

std::optional<Step> ScriptedUser::NextAction()
{
    if (steps_.empty())
        return std::nullopt;
    const Step& next = steps_.front().step;
    // Only these kinds can start an action. Any other step is an answer and stays at the front for
    // the request it belongs to. A dialog action can go either way, to whichever of NextAction and
    // ActInDialog asks first.
    if (!std::holds_alternative<MenuChoice>(next) && !std::holds_alternative<DialogAction>(next) &&
        !std::holds_alternative<ElementEdit>(next))
        return std::nullopt;
    Step taken = TakeFront();
    Log("action: " + Describe(taken));
    return taken;
}

}  // namespace standin
