// The project's life: new, open, save, close, quit, the changes of a shared project and the libraries,
// each told to the module through its project handler from inside the host's own operation ('CPRJ');
// the requests about the project ('PROJ', 'OPEN', 'SAVE').
//
// The host starts with an untitled project open. Opening a file reads all of it before the open
// project closes, so a file that cannot be read leaves the open project as it was. Closing empties every
// area's part of the project. Sending, receiving and changing the libraries need an open project: with
// none they are refused (kErrNoProject) and the module hears nothing. Every refusal is told in the
// host's notices with its reason.

#include "standin/sim/Project.h"

#include "standin/sim/Host.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/ProjectFile.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/Location.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

using Json = nlohmann::json;

std::string Hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

const char* ProjectNotificationName(uint32_t notification)
{
    switch (notification) {
    case acapi::kNotifyNewProject:
        return "new project";
    case acapi::kNotifyProjectOpened:
        return "project opened";
    case acapi::kNotifyBeforeSave:
        return "before saving";
    case acapi::kNotifyProjectSaved:
        return "project saved";
    case acapi::kNotifyProjectClosed:
        return "project closed";
    case acapi::kNotifyQuit:
        return "quit";
    case acapi::kNotifyChangesSent:
        return "changes sent";
    case acapi::kNotifyChangesReceived:
        return "changes received";
    case acapi::kNotifyLibrariesChanged:
        return "libraries changed";
    default:
        return "other";
    }
}

std::string PathOf(const IO::Location& location)
{
    GS::UniString path;
    location.ToPath(&path);
    return path.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

IO::Location LocationOf(const std::string& path)
{
    return IO::Location(GS::UniString(path.c_str(), GS::kCharCodeUTF8));
}

}  // namespace

Project::Project(Host& host) : host_(host) { SetHandlers(host); }

void Project::SetHandlers(Host& host)
{
    host.On(Family::Notify, acapi::kCatchProjectEvent, *this, &Project::CatchProjectEvents);
    host.On(Family::Environment, acapi::kGetProjectInfo, *this, &Project::GetProjectInfo);
    host.On(Family::Automate, acapi::kOpenProject, *this, &Project::OpenAtRequest);
    host.On(Family::Automate, acapi::kSaveProject, *this, &Project::SaveAtRequest);
}

GSErrCode Project::CatchProjectEvents(const uint32_t& notifications, acapi::ProjectEventHandler handler)
{
    handler_ = handler;
    mask_ = handler_ != nullptr ? notifications : 0;
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", mask_);
    host_.LogDetail(text);
    return acapi::kNoError;
}

GSErrCode Project::GetProjectInfo(acapi::ProjectInfo& info) const
{
    if (!state_.open)
        return acapi::kErrProjectInfo;
    info.untitled = state_.untitled;
    info.shared = state_.shared;
    info.userId = state_.shared ? state_.userId : 0;
    // The paths are kept in UTF-8: read in the system page, a name with letters beyond ASCII would reach
    // the module garbled.
    info.location = state_.untitled ? nullptr : new IO::Location(LocationOf(state_.path));
    info.sharedLocation = state_.shared ? new IO::Location(LocationOf(state_.sharedPath)) : nullptr;
    return acapi::kNoError;
}

GSErrCode Project::OpenAtRequest(const acapi::FileOpenParameters& parameters)
{
    if (parameters.file == nullptr)
        return acapi::kErrBadParameter;
    std::string path = PathOf(*parameters.file);
    host_.LogDetail(path);
    if (parameters.fileType != acapi::kProjectFileType || IO::File(*parameters.file).GetStatus() != 0)
        return acapi::kErrGeneral;
    // The project's life goes on inside the request: the module hears the open project close and the
    // new one open before the request answers.
    return Open(path);
}

GSErrCode Project::SaveAtRequest()
{
    host_.LogDetail(state_.path);
    return Save();
}

void Project::Notify(uint32_t notification, int32_t parameter)
{
    // Copied first: the handler may ask for other notifications while it runs.
    const acapi::ProjectEventHandler handler = handler_;
    if (handler == nullptr || (mask_ & notification) == 0)
        return;
    host_.Notice("project notification " + Hex(notification) + " (" + ProjectNotificationName(notification) + ")");
    handler(notification, parameter);
}

void Project::Reset(bool open)
{
    state_ = ProjectState{};
    state_.open = open;
    for (ProjectSection* section : sections_)
        section->Clear();
}

void Project::New()
{
    Close();
    Reset(true);
    Notify(acapi::kNotifyNewProject);
}

GSErrCode Project::Open(const std::string& path)
{
    Json file;
    std::string error;
    std::vector<std::function<void()>> loads;
    if (ReadProjectFile(path, file, error)) {
        try {
            for (ProjectSection* section : sections_) {
                auto found = file.find(section->GetKey());
                loads.push_back(section->Load(found != file.end() ? *found : Json()));
            }
        } catch (const std::exception& problem) {
            error = std::string("the file holds no project: ") + problem.what();
        }
    }
    if (!error.empty()) {
        host_.Notice("cannot open " + path + ": " + error);
        return acapi::kErrGeneral;
    }
    Close();
    Reset(true);
    state_.untitled = false;
    state_.path = path;
    for (const std::function<void()>& load : loads)
        load();
    Notify(acapi::kNotifyProjectOpened);
    return acapi::kNoError;
}

GSErrCode Project::Save(const std::string& path)
{
    if (!state_.open) {
        host_.Notice("cannot save: no project is open");
        return acapi::kErrGeneral;
    }
    if (path.empty() && state_.untitled) {
        host_.Notice("cannot save: the project is untitled and no file was named");
        return acapi::kErrGeneral;
    }
    Notify(acapi::kNotifyBeforeSave);
    // The project may have been closed from inside the notification.
    if (!state_.open) {
        host_.Notice("cannot save: the project was closed while it was being saved");
        return acapi::kErrGeneral;
    }
    const std::string target = path.empty() ? state_.path : path;
    Json file = Json::object();
    for (const ProjectSection* section : sections_) {
        Json saved = section->Save();
        if (!saved.is_null())
            file[section->GetKey()] = std::move(saved);
    }
    std::string error;
    if (!WriteProjectFile(target, file, error)) {
        host_.Notice("cannot save " + target + ": " + error);
        return acapi::kErrGeneral;
    }
    state_.untitled = false;
    state_.path = target;
    ++state_.saves;
    Notify(acapi::kNotifyProjectSaved);
    return acapi::kNoError;
}

void Project::Close()
{
    if (!state_.open)
        return;
    Notify(acapi::kNotifyProjectClosed);
    Reset(false);
}

void Project::Quit() { Notify(acapi::kNotifyQuit); }

GSErrCode Project::CheckOpen(const std::string& what)
{
    if (state_.open)
        return acapi::kNoError;
    host_.Notice("cannot " + what + ": no project is open");
    return acapi::kErrNoProject;
}

GSErrCode Project::SendChanges()
{
    if (GSErrCode refused = CheckOpen("send the changes"))
        return refused;
    Notify(acapi::kNotifyChangesSent);
    return acapi::kNoError;
}

GSErrCode Project::ReceiveChanges(const std::map<std::string, ModuleDataRecord>& incoming, int32_t mode)
{
    if (GSErrCode refused = CheckOpen("receive changes"))
        return refused;
    for (const auto& [name, record] : incoming)
        host_.ModuleData().Merge(mode, name, record);
    Notify(acapi::kNotifyChangesReceived);
    return acapi::kNoError;
}

GSErrCode Project::ChangeLibraries()
{
    if (GSErrCode refused = CheckOpen("change the libraries"))
        return refused;
    Notify(acapi::kNotifyLibrariesChanged);
    return acapi::kNoError;
}

}  // namespace sim
