// The selection of the current database: reading it (ACAPI_Selection_Get) and changing it
// (ACAPI_Element_Select). Each database of the project keeps its own selection, in the order the user
// or the module selected the elements.
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/acapi/Geometry.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

namespace acapi {

// Selection kinds.
constexpr int32_t kSelectionNone = 0;  // nothing is selected
constexpr int32_t kSelectionElements = 1;  // elements the user clicked
constexpr int32_t kSelectionMarqueeRectangle = 2;  // the elements within a marquee ...
constexpr int32_t kSelectionMarqueeRotated = 3;  // ... a turned rectangle
constexpr int32_t kSelectionMarqueePolygon = 4;  // ... a polygon

// ---- The selection family (FunctionTable::selection) -------------------------------------------------
// Internal to the stub and the host.
constexpr uint32_t kSelectionGet = FourCC("SELG");

}  // namespace acapi

// What ACAPI_Selection_Get reports besides the selected elements.
struct API_SelectionInfo {
    int32_t typeID;  // the selection kind
    int32_t count;  // the number of selected elements
    API_Coord** marquee;  // a marquee's corners: a new handle the caller frees; null without a marquee
    uint8_t reserved[48];
};
static_assert(sizeof(API_SelectionInfo) == 64);
static_assert(offsetof(API_SelectionInfo, count) == 4 && offsetof(API_SelectionInfo, marquee) == 8);

// The selection of the current database: its record, and a new handle of one neig per selected element
// in the order selected (null when nothing is selected), which the caller frees with the marquee's.
// With onlyEditable, locked elements are left out. ignorePartial leaves out elements a marquee cuts.
GSErrCode ACAPI_Selection_Get(API_SelectionInfo* info, API_Neig*** neigs, bool onlyEditable, bool ignorePartial = true);

// Adds the elements of the handle of `count` neigs to the selection of the current database (add set),
// or removes them from it (add clear). No neigs with add clear deselects everything. kErrBadParameter,
// with the selection unchanged, when a neig names no element of the current database.
GSErrCode ACAPI_Element_Select(API_Neig** neigs, int32_t count, bool add);
