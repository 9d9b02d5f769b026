// The project's module data as the host keeps them: a block of data under each module name, what the
// module registered to have them merged, and the merge the host drives when changes come in.
#pragma once

#include "standin/sim/ProjectFile.h"
#include "host/acapi/ModuleData.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace GS {
class UniString;
}

namespace sim {

class Host;

// A block of module data (or of an element's user data) as the project keeps it.
struct ModuleDataRecord {
    int32_t version = 0;
    uint16_t platform = 0;
    std::vector<uint8_t> bytes;

    friend bool operator==(const ModuleDataRecord&, const ModuleDataRecord&) = default;
};

class ModuleData : public ProjectSection {
public:
    using Records = std::map<std::string, ModuleDataRecord>;  // by module name (UTF-8)

    explicit ModuleData(Host& host);
    ModuleData(const ModuleData&) = delete;
    ModuleData& operator=(const ModuleData&) = delete;

    // The open project's module data. A test may set them as a project would have them.
    Records& GetRecords() { return records_; }

    // Whether the module registered its module-data handler, and the merge handler it installed.
    bool IsHandlerRegistered() const { return handlerRegistered_; }
    acapi::ModulDataMergeHandler GetMergeHandler() const { return mergeHandler_; }

    // Merges incoming module data of that name into the open project's: with a merge handler installed
    // it is called with the project's data (none when the project has none), the incoming data and an
    // empty destination, and the destination becomes the project's data when the handler answers 0 and
    // filled it with at least one byte (an empty block stores nothing); the handler may store module
    // data itself meanwhile. Without a handler the incoming data replace the project's. Answers the
    // handler's answer; kErrNoProject, without a merge, when no project is open.
    GSErrCode Merge(int32_t mode, const std::string& name, const ModuleDataRecord& incoming);

    // The section "moduleData" of the project file: [{"name": ..., "version": ..., "platform": ...,
    // "text" or "base64": ...}].
    const char* GetKey() const override { return "moduleData"; }
    nlohmann::json Save() const override;
    std::function<void()> Load(const nlohmann::json& section) override;
    void Clear() override { records_.clear(); }

private:
    void SetHandlers(Host& host);
    GSErrCode GetModuleData(API_ModulData& data, const GS::UniString& name);
    GSErrCode StoreModuleData(const API_ModulData& data, const GS::UniString& name);
    GSErrCode RegisterModuleDataHandler();
    GSErrCode InstallMergeHandler(acapi::ModulDataMergeHandler handler);

    Host& host_;
    Records records_;
    bool handlerRegistered_ = false;
    acapi::ModulDataMergeHandler mergeHandler_ = nullptr;
};

}  // namespace sim
