// The module's registrations ('KEEP', 'RSRV', 'REXT') and its own location ('OWNL').
//
// A supported service is a command id and version the module offers; a command handler may only be
// installed for one (standin/sim/Commands.cpp). The module's own file is where the host loaded it from,
// in the add-ons folder under the name of the file the host opened; on this host it is made when first
// asked for, so that the module finds a file there. A module the host loaded from no file has no location
// (kErrGeneral).

#include "standin/sim/Registrations.h"

#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Module.h"
#include "host/gs/UniString.h"
#include "host/io/File.h"
#include "host/io/Folder.h"
#include "host/io/Location.h"

#include <cstring>

namespace sim {

std::string CommandText(uint32_t commandId, int32_t commandVersion)
{
    std::string text = "'";
    text += SelectorText(commandId);
    text += "' version ";
    text += std::to_string(commandVersion);
    return text;
}

Registrations::Registrations(Host& host) : host_(host) { SetHandlers(host); }

bool Registrations::ReadModuleId(HMODULE module)
{
    // The resource's data are its length as a 32-bit value, then the id's two 32-bit values.
    HRSRC found = FindResourceA(module, MakeIntResourceA(acapi::kModuleIdResource), "MDID");
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    const uint32_t size = SizeofResource(module, found);
    if (data == nullptr || size < 4 + sizeof(API_ModulID))
        return false;
    uint32_t length = 0;
    std::memcpy(&length, data, sizeof length);
    if (length < sizeof(API_ModulID) || length > size - 4)
        return false;
    std::memcpy(&moduleId_, data + 4, sizeof(API_ModulID));
    return true;
}

std::string Registrations::GetModulePath() const
{
    return moduleFileName_.empty() ? std::string() : kAddOnsFolder + moduleFileName_;
}

bool Registrations::IsServiceRegistered(uint32_t commandId, int32_t commandVersion) const
{
    for (const auto& [id, version] : services_)
        if (id == commandId && version == commandVersion)
            return true;
    return false;
}

void Registrations::SetHandlers(Host& host)
{
    host.On(Family::Registration, acapi::kKeepInMemory, *this, &Registrations::KeepInMemory);
    host.On(Family::Registration, acapi::kRegisterSupportedService, *this, &Registrations::RegisterSupportedService);
    host.On(Family::Registration, acapi::kRegisterExtra, *this, &Registrations::RegisterExtra);
    host.On(Family::Module, acapi::kGetOwnLocation, *this, &Registrations::GetOwnLocation);
}

GSErrCode Registrations::KeepInMemory(const bool* keep)
{
    if (keep != nullptr && *keep)
        ++keepInMemory_;
    return acapi::kNoError;
}

GSErrCode Registrations::RegisterSupportedService(const uint32_t& commandId, const int32_t& commandVersion)
{
    host_.LogDetail(CommandText(commandId, commandVersion));
    services_.emplace_back(commandId, commandVersion);
    return acapi::kNoError;
}

GSErrCode Registrations::RegisterExtra()
{
    ++extra_;
    return acapi::kNoError;
}

GSErrCode Registrations::GetOwnLocation(IO::Location& location) const
{
    if (moduleFileName_.empty())
        return acapi::kErrGeneral;
    location = IO::Location(GS::UniString(GetModulePath().c_str(), GS::kCharCodeUTF8));
    IO::Location folder = location;
    folder.DeleteLastLocalName();
    IO::Folder made(folder, IO::Folder::OnNotFound::Create);
    if (made.GetStatus() == acapi::kNoError)
        IO::File(location, IO::File::OnNotFound::Create);
    return acapi::kNoError;
}

}  // namespace sim
