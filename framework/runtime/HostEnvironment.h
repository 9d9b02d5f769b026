// The framework's one way to the host for everything that is no database, element or dialog call: the
// project object, the current user, undoable steps, the module's own resources, the tool box, opening
// and saving the project, menu items and a few folders. One instance lives as long as the module.
#pragma once

#include "framework/runtime/ElementId.h"
#include "framework/runtime/Forward.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/File.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class HostEnvironment {
public:
    // What OpenUndoableSession answers when the host refuses to open a step: the caller has no step to
    // work in and must change nothing; closing with it does nothing.
    static constexpr uint32_t kUndoRefused = 0xFFFFFFFF;
    // The string list of the framework's own texts.
    static constexpr int16_t kFrameworkStrings = 32700;

    // The one instance.
    static HostEnvironment& Get();

    HostEnvironment(const HostEnvironment&) = delete;
    HostEnvironment& operator=(const HostEnvironment&) = delete;

    // ---- The project: each makes the project object first when there is none, through the installed
    // ProjectFactory (ProjectServices.h) ----
    ProjectServices& GetProject() { return project_ != nullptr ? *project_ : MakeProject(); }
    Drawing* GetCurrentDatabase();
    Drawing* GetFrontWindowDatabase();
    void SetCurrentDatabase(Drawing* drawing);
    bool ChangeWindow(Drawing* drawing);
    Plan* GetPlan();
    Specification* GetSpecification();
    Library* GetLibrary();
    Navigator* GetNavigator();
    // The cached current user; made on first use from the project's information ('PROJ') and the
    // project's users (the last with the user's id), or an unnamed user with id 0 when none matches.
    // Valid until the next Reset.
    User& GetCurrentUser();
    // Run at the start of every outermost post: numbers the next undoable step from 1 again (an open
    // step keeps its number), forgets the current user and empties the project's caches.
    void Reset();
    // The host has had a say: the project asks for the current database again before relying on it.
    // Nothing to do before a project is made.
    void ForgetCurrentDatabase();
    // Deletes the project object and the current user; run when the module is unloaded.
    void Release();

    // ---- Host environment queries ----
    // The groups act as groups ('ISSG'): not suspended.
    bool AreGroupsActive();
    // Suspends or restores the groups ('SUSP') with the floor plan current; true when they are as asked.
    bool SetGroupsActive(bool active);
    // The tool box's active tool ('GTBX'): its element type with variation 0; the null id on failure.
    element_id& GetToolboxMode(element_id& result);
    // Makes the link's kind the active tool ('STBX').
    bool SetToolboxMode(const ElementVuve& link);
    // Opens the host's default settings dialog of the link's tool ('SETD').
    bool OpenToolSettingsDialog(const ElementVuve& link);
    // False only when the host answers that there is no project information (kErrProjectInfo).
    bool HasProjectInfo();
    // The host's language code ('APPL'), "INT" when the host cannot tell.
    String& GetLanguage(String& result);
    // Opens the project file ('OPEN'); the host's answer is kept as the last automation result.
    bool OpenProject(const File& file);
    // Saves the project ('SAVE'); the answer is kept as the last automation result.
    bool SaveProject();
    GSErrCode GetLastAutomationResult() const { return lastAutomationResult_; }
    // Enables or disables the menu item ('GMIF', 'SMIF'). A host error reading the flags is answered
    // as it is; an item already in the wanted state answers 1 when enabled and 0 when disabled without
    // a further call; otherwise the host's answer to the change.
    GSErrCode SetMenuItemEnabled(int16_t menuResId, int32_t itemIndex, bool enabled);
    // The host's answer to 'SMIT'.
    GSErrCode SetMenuItemText(int16_t menuResId, int32_t itemIndex, const String& text);
    // Appends the text to the host's report window.
    void WriteReport(const String& text);
    // The host's active dialog window, 0 when none.
    int16_t GetActiveWindow();
    void Sleep(uint32_t milliseconds);

    // ---- The module's resources ----
    // Item `item` (from 1) of string list `listId`; empty when the list or the item is missing.
    String& GetResourceString(String& result, int16_t listId, int16_t item);
    // A new host handle holding the data of the resource of that type and id (its first 32-bit value
    // gives the length of the data that follow it); null when there is no such resource, it is shorter
    // than 4 bytes, or the length it gives runs past its end.
    GSHandle LoadResource(uint32_t type, int16_t id);
    // The module id ('MDID' resource of that id): its first eight bytes, the developer id and the
    // local id. False when there is none or it holds fewer than eight bytes.
    bool GetModuleId(int16_t id, uint64_t* result);

    // ---- Folders ----
    // The host's special folder 8 ('GSPF'); null when the host does not give it.
    std::unique_ptr<Directory> GetSpecialFolder();
    // The folder "Add-Ons" in that special folder (which need not exist); null without the special
    // folder.
    std::unique_ptr<Directory> GetAddOnsFolder();

    // ---- Undoable steps ----
    // When a step of the framework is open: 0, and nothing happens (work inside the open step).
    // Otherwise opens the host's step under the name and answers its number (1 for the first since the
    // last Reset), or kUndoRefused when the host refuses to open it.
    uint32_t OpenUndoableSession(const String& name);
    // Closes the host's step when the number is the open step's (0 with no step open also asks the host
    // to close); any other number does nothing.
    void CloseUndoableSession(uint32_t number);
    uint32_t GetOpenUndoNumber() const { return openUndoNumber_; }

private:
    HostEnvironment();
    ~HostEnvironment();
    // The project object through the installed factory, when there is none yet.
    ProjectServices& MakeProject();

    std::unique_ptr<ProjectServices> project_;
    std::unique_ptr<User> currentUser_;
    uint32_t undoCounter_ = 0;
    uint32_t openUndoNumber_ = 0;
    GSErrCode lastAutomationResult_ = 0;
};

}  // namespace morvaine
