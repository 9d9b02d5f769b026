#include "standin/zexhost/Player.h"

#include "standin/annotator/Annotator.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/FileWrites.h"
#include "standin/libs/RootFolder.h"
#include "standin/libs/ScriptedUser.h"
#include "standin/libs/Shell.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Commands.h"
#include "standin/sim/CutPlaneMarkers.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Labels.h"
#include "standin/sim/LayerCombinations.h"
#include "standin/sim/Library.h"
#include "standin/sim/Menus.h"
#include "standin/sim/ModelElements.h"
#include "standin/sim/Module.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/Project.h"
#include "standin/sim/ProjectDetails.h"
#include "standin/sim/Registrations.h"
#include "standin/sim/Selection.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/Texts.h"
#include "standin/sim/ToolDefaults.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Commands.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Entry.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/Input.h"
#include "host/acapi/Library.h"
#include "host/acapi/Menus.h"
#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "host/acapi/ObjectSettings.h"
#include "host/acapi/ProcessWindow.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"
#include "host/io/Name.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace zexhost {
namespace {

std::optional<GS::Guid> ParseGuid(const std::string& text)
{
    GS::Guid guid;
    if (guid.ConvertFromString(text.c_str()) != acapi::kNoError || guid.IsNull())
        return std::nullopt;
    return guid;
}

std::string Code(GSErrCode code)
{
    if (code == 0)
        return "0";
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << static_cast<uint32_t>(code);
    return text.str();
}

// A text of several lines, its later lines indented under the first.
std::string Indented(const std::string& text, const std::string& indent)
{
    std::string result;
    for (char c : text) {
        result += c;
        if (c == '\n')
            result += indent;
    }
    return result;
}

// ---- Interactive input ---------------------------------------------------------------------------

// The inputs the module asked for, with what the user gave, and the rubber lines it drew; empty for
// any other call.
std::string DescribeInput(const sim::Call& call)
{
    if (call.family != sim::Family::Interface)
        return "";
    switch (call.selector) {
    case acapi::kInputPoint:
    case acapi::kInputLine:
    case acapi::kInputArc:
    case acapi::kInputPolygon:
        // A request refused before the user saw it has no detail.
        if (call.detail.empty())
            return "asked for input '" + sim::SelectorText(call.selector) + "' (refused: " + Code(call.result) + ")";
        return "asked for a " + call.detail;
    case acapi::kDrawRubberLine:
        // A line refused before the host read it has no detail either.
        if (call.detail.empty())
            return "asked to draw a rubber line (refused: " + Code(call.result) + ")";
        return "drew the rubber line " + call.detail +
               (call.result != 0 ? " (refused: " + Code(call.result) + ")" : "");
    default:
        return "";
    }
}

// What a call on the project's module data, the elements' attachments or the notifications says in the
// transcript; empty for the calls not worth telling.
std::string DescribeAttached(const sim::Call& call)
{
    const std::string failed = call.result != 0 ? " (refused: " + Code(call.result) + ")" : "";
    // A call on elements refused before the host found them has no detail.
    auto told = [&](const std::string& done, const std::string& asked) {
        return call.detail.empty() ? "asked to " + asked + " (refused: " + Refusal(call.result) + ")"
                                   : done + call.detail + failed;
    };
    switch (call.family) {
    case sim::Family::ModuleData:
        if (call.selector == acapi::kGetModuleData && call.result == acapi::kErrNoModuleData)
            return "asked for the module data " + call.detail + ": the project has none";
        if (call.selector == acapi::kGetModuleData && call.result == acapi::kErrNoProject)
            return "asked for the module data " + call.detail + " (refused: " + Refusal(call.result) + ")";
        if (call.selector == acapi::kStoreModuleData && call.result == acapi::kErrNoProject)
            return "asked to store the module data " + call.detail + " (refused: " + Refusal(call.result) + ")";
        if (call.selector == acapi::kGetModuleData)
            return "read the module data " + call.detail + failed;
        if (call.selector == acapi::kStoreModuleData)
            return "stored the module data " + call.detail + failed;
        return "";
    // ---- What the module attached to elements, and the tools' defaults ----
    case sim::Family::Element:
        if (call.selector == acapi::kElementSetUserData)
            return told("stored user data on ", "store user data on an element");
        if (call.selector == acapi::kElementDeleteUserData)
            return told("deleted the user data of ", "delete the user data of an element");
        if (call.selector == acapi::kElementAttachObserver)
            return told("attached the element observer to ", "observe an element");
        if (call.selector == acapi::kElementDetachObserver)
            return told("detached the element observer from ", "stop observing an element");
        if (call.selector == acapi::kElementChangeDefaults)
            return told("changed the defaults of the tool of ", "change the defaults of a tool");
        return "";
    case sim::Family::ElementVuve:
        if (call.selector == acapi::kElementVuveVuve)
            return told("linked ", "link two elements");
        if (call.selector == acapi::kElementVuveUnlink)
            return told("unlinked ", "unlink two elements");
        return "";
    case sim::Family::Notify:
        if (call.selector == acapi::kCatchProjectEvent)
            return "asked for the project notifications " + call.detail + failed;
        if (call.selector == acapi::kInstallElementObserver)
            return "element observer " + call.detail + failed;
        if (call.selector == acapi::kCatchNewElement)
            return "asked for new elements of " + call.detail + failed;
        return "";
    default:
        return "";
    }
}

// What a call the module made says in the transcript; empty for the calls not worth telling.
std::string Describe(const sim::Call& call)
{
    if (std::string input = DescribeInput(call); !input.empty())
        return input;
    const std::string failed = call.result != 0 ? " (refused: " + Code(call.result) + ")" : "";
    switch (call.family) {
    case sim::Family::Registration:
        if (call.selector == acapi::kRegisterSupportedService)
            return "registered the supported service " + call.detail + failed;
        if (call.selector == acapi::kInstallCommandHandler)
            return "installed the command handler of " + call.detail + failed;
        if (call.selector == acapi::kRegisterExtra)
            return "made the extra registration" + failed;
        if (call.selector == acapi::kRegisterMenu)
            return "registered the menu " + call.detail + failed;
        if (call.selector == acapi::kInstallMenuHandler)
            return "installed the menu handler of " + call.detail + failed;
        if (call.selector == acapi::kRegisterModuleDataHandler)
            return "registered the module-data handler" + failed;
        if (call.selector == acapi::kInstallModuleDataMergeHandler)
            return "installed the module-data merge handler" + failed;
        return "";
    case sim::Family::Command:
        return "called " + call.detail + ": " + Code(call.result);
    case sim::Family::Interface:
        if (call.selector == acapi::kOpenToolSettings)
            return "opened the settings of the tool of " + call.detail + failed;
        // The user's answer is the detail: a cancel is no refusal.
        if (call.selector == acapi::kObjectSettingsDialog)
            return "opened the settings dialog of the " + call.detail +
                   (call.result != 0 && call.result != acapi::kErrCancel ? failed : "");
        // The progress window's title and phases; its values and cancel queries come with the time it
        // takes, which a transcript never shows.
        if (call.selector == acapi::kOpenProcessWindow)
            return "opened the progress window " + call.detail + failed;
        if (call.selector == acapi::kStartProcessPhase)
            return "started the progress phase " + call.detail + failed;
        if (call.selector == acapi::kCloseProcessWindow)
            return "closed the progress window" + failed;
        return "";
    // The module's undoable steps: what the user could undo in one go. A close with no step open has
    // nothing to tell.
    case sim::Family::Function:
        if (call.selector == sim::kOpenUndoableSession)
            return "opened the undoable step " + call.detail + failed;
        if (call.selector == sim::kCloseUndoableSession && !call.detail.empty())
            return "closed the undoable step " + call.detail;
        return "";
    case sim::Family::LibPart:
        if (call.selector == acapi::kRegisterLibPart)
            return "registered the library part " + call.detail + failed;
        // A save or an update refused before the host found the part has no detail.
        if (call.selector == acapi::kSaveLibPart)
            return call.detail.empty() ? "asked to save a new library part (refused: " + Code(call.result) + ")"
                                       : "made the library " + call.detail + failed;
        if (call.selector == acapi::kUpdateLibPartSection)
            return call.detail.empty() ? "asked to update a library part (refused: " + Code(call.result) + ")"
                                       : "updated the section " + call.detail + failed;
        return "";
    case sim::Family::ModuleData:
    case sim::Family::Element:
    case sim::Family::ElementVuve:
    case sim::Family::Notify:
        return DescribeAttached(call);
    default:
        return "";
    }
}

// Where `list` says an element stands: a text at its location and a label where its leader begins, which
// their records keep, a model element where its record puts it; any other element where it was placed,
// moved by the edits it had.
API_Coord ListedPosition(const sim::Element& element)
{
    if (element.type == acapi::kTextElementType || element.type == acapi::kLabelElementType) {
        API_Element record;
        element.GetRecord(record);
        return element.type == acapi::kTextElementType ? record.text.loc : record.label.begC;
    }
    if (const std::optional<API_Coord> own = sim::ModelPositionOf(element))
        return *own;
    return API_Coord{element.position.x, element.position.y};
}

}  // namespace

std::string Refusal(GSErrCode code)
{
    switch (code) {
    case acapi::kErrNoProject:
        return Code(code) + ": no project is open";
    case acapi::kErrBadParameter:
        return Code(code) + ": the host cannot use what it was given";
    default:
        return Code(code);
    }
}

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

void Player::FileWrites::FileWritten(const standin::FileWrite& write)
{
    switch (write.kind) {
    case standin::FileWrite::Kind::Written:
        host_.Notice("wrote the file \"" + write.path + "\": " +
                     sim::CountText(static_cast<int64_t>(write.size), "byte", "bytes"));
        break;
    case standin::FileWrite::Kind::Renamed:
        host_.Notice(std::string("renamed the ") + (write.folder ? "folder" : "file") + " \"" + write.path +
                     "\" to \"" + write.newPath + '"');
        break;
    }
}

void Player::Launches::Launched(const standin::Launch& launch)
{
    std::string text;
    const std::string code = " (" + std::to_string(launch.result) + ")";
    switch (launch.kind) {
    case standin::Launch::Kind::Program:
        if (launch.result <= 32) {
            text = "could not start the program \"" + launch.file + '"' + code;
            break;
        }
        text = "started the program \"" + launch.file + '"';
        for (size_t i = 0; i < launch.arguments.size(); ++i)
            text += (i == 0 ? " with \"" : " \"") + launch.arguments[i] + '"';
        break;
    case standin::Launch::Kind::Document:
        text = "opened the document \"" + launch.file + '"';
        break;
    case standin::Launch::Kind::Url:
        text = "opened \"" + launch.file + '"';
        break;
    case standin::Launch::Kind::Refused:
        text = "could not open \"" + launch.file + '"' + code;
        break;
    }
    host_.Notice(text);
    if (launch.kind == standin::Launch::Kind::Program && launch.result > 32)
        player_.TakeAnnotatorLines();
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
    out_ << "RegisterInterface: " << Code(module_.RegisterInterface()) << '\n';
    Report();
    out_ << "Initialize: " << Code(module_.Initialize()) << '\n';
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
    out_ << "FreeData: " << Code(module_.FreeData()) << '\n';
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
    out_ << "  answered " << Code(answer);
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
            out_ << "  the menu handler answered " << Code(answer) << '\n';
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

// ---- The project's life, one member a step ----------------------------------------------------------

void Player::PlayNew(const SessionStep&) { host_.Project().New(); }

void Player::PlayOpen(const SessionStep& line)
{
    const PathStep& step = line.Get<PathStep>();
    if (host_.Project().Open(step.path) != acapi::kNoError)
        Refused("the project " + step.path + " was not opened");
}

void Player::PlaySave(const SessionStep& line)
{
    const PathStep& step = line.Get<PathStep>();
    sim::Project& project = host_.Project();
    if (project.Save(step.path) == acapi::kNoError) {
        Report();
        out_ << "  saved " << project.GetState().path << '\n';
    } else {
        Refused("the project was not saved");
    }
}

void Player::PlayClose(const SessionStep&) { host_.Project().Close(); }

void Player::PlaySend(const SessionStep&)
{
    if (GSErrCode answer = host_.Project().SendChanges(); answer != acapi::kNoError)
        Refused("the changes were not sent (" + Refusal(answer) + ")");
}

void Player::PlayReceive(const SessionStep& line)
{
    const ReceiveStep& step = line.Get<ReceiveStep>();
    const sim::ModuleDataRecord record{1, acapi::kPlatformWindows,
                                       std::vector<uint8_t>(step.data.begin(), step.data.end())};
    if (GSErrCode answer = host_.Project().ReceiveChanges({{std::string(), record}}, step.mode);
        answer != acapi::kNoError)
        Refused("the changes were not received (" + Refusal(answer) + ")");
}

void Player::PlayLibraries(const SessionStep&)
{
    if (GSErrCode answer = host_.Project().ChangeLibraries(); answer != acapi::kNoError)
        Refused("the libraries were not changed (" + Refusal(answer) + ")");
}

void Player::PlayPlace(const SessionStep& line)
{
    const PlaceStep& step = line.Get<PlaceStep>();
    sim::Databases& databases = host_.Databases();
    sim::Database& target = databases.GetElementDatabase(databases.GetFront());
    sim::Element element;
    if (!step.parent.empty() && step.type != acapi::kSectionElementType) {
        Problem("only a section element (type 29) stands for another element");
        return;
    }
    if (!step.parent.empty()) {
        const sim::Element* parent = host_.Elements().Find(step.parent);
        if (parent == nullptr) {
            Problem("the project has no element " + step.parent);
            return;
        }
        element = sim::Element::SectionElementFor(parent->type, *ParseGuid(parent->guid));
    }
    // The kinds whose records the host knows by name start from their tool's defaults and take the
    // fields given.
    if (!sim::NamedFieldsOf(step.type).empty()) {
        API_Element record;
        element.GetRecord(record);
        record.header.typeID = step.type;
        if (step.parent.empty())
            sim::ApplyModelDefaults(record);
        std::string problem;
        for (const auto& [name, value] : step.fields)
            if (!sim::SetNamedField(record, name, value, problem))
                break;
        if (!problem.empty()) {
            Problem(problem);
            return;
        }
        element.SetRecord(record);
    } else if (!step.fields.empty()) {
        Problem("the host names no fields of an element of type " + std::to_string(step.type));
        return;
    }
    element.type = step.type;
    element.guid = step.guid;
    element.database = target.guid;
    if (step.box) {
        const std::array<double, 6>& box = *step.box;
        element.SetBox(API_Coord3D{box[0], box[1], box[2]}, API_Coord3D{box[3], box[4], box[5]});
    }
    // The tool puts it on its default layer, and on the floor plan in the current storey.
    element.layer = host_.ToolDefaults().GetLayer(step.type);
    if (target.type == acapi::kDatabaseFloorPlan)
        element.floor = host_.Storeys().GetCurrent();
    if (GSErrCode answer = host_.Elements().Place(element); answer != acapi::kNoError) {
        Refused("no element was placed (" + Refusal(answer) + ")");
        return;
    }
    // The element the user placed comes first, then what the module did on hearing of it.
    out_ << "  placed an element of type " << step.type;
    if (target.type != acapi::kDatabaseFloorPlan)
        out_ << " in " << sim::Databases::Describe(target);
    if (!step.parent.empty())
        out_ << " for " << host_.Elements().Find(step.parent)->guid;
    out_ << ": " << element.guid;
    if (element.box)
        out_ << " with the box " << sim::BoxText(*element.box);
    if (const std::string model = sim::DescribeModel(element); !model.empty())
        out_ << ", " << model;
    out_ << '\n';
    Report();
}

void Player::PlayPlaceText(const SessionStep& line)
{
    const PlaceTextStep& step = line.Get<PlaceTextStep>();
    sim::Databases& databases = host_.Databases();
    sim::Database& target = databases.GetElementDatabase(databases.GetFront());
    sim::Element element;
    element.type = acapi::kTextElementType;
    element.database = target.guid;
    // The text tool puts it on its default layer, and on the floor plan in the current storey.
    element.layer = host_.ToolDefaults().GetLayer(acapi::kTextElementType);
    if (target.type == acapi::kDatabaseFloorPlan)
        element.floor = host_.Storeys().GetCurrent();
    sim::MakeUserText(element, step.location[0], step.location[1], step.content);
    if (GSErrCode answer = host_.Elements().Place(element); answer != acapi::kNoError) {
        Refused("no text was placed (" + Refusal(answer) + ")");
        return;
    }
    API_Element record;
    element.GetRecord(record);
    out_ << "  placed a text";
    if (target.type != acapi::kDatabaseFloorPlan)
        out_ << " in " << sim::Databases::Describe(target);
    out_ << ": " << element.guid << " " << sim::DescribeText(record.text, &element.memo) << '\n';
    Report();
}

void Player::PlayPlaceMarker(const SessionStep& line)
{
    const PlaceMarkerStep& step = line.Get<PlaceMarkerStep>();
    sim::Databases& databases = host_.Databases();
    const sim::Database* view = databases.FindByName(step.kind, step.name);
    if (view == nullptr) {
        Problem("the project has no " + std::string(sim::DatabaseKindName(step.kind)) + " \"" + step.name + "\"");
        return;
    }
    const int32_t type =
        step.kind == acapi::kDatabaseSection ? acapi::kSectionMarkerType : acapi::kElevationMarkerType;
    std::vector<API_Coord> points;
    for (const std::array<double, 2>& point : step.line)
        points.push_back(API_Coord{point[0], point[1]});
    sim::Database& target = databases.GetElementDatabase(databases.GetFront());
    sim::Element element = sim::MakeCutPlaneMarker(type, view->guid, points, step.levels[0], step.levels[1]);
    element.database = target.guid;
    // The tool puts it on its default layer, and on the floor plan in the current storey.
    element.layer = host_.ToolDefaults().GetLayer(type);
    if (target.type == acapi::kDatabaseFloorPlan)
        element.floor = host_.Storeys().GetCurrent();
    if (GSErrCode answer = host_.Elements().Place(element); answer != acapi::kNoError) {
        Refused("no marker was placed (" + Refusal(answer) + ")");
        return;
    }
    out_ << "  placed the marker of " << sim::Databases::Describe(*view);
    if (target.type != acapi::kDatabaseFloorPlan)
        out_ << " in " << sim::Databases::Describe(target);
    out_ << ": " << element.guid << " type " << type << ", " << sim::DescribeCutPlaneMarker(element) << '\n';
    Report();
}

void Player::PlayView(const SessionStep& line)
{
    const ViewStep& step = line.Get<ViewStep>();
    sim::Project& project = host_.Project();
    std::optional<GS::Guid> guid = step.guid.empty() ? GS::Guid() : ParseGuid(step.guid);
    sim::Database* made = !project.IsOpen() || !guid ? nullptr
                                                      : host_.Databases().Make(step.kind, step.name, *guid);
    if (made == nullptr) {
        Refused(!project.IsOpen() ? "no view was made (" + Refusal(acapi::kErrNoProject) + ")"
                                  : "no view was made: " + step.guid + " is no Guid the project can take");
        return;
    }
    Report();
    out_ << "  made " << sim::Databases::Describe(*made) << '\n';
}

void Player::PlayWindow(const SessionStep& line)
{
    const WindowStep& step = line.Get<WindowStep>();
    sim::Database* window = host_.Databases().FindByName(step.kind, step.name);
    if (window == nullptr) {
        Problem(std::string("the project has no ") + sim::DatabaseKindName(step.kind) + " \"" + step.name + "\"");
        return;
    }
    host_.Databases().BringToFront(*window);
    Report();
    out_ << "  front window: " << sim::Databases::Describe(*window) << '\n';
}

void Player::PlaySelect(const SessionStep& line)
{
    const SelectStep& step = line.Get<SelectStep>();
    std::vector<GS::Guid> guids;
    for (const std::string& text : step.guids) {
        const sim::Element* element = host_.Elements().Find(text);
        if (element == nullptr) {
            guids.clear();
            Problem("the project has no element " + text);
            return;
        }
        guids.push_back(*ParseGuid(element->guid));
    }
    sim::Database& window = host_.Selection().GetSelectionDatabase(host_.Databases().GetFront());
    if (host_.Selection().Select(guids, step.marquee) != acapi::kNoError) {
        Problem("the front window, " + sim::Databases::Describe(window) + ", does not show every element named");
        return;
    }
    Report();
    out_ << "  selected in " << sim::Databases::Describe(window) << ": " << sim::Selection::Describe(window)
         << '\n';
}

void Player::PlayScale(const SessionStep& line)
{
    const ScaleStep& step = line.Get<ScaleStep>();
    sim::Database& window = host_.Databases().GetFront();
    window.scale = step.scale;
    out_ << "  the drawing scale of " << sim::Databases::Describe(window) << " is 1:" << sim::NumberText(step.scale)
         << '\n';
}

void Player::PlayNotes(const SessionStep& line)
{
    const NotesStep& step = line.Get<NotesStep>();
    host_.ProjectDetails().GetNotes()[static_cast<size_t>(step.note)] = step.text;
    out_ << "  the project's " << (step.note == acapi::kProjectNoteName ? "name" : "city") << " is \""
         << step.text << "\"\n";
}

void Player::PlayList(const SessionStep&)
{
    // Without a project the host has no views, storeys or layers to tell, whatever it kept of the last one.
    if (!host_.Project().IsOpen()) {
        out_ << "  no project is open\n";
        return;
    }
    List();
}

void Player::PlayQuit(const SessionStep&)
{
    host_.Project().Quit();
    Report();
    Free();
}

void Player::List()
{
    for (const std::unique_ptr<sim::Database>& database : host_.Databases().GetAll()) {
        out_ << "  " << sim::Databases::Describe(*database);
        if (!database->reference.empty())
            out_ << " reference \"" << database->reference << '"';
        if (database->type == acapi::kDatabaseLayout) {
            if (database->customNumber)
                out_ << " number \"" << database->layoutNumber << '"';
            if (const sim::Database* master = host_.Databases().FindByGuid(database->masterLayout))
                out_ << " on " << sim::Databases::Describe(*master);
        }
        out_ << " scale 1:" << sim::NumberText(database->scale) << '\n';
        if (database->type == acapi::kDatabase3D)
            continue;
        for (const sim::Element* element : host_.Elements().GetIn(database->guid)) {
            const API_Coord at = ListedPosition(*element);
            out_ << "    element " << element->guid << " type " << element->type << " at (" << sim::NumberText(at.x)
                 << ", " << sim::NumberText(at.y) << ")";
            if (element->type == acapi::kSectionElementType)
                if (const sim::Element* parent = host_.Elements().Find(element->GetParentGuid()))
                    out_ << " for " << parent->guid;
            // The first layer and the ground storey go without saying.
            if (element->layer != 1)
                out_ << " on layer " << element->layer;
            if (database->type == acapi::kDatabaseFloorPlan && element->floor != 0)
                out_ << " in storey " << element->floor;
            if (!element->group.IsNull())
                out_ << " grouped";
            if (element->lockId != 0)
                out_ << " locked";
            if (element->box)
                out_ << " box " << sim::BoxText(*element->box);
            if (const size_t links = element->links.size(); links > 0)
                out_ << " with " << links << (links == 1 ? " link" : " links");
            if (element->userData)
                out_ << " with user data ("
                     << sim::CountText(static_cast<int64_t>(element->userData->bytes.size()), "byte", "bytes") << ")";
            if (const size_t parts = element->memo.GetCount(); parts > 0)
                out_ << " with " << parts << (parts == 1 ? " memo part" : " memo parts");
            if (element->type == acapi::kTextElementType) {
                API_Element record;
                element->GetRecord(record);
                out_ << ", text " << sim::DescribeText(record.text, &element->memo);
            }
            if (element->type == acapi::kLabelElementType) {
                API_Element record;
                element->GetRecord(record);
                out_ << ", label " << sim::DescribeLabel(record.label, &element->memo, host_.Library());
            }
            if (sim::IsCutPlaneMarker(element->type))
                out_ << ", " << sim::DescribeCutPlaneMarker(*element);
            if (const std::string model = sim::DescribeModel(*element); !model.empty())
                out_ << ", " << model;
            out_ << '\n';
        }
    }
    // Then the floor plan's storeys, lowest first, and the layers.
    const sim::Storeys& storeys = host_.Storeys();
    for (const sim::Storey& storey : storeys.GetAll())
        out_ << "  " << sim::Storeys::Describe(storey) << (storey.index == storeys.GetCurrent() ? ", current" : "")
             << '\n';
    for (int16_t index : host_.Attributes().GetIndexes(acapi::kAttrLayer))
        out_ << "  " << sim::Attributes::Describe(*host_.Attributes().Find(acapi::kAttrLayer, index)) << '\n';
    for (int16_t index : host_.Attributes().GetIndexes(acapi::kAttrLayerCombination))
        out_ << "  " << host_.LayerCombinations().Describe(index) << '\n';
    // Then the library list and the library's parts.
    sim::Library& library = host_.Library();
    for (size_t i = 0; i < library.GetFolders().size(); ++i)
        out_ << "  library " << library.GetFolders()[i]
             << (static_cast<int32_t>(i) == library.GetEmbeddedIndex() ? ", embedded" : "") << '\n';
    for (size_t i = 0; i < library.GetParts().size(); ++i) {
        const sim::LibraryPart& part = library.GetParts()[i];
        out_ << "  " << library.Describe(static_cast<int32_t>(i + 1)) << ", id " << part.ownId;
        if (!part.parentId.empty())
            out_ << ", parent " << part.parentId;
        out_ << '\n';
    }
}

void Player::Refused(const std::string& text)
{
    // The host's reason comes first.
    Report();
    Problem(text);
}

void Player::Report()
{
    // The module has handed control back to the host: what its lists and trees hold now is what the user
    // sees.
    standin::GetDialogStore().NoteFilledItems();
    const std::vector<sim::Call>& calls = host_.GetLog();
    const std::vector<sim::Host::HostNotice>& notices = host_.GetNotices();
    const std::vector<standin::ShownAlert>& alerts = standin::GetShownAlerts();
    const std::vector<standin::DialogNote>& notes = standin::GetDialogStore().GetNotes();
    const std::vector<std::string>& missteps = host_.GetUser().GetProblems();
    const std::vector<uint64_t>& misstepOrder = host_.GetUser().GetProblemSequences();
    // All in the one order in which they happened, so that a click comes before what the module did in
    // answer to it, and a problem stands where it arose.
    constexpr uint64_t kNone = UINT64_MAX;
    for (;;) {
        const uint64_t call = loggedCalls_ < calls.size() ? calls[loggedCalls_].sequence : kNone;
        const uint64_t notice = hostNotices_ < notices.size() ? notices[hostNotices_].sequence : kNone;
        const uint64_t alert = shownAlerts_ < alerts.size() ? alerts[shownAlerts_].sequence : kNone;
        const uint64_t note = shownDialogNotes_ < notes.size() ? notes[shownDialogNotes_].sequence : kNone;
        const uint64_t misstep = toldUserProblems_ < misstepOrder.size() ? misstepOrder[toldUserProblems_] : kNone;
        const uint64_t logged = toldAnnotatorLines_ < takenAnnotatorLines_.size()
                                    ? takenAnnotatorLines_[toldAnnotatorLines_].sequence
                                    : kNone;
        const uint64_t next = std::min({call, notice, alert, note, misstep, logged});
        if (next == kNone)
            break;
        if (next == notice) {
            out_ << "  host: " << notices[hostNotices_++].text << '\n';
        } else if (next == call) {
            const sim::Call& logged = calls[loggedCalls_++];
            if (std::string line = Describe(logged); !line.empty())
                out_ << "  " << line << '\n';
            if (logged.family == sim::Family::Registration && logged.selector == acapi::kRegisterMenu &&
                logged.result == 0)
                ListMenu();
        } else if (next == note) {
            const standin::DialogNote& shown = notes[shownDialogNotes_++];
            out_ << "  dialog " << shown.resourceId << ": " << Indented(shown.text, "  ") << '\n';
        } else if (next == misstep) {
            TellProblem(missteps[toldUserProblems_++]);
        } else if (next == logged) {
            const std::string& line = takenAnnotatorLines_[toldAnnotatorLines_++].text;
            const std::string mark = annotator::kProblemMark;
            if (line.rfind(mark, 0) == 0)
                Problem("annotator: " + line.substr(mark.size()));
            else
                out_ << "  annotator: " << line << '\n';
        } else {
            out_ << "  " << standin::DescribeShownAlert(alerts[shownAlerts_++]) << '\n';
        }
    }
    for (const std::string& problem : host_.Menus().TakeProblems())
        Problem(problem);
}

void Player::ListMenu()
{
    const std::vector<sim::Menu>& menus = host_.Menus().GetAll();
    if (listedMenus_ >= menus.size())
        return;
    const sim::Menu& menu = menus[listedMenus_++];
    for (int32_t index = 1; index <= menu.itemCount; ++index) {
        const sim::MenuItem* item = host_.Menus().FindItem(menu.menuId, index);
        if (item == nullptr)
            continue;
        out_ << "    item " << index;
        if (item->separator) {
            out_ << " separator\n";
            continue;
        }
        out_ << " \"" << item->text << '"';
        if (!item->control.empty())
            out_ << " ^" << item->control;
        out_ << ": " << item->prompt << '\n';
    }
}

void Player::EndBlock()
{
    Report();
    ReportAnnotator();
    // The user's problems told so far stood where they arose; those left are the answers left over.
    const std::vector<std::string> problems = host_.GetUser().Finish();
    for (size_t i = toldUserProblems_; i < problems.size(); ++i)
        TellProblem(problems[i]);
    toldUserProblems_ = 0;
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

void Player::ReportAnnotator()
{
    TakeAnnotatorLines();
    Report();
}

void Player::TakeAnnotatorLines()
{
    standin::WaitForPrograms();
    const std::vector<std::string> lines = annotator::ReadLog(standin::GetRootFolder().GetPath());
    for (; annotatorLines_ < lines.size(); ++annotatorLines_)
        takenAnnotatorLines_.push_back(AnnotatorLine{standin::TakeShownSequence(), lines[annotatorLines_]});
}

void Player::CheckAnnotatorScript()
{
    for (const std::string& line : annotator::ReadScript(standin::GetRootFolder().GetPath()))
        Problem("the Annotator's script has a line no run took: " + line);
}

void Player::Problem(const std::string& text)
{
    const int line = host_.GetUser().GetLine();
    TellProblem(line > 0 ? "line " + std::to_string(line) + ": " + text : text);
}

void Player::TellProblem(const std::string& text)
{
    ++problems_;
    out_ << "  problem: " << Indented(text, "  ") << '\n';
}

}  // namespace zexhost
