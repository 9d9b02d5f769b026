// Module data: named blocks of bytes that an add-on keeps in the project and that are saved and opened
// with it; and the merge the host asks of the add-on when data of another copy of the project (changes
// received from a shared project, elements pasted from another project) meet its own.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

namespace GS {
class UniString;
}

// One block of module data as the add-on hands it to the host and gets it back.
struct API_ModulData {
    int32_t dataVersion;  // the add-on's own version number of its data
    uint16_t platformSign;  // the platform the data were written on (acapi::kPlatformWindows ...)
    uint16_t filler;
    GSHandle dataHdl;  // the bytes
};
static_assert(sizeof(API_ModulData) == 16);
static_assert(offsetof(API_ModulData, platformSign) == 4 && offsetof(API_ModulData, dataHdl) == 8);

namespace acapi {

// Platform signs of module data.
constexpr uint16_t kPlatformWindows = 0x5757;  // 'WW'
constexpr uint16_t kPlatformMac = 0x4D4D;  // 'MM'

// What brings the data to be merged (the merge handler's mode).
constexpr int32_t kMergeReceivedChanges = 1;  // changes received from the shared project
constexpr int32_t kMergePastedElements = 2;  // elements pasted from another project
constexpr int32_t kMergeHotlinkedModule = 3;  // a module (another project file) placed as a hotlink
// Changes received from the shared project while the project's users changed (a user joined or left):
// the add-on refreshes what it knows of the current user before it merges.
constexpr int32_t kMergeUsersChanged = 11;

// The add-on's merge handler. `own` is the project's data under the module name (null when it has
// none), `incoming` the data that arrive; the handler leaves the merged data as a new handle in
// destination->dataHdl (the host passes it null and takes over what the handler puts there; a handle
// left null, or one of no bytes, keeps the project's data as they were: an empty block stores nothing).
// Both data handles stay the host's. The host stores the destination as the project's module data under
// that name when the handler answers 0.
using ModulDataMergeHandler = GSErrCode (*)(int32_t mode, const GS::UniString& moduleName, const API_ModulData* own,
                                            const API_ModulData* incoming, API_ModulData* destination);

// ---- The module-data family (FunctionTable::moduleData) ---------------------------------------------
// Internal to the stub and the host: the module calls the functions below.
constexpr uint32_t kGetModuleData = FourCC("MDGT");
constexpr uint32_t kStoreModuleData = FourCC("MDST");
// Of the registration family (FunctionTable::registration).
constexpr uint32_t kRegisterModuleDataHandler = FourCC("RMDH");
constexpr uint32_t kInstallModuleDataMergeHandler = FourCC("IMDM");

}  // namespace acapi

// The project's module data stored under the name: fills the record with the data version, the
// platform sign and a new handle of the bytes, which the caller then owns. kErrNoModuleData when the
// project holds none under that name (the record is untouched then); kErrBadParameter for a null
// record; kErrNoProject when no project is open.
GSErrCode ACAPI_ModulData_Get(API_ModulData* data, const GS::UniString& moduleName);
// Stores a copy of the record's bytes as the project's module data under the name, replacing what was
// stored there; the handle stays the caller's. A record without a handle deletes the module data of
// that name. kErrBadParameter for a null record; kErrNoProject when no project is open.
GSErrCode ACAPI_ModulData_Store(const API_ModulData* data, const GS::UniString& moduleName);
// Tells the host that the add-on keeps module data and wants to merge it; made while the host
// registers the module's interface.
GSErrCode ACAPI_Register_ModulDataHandler();
// Installs the handler the host calls to merge module data; made while the host initialises the module.
// kErrGeneral when the module did not register its module-data handler first.
GSErrCode ACAPI_Install_ModulDataMergeHandler(acapi::ModulDataMergeHandler handler);
