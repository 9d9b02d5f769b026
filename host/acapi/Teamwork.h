// A shared (team) project: whether the project is shared, and its users.
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

// A user of the shared project.
struct API_UserInfo {
    API_Guid guid;
    GS::UniChar loginName[256];  // UTF-16, NUL-terminated
    GS::UniChar fullName[256];
    int16_t userId;  // the id the project information's userId names
    bool connected;  // the user is working on the project now
    uint8_t filler[5];
};
static_assert(sizeof(API_UserInfo) == 1048);
static_assert(offsetof(API_UserInfo, loginName) == 16 && offsetof(API_UserInfo, fullName) == 528 &&
              offsetof(API_UserInfo, userId) == 1040 && offsetof(API_UserInfo, connected) == 1042);

struct API_SharingInfo {
    int32_t nUsers;
    int32_t filler1;
    API_UserInfo** users;  // a new handle of nUsers records, in the host's order, which the caller frees
    uint8_t reserved[16];
};
static_assert(sizeof(API_SharingInfo) == 32);
static_assert(offsetof(API_SharingInfo, users) == 8);

namespace acapi {

// 'SHAR': ACAPI_Environment(kGetSharingInfo, API_SharingInfo* info). The users of the shared project;
// kErrGeneral for a project that is not shared.
constexpr uint32_t kGetSharingInfo = FourCC("SHAR");

// ---- The teamwork family (FunctionTable::teamwork) ---------------------------------------------------
// Internal to the stub and the host.
constexpr uint32_t kTeamworkIsShared = FourCC("ISSH");

}  // namespace acapi

// Whether the open project is shared. False also when the host cannot say.
bool ACAPI_Teamwork_IsShared();
