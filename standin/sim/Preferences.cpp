// 'GPRF': the working-unit preferences, answered from the host libraries' preference records.

#include <cstring>

#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "standin/libs/Preferences.h"
#include "standin/sim/Host.h"

namespace sim {

// Installs one raw handler for the request. The kind is a number carried in the second pointer
// argument, so it is cast back and never dereferenced. The record is untyped: the kind alone
// decides how many bytes are copied, and the caller's record must hold the matching member of
// WorkingUnits.
void RegisterPreferenceRequests(Host& host)
{
    // The lambda keeps a reference to the host, which must outlive the handler.
    host.SetHandler(Family::Environment, acapi::kGetPreferences, [&host](void* record, void* kind, void*, void*) {
        if (record == nullptr)
            return acapi::kErrBadParameter;
        const standin::WorkingUnits& units = standin::GetWorkingUnits();
        switch (reinterpret_cast<intptr_t>(kind)) {
        case acapi::kPrefsLengthUnits:
            std::memcpy(record, &units.length, sizeof(units.length));
            host.LogDetail("length");
            return acapi::kNoError;
        case acapi::kPrefsAreaUnits:
            std::memcpy(record, &units.area, sizeof(units.area));
            host.LogDetail("area");
            return acapi::kNoError;
        case acapi::kPrefsVolumeUnits:
            std::memcpy(record, &units.volume, sizeof(units.volume));
            host.LogDetail("volume");
            return acapi::kNoError;
        // An unlisted kind is refused like a null record, with nothing written.
        default:
            return acapi::kErrBadParameter;
        }
    });
}

}  // namespace sim
