// The session's life: the module started and ended as the host does, the steps played block by block,
// another module's commands, the user's own actions and the outside world (the Annotator's script, the
// files a session copies onto the drives).

#include "standin/zexhost/Player.h"

#include "standin/annotator/Annotator.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/FileWrites.h"
#include "standin/libs/RootFolder.h"
#include "standin/libs/ScriptedUser.h"
#include "standin/libs/Shell.h"
#include "standin/libs/User.h"
#include "standin/sim/Commands.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Menus.h"
#include "standin/sim/Module.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/Registrations.h"
#include "host/acapi/Element.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Errors.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"
#include "host/io/Name.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zexhost {

Player::Player(sim::Host& host, sim::Module& module, std::ostream& out)
    : host_(host), module_(module), out_(out), launches_(host, *this), fileWrites_(host)
{
    previousObserver_ = standin::InstallLaunchObserver(&launches_);
    previousFileObserver_ = standin::InstallFileWriteObserver(&fileWrites_);
    // What an earlier session in this root logged is not this session's.
    annotatorLines_ = annotator::ReadLog(standin::GetRootFolder().GetPath()).size();
}

Player::~Player()
{
    standin::InstallFileWriteObserver(previousFileObserver_);
    standin::InstallLaunchObserver(previousObserver_);
}

bool Player::Play(const Session& session)
{
    standin::ScriptedUser& user = host_.GetUser();
    // The Annotator's script belongs to this session: answers an earlier one left in the root are not its.
    if (!annotator::EmptyScript(standin::GetRootFolder().GetPath()))
        Problem("the Annotator's script cannot be emptied");
    size_t next = 0;
    // Gives the user the answers up to the step that starts the next block.
    const auto giveAnswers = [&] {
        while (next < session.steps.size() && !session.steps[next].StartsBlock()) {
            const SessionStep& answer = session.steps[next++];
            user.Add(std::get<standin::Step>(answer.action), answer.line);
        }
    };
    // The answers before the first action answer what the start asks.
    giveAnswers();
    if (!Start())
        return false;
    while (next < session.steps.size()) {
        const SessionStep& step = session.steps[next++];
        out_ << "> " << step.text << '\n';
        if (const auto* action = std::get_if<standin::Step>(&step.action))
            user.Add(*action, step.line);
        giveAnswers();
        user.SetLine(step.line);
        (this->*step.row->play)(step);
        // What is left of the block's steps that the user does of their own accord (actions on a dialog
        // that stays open).
        while (std::optional<standin::Step> action = user.NextAction())
            RunUserAction(*action);
        EndBlock();
    }
    if (!freed_)
        Free();
    ReportAnnotator();
    CheckAnnotatorScript();
    return problems_ == 0;
}

bool Player::Start()
{
    const int32_t type = module_.CheckEnvironment();
    out_ << "CheckEnvironment: " << type << '\n';
    if (type != acapi::kAddonUnusable) {
        out_ << "  name: " << module_.GetName() << '\n';
        out_ << "  description: " << Indented(module_.GetDescription(), "               ") << '\n';
    }
    Report();
    if (type == acapi::kAddonUnusable) {
        EndBlock();
        Problem("the module does not want to be used");
        freed_ = true;
        return false;
    }
    out_ << "RegisterInterface: " << CodeText(module_.RegisterInterface()) << '\n';
    Report();
    out_ << "Initialize: " << CodeText(module_.Initialize()) << '\n';
    EndBlock();
    started_ = true;
    return true;
}

void Player::Free()
{
    if (freed_) {
        out_ << "  FreeData was called before; the host does not call it again\n";
        return;
    }
    freed_ = true;
    out_ << "FreeData: " << CodeText(module_.FreeData()) << '\n';
    Report();
}

void Player::PlayCommand(const SessionStep& step)
{
    const CommandStep& command = step.Get<CommandStep>();
    GSHandle parameters = sim::NewParameterList();
    for (const CommandParameter& parameter : command.parameters) {
        if (const auto* number = std::get_if<int32_t>(&parameter.value))
            sim::AppendIntParameter(parameters, parameter.name, *number);
        else if (const auto* real = std::get_if<double>(&parameter.value))
            sim::AppendRealParameter(parameters, parameter.name, *real);
        else
            sim::AppendTextParameter(parameters, parameter.name, std::get<std::string>(parameter.value));
    }
    // The caller's place for a pointer-sized answer.
    void* result = nullptr;
    GSErrCode answer =
        host_.Commands().Call(host_.Registrations().GetModuleId(), command.command, command.version, parameters,
                              command.withResult ? reinterpret_cast<GSPtr>(&result) : nullptr, false);
    sim::FreeParameterList(&parameters);
    out_ << "  answered " << CodeText(answer);
    if (command.withResult)
        out_ << "; the result data " << (result != nullptr ? "hold a pointer" : "are untouched");
    out_ << '\n';
}

void Player::PlayFree(const SessionStep&) { Free(); }

void Player::PlayUserAction(const SessionStep&)
{
    // The step is the first of the user's in the block.
    if (std::optional<standin::Step> action = host_.GetUser().NextAction())
        RunUserAction(*action);
}

void Player::RunUserAction(const standin::Step& action)
{
    // ---- Dialogs: an action on a modeless dialog or palette that is shown (one that is not is a misstep
    // the user reports as a problem) ----
    if (const auto* dialogAction = std::get_if<standin::DialogAction>(&action)) {
        standin::ActOnModelessDialog(*dialogAction);
        return;
    }
    // ---- Menus and element edits: the host hands them to what the module installed ----
    if (const auto* choice = std::get_if<standin::MenuChoice>(&action)) {
        const GSErrCode answer = host_.Menus().Choose(*choice);
        Report();
        if (answer == acapi::kErrBadParameter)
            Problem("nothing in the host answers the " + standin::Describe(action));
        else if (answer == acapi::kErrGeneral)
            Problem("the menu of the " + standin::Describe(action) + " has no handler");
        else
            out_ << "  the menu handler answered " << CodeText(answer) << '\n';
        return;
    }
    if (const auto* edit = std::get_if<standin::ElementEdit>(&action)) {
        for (const std::string& guid : edit->GetGuids()) {
            if (host_.Elements().Find(guid) == nullptr) {
                Problem("the project has no element " + guid);
                return;
            }
        }
        const sim::Element* element = host_.Elements().Find(edit->guid);
        if (edit->kind == standin::ElementEdit::Kind::Text && element->type != acapi::kTextElementType)
            Problem("the element " + edit->guid + " is no text");
        else if (host_.Elements().Edit(*edit) != acapi::kNoError)
            Problem("the host refused the " + standin::Describe(action));
        return;
    }
    // Any other action of the user reaches nobody.
    Problem("nothing in the host answers the " + standin::Describe(action));
}

void Player::PlayAnnotator(const SessionStep& step)
{
    if (!annotator::AppendToScript(standin::GetRootFolder().GetPath(), step.Get<AnnotatorStep>().answers))
        Problem("the Annotator's script cannot be written");
}

void Player::PlayCopy(const SessionStep& line)
{
    const CopyStep& step = line.Get<CopyStep>();
    std::string error;
    const std::optional<std::string> read = ReadFileWhole(step.source, error);
    if (!read) {
        Problem(error);
        return;
    }
    const std::string& data = *read;
    // The copy is the session's, told by its own line, not a file the module wrote.
    const standin::HostFileWork sessionsFile;
    const IO::Location target(GS::UniString(step.target.c_str(), GS::kCharCodeUTF8));
    IO::Location folder = target;
    IO::Name name;
    if (target.GetLastLocalName(&name) != 0 || folder.DeleteLastLocalName() != 0) {
        Problem(step.target + " names no file");
        return;
    }
    IO::Folder made(folder, IO::Folder::OnNotFound::Create);
    IO::File file(target, IO::File::OnNotFound::Create);
    if (made.GetStatus() != 0 || file.GetStatus() != 0 || file.Open(IO::File::kWriteMode) != 0 ||
        file.SetDataLength(0) != 0 || file.WriteBin(data.data(), static_cast<uint32_t>(data.size())) != 0 ||
        file.Close() != 0) {
        Problem("cannot write " + step.target);
        return;
    }
    out_ << "  copied " << step.source << " to " << step.target << " ("
         << sim::CountText(static_cast<int64_t>(data.size()), "byte", "bytes") << ")\n";
}

}  // namespace zexhost
