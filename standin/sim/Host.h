// The simulated host application: the state of one running host, the function table it hands to the
// module, and a log of every call the module made. A test fixture or zexhost makes one, installs it and
// hands its table to the module.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/acapi/FunctionTable.h"
#include "host/gs/Types.h"
#include "standin/libs/ScriptedUser.h"

namespace sim {

enum class Family : uint8_t { Environment, Interface, Goodies, Automate, Database };

const char* FamilyName(Family family);
// "GPRF" for the selector FourCC("GPRF").
std::string SelectorText(uint32_t selector);

struct Call {
    Family family;
    uint32_t selector;
    GSErrCode result;
    std::string detail;  // the arguments that matter, as the handler describes them
};

class Host {
public:
    using Handler = std::function<GSErrCode(void* par1, void* par2, void* par3, void* par4)>;
    static constexpr int32_t kAlways = -1;

    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Makes this the host the table's functions reach, and its user the user the host libraries ask.
    // The previous host and user are restored when this one is destroyed.
    void Install();
    static Host& Current();
    static bool HasCurrent();

    const acapi::FunctionTable& GetTable() const { return table_; }

    // The person at this host, played by a script (not strict until told).
    standin::ScriptedUser& GetUser() { return user_; }

    // The handler that answers a request; a request without one answers kErrBadSelector.
    void SetHandler(Family family, uint32_t selector, Handler handler);

    // The next `times` calls of the request (kAlways: every call) answer code without running.
    void FailCall(Family family, uint32_t selector, GSErrCode code, int32_t times = 1);
    void ClearFaults();

    const std::vector<Call>& GetLog() const { return log_; }
    void ClearLog() { log_.clear(); }
    size_t CountCalls(Family family, uint32_t selector) const;
    // Adds to the detail of the call being answered.
    void LogDetail(const std::string& detail);

    // Working units (host unit numbers as the preference records give them).
    void SetLengthUnit(int32_t unit);
    void SetAreaUnit(int32_t unit);
    void SetVolumeUnit(int32_t unit);

    // Library-part subtype relations by main identifier ("{GUID}"): child descends from parent.
    void AddLibPartSubtype(const std::string& childMainId, const std::string& parentMainId);
    const std::map<std::string, std::string>& GetLibPartSubtypes() const { return subtypes_; }

    GSErrCode Dispatch(Family family, uint32_t selector, void* par1, void* par2, void* par3, void* par4);

private:
    struct Fault {
        GSErrCode code;
        int32_t times;
    };

    acapi::FunctionTable table_;
    std::map<std::pair<Family, uint32_t>, Handler> handlers_;
    std::map<std::pair<Family, uint32_t>, Fault> faults_;
    std::vector<Call> log_;
    std::map<std::string, std::string> subtypes_;
    std::vector<size_t> answering_;  // log indexes of the calls being answered, innermost last
    standin::ScriptedUser user_;
    Host* previous_ = nullptr;
    standin::User* previousUser_ = nullptr;
    bool installed_ = false;
};

// The request handlers of each area, registered by the host's constructor.
void RegisterPreferenceRequests(Host& host);
void RegisterTextRequests(Host& host);
void RegisterLibraryIdRequests(Host& host);
void RegisterFileRequests(Host& host);
void RegisterFolderRequests(Host& host);

}  // namespace sim
