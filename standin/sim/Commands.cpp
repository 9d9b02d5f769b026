// The module's commands: installing a command handler ('ICMD'), another module's call of a command
// ('CALL', ACAPI_Command_Call), and the command parameter lists ('ICLP', 'NCLP', 'GCLP', 'ACLP',
// 'FCLP').
//
// A handler is installed only for a supported service the module registered, and replaces the handler
// of that id and version. A call reaches the module only under the id the host gave it; the handler
// runs inside the call and may install or remove handlers meanwhile. A parameter list owns the name and
// text blocks of its records: appending hands them over, freeing the list frees them.

#include "standin/sim/Commands.h"

#include "standin/sim/Host.h"
#include "standin/sim/Registrations.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <cstring>
#include <sstream>

namespace sim {
namespace {

// Keeps the module's command handlers and runs them on request, and manages the parameter lists
// handed to them. The constructor ties the host's requests to the methods of Commands; installing
// stores a function under its command id and version, and a later call looks it up by the same
// pair. A parameter list is one memory handle with API_MDCLParameter records back to back, so the
// count follows from the handle's size and is stored nowhere else. The list methods of the class
// check their input and leave the work to the free functions. A command must be installed before
// it can be called.
constexpr GSSize kRecordSize = sizeof(API_MDCLParameter);

// The extra byte holds the closing zero, so "ab" takes three bytes. The result is null when the
// allocation fails, and the block belongs to the caller until a list takes it over.
char* CopyText(const std::string& text)
{
    GSPtr block = BMAllocatePtr(static_cast<GSSize>(text.size() + 1), kBMClear, 0);
    if (block != nullptr)
        std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

// The pointer holds only until the handle is resized, since resizing may move the block; fetch it
// again after each BMReallocHandle.
API_MDCLParameter* Records(GSHandle list) { return reinterpret_cast<API_MDCLParameter*>(*list); }

}  // namespace

GSHandle NewParameterList() { return BMAllocateHandle(0, kBMClear, 0); }

// A null list counts as empty, which makes GetParameter refuse every index for it.
int32_t CountParameters(GSHandle list)
{
    return list == nullptr ? 0 : static_cast<int32_t>(BMGetHandleSize(list) / kRecordSize);
}

// The record is copied with its pointers, not with the texts behind them. On success the list owns
// those blocks; on failure the caller still does and must free them.
GSErrCode AppendParameter(GSHandle list, API_MDCLParameter& parameter)
{
    if (list == nullptr || parameter.name == nullptr)
        return acapi::kErrBadParameter;
    int32_t count = CountParameters(list);
    GSErrCode result = BMReallocHandle(list, (count + 1) * kRecordSize, kBMClear, 0);
    if (result != acapi::kNoError)
        return result;
    API_MDCLParameter& stored = Records(list)[count];
    stored = parameter;
    // The position replaces whatever index the caller passed. With two records in the list, the
    // new one lands in slot 2 and gets index 3.
    stored.index = count + 1;
    return acapi::kNoError;
}

GSErrCode AppendIntParameter(GSHandle list, const std::string& name, int32_t value)
{
    API_MDCLParameter parameter{};
    parameter.type = acapi::kParameterInteger;
    parameter.name = CopyText(name);
    parameter.int_par = value;
    GSErrCode result = AppendParameter(list, parameter);
    // A refused append has taken nothing over, so the name block has to be freed here or it would
    // leak.
    if (result != acapi::kNoError)
        BMKillPtr(&parameter.name);
    return result;
}

GSErrCode AppendRealParameter(GSHandle list, const std::string& name, double value)
{
    API_MDCLParameter parameter{};
    parameter.type = acapi::kParameterReal;
    parameter.name = CopyText(name);
    parameter.float_par = value;
    GSErrCode result = AppendParameter(list, parameter);
    if (result != acapi::kNoError)
        BMKillPtr(&parameter.name);
    return result;
}

GSErrCode AppendTextParameter(GSHandle list, const std::string& name, const std::string& value)
{
    API_MDCLParameter parameter{};
    parameter.type = acapi::kParameterText;
    parameter.name = CopyText(name);
    parameter.string_par = CopyText(value);
    GSErrCode result = AppendParameter(list, parameter);
    if (result != acapi::kNoError) {
        BMKillPtr(&parameter.name);
        BMKillPtr(&parameter.string_par);
    }
    return result;
}

// Indexes run from 1 to the count, so index 1 reads slot 0. The copy shares its name and text
// blocks with the list: the caller must not free them, nor use them after the list is freed.
GSErrCode GetParameter(GSHandle list, int32_t index, API_MDCLParameter& parameter)
{
    if (index < 1 || index > CountParameters(list))
        return acapi::kErrBadParameter;
    parameter = Records(list)[index - 1];
    return acapi::kNoError;
}

void FreeParameterList(GSHandle* list)
{
    if (list == nullptr || *list == nullptr)
        return;
    int32_t count = CountParameters(*list);
    // The blocks go before the handle, because the only pointers the list has to them lie inside
    // it.
    for (int32_t i = 0; i < count; ++i) {
        API_MDCLParameter& record = Records(*list)[i];
        if (record.name != nullptr)
            BMKillPtr(&record.name);
        if (record.string_par != nullptr)
            BMKillPtr(&record.string_par);
    }
    BMKillHandle(list);
    *list = nullptr;
}

Commands::Commands(Host& host) : host_(host) { SetHandlers(host); }

// The module is checked before the command, so a call for another module gives kErrModuleMissing
// even when the command id is known here. The lookup needs the exact version: a handler for
// version 1 does not answer a call for version 2. Otherwise the handler's own result is returned
// unchanged.
GSErrCode Commands::Call(const API_ModulID& module, uint32_t commandId, int32_t commandVersion, GSHandle parameters,
                         GSPtr resultData, bool silent)
{
    const API_ModulID& own = host_.Registrations().GetModuleId();
    if (module.developerID != own.developerID || module.localID != own.localID)
        return acapi::kErrModuleMissing;
    auto handler = handlers_.find({commandId, commandVersion});
    if (handler == handlers_.end())
        return acapi::kErrCommandMissing;
    // Copied first: the handler may install or remove handlers while it runs.
    acapi::ModulCommandHandler run = handler->second;
    return run(parameters, resultData, silent);
}

void Commands::SetHandlers(Host& host)
{
    host.On(Family::Registration, acapi::kInstallCommandHandler, *this, &Commands::InstallCommandHandler);
    host.On(Family::Command, acapi::kCallCommand, *this, &Commands::CallCommand);
    host.On(Family::Goodies, acapi::kInitParameterList, *this, &Commands::NewList);
    host.On(Family::Goodies, acapi::kGetParameterCount, *this, &Commands::CountInList);
    host.On(Family::Goodies, acapi::kGetParameter, *this, &Commands::GetFromList);
    host.On(Family::Goodies, acapi::kAddParameter, *this, &Commands::AddToList);
    host.On(Family::Goodies, acapi::kFreeParameterList, *this, &Commands::FreeList);
}

GSErrCode Commands::InstallCommandHandler(const uint32_t& commandId, const int32_t& commandVersion,
                                         acapi::ModulCommandHandler handler)
{
    // Logged before the check, so a refused installation leaves its command in the log too.
    host_.LogDetail(CommandText(commandId, commandVersion));
    // A null handler is refused and does not uninstall anything; a handler already stored for the
    // pair stays in place.
    if (handler == nullptr || !host_.Registrations().IsServiceRegistered(commandId, commandVersion))
        return acapi::kErrBadParameter;
    handlers_[{commandId, commandVersion}] = handler;
    return acapi::kNoError;
}

GSErrCode Commands::CallCommand(const acapi::CommandCall& call)
{
    if (call.module == nullptr)
        return acapi::kErrBadParameter;
    std::ostringstream detail;
    // Both ids are written in hexadecimal: 255 and 16 give "module ff:10".
    detail << "module " << std::hex << call.module->developerID << ':' << call.module->localID << ' '
           << CommandText(call.commandId, call.commandVersion);
    host_.LogDetail(detail.str());
    return Call(*call.module, call.commandId, call.commandVersion, call.parameters, call.resultData, call.silent);
}

GSErrCode Commands::NewList(GSHandle& list) const
{
    list = NewParameterList();
    return list != nullptr ? acapi::kNoError : BMError();
}

GSErrCode Commands::CountInList(GSHandle list, int32_t& count) const
{
    // CountParameters would answer 0 for a null list; refusing it here lets the module tell a
    // missing list from an empty one.
    if (list == nullptr)
        return acapi::kErrBadParameter;
    count = CountParameters(list);
    return acapi::kNoError;
}

GSErrCode Commands::GetFromList(GSHandle list, API_MDCLParameter& parameter) const
{
    if (list == nullptr)
        return acapi::kErrBadParameter;
    // The record is both request and answer: its index says which parameter is wanted, and then
    // the whole record is overwritten. The index is passed by value, so the overwriting cannot
    // disturb the lookup.
    return GetParameter(list, parameter.index, parameter);
}

GSErrCode Commands::AddToList(GSHandle list, API_MDCLParameter& parameter)
{
    // Only the log gets the UTF-8 form; the list keeps the name's bytes as they came. A null name
    // skips the log and is refused by AppendParameter.
    if (parameter.name != nullptr)
        host_.LogDetail(SystemToUtf8(parameter.name));
    return AppendParameter(list, parameter);
}

// The handle comes by reference, so the caller's own variable ends up null. Freeing a null list
// does nothing and still returns kNoError.
GSErrCode Commands::FreeList(GSHandle& list) const
{
    FreeParameterList(&list);
    return acapi::kNoError;
}

}  // namespace sim
