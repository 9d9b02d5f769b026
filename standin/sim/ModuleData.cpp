// The project's module data ('MDGT', 'MDST'), the registration of the module's module-data handler and
// its merge handler ('RMDH', 'IMDM'), the merge the host drives with it, and the project file's
// "moduleData" section.
//
// Module data belong to the open project: with none open the requests answer kErrNoProject. A block is
// handed out as a new handle the caller owns, and stored as a copy; storing a record without a handle
// deletes the data of that name. A merge handler can only be installed once the module registered its
// module-data handler. A merge's destination of no bytes stores nothing, as a null one does.

#include "standin/sim/ModuleData.h"

#include "standin/sim/Host.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/Project.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"
#include "host/gs/UniString.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <string>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

std::string NameText(const GS::UniString& name)
{
    return name.ToCStr(0, GS::UniString::kToEnd, GS::kCharCodeUTF8);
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
    return '"' + name + "\" version " + std::to_string(record.version) + ", " +
           CountText(static_cast<int64_t>(record.bytes.size()), "byte", "bytes");
}

}  // namespace

ModuleData::ModuleData(Host& host) : host_(host) { SetHandlers(host); }

void ModuleData::SetHandlers(Host& host)
{
    host.On(Family::ModuleData, acapi::kGetModuleData, *this, &ModuleData::GetModuleData);
    host.On(Family::ModuleData, acapi::kStoreModuleData, *this, &ModuleData::StoreModuleData);
    host.On(Family::Registration, acapi::kRegisterModuleDataHandler, *this, &ModuleData::RegisterModuleDataHandler);
    host.On(Family::Registration, acapi::kInstallModuleDataMergeHandler, *this, &ModuleData::InstallMergeHandler);
}

GSErrCode ModuleData::GetModuleData(API_ModulData& data, const GS::UniString& name)
{
    const std::string text = NameText(name);
    if (!host_.Project().IsOpen()) {
        host_.LogDetail('"' + text + '"');
        return acapi::kErrNoProject;
    }
    auto found = records_.find(text);
    if (found == records_.end()) {
        host_.LogDetail('"' + text + '"');
        return acapi::kErrNoModuleData;
    }
    host_.LogDetail(Describe(text, found->second));
    GSHandle handle = HandleOf(found->second.bytes);
    if (handle == nullptr)
        return BMError();
    data.dataVersion = found->second.version;
    data.platformSign = found->second.platform;
    data.dataHdl = handle;
    return acapi::kNoError;
}

GSErrCode ModuleData::StoreModuleData(const API_ModulData& data, const GS::UniString& name)
{
    const std::string text = NameText(name);
    if (!host_.Project().IsOpen()) {
        host_.LogDetail('"' + text + '"');
        return acapi::kErrNoProject;
    }
    if (data.dataHdl == nullptr) {
        records_.erase(text);
        host_.LogDetail('"' + text + "\" deleted");
        return acapi::kNoError;
    }
    ModuleDataRecord record{data.dataVersion, data.platformSign, BytesOf(data.dataHdl)};
    host_.LogDetail(Describe(text, record));
    records_[text] = std::move(record);
    return acapi::kNoError;
}

GSErrCode ModuleData::RegisterModuleDataHandler()
{
    handlerRegistered_ = true;
    return acapi::kNoError;
}

GSErrCode ModuleData::InstallMergeHandler(acapi::ModulDataMergeHandler handler)
{
    if (!handlerRegistered_)
        return acapi::kErrGeneral;
    mergeHandler_ = handler;
    return acapi::kNoError;
}

GSErrCode ModuleData::Merge(int32_t mode, const std::string& name, const ModuleDataRecord& incoming)
{
    if (!host_.Project().IsOpen()) {
        host_.Notice("cannot merge module data \"" + name + "\": no project is open");
        return acapi::kErrNoProject;
    }
    const acapi::ModulDataMergeHandler handler = mergeHandler_;
    if (handler == nullptr) {
        records_[name] = incoming;
        host_.Notice("module data " + Describe(name, incoming) +
                     " received without a merge handler: they replace the project's");
        return acapi::kNoError;
    }
    // The handler may store module data while it runs: nothing of the map is held across the call.
    auto found = records_.find(name);
    const bool hasOwn = found != records_.end();
    const ModuleDataRecord ownRecord = hasOwn ? found->second : ModuleDataRecord{};
    API_ModulData own{ownRecord.version, ownRecord.platform, 0, hasOwn ? HandleOf(ownRecord.bytes) : nullptr};
    API_ModulData in{incoming.version, incoming.platform, 0, HandleOf(incoming.bytes)};
    API_ModulData destination{incoming.version, incoming.platform, 0, nullptr};
    const GS::UniString moduleName(name.c_str(), GS::kCharCodeUTF8);
    const GSErrCode answer = handler(mode, moduleName, hasOwn ? &own : nullptr, &in, &destination);
    std::string notice = "merged module data \"" + name + "\" (mode " + std::to_string(mode) + "): answered " +
                         std::to_string(answer);
    const bool filled = destination.dataHdl != nullptr && BMGetHandleSize(destination.dataHdl) > 0;
    if (answer == acapi::kNoError && filled) {
        ModuleDataRecord merged{destination.dataVersion, destination.platformSign, BytesOf(destination.dataHdl)};
        notice += "; the destination holds " + CountText(static_cast<int64_t>(merged.bytes.size()), "byte", "bytes");
        // The handler may have closed the project meanwhile.
        if (host_.Project().IsOpen())
            records_[name] = std::move(merged);
    } else if (answer == acapi::kNoError && destination.dataHdl != nullptr) {
        notice += "; the destination holds no bytes: the project's data stay";
    } else {
        notice += "; the project's data stay";
    }
    host_.Notice(notice);
    BMKillHandle(&own.dataHdl);
    BMKillHandle(&in.dataHdl);
    BMKillHandle(&destination.dataHdl);
    return answer;
}

Json ModuleData::Save() const
{
    Json section = Json::array();
    for (const auto& [name, record] : records_) {
        Json entry = RecordToJson(record);
        entry["name"] = name;
        section.push_back(std::move(entry));
    }
    return section;
}

std::function<void()> ModuleData::Load(const Json& section)
{
    Records read;
    if (!section.is_null())
        for (const Json& entry : section)
            read[entry.at("name").get<std::string>()] = RecordFromJson(entry);
    return [this, read = std::move(read)]() mutable { records_ = std::move(read); };
}

}  // namespace sim
