// A layout's own record: its name, its number and custom data, read with 'GLAY' and written with
// 'CLAY'. A layout's name is its database's name (host/acapi/Database.h).
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/gs/HashTable.h"
#include "host/gs/UniString.h"

#include <cstddef>
#include <cstdint>

struct API_LayoutInfo {
    char layoutName[256];  // 8-bit text in the system code page, NUL-terminated
    char layoutNumber[256];  // the layout's own number, when customLayoutNumbering is set
    bool customLayoutNumbering;  // the number is the layout's own, not one the host counts
    uint8_t filler1[7];
    // The layout's custom data: a new table from 'GLAY', which the receiver deletes. 'CLAY' copies it
    // when it is not null and leaves it the caller's.
    GS::HashTable<API_Guid, GS::UniString>* customData;
    uint8_t reserved[48];
};
static_assert(sizeof(API_LayoutInfo) == 576);
static_assert(offsetof(API_LayoutInfo, layoutNumber) == 256 && offsetof(API_LayoutInfo, customLayoutNumbering) == 512 &&
              offsetof(API_LayoutInfo, customData) == 520);

namespace acapi {

// 'GLAY': ACAPI_Environment(kGetLayoutInfo, API_LayoutInfo* info, const API_Guid* layout). The record of
// the layout or master layout of the Guid; the host counts a layout's number when it has none of its
// own. kErrBadParameter for a Guid that names no layout.
constexpr uint32_t kGetLayoutInfo = FourCC("GLAY");
// 'CLAY': ACAPI_Environment(kChangeLayoutInfo, const API_LayoutInfo* info, const API_Guid* layout). The
// layout takes the record's name, number and custom-number flag (and its custom data when given).
// kErrBadParameter for a Guid that names no layout.
constexpr uint32_t kChangeLayoutInfo = FourCC("CLAY");

}  // namespace acapi
