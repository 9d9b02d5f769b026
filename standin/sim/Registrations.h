// The loaded module as the host knows it: the id it carries, the file it was loaded from, and what it
// registered with the host (keeping it loaded, its supported services, the argument-less
// registration). The host learns the id and the file when it loads the module; until then the id is
// all zero and the module has no file.
#pragma once

#include "host/acapi/Commands.h"
#include "host/gs/Types.h"
#include "host/win/Resources.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace IO {
class Location;
}

namespace sim {

class Host;

class Registrations {
public:
    // The host's folder of add-ons, where it loads modules from.
    static constexpr const char* kAddOnsFolder = "C:\\Program Files\\Host\\Add-Ons\\";

    explicit Registrations(Host& host);
    Registrations(const Registrations&) = delete;
    Registrations& operator=(const Registrations&) = delete;

    // The id under which the host knows the loaded module (what another module names in a command call).
    const API_ModulID& GetModuleId() const { return moduleId_; }
    void SetModuleId(const API_ModulID& id) { moduleId_ = id; }
    // Takes the id the module carries in its resources (acapi::kModuleIdResource); false, leaving the id
    // as it was, when the module has no such resource or it holds fewer than eight bytes.
    bool ReadModuleId(HMODULE module);
    // The name of the module's file in the add-ons folder, which the module learns as its own location
    // (ACAPI_GetOwnLocation); empty before the host loaded a module from a file.
    void SetModuleFileName(const std::string& name) { moduleFileName_ = name; }
    // The Windows path of the module's file; empty when it has none.
    std::string GetModulePath() const;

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

    API_ModulID moduleId_{0, 0};
    std::string moduleFileName_;
    int32_t keepInMemory_ = 0;
    std::vector<std::pair<uint32_t, int32_t>> services_;
    int32_t extra_ = 0;
};

// "'GSUP' version 1": a command as the log and the transcript name it.
std::string CommandText(uint32_t commandId, int32_t commandVersion);

}  // namespace sim
