// 'GSPF': the host's special folders, kept by the file system as its special locations.

#include <string>

#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/io/FileSystem.h"
#include "host/io/Location.h"
#include "standin/sim/Host.h"

namespace sim {

void RegisterFolderRequests(Host& host)
{
    host.SetHandler(Family::Environment, acapi::kGetSpecialFolder, [&host](void* par1, void* par2, void*, void*) {
        auto* id = static_cast<int32_t*>(par1);
        auto* location = static_cast<IO::Location*>(par2);
        if (id == nullptr || location == nullptr || *id < 0)
            return acapi::kErrBadParameter;
        host.LogDetail(std::to_string(*id));
        return IO::fileSystem.GetSpecialLocation(*id, location);
    });
}

}  // namespace sim
