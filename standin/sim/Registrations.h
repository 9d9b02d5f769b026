// The loaded module as the host knows it: the id the host gave it, the file it was loaded from, and what
// it registered with the host (keeping it loaded, its supported services, the argument-less
// registration).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/acapi/Commands.h"
#include "host/gs/Types.h"

namespace IO {
class Location;
}

namespace sim {

class Host;

class Registrations {
public:
    // The module id the host gives the loaded module unless told otherwise.
    static constexpr uint32_t kModuleDeveloperId = 0x4D4F5256;
    static constexpr uint32_t kModuleLocalId = 0x5A455852;

    explicit Registrations(Host& host);
    Registrations(const Registrations&) = delete;
    Registrations& operator=(const Registrations&) = delete;

    // The id under which the host knows the loaded module (what another module names in a command call).
    const API_ModulID& GetModuleId() const { return moduleId_; }
    void SetModuleId(const API_ModulID& id) { moduleId_ = id; }
    // Where the host loaded the module from (ACAPI_GetOwnLocation), a Windows path.
    const std::string& GetModulePath() const { return modulePath_; }

    // How often the module asked to be kept loaded.
    int32_t GetKeepInMemory() const { return keepInMemory_; }
    // The supported services the module registered: command id and version, in order.
    const std::vector<std::pair<uint32_t, int32_t>>& GetServices() const { return services_; }
    bool IsServiceRegistered(uint32_t commandId, int32_t commandVersion) const;
    // How often the module made the argument-less registration call.
    int32_t GetExtra() const { return extra_; }

private:
    void SetHandlers(Host& host);
    GSErrCode KeepInMemory(const bool* keep);
    GSErrCode RegisterSupportedService(const uint32_t& commandId, const int32_t& commandVersion);
    GSErrCode RegisterExtra();
    GSErrCode GetOwnLocation(IO::Location& location) const;
    Host& host_;

    API_ModulID moduleId_{kModuleDeveloperId, kModuleLocalId};
    std::string modulePath_ = "C:\\Program Files\\Host\\Add-Ons\\ZEX Rara.apx";
    int32_t keepInMemory_ = 0;
    std::vector<std::pair<uint32_t, int32_t>> services_;
    int32_t extra_ = 0;
};

// "'GSUP' version 1": a command as the log and the transcript name it.
std::string CommandText(uint32_t commandId, int32_t commandVersion);

}  // namespace sim
