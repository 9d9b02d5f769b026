// The project's life as the host keeps it: whether a project is open and under which file, the
// operations of the user that open, save, close and share it, and the notifications the module hears
// of them. What the project holds is kept by the areas that keep its sections (module data, elements).
#pragma once

#include "host/acapi/ModuleData.h"
#include "host/acapi/Notify.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace acapi {
struct FileOpenParameters;
struct ProjectInfo;
}  // namespace acapi

namespace sim {

class Host;
class ProjectSection;
struct ModuleDataRecord;

// The open project as the environment requests report it. A test may set it as a project would have it.
struct ProjectState {
    bool open = true;  // the host starts with an untitled project open
    bool untitled = true;
    bool shared = false;
    int16_t userId = 0;  // the current user in a shared project
    std::string path;  // the project file (Windows path, UTF-8), empty while untitled
    std::string sharedPath;  // the shared project's place (UTF-8), empty when not shared
    int32_t saves = 0;  // how often 'SAVE' saved it
};

class Project {
public:
    explicit Project(Host& host);
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    ProjectState& GetState() { return state_; }
    bool IsOpen() const { return state_.open; }
    // An area's part of the project and its section of the project file.
    void AddSection(ProjectSection& section) { sections_.push_back(&section); }

    // The notifications the module asked for (0 without a handler).
    uint32_t GetNotificationMask() const { return mask_; }
    // Calls the module's project handler when it asked for the notification.
    void Notify(uint32_t notification, int32_t parameter = 0);

    // Each operation of the user below tells the module from inside it, and each refusal is told in the
    // host's notices with its reason.
    //
    // The open project, closed first with its notification, gives way to a new untitled one
    // (kNotifyNewProject).
    void New();
    // Opens the project file (a Windows path): the open project is closed first, then the file's
    // sections are the project's and the module hears kNotifyProjectOpened. The open project stays
    // when the file cannot be read (kErrGeneral).
    GSErrCode Open(const std::string& path);
    // Saves the project to its file, or to the path given (save as): kNotifyBeforeSave, the file
    // written, kNotifyProjectSaved. kErrGeneral without a project, for an untitled project without a
    // path, when the project closed while it was being saved, or when the file cannot be written.
    GSErrCode Save(const std::string& path = {});
    // Closes the open project (kNotifyProjectClosed); nothing when none is open.
    void Close();
    // The application quits: kNotifyQuit. The host then frees the module (the caller's part).
    void Quit();
    // The user sends the project's changes to the shared project (kNotifyChangesSent). This and the two
    // operations below answer kErrNoProject, without telling the module, when no project is open.
    GSErrCode SendChanges();
    // The user receives changes from the shared project: the incoming module data are merged into the
    // project's (ModuleData::Merge with the mode), then the module hears kNotifyChangesReceived.
    GSErrCode ReceiveChanges(const std::map<std::string, ModuleDataRecord>& incoming,
                             int32_t mode = acapi::kMergeReceivedChanges);
    // The loaded libraries changed (kNotifyLibrariesChanged).
    GSErrCode ChangeLibraries();

private:
    void SetHandlers(Host& host);
    GSErrCode CatchProjectEvents(const uint32_t& notifications, acapi::ProjectEventHandler handler);
    GSErrCode GetProjectInfo(acapi::ProjectInfo& info) const;
    // The module's requests to open a project file and to save the open project.
    GSErrCode OpenAtRequest(const acapi::FileOpenParameters& parameters);
    GSErrCode SaveAtRequest();
    // kErrNoProject, told with what could not be done, when no project is open.
    GSErrCode CheckOpen(const std::string& what);
    void Reset(bool open);

    Host& host_;
    ProjectState state_;
    std::vector<ProjectSection*> sections_;
    uint32_t mask_ = 0;
    acapi::ProjectEventHandler handler_ = nullptr;
};

}  // namespace sim
