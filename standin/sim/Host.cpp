#include "standin/sim/Host.h"

#include <stdexcept>
#include <utility>

#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/gs/Guid.h"
#include "host/gs/UniString.h"
#include "standin/libs/Alerts.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/Images.h"
#include "standin/libs/Preferences.h"

namespace sim {
namespace {

Host* gCurrent = nullptr;

template <Family family>
GSErrCode Request(uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(family, selector, par1, par2, par3, par4);
}

GSErrCode ElementTool(API_Elem_Head** heads, int32_t count, uint32_t command, void* parameters)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(Family::Tool, command, heads, &count, parameters, nullptr);
}

GSErrCode OpenUndoableSession(const GS::UniString* name)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(Family::Function, kOpenUndoableSession, const_cast<GS::UniString*>(name), nullptr,
                              nullptr, nullptr);
}

GSErrCode CloseUndoableSession()
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(Family::Function, kCloseUndoableSession, nullptr, nullptr, nullptr, nullptr);
}

GSErrCode WriteReport(const char* text, bool withDialog)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(Family::Function, kWriteReport, const_cast<char*>(text), &withDialog, nullptr, nullptr);
}

// A new library-part identifier "{MAIN}-{REVISION}".
std::string NewLibraryPartId()
{
    std::string id;
    for (int i = 0; i < 2; ++i) {
        GS::Guid guid;
        guid.Generate();
        char text[GS::Guid::kTextLength + 1];
        guid.ConvertToString(text);
        id += (i == 0 ? "{" : "-{") + std::string(text) + "}";
    }
    return id;
}

GSErrCode GetTranParams(API_ActTranPars* transformation)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(Family::Function, kGetTranParams, transformation, nullptr, nullptr, nullptr);
}

}  // namespace

std::string SystemToUtf8(const char* text)
{
    if (text == nullptr)
        return {};
    return GS::UniString(text).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

const char* FamilyName(Family family)
{
    switch (family) {
    case Family::Environment:
        return "Environment";
    case Family::Interface:
        return "Interface";
    case Family::Goodies:
        return "Goodies";
    case Family::Automate:
        return "Automate";
    case Family::Database:
        return "Database";
    case Family::Tool:
        return "Tool";
    case Family::Function:
        return "Function";
    case Family::Registration:
        return "Registration";
    case Family::Command:
        return "Command";
    case Family::LibPart:
        return "LibPart";
    case Family::Module:
        return "Module";
    case Family::ModuleData:
        return "ModuleData";
    case Family::Notify:
        return "Notify";
    }
    return "?";
}

std::string SelectorText(uint32_t selector)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[static_cast<size_t>(i)] = static_cast<char>((selector >> (24 - 8 * i)) & 0xFF);
    return text;
}

Host::Host()
{
    table_.environment = &Request<Family::Environment>;
    table_.interface = &Request<Family::Interface>;
    table_.goodies = &Request<Family::Goodies>;
    table_.automate = &Request<Family::Automate>;
    table_.database = &Request<Family::Database>;
    table_.registration = &Request<Family::Registration>;
    table_.command = &Request<Family::Command>;
    table_.libPart = &Request<Family::LibPart>;
    table_.module = &Request<Family::Module>;
    table_.elementTool = &ElementTool;
    table_.openUndoableSession = &OpenUndoableSession;
    table_.closeUndoableSession = &CloseUndoableSession;
    table_.writeReport = &WriteReport;
    table_.getTranParams = &GetTranParams;
    table_.moduleData = &Request<Family::ModuleData>;
    table_.notify = &Request<Family::Notify>;
    standin::GetWorkingUnits() = standin::WorkingUnits{};
    standin::ClearShownAlerts();
    standin::GetDialogStore().Reset();
    standin::ClearGXFaults();
    RegisterPreferenceRequests(*this);
    RegisterTextRequests(*this);
    RegisterLibraryIdRequests(*this);
    RegisterFileRequests(*this);
    RegisterFolderRequests(*this);
    RegisterEnvironmentRequests(*this);
    RegisterMenuRequests(*this);
    RegisterProcessWindowRequests(*this);
    RegisterSessionFunctions(*this);
    RegisterCommandRequests(*this);
    RegisterLibraryRequests(*this);
    RegisterNotificationFunctions(*this);
    RegisterInputRequests(*this);
    RegisterModuleDataRequests(*this);
    RegisterNotificationRequests(*this);
}

Host::~Host()
{
    if (installed_ && gCurrent == this) {
        gCurrent = previous_;
        standin::InstallUser(previousUser_);
    }
}

void Host::Install()
{
    if (gCurrent == this)
        return;
    previous_ = gCurrent;
    gCurrent = this;
    previousUser_ = standin::InstallUser(&user_);
    installed_ = true;
}

Host& Host::Current()
{
    if (gCurrent == nullptr)
        throw std::logic_error("no simulated host is installed");
    return *gCurrent;
}

bool Host::HasCurrent() { return gCurrent != nullptr; }

void Host::SetHandler(Family family, uint32_t selector, Handler handler)
{
    handlers_[{family, selector}] = std::move(handler);
}

void Host::FailCall(Family family, uint32_t selector, GSErrCode code, int32_t times)
{
    faults_[{family, selector}] = Fault{code, times};
}

void Host::ClearFaults() { faults_.clear(); }

size_t Host::CountCalls(Family family, uint32_t selector) const
{
    size_t count = 0;
    for (const Call& call : log_)
        if (call.family == family && call.selector == selector)
            ++count;
    return count;
}

void Host::LogDetail(const std::string& detail)
{
    if (answering_.empty())
        return;
    std::string& text = log_[answering_.back()].detail;
    if (!text.empty())
        text += ' ';
    text += detail;
}

GSErrCode Host::Dispatch(Family family, uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    log_.push_back(Call{family, selector, acapi::kNoError, {}});
    size_t index = log_.size() - 1;
    GSErrCode result = acapi::kErrBadSelector;
    auto fault = faults_.find({family, selector});
    if (fault != faults_.end()) {
        result = fault->second.code;
        if (fault->second.times != kAlways && --fault->second.times <= 0)
            faults_.erase(fault);
    } else if (auto handler = handlers_.find({family, selector}); handler != handlers_.end()) {
        // A handler may call back into the module, which may make calls of its own: copy it first.
        Handler run = handler->second;
        answering_.push_back(index);
        try {
            result = run(par1, par2, par3, par4);
        } catch (...) {
            answering_.pop_back();
            throw;
        }
        answering_.pop_back();
    }
    log_[index].result = result;
    return result;
}

void Host::SetLengthUnit(int32_t unit) { standin::GetWorkingUnits().length.lengthUnit = unit; }

void Host::SetAreaUnit(int32_t unit) { standin::GetWorkingUnits().area.areaUnit = unit; }

void Host::SetVolumeUnit(int32_t unit) { standin::GetWorkingUnits().volume.volumeUnit = unit; }

void Host::AddMenuItem(int16_t menuId, int32_t itemIndex, const std::string& text, int32_t flags)
{
    MenuItem item;
    item.flags = flags;
    item.text = text;
    menuItems_[{menuId, itemIndex}] = item;
}

MenuItem* Host::FindMenuItem(int16_t menuId, int32_t itemIndex)
{
    auto found = menuItems_.find({menuId, itemIndex});
    return found == menuItems_.end() ? nullptr : &found->second;
}

void Host::AddLibPartSubtype(const std::string& childMainId, const std::string& parentMainId)
{
    subtypes_[childMainId] = parentMainId;
}

GSErrCode Host::CallCommand(const API_ModulID& module, uint32_t commandId, int32_t commandVersion,
                            GSHandle parameters, GSPtr resultData, bool silent)
{
    if (module.developerID != moduleId_.developerID || module.localID != moduleId_.localID)
        return acapi::kErrModuleMissing;
    auto handler = registrations_.commandHandlers.find({commandId, commandVersion});
    if (handler == registrations_.commandHandlers.end())
        return acapi::kErrCommandMissing;
    // Copied first: the handler may install or remove handlers while it runs.
    acapi::ModulCommandHandler run = handler->second;
    return run(parameters, resultData, silent);
}

void Host::AddLibraryFolder(const std::string& path, bool embedded)
{
    libraryFolders_.push_back(path);
    if (embedded)
        embeddedLibrary_ = static_cast<int32_t>(libraryFolders_.size()) - 1;
}

int32_t Host::AddLibraryPart(LibraryPart part)
{
    if (part.ownId.empty())
        part.ownId = NewLibraryPartId();
    libraryParts_.push_back(std::move(part));
    return static_cast<int32_t>(libraryParts_.size());
}

}  // namespace sim
