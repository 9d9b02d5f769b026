// The registration family (keeping the module loaded, supported services, command handlers, the
// argument-less registration), the command family (ACAPI_Command_Call) and the command parameter lists
// ('ICLP', 'NCLP', 'GCLP', 'ACLP', 'FCLP').

#include "standin/sim/Commands.h"

#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <cstring>
#include <sstream>

namespace sim {
namespace {

constexpr GSSize kRecordSize = sizeof(API_MDCLParameter);

char* CopyText(const std::string& text)
{
    GSPtr block = BMAllocatePtr(static_cast<GSSize>(text.size() + 1), kBMClear, 0);
    if (block != nullptr)
        std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

API_MDCLParameter* Records(GSHandle list) { return reinterpret_cast<API_MDCLParameter*>(*list); }

std::string CommandText(uint32_t commandId, int32_t commandVersion)
{
    std::string text = "'";
    text += SelectorText(commandId);
    text += "' version ";
    text += std::to_string(commandVersion);
    return text;
}

}  // namespace

GSHandle NewParameterList() { return BMAllocateHandle(0, kBMClear, 0); }

int32_t CountParameters(GSHandle list)
{
    return list == nullptr ? 0 : static_cast<int32_t>(BMGetHandleSize(list) / kRecordSize);
}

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

void RegisterCommandRequests(Host& host)
{
    host.SetHandler(Family::Registration, acapi::kKeepInMemory, [&host](void* par1, void*, void*, void*) {
        if (par1 != nullptr && *static_cast<const bool*>(par1))
            ++host.GetRegistrations().keepInMemory;
        return acapi::kNoError;
    });
    host.SetHandler(Family::Registration, acapi::kRegisterSupportedService, [&host](void* par1, void* par2, void*, void*) {
        if (par1 == nullptr || par2 == nullptr)
            return acapi::kErrBadParameter;
        uint32_t id = *static_cast<const uint32_t*>(par1);
        int32_t version = *static_cast<const int32_t*>(par2);
        host.LogDetail(CommandText(id, version));
        host.GetRegistrations().services.emplace_back(id, version);
        return acapi::kNoError;
    });
    host.SetHandler(Family::Registration, acapi::kInstallCommandHandler,
                    [&host](void* par1, void* par2, void* par3, void*) {
                        if (par1 == nullptr || par2 == nullptr)
                            return acapi::kErrBadParameter;
                        uint32_t id = *static_cast<const uint32_t*>(par1);
                        int32_t version = *static_cast<const int32_t*>(par2);
                        auto handler = reinterpret_cast<acapi::ModulCommandHandler>(par3);
                        host.LogDetail(CommandText(id, version));
                        Registrations& registrations = host.GetRegistrations();
                        bool registered = false;
                        for (const auto& service : registrations.services)
                            registered = registered || (service.first == id && service.second == version);
                        if (handler == nullptr || !registered)
                            return acapi::kErrBadParameter;
                        registrations.commandHandlers[{id, version}] = handler;
                        return acapi::kNoError;
                    });
    host.SetHandler(Family::Registration, acapi::kRegisterExtra, [&host](void*, void*, void*, void*) {
        ++host.GetRegistrations().extra;
        return acapi::kNoError;
    });

    host.SetHandler(Family::Command, acapi::kCallCommand, [&host](void* par1, void*, void*, void*) {
        auto* call = static_cast<const acapi::CommandCall*>(par1);
        if (call == nullptr || call->module == nullptr)
            return acapi::kErrBadParameter;
        std::ostringstream detail;
        detail << "module " << std::hex << call->module->developerID << ':' << call->module->localID << ' '
               << CommandText(call->commandId, call->commandVersion);
        host.LogDetail(detail.str());
        return host.CallCommand(*call->module, call->commandId, call->commandVersion, call->parameters,
                                call->resultData, call->silent);
    });

    host.SetHandler(Family::Goodies, acapi::kInitParameterList, [](void* par1, void*, void*, void*) {
        auto* list = static_cast<GSHandle*>(par1);
        if (list == nullptr)
            return acapi::kErrBadParameter;
        *list = NewParameterList();
        return *list != nullptr ? acapi::kNoError : BMError();
    });
    host.SetHandler(Family::Goodies, acapi::kGetParameterCount, [](void* par1, void* par2, void*, void*) {
        auto list = static_cast<GSHandle>(par1);
        auto* count = static_cast<int32_t*>(par2);
        if (list == nullptr || count == nullptr)
            return acapi::kErrBadParameter;
        *count = CountParameters(list);
        return acapi::kNoError;
    });
    host.SetHandler(Family::Goodies, acapi::kGetParameter, [](void* par1, void* par2, void*, void*) {
        auto list = static_cast<GSHandle>(par1);
        auto* parameter = static_cast<API_MDCLParameter*>(par2);
        if (list == nullptr || parameter == nullptr)
            return acapi::kErrBadParameter;
        return GetParameter(list, parameter->index, *parameter);
    });
    host.SetHandler(Family::Goodies, acapi::kAddParameter, [&host](void* par1, void* par2, void*, void*) {
        auto list = static_cast<GSHandle>(par1);
        auto* parameter = static_cast<API_MDCLParameter*>(par2);
        if (parameter == nullptr)
            return acapi::kErrBadParameter;
        if (parameter->name != nullptr)
            host.LogDetail(SystemToUtf8(parameter->name));
        return AppendParameter(list, *parameter);
    });
    host.SetHandler(Family::Goodies, acapi::kFreeParameterList, [](void* par1, void*, void*, void*) {
        auto* list = static_cast<GSHandle*>(par1);
        if (list == nullptr)
            return acapi::kErrBadParameter;
        FreeParameterList(list);
        return acapi::kNoError;
    });
}

}  // namespace sim
