/*
 * Gives the framework a single object through which it reaches the host's environment, menus,
 * resources and undoable steps. The project object is made on first use and answers the database,
 * plan and library calls; the current user is looked up among its users and cached as a copy.
 * Reset drops the caches between posts, while Release drops the objects themselves. Records whose
 * locations the host allocates are held in scoped owners, so early returns free them too. Undoable
 * steps are tracked by number, so that nested work cannot close a step it did not open.
 */
#include "framework/runtime/HostEnvironment.h"

#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/PackageProject.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/User.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "host/acapi/Api.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Menus.h"
#include "host/acapi/Module.h"
#include "host/acapi/Requests.h"
#include "host/acapi/Session.h"
#include "host/dg/Window.h"
#include "host/io/Location.h"
#include "host/win/Clock.h"
#include "host/win/Resources.h"

#include <cstring>
#include <vector>

namespace morvaine {
namespace {

acapi::ToolBoxItem ToolOf(const ElementVuve& link)
{
    acapi::ToolBoxItem item{};
    item.typeID = link.GetElementID().GetValue();
    item.variationID = link.GetVariation();
    return item;
}

// The project information with the two locations the host makes, deleted when the scope ends.
using ProjectInfoRecord =
    LocatedRecord<acapi::ProjectInfo, &acapi::ProjectInfo::location, &acapi::ProjectInfo::sharedLocation>;

// Empties the record before the host fills it, so nothing from an earlier read remains in it.
GSErrCode ReadProjectInfo(ProjectInfoRecord& info)
{
    info.Reset();
    return ACAPI_Environment(acapi::kGetProjectInfo, &info.Get());
}

}  // namespace

HostEnvironment& HostEnvironment::Get()
{
    // Never destroyed: the module's end is FreeData (Release), not the end of the process.
    static auto* instance = new HostEnvironment;
    return *instance;
}

HostEnvironment::HostEnvironment() = default;

HostEnvironment::~HostEnvironment() = default;

// Called by GetProject when project_ is null. Without an installed factory a PackageProject serves
// instead. A factory must hand over a heap object, which is owned here from then on.
ProjectServices& HostEnvironment::MakeProject()
{
    const ProjectFactory factory = GetProjectFactory();
    project_.reset(factory != nullptr ? factory() : new PackageProject);
    return *project_;
}

Drawing* HostEnvironment::GetCurrentDatabase() { return GetProject().GetCurrentDatabase(); }

Drawing* HostEnvironment::GetFrontWindowDatabase() { return GetProject().GetFrontWindowDatabase(); }

void HostEnvironment::SetCurrentDatabase(Drawing* drawing) { GetProject().SetCurrentDatabase(drawing); }

bool HostEnvironment::ChangeWindow(Drawing* drawing) { return GetProject().ChangeWindow(drawing); }

Plan* HostEnvironment::GetPlan() { return GetProject().GetPlan(); }

Specification* HostEnvironment::GetSpecification() { return GetProject().GetSpecification(); }

Library* HostEnvironment::GetLibrary() { return GetProject().GetLibrary(); }

Navigator* HostEnvironment::GetNavigator() { return GetProject().GetNavigator(); }

// The wanted id stays 0 unless the host reports a shared project, so a project that is not shared
// looks for a user with id 0. The cached object is a copy, which does not depend on the project's
// own user object.
User& HostEnvironment::GetCurrentUser()
{
    if (currentUser_ != nullptr)
        return *currentUser_;
    ProjectServices& project = GetProject();
    uint16_t wanted = 0;
    {
        // The inner scope deletes the record's locations before the users are searched.
        ProjectInfoRecord info;
        if (ReadProjectInfo(info) == acapi::kNoError && info->shared)
            wanted = static_cast<uint16_t>(info->userId);
    }
    // Counts down so that the last match wins: with user ids 0, 3, 3 and wanted 3, the user at
    // index 2 is taken. The test before the decrement also ends the unsigned loop correctly when
    // there are no users.
    for (uint32_t i = project.GetUserCount(); i-- > 0;) {
        const User* user = project.GetUser(i);
        if (user != nullptr && user->GetId() == wanted) {
            currentUser_ = std::make_unique<User>(*user);
            return *currentUser_;
        }
    }
    currentUser_ = std::make_unique<User>(String(), 0);
    return *currentUser_;
}

// If step 3 is open during a Reset, closing with 3 still works and the next step opened after that
// gets number 1. No project is made just to be reset.
void HostEnvironment::Reset()
{
    // The number of an open step is kept: its caller still holds it and will close with it.
    undoCounter_ = 0;
    currentUser_.reset();
    if (project_ != nullptr)
        project_->Reset();
}

void HostEnvironment::ForgetCurrentDatabase()
{
    if (project_ != nullptr)
        project_->ForgetCurrentDatabase();
}

// The instance stays usable afterwards: the next GetProject makes a new project, and numbering
// starts again from 1.
void HostEnvironment::Release()
{
    currentUser_.reset();
    project_.reset();
    undoCounter_ = 0;
    openUndoNumber_ = 0;
    lastAutomationResult_ = 0;
}

// The variable starts at 0, so if the host leaves it unset the groups count as active.
bool HostEnvironment::AreGroupsActive()
{
    int32_t suspended = 0;
    ACAPI_Environment(acapi::kAreGroupsSuspended, &suspended);
    return suspended == 0;
}

// The tool call carries no wanted state and works as a switch, so the current state is compared
// first and the call is made only when it differs. Asking for true while the groups are active
// makes no tool call and answers true.
bool HostEnvironment::SetGroupsActive(bool active)
{
    ProjectServices& project = GetProject();
    Drawing* remembered = project.GetCurrentDatabase();
    // The state is both read and changed with the floor plan current; the database remembered
    // above is put back whether or not the change succeeds.
    project.SetCurrentDatabase(project.GetPlanDrawing());
    bool result = true;
    if (AreGroupsActive() != active)
        result = ACAPI_Element_Tool(nullptr, 0, acapi::kToolSuspendGroups, nullptr) == acapi::kNoError;
    project.SetCurrentDatabase(remembered);
    return result;
}

element_id& HostEnvironment::GetToolboxMode(element_id& result)
{
    acapi::ToolBoxItem item{};
    // Only the low byte of the type is kept, and the variation the host reports is dropped.
    if (ACAPI_Environment(acapi::kGetToolBoxMode, &item) == acapi::kNoError)
        result = element_id(static_cast<uint8_t>(item.typeID & 0xFF), 0);
    else
        result = element_id();
    return result;
}

bool HostEnvironment::SetToolboxMode(const ElementVuve& link)
{
    acapi::ToolBoxItem item = ToolOf(link);
    return ACAPI_Environment(acapi::kSetToolBoxMode, &item) == acapi::kNoError;
}

bool HostEnvironment::OpenToolSettingsDialog(const ElementVuve& link)
{
    acapi::ToolBoxItem item = ToolOf(link);
    return ACAPI_Interface(acapi::kOpenToolSettings, &item) == acapi::kNoError;
}

bool HostEnvironment::HasProjectInfo()
{
    ProjectInfoRecord info;
    return ReadProjectInfo(info) != acapi::kErrProjectInfo;
}

String& HostEnvironment::GetLanguage(String& result)
{
    acapi::ApplicationInfo info{};
    if (ACAPI_Environment(acapi::kGetApplicationInfo, &info) != acapi::kNoError) {
        result = "INT";
        return result;
    }
    // One byte longer than the host's field and filled with zeros, so the text is terminated even
    // when the code takes up the whole field.
    char language[sizeof info.language + 1] = {};
    std::memcpy(language, info.language, sizeof info.language);
    result = language;
    return result;
}

bool HostEnvironment::OpenProject(const File& file)
{
    LocatedRecord<acapi::FileOpenParameters, &acapi::FileOpenParameters::file> parameters;
    parameters->fileType = acapi::kProjectFileType;
    parameters->useStoredLibrary = true;
    // The record owns this copy of the location and deletes it when the function returns.
    parameters->file = new IO::Location(file.GetLocation());
    lastAutomationResult_ = ACAPI_Automate(acapi::kOpenProject, &parameters.Get());
    // Done after a failed open as well, since the attempt may already have changed what is current
    // in the host.
    ForgetCurrentDatabase();
    return lastAutomationResult_ == acapi::kNoError;
}

bool HostEnvironment::SaveProject()
{
    lastAutomationResult_ = ACAPI_Automate(acapi::kSaveProject);
    return lastAutomationResult_ == acapi::kNoError;
}

// An answer other than 0 is not always an error: 1 also means that the item was already enabled.
GSErrCode HostEnvironment::SetMenuItemEnabled(int16_t menuResId, int32_t itemIndex, bool enabled)
{
    acapi::MenuItemRef item{};
    item.menuResID = menuResId;
    item.itemIndex = itemIndex;
    int32_t flags = 0;
    GSErrCode result = ACAPI_Interface(acapi::kGetMenuItemFlags, &item, &flags);
    if (result != acapi::kNoError)
        return result;
    bool isEnabled = (flags & acapi::kMenuItemDisabled) == 0;
    if (isEnabled == enabled)
        return isEnabled ? 1 : 0;
    // Only the disabled bit changes; the other flags go back to the host as they were read.
    if (enabled)
        flags &= ~acapi::kMenuItemDisabled;
    else
        flags |= acapi::kMenuItemDisabled;
    return ACAPI_Interface(acapi::kSetMenuItemFlags, &item, &flags);
}

GSErrCode HostEnvironment::SetMenuItemText(int16_t menuResId, int32_t itemIndex, const String& text)
{
    acapi::MenuItemRef item{};
    item.menuResID = menuResId;
    item.itemIndex = itemIndex;
    // The cast is needed because the host's parameter is not const.
    return ACAPI_Interface(acapi::kSetMenuItemText, &item, const_cast<char*>(text.GetCString()));
}

void HostEnvironment::WriteReport(const String& text) { ACAPI_WriteReport(text.GetCString(), false); }

int16_t HostEnvironment::GetActiveWindow() { return DGGetActiveWindow(); }

void HostEnvironment::Sleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

String& HostEnvironment::GetResourceString(String& result, int16_t listId, int16_t item)
{
    HMODULE module = ACAPI_GetOwnResModule();
    std::vector<char> buffer(256);
    int32_t length = LoadIndexedStringA(module, listId, item, buffer.data(), static_cast<int32_t>(buffer.size()));
    // A length that leaves no room for the terminator calls for a second read: 255 characters fit
    // the first buffer, while 300 lead to a buffer of 301 bytes.
    if (length >= static_cast<int32_t>(buffer.size())) {
        buffer.resize(static_cast<size_t>(length) + 1);
        length = LoadIndexedStringA(module, listId, item, buffer.data(), static_cast<int32_t>(buffer.size()));
    }
    if (length <= 0)
        result.Clear();
    else
        result = buffer.data();
    return result;
}

// The data are copied into a handle of their own, so the caller can keep or dispose of them
// independently of the module's resource.
GSHandle HostEnvironment::LoadResource(uint32_t type, int16_t id)
{
    HMODULE module = ACAPI_GetOwnResModule();
    // Spells the type as text, highest byte first: 0x4D444944 becomes "MDID", the form
    // FindResourceA looks up.
    const char typeText[5] = {static_cast<char>(type >> 24), static_cast<char>(type >> 16),
                              static_cast<char>(type >> 8), static_cast<char>(type), '\0'};
    HRSRC resource = FindResourceA(module, MakeIntResourceA(static_cast<uint16_t>(id)), typeText);
    if (resource == nullptr)
        return nullptr;
    uint32_t size = SizeofResource(module, resource);
    HGLOBAL loaded = ::LoadResource(module, resource);
    const char* bytes = loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    // The size test must come before the length test below, where size - 4 is unsigned and would
    // wrap to a huge value for a smaller resource. With a size of 12, lengths up to 8 are
    // accepted.
    if (bytes == nullptr || size < 4)
        return nullptr;
    uint32_t length = 0;
    std::memcpy(&length, bytes, sizeof length);
    // The length is the resource's own word: a damaged resource must not make us copy past its end.
    if (length > size - 4 || length > 0x7FFFFFFF)
        return nullptr;
    HostHandle handle(AllocateHandle(static_cast<GSSize>(length)));
    if (length > 0)
        CopyBytes(*handle.Get(), bytes + 4, static_cast<GSSize>(length));
    // Ownership passes to the caller; until this point the local owner frees the handle if
    // something throws.
    return handle.Release();
}

// The loaded handle is only borrowed for the copy and freed on return. When the answer is false,
// the result is left untouched.
bool HostEnvironment::GetModuleId(int16_t id, uint64_t* result)
{
    HostHandle handle(LoadResource(acapi::FourCC("MDID"), id));
    if (handle.Get() == nullptr)
        return false;
    bool ok = GetHandleSize(handle.Get()) >= 8 && result != nullptr;
    if (ok)
        std::memcpy(result, *handle.Get(), 8);
    return ok;
}

std::unique_ptr<Directory> HostEnvironment::GetSpecialFolder()
{
    int32_t id = 8;
    IO::Location location;
    if (ACAPI_Environment(acapi::kGetSpecialFolder, &id, &location) != acapi::kNoError)
        return nullptr;
    return std::make_unique<Directory>(location, false);
}

std::unique_ptr<Directory> HostEnvironment::GetAddOnsFolder()
{
    std::unique_ptr<Directory> special = GetSpecialFolder();
    if (special == nullptr)
        return nullptr;
    return std::make_unique<Directory>(*special, String("Add-Ons"), false);
}

// A nested caller gets 0 and passes it to CloseUndoableSession, where it does not match the open
// number. So with step 1 open, closing with 0 does nothing and only closing with 1 ends the step.
uint32_t HostEnvironment::OpenUndoableSession(const String& name)
{
    if (openUndoNumber_ != 0)
        return 0;
    if (ACAPI_OpenUndoableSession(name.ToUniString()) != acapi::kNoError)
        return kUndoRefused;
    // The counter moves only after the host has agreed, so a refusal uses up no number and leaves
    // no step marked as open.
    openUndoNumber_ = ++undoCounter_;
    return openUndoNumber_;
}

void HostEnvironment::CloseUndoableSession(uint32_t number)
{
    if (number == kUndoRefused || number != openUndoNumber_)
        return;
    ACAPI_CloseUndoableSession();
    openUndoNumber_ = 0;
}

}  // namespace morvaine
