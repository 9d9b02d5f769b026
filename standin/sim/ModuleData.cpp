// The project's module data ('MDGT', 'MDST'), the registration of the module's module-data handler and
// its merge handler ('RMDH', 'IMDM'), and the merge the host drives with it.

#include <cstring>
#include <string>

#include "host/acapi/Errors.h"
#include "host/acapi/ModuleData.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"
#include "standin/sim/Host.h"

namespace sim {
namespace {

std::string NameText(const void* name)
{
    return static_cast<const GS::UniString*>(name)->ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
}

std::vector<uint8_t> BytesOf(GSConstHandle handle)
{
    if (handle == nullptr)
        return {};
    const auto size = static_cast<size_t>(BMGetHandleSize(handle));
    const auto* bytes = reinterpret_cast<const uint8_t*>(*handle);
    return std::vector<uint8_t>(bytes, bytes + size);
}

// A new handle of the bytes (one of 0 bytes for none); the caller frees it.
GSHandle HandleOf(const std::vector<uint8_t>& bytes)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    if (handle != nullptr && !bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

std::string Describe(const std::string& name, const ModuleDataRecord& record)
{
    return '"' + name + "\" version " + std::to_string(record.version) + ", " + std::to_string(record.bytes.size()) +
           " bytes";
}

}  // namespace

void RegisterModuleDataRequests(Host& host)
{
    host.SetHandler(Family::ModuleData, acapi::kGetModuleData, [&host](void* par1, void* par2, void*, void*) {
        auto* data = static_cast<API_ModulData*>(par1);
        if (data == nullptr || par2 == nullptr)
            return acapi::kErrBadParameter;
        ProjectState& project = host.GetProjectState();
        if (!project.open)
            return acapi::kErrProjectInfo;
        const std::string name = NameText(par2);
        auto found = project.contents.moduleData.find(name);
        if (found == project.contents.moduleData.end()) {
            host.LogDetail('"' + name + '"');
            return acapi::kErrNoModuleData;
        }
        host.LogDetail(Describe(name, found->second));
        GSHandle handle = HandleOf(found->second.bytes);
        if (handle == nullptr)
            return BMError();
        data->dataVersion = found->second.version;
        data->platformSign = found->second.platform;
        data->dataHdl = handle;
        return acapi::kNoError;
    });
    host.SetHandler(Family::ModuleData, acapi::kStoreModuleData, [&host](void* par1, void* par2, void*, void*) {
        auto* data = static_cast<const API_ModulData*>(par1);
        if (data == nullptr || par2 == nullptr)
            return acapi::kErrBadParameter;
        ProjectState& project = host.GetProjectState();
        if (!project.open)
            return acapi::kErrProjectInfo;
        const std::string name = NameText(par2);
        if (data->dataHdl == nullptr) {
            project.contents.moduleData.erase(name);
            host.LogDetail('"' + name + "\" deleted");
            return acapi::kNoError;
        }
        ModuleDataRecord record{data->dataVersion, data->platformSign, BytesOf(data->dataHdl)};
        host.LogDetail(Describe(name, record));
        project.contents.moduleData[name] = std::move(record);
        return acapi::kNoError;
    });

    host.SetHandler(Family::Registration, acapi::kRegisterModuleDataHandler, [&host](void*, void*, void*, void*) {
        host.GetNotificationHandlers().moduleDataRegistered = true;
        return acapi::kNoError;
    });
    host.SetHandler(Family::Registration, acapi::kInstallModuleDataMergeHandler,
                    [&host](void* par1, void*, void*, void*) {
                        NotificationHandlers& handlers = host.GetNotificationHandlers();
                        if (!handlers.moduleDataRegistered)
                            return acapi::kErrGeneral;
                        handlers.mergeHandler = reinterpret_cast<acapi::ModulDataMergeHandler>(par1);
                        return acapi::kNoError;
                    });
}

GSErrCode Host::MergeModuleData(int32_t mode, const std::string& name, const ModuleDataRecord& incoming)
{
    auto& stored = project_.contents.moduleData;
    const acapi::ModulDataMergeHandler handler = notifications_.mergeHandler;
    if (handler == nullptr) {
        stored[name] = incoming;
        Notice("module data " + Describe(name, incoming) + " received without a merge handler: they replace the project's");
        return acapi::kNoError;
    }
    // The handler may store module data while it runs: nothing of the map is held across the call.
    auto found = stored.find(name);
    const bool hasOwn = found != stored.end();
    const ModuleDataRecord ownRecord = hasOwn ? found->second : ModuleDataRecord{};
    API_ModulData own{ownRecord.version, ownRecord.platform, 0, hasOwn ? HandleOf(ownRecord.bytes) : nullptr};
    API_ModulData in{incoming.version, incoming.platform, 0, HandleOf(incoming.bytes)};
    API_ModulData destination{incoming.version, incoming.platform, 0, nullptr};
    const GS::UniString moduleName(name.c_str(), GS::kCharCodeUTF8);
    const GSErrCode answer = handler(mode, moduleName, hasOwn ? &own : nullptr, &in, &destination);
    std::string notice = "merged module data \"" + name + "\" (mode " + std::to_string(mode) + "): answered " +
                         std::to_string(answer);
    if (answer == acapi::kNoError && destination.dataHdl != nullptr) {
        ModuleDataRecord merged{destination.dataVersion, destination.platformSign, BytesOf(destination.dataHdl)};
        notice += "; the destination holds " + std::to_string(merged.bytes.size()) + " bytes";
        if (project_.open)
            stored[name] = std::move(merged);
    } else {
        notice += "; the project's data stay";
    }
    Notice(notice);
    BMKillHandle(&own.dataHdl);
    BMKillHandle(&in.dataHdl);
    BMKillHandle(&destination.dataHdl);
    return answer;
}

}  // namespace sim
