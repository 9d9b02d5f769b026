// The simulated host application: the state of one running host, the function table it hands to the
// module, and a log of every call the module made. A test fixture or zexhost makes one, installs it and
// hands its table to the module.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/acapi/Commands.h"
#include "host/acapi/Edit.h"
#include "host/acapi/FunctionTable.h"
#include "host/gs/Types.h"
#include "standin/libs/ScriptedUser.h"
#include "standin/sim/Input.h"
#include "standin/sim/Project.h"

namespace sim {

// Request families by their slot of the function table. Tool is ACAPI_Element_Tool (the selector is the
// tool command); Function gathers the direct functions, each under a code of its own (below).
// Registration, Command, LibPart and Module are the families of host/acapi/Commands.h, Library.h and
// Module.h, under the selectors declared there.
enum class Family : uint8_t {
    Environment,
    Interface,
    Goodies,
    Automate,
    Database,
    Tool,
    Function,
    Registration,
    Command,
    LibPart,
    Module,
    ModuleData,
    Notify,
};

// The codes of the direct functions in the log and in faults (family Function).
constexpr uint32_t kOpenUndoableSession = 0x554F504E;  // "UOPN": ACAPI_OpenUndoableSession
constexpr uint32_t kCloseUndoableSession = 0x55434C53;  // "UCLS": ACAPI_CloseUndoableSession
constexpr uint32_t kWriteReport = 0x52455054;  // "REPT": ACAPI_WriteReport
constexpr uint32_t kGetTranParams = 0x54524E50;  // "TRNP": ACAPI_Notify_GetTranParams

const char* FamilyName(Family family);
// "GPRF" for the selector FourCC("GPRF").
std::string SelectorText(uint32_t selector);

// An undoable step the module opened, under the name it gave (UTF-8).
struct UndoStep {
    std::string name;
    bool open = true;
};

// The open project as the environment requests report it.
struct ProjectState {
    bool open = true;  // the host starts with an untitled project open
    bool untitled = true;
    bool shared = false;
    int16_t userId = 0;  // the current user in a shared project
    std::string path;  // the project file (Windows path), empty while untitled
    std::string sharedPath;  // the shared project's place, empty when not shared
    int32_t saves = 0;  // how often 'SAVE' saved it
    ProjectContents contents;  // module data and elements
};

// An item of the module's menus: its flags (acapi::kMenuItemDisabled ...) and its text (UTF-8); for an
// item of a registered menu also the control string that followed "^" in its list, its prompt, and
// whether it is a separator line.
struct MenuItem {
    int32_t flags = 0;
    std::string text;
    std::string control;
    std::string prompt;
    bool separator = false;
};

// The host's process window.
struct ProcessWindow {
    struct Phase {
        std::string text;  // UTF-8
        int32_t steps = 0;
    };

    bool open = false;
    std::string title;  // UTF-8
    int16_t phaseCount = 0;
    std::vector<Phase> phases;
    int32_t value = 0;  // within the current phase
    int32_t cancelQueries = 0;  // 'CANC' requests while open
    std::optional<int32_t> cancelAfter;  // the user cancels after this many queries
    bool cancelled = false;
    int32_t timesOpened = 0;
};

// What the module registered with the host and installed in it.
struct Registrations {
    int32_t keepInMemory = 0;  // how often the module asked to be kept loaded
    std::vector<std::pair<uint32_t, int32_t>> services;  // supported services: command id, version
    std::map<std::pair<uint32_t, int32_t>, acapi::ModulCommandHandler> commandHandlers;
    int32_t extra = 0;  // the argument-less registration call
};

// A part of the loaded library. Texts in UTF-8; the path is a Windows path.
struct LibraryPart {
    int32_t type = 0;
    std::string name;  // the part's name
    std::string fileName;
    std::string path;
    uint32_t creator = 0;
    std::string ownId;  // "{MAIN}-{REVISION}"
    std::string parentId;
};

struct Call {
    Family family;
    uint32_t selector;
    GSErrCode result;
    std::string detail;  // the arguments that matter, as the handler describes them
};

class Host {
public:
    using Handler = std::function<GSErrCode(void* par1, void* par2, void* par3, void* par4)>;
    static constexpr int32_t kAlways = -1;
    // The module id the host gives the loaded module unless told otherwise.
    static constexpr uint32_t kModuleDeveloperId = 0x4D4F5256;
    static constexpr uint32_t kModuleLocalId = 0x5A455852;

    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Makes this the host the table's functions reach, and its user the user the host libraries ask.
    // The previous host and user are restored when this one is destroyed.
    void Install();
    static Host& Current();
    static bool HasCurrent();

    const acapi::FunctionTable& GetTable() const { return table_; }

    // The person at this host, played by a script (not strict until told).
    standin::ScriptedUser& GetUser() { return user_; }

    // The handler that answers a request; a request without one answers kErrBadSelector.
    void SetHandler(Family family, uint32_t selector, Handler handler);

    // The next `times` calls of the request (kAlways: every call) answer code without running.
    void FailCall(Family family, uint32_t selector, GSErrCode code, int32_t times = 1);
    void ClearFaults();

    const std::vector<Call>& GetLog() const { return log_; }
    void ClearLog() { log_.clear(); }
    size_t CountCalls(Family family, uint32_t selector) const;
    // Adds to the detail of the call being answered.
    void LogDetail(const std::string& detail);

    // Working units (host unit numbers as the preference records give them).
    void SetLengthUnit(int32_t unit);
    void SetAreaUnit(int32_t unit);
    void SetVolumeUnit(int32_t unit);

    // Undoable steps, in the order opened.
    const std::vector<UndoStep>& GetUndoSteps() const { return undoSteps_; }
    bool IsUndoStepOpen() const { return !undoSteps_.empty() && undoSteps_.back().open; }
    // The report window's lines (UTF-8), in the order written.
    const std::vector<std::string>& GetReport() const { return report_; }

    ProjectState& GetProjectState() { return project_; }
    // The language code 'APPL' reports ("INT" unless set; at most three characters).
    void SetLanguage(const std::string& language) { language_ = language; }
    const std::string& GetLanguage() const { return language_; }
    bool AreGroupsSuspended() const { return groupsSuspended_; }
    void SetGroupsSuspended(bool suspended) { groupsSuspended_ = suspended; }
    // The tool box's active tool (type 0: the arrow).
    int32_t GetToolType() const { return toolType_; }
    uint32_t GetToolVariation() const { return toolVariation_; }
    void SetTool(int32_t type, uint32_t variation)
    {
        toolType_ = type;
        toolVariation_ = variation;
    }

    // The module's menu items by menu (string list id) and item index.
    void AddMenuItem(int16_t menuId, int32_t itemIndex, const std::string& text, int32_t flags = 0);
    MenuItem* FindMenuItem(int16_t menuId, int32_t itemIndex);

    ProcessWindow& GetProcessWindow() { return processWindow_; }

    // While a report is set, an element edit with that transformation is being notified:
    // ACAPI_Notify_GetTranParams answers it. Without one (the default), it answers kErrGeneral.
    void SetNotifiedEdit(const std::optional<API_ActTranPars>& report) { notifiedEdit_ = report; }
    const std::optional<API_ActTranPars>& GetNotifiedEdit() const { return notifiedEdit_; }

    // Library-part subtype relations by main identifier ("{GUID}"): child descends from parent.
    void AddLibPartSubtype(const std::string& childMainId, const std::string& parentMainId);
    const std::map<std::string, std::string>& GetLibPartSubtypes() const { return subtypes_; }

    GSErrCode Dispatch(Family family, uint32_t selector, void* par1, void* par2, void* par3, void* par4);

    // ---- The module's registrations and commands ----
    Registrations& GetRegistrations() { return registrations_; }
    // The id under which the host knows the loaded module (what another module names in a command call).
    const API_ModulID& GetModuleId() const { return moduleId_; }
    void SetModuleId(const API_ModulID& id) { moduleId_ = id; }
    // Where the host loaded the module from (ACAPI_GetOwnLocation), a Windows path.
    const std::string& GetModulePath() const { return modulePath_; }
    // Calls the command of the module, as another module does through ACAPI_Command_Call: the handler
    // the module installed for the id and version, with the parameter list (or null) and the result
    // data. kErrModuleMissing for another module's id, kErrCommandMissing for a command the module did
    // not install; otherwise the handler's answer.
    GSErrCode CallCommand(const API_ModulID& module, uint32_t commandId, int32_t commandVersion, GSHandle parameters,
                          GSPtr resultData, bool silent);

    // ---- The project's life, its module data and elements, the module's menus ----
    // The host's own calls into the module (notifications, merges, menu choices) happen inside the
    // operations below, synchronously, as a real host makes them; each is told in the notices.
    NotificationHandlers& GetNotificationHandlers() { return notifications_; }
    // What the host did to the module, one line each ("project notification 0x4 (project opened)"), in
    // order, each with the number of calls in the log when it happened.
    struct HostNotice {
        size_t logPosition;
        std::string text;
    };
    const std::vector<HostNotice>& GetNotices() const { return notices_; }
    void Notice(const std::string& text) { notices_.push_back(HostNotice{log_.size(), text}); }
    // Calls the module's project handler when it asked for the notification.
    void NotifyProject(uint32_t notification, int32_t parameter = 0);
    // The open project, closed first with its notification, gives way to a new untitled one
    // (kNotifyNewProject).
    void NewProject();
    // Opens the project file (a Windows path): the open project is closed first, then the file's
    // module data and elements are the project's and the module hears kNotifyProjectOpened. The open
    // project stays when the file cannot be read (kErrGeneral).
    GSErrCode OpenProject(const std::string& path);
    // Saves the project to its file, or to the path given (save as): kNotifyBeforeSave, the file
    // written, kNotifyProjectSaved. kErrGeneral without a project, for an untitled project without a
    // path, or when the file cannot be written.
    GSErrCode SaveProject(const std::string& path = {});
    // Closes the open project (kNotifyProjectClosed); nothing when none is open.
    void CloseProject();
    // The application quits: kNotifyQuit. The host then frees the module (the caller's part).
    void Quit();
    // The user sends the project's changes to the shared project (kNotifyChangesSent).
    void SendChanges();
    // The user receives changes from the shared project: the incoming module data are merged into the
    // project's (MergeModuleData with the mode), then the module hears kNotifyChangesReceived.
    void ReceiveChanges(const std::map<std::string, ModuleDataRecord>& incoming,
                        int32_t mode = acapi::kMergeReceivedChanges);
    // Merges incoming module data of that name: with a merge handler installed it is called with the
    // project's data (none when the project has none), the incoming data and an empty destination,
    // and the destination becomes the project's data when the handler answers 0 and filled it; the
    // handler may store module data itself meanwhile. Without a handler the incoming data replace
    // the project's. Answers the handler's answer.
    GSErrCode MergeModuleData(int32_t mode, const std::string& name, const ModuleDataRecord& incoming);
    // The loaded libraries changed (kNotifyLibrariesChanged).
    void ChangeLibraries();

    // The project's element of that Guid (text form, either case), or null.
    Element* FindElement(const std::string& guid);
    // The user places a new element (a Guid is made when it has none): the module's requests for new
    // elements of its type hear it (kNotifyElementNew, the element gets an observer). Answers the
    // element's Guid.
    std::string PlaceElement(Element element);
    // The user moves or deletes an element: the element observer hears the edit (kNotifyElementEdit,
    // with the move as the notified edit) or the deletion (kNotifyElementDelete) of an element that
    // has an observer, within a run between kNotifyElementBegin and kNotifyElementEnd.
    // kErrBadParameter for an element the project does not have.
    GSErrCode EditElement(const standin::ElementEdit& edit);

    const std::vector<Menu>& GetMenus() const { return menus_; }
    Menu* FindMenu(int16_t menuId);
    // The user chooses a menu item, by menu and index or by its text (the text before "^", in any
    // registered menu): the menu's handler is called with it. kErrBadParameter for an item no
    // registered menu has, a separator, or a disabled item; kErrGeneral for a menu without a handler;
    // otherwise the handler's answer.
    GSErrCode ChooseMenuItem(const standin::MenuChoice& choice);

    // ---- The library ----
    // Appends a folder (Windows path) to the library list; with `embedded` it is the project's embedded
    // library.
    void AddLibraryFolder(const std::string& path, bool embedded = false);
    const std::vector<std::string>& GetLibraryFolders() const { return libraryFolders_; }
    int32_t GetEmbeddedLibraryIndex() const { return embeddedLibrary_; }
    // Parts by index - 1. AddLibraryPart answers the new part's index; an empty identifier gets a new one.
    int32_t AddLibraryPart(LibraryPart part);
    const std::vector<LibraryPart>& GetLibraryParts() const { return libraryParts_; }

    // ---- Interactive input (standin/sim/Input.h) ----
    // The inputs the module asked for and the rubber lines it drew.
    InputState& GetInput() { return input_; }

private:
    struct Fault {
        GSErrCode code;
        int32_t times;
    };

    acapi::FunctionTable table_;
    std::map<std::pair<Family, uint32_t>, Handler> handlers_;
    std::map<std::pair<Family, uint32_t>, Fault> faults_;
    std::vector<Call> log_;
    std::map<std::string, std::string> subtypes_;
    std::vector<UndoStep> undoSteps_;
    std::vector<std::string> report_;
    ProjectState project_;
    std::string language_ = "INT";
    bool groupsSuspended_ = false;
    int32_t toolType_ = 0;
    uint32_t toolVariation_ = 0;
    std::map<std::pair<int16_t, int32_t>, MenuItem> menuItems_;
    ProcessWindow processWindow_;
    std::optional<API_ActTranPars> notifiedEdit_;
    std::vector<size_t> answering_;  // log indexes of the calls being answered, innermost last
    standin::ScriptedUser user_;
    Registrations registrations_;
    API_ModulID moduleId_{kModuleDeveloperId, kModuleLocalId};
    std::string modulePath_ = "C:\\Program Files\\Host\\Add-Ons\\ZEX Rara.apx";
    std::vector<std::string> libraryFolders_;
    int32_t embeddedLibrary_ = -1;
    std::vector<LibraryPart> libraryParts_;
    InputState input_;
    NotificationHandlers notifications_;
    std::vector<HostNotice> notices_;
    std::vector<Menu> menus_;
    friend void RegisterSessionFunctions(Host& host);
    friend void RegisterMenuRequests(Host& host);

    Host* previous_ = nullptr;
    standin::User* previousUser_ = nullptr;
    bool installed_ = false;
};

// The request handlers of each area, registered by the host's constructor.
void RegisterPreferenceRequests(Host& host);
void RegisterTextRequests(Host& host);
void RegisterLibraryIdRequests(Host& host);
void RegisterFileRequests(Host& host);
void RegisterFolderRequests(Host& host);
void RegisterEnvironmentRequests(Host& host);
void RegisterMenuRequests(Host& host);
void RegisterProcessWindowRequests(Host& host);
void RegisterSessionFunctions(Host& host);
void RegisterCommandRequests(Host& host);
void RegisterLibraryRequests(Host& host);
void RegisterNotificationFunctions(Host& host);
void RegisterModuleDataRequests(Host& host);
void RegisterNotificationRequests(Host& host);

// Text the module passed in the system code page, as UTF-8.
std::string SystemToUtf8(const char* text);

}  // namespace sim
