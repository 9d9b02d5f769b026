// The host's dispatch. Each function of the table reaches the installed host (with none installed it
// answers kErrMissingFunction). The host logs the call, then answers the fault a test set for the
// request, or runs the handler of its family and selector (kErrBadSelector without one). A handler may
// call back into the module, which may make calls of its own: those are logged after it, and the detail
// a handler adds goes to the call it answers.

#include "standin/sim/Host.h"

#include "standin/libs/Alerts.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/Images.h"
#include "standin/sim/Attributes.h"
#include "standin/sim/Commands.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Environment.h"
#include "standin/sim/Guids.h"
#include "standin/sim/IFCData.h"
#include "standin/sim/Input.h"
#include "standin/sim/LayerCombinations.h"
#include "standin/sim/Library.h"
#include "standin/sim/Menus.h"
#include "standin/sim/Model3D.h"
#include "standin/sim/ModelElements.h"
#include "standin/sim/ModuleData.h"
#include "standin/sim/ProcessWindow.h"
#include "standin/sim/Project.h"
#include "standin/sim/ProjectDetails.h"
#include "standin/sim/Registrations.h"
#include "standin/sim/Selection.h"
#include "standin/sim/ShapePrimitives.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/ToolDefaults.h"
#include "standin/sim/Undo.h"
#include "standin/sim/WallRelations.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/gs/UniString.h"

#include <stdexcept>
#include <utility>

namespace sim {
namespace {

// The function table holds plain function pointers, which carry no object, so the functions below
// find their host here. Null while none is installed.
Host* gCurrent = nullptr;

// The module passes a selector but no family. Each slot of the table therefore gets an instance of
// its own, which adds the family.
template <Family family>
GSErrCode Request(uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(family, selector, par1, par2, par3, par4);
}

// The command takes the selector's place, and the handler finds the heads, the count and the
// parameters in that order. The count goes by the address of this function's own copy, so a
// handler must not keep that pointer after it returns.
GSErrCode ElementTool(API_Elem_Head** heads, int32_t count, uint32_t command, void* parameters)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(Family::Tool, command, heads, &count, parameters, nullptr);
}

// The cast only fits the name to Dispatch's untyped parameters; a handler should take it as a
// pointer to const. A null name is passed on as it is.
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

// The flag travels by address as the second parameter. The handler that Environment sets takes the
// text alone, so the flag has no effect there.
GSErrCode WriteReport(const char* text, bool withDialog)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(Family::Function, kWriteReport, const_cast<char*>(text), &withDialog, nullptr, nullptr);
}

GSErrCode GetTranParams(API_ActTranPars* transformation)
{
    if (gCurrent == nullptr)
        return acapi::kErrMissingFunction;
    return gCurrent->Dispatch(Family::Function, kGetTranParams, transformation, nullptr, nullptr, nullptr);
}

}  // namespace

// Goes through a UniString, which reads the bytes in the system code page and writes them out as
// UTF-8. Null gives an empty string, so a caller that must tell null from empty checks first, as
// Environment::WriteReport does.
std::string SystemToUtf8(const char* text)
{
    if (text == nullptr)
        return {};
    return GS::UniString(text).ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

const char* FamilyName(Family family)
{
    // With no default label, a compiler can warn when a new family has no name here.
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
    case Family::Element:
        return "Element";
    case Family::ElementVuve:
        return "ElementVuve";
    case Family::Selection:
        return "Selection";
    case Family::Teamwork:
        return "Teamwork";
    case Family::Attribute:
        return "Attribute";
    }
    return "?";
}

std::string SelectorText(uint32_t selector)
{
    std::string text(4, ' ');
    // The highest byte comes first: 0x52455054 gives 0x52, 0x45, 0x50, 0x54, which reads "REPT".
    for (int i = 0; i < 4; ++i)
        text[static_cast<size_t>(i)] = static_cast<char>((selector >> (24 - 8 * i)) & 0xFF);
    return text;
}

// The areas receive this host while it is still being built. They can set handlers at once, since
// the maps are ready before the body runs, but the accessor of an area further down the list has
// nothing to return yet. An area that needs another one should look it up when a request comes, as
// Guids::New does.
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
    table_.element = &Request<Family::Element>;
    table_.elementVuve = &Request<Family::ElementVuve>;
    table_.selection = &Request<Family::Selection>;
    table_.teamwork = &Request<Family::Teamwork>;
    table_.attribute = &Request<Family::Attribute>;
    // These stores belong to the host libraries and outlive a host, so a new one starts by
    // emptying what an earlier one left in them.
    standin::ClearShownAlerts();
    standin::GetDialogStore().Reset();
    standin::ClearGXFaults();
    environment_ = std::make_unique<sim::Environment>(*this);
    registrations_ = std::make_unique<sim::Registrations>(*this);
    commands_ = std::make_unique<sim::Commands>(*this);
    menus_ = std::make_unique<sim::Menus>(*this);
    processWindow_ = std::make_unique<sim::ProcessWindow>(*this);
    input_ = std::make_unique<sim::Input>(*this);
    undo_ = std::make_unique<sim::Undo>(*this);
    library_ = std::make_unique<sim::Library>(*this);
    project_ = std::make_unique<sim::Project>(*this);
    moduleData_ = std::make_unique<sim::ModuleData>(*this);
    elements_ = std::make_unique<sim::Elements>(*this);
    databases_ = std::make_unique<sim::Databases>(*this);
    selection_ = std::make_unique<sim::Selection>(*this);
    projectDetails_ = std::make_unique<sim::ProjectDetails>(*this);
    guids_ = std::make_unique<sim::Guids>(*this);
    attributes_ = std::make_unique<sim::Attributes>(*this);
    storeys_ = std::make_unique<sim::Storeys>(*this);
    layerCombinations_ = std::make_unique<sim::LayerCombinations>(*this);
    toolDefaults_ = std::make_unique<sim::ToolDefaults>(*this);
    ifcData_ = std::make_unique<sim::IFCData>(*this);
    model3D_ = std::make_unique<sim::Model3D>(*this);
    shapePrimitives_ = std::make_unique<sim::ShapePrimitives>(*this);
    wallRelations_ = std::make_unique<sim::WallRelations>(*this);
    // Set after the areas exist. SetHandler keeps the last handler given for a request, so the
    // order of these steps decides which one answers if two name the same request.
    SetObjectSettingsHandler(*this);
    // The sections of the project file, each kept by its area.
    project_->AddSection(*moduleData_);
    project_->AddSection(*databases_);
    project_->AddSection(*elements_);
    project_->AddSection(*projectDetails_);
    project_->AddSection(*guids_);
    project_->AddSection(*attributes_);
    project_->AddSection(*storeys_);
    project_->AddSection(*layerCombinations_);
    project_->AddSection(*ifcData_);
    project_->AddSection(*library_);
    project_->AddSection(*model3D_);
    project_->AddSection(*shapePrimitives_);
    project_->AddSection(*wallRelations_);
}

// With A installed and then B, destroying B brings back A and A's user. A host that is not the
// current one leaves both alone. The body runs before the members are destroyed, so the table's
// functions no longer reach this host while its areas go.
Host::~Host()
{
    if (installed_ && gCurrent == this) {
        gCurrent = previous_;
        standin::InstallUser(previousUser_);
    }
}

void Host::Install()
{
    // Installing the current host again must change nothing: previous_ would otherwise point to
    // this host itself, and the destructor would restore a host that is going away.
    if (gCurrent == this)
        return;
    previous_ = gCurrent;
    gCurrent = this;
    previousUser_ = standin::InstallUser(&user_);
    installed_ = true;
}

// Throws where the table's functions would answer an error code; HasCurrent asks without the risk
// of an exception.
Host& Host::Current()
{
    if (gCurrent == nullptr)
        throw std::logic_error("no simulated host is installed");
    return *gCurrent;
}

bool Host::HasCurrent() { return gCurrent != nullptr; }

void Host::SetHandler(Family family, uint32_t selector, Handler handler)
{
    // Replaces any handler the request had. A call already running keeps the old one alive through
    // its shared pointer.
    handlers_[{family, selector}] = std::make_shared<const Handler>(std::move(handler));
}

// Returns a copy, so a test can fetch the handler, set its own in its place and still call the old
// one from it.
Host::Handler Host::GetHandler(Family family, uint32_t selector) const
{
    const auto found = handlers_.find({family, selector});
    if (found == handlers_.end())
        return [](void*, void*, void*, void*) { return acapi::kErrBadSelector; };
    return *found->second;
}

void Host::FailCall(Family family, uint32_t selector, GSErrCode code, int32_t times)
{
    // A new fault replaces the one already set for the request, with its count; faults do not
    // queue up.
    faults_[{family, selector}] = Fault{code, times};
}

void Host::ClearFaults() { faults_.clear(); }

// Counts from the log, so calls made while logging was off, or before ClearLog, are missing. Calls
// answered by a fault count, and so does one still being answered.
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
    // Outside a call, or with logging off, the detail is dropped, so areas may call this freely
    // from operations that a test starts directly.
    if (answering_.empty() || !logging_)
        return;
    std::string& text = log_[answering_.back()].detail;
    if (!text.empty())
        text += ' ';
    // Details of one call are joined by a space: a save dialog that the user cancels leaves "save
    // cancelled".
    text += detail;
}

// Notices are kept even when logging is off.
void Host::Notice(const std::string& text)
{
    notices_.push_back(HostNotice{text, standin::TakeShownSequence()});
}

GSErrCode Host::Dispatch(Family family, uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    if (!logging_)
        return Answer(family, selector, par1, par2, par3, par4);
    // The entry goes in before the handler runs, so that calls made from inside it come later in
    // the log. Its result reads kNoError until the answer is known.
    log_.push_back(Call{family, selector, acapi::kNoError, {}, standin::TakeShownSequence()});
    // Kept as an index because nested calls append to the log and may move its entries; a
    // reference would not survive that.
    const size_t index = log_.size() - 1;
    answering_.push_back(index);
    GSErrCode result = acapi::kNoError;
    try {
        result = Answer(family, selector, par1, par2, par3, par4);
    } catch (...) {
        // Without this, later details would go to the call that threw. Its entry stays in the log
        // with the provisional kNoError.
        answering_.pop_back();
        throw;
    }
    answering_.pop_back();
    log_[index].result = result;
    return result;
}

// A fault is looked up before the handler, so it also answers for a request that has none.
GSErrCode Host::Answer(Family family, uint32_t selector, void* par1, void* par2, void* par3, void* par4)
{
    const auto key = std::make_pair(family, selector);
    if (!faults_.empty()) {
        if (auto fault = faults_.find(key); fault != faults_.end()) {
            const GSErrCode code = fault->second.code;
            // With times 2, the first call leaves 1 and the second reaches 0 and removes the
            // fault, so the third runs the handler. kAlways is never counted down. The code was
            // copied above because erasing ends the entry.
            if (fault->second.times != kAlways && --fault->second.times <= 0)
                faults_.erase(fault);
            return code;
        }
    }
    // Uses find, since indexing the map would add an empty handler for each unknown request.
    auto handler = handlers_.find(key);
    if (handler == handlers_.end())
        return acapi::kErrBadSelector;
    // A handler may call back into the module, which may make calls of its own: hold it first.
    const std::shared_ptr<const Handler> run = handler->second;
    return (*run)(par1, par2, par3, par4);
}

}  // namespace sim
