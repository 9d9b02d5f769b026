// Element identity as the add-on interface passes it: the element header, the host's element-type and
// neig numbers, and the element tool commands.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/acapi/FourCC.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

// The head of every element record: which element it is and where it lives.
struct API_Elem_Head {
    int32_t typeID;  // the host element type number (1 to 255); 0 for none
    uint32_t variationID;  // the host variation of library-part based kinds; 0 for none
    GS::Guid guid;  // the element's identifier; null for an element not yet created
    int16_t floorInd;  // the home storey's index on the floor plan
    int16_t layer;  // the layer's attribute index
    int16_t renovationStatus;
    bool hasMemo;  // the element has memo data the host keeps apart
    uint8_t filler[9];
};
static_assert(sizeof(API_Elem_Head) == 40);
static_assert(offsetof(API_Elem_Head, guid) == 8 && offsetof(API_Elem_Head, floorInd) == 24);

// What the host reports of a click on an element or of a selected element: the neig id (the host's
// number for a selectable element kind), the element, and which of its parts.
struct API_Neig {
    uint32_t neigID;
    uint32_t filler;
    GS::Guid guid;
    uint32_t inIndex;  // the vertex or edge index within the element
    uint32_t elemPartId;  // the element part
    uint8_t filler2[8];
};
static_assert(sizeof(API_Neig) == 40);
static_assert(offsetof(API_Neig, guid) == 8 && offsetof(API_Neig, inIndex) == 24 &&
              offsetof(API_Neig, elemPartId) == 28);

namespace acapi {

// The element types the stand-in's neig table knows have the numbers 1 to 31; the section element
// that shows an element in a section view is type 29.
constexpr int32_t kSectionElementType = 29;

// 'NTOE': ACAPI_Goodies(kNeigToElementType, const uint32_t* neigId, int32_t* typeID). The element type
// of a neig id (the host's number for a selectable element kind). kErrBadParameter for a neig id that
// names no element type, or a null argument; *typeID is untouched then.
constexpr uint32_t kNeigToElementType = FourCC("NTOE");

// Element tool commands (ACAPI_Element_Tool below).
// 'SUSP': toggles the suspension of groups (no elements, no parameters): suspended groups let the user
// select and edit the elements of a group one by one.
constexpr uint32_t kToolSuspendGroups = FourCC("SUSP");

}  // namespace acapi

// Runs an element tool command on `count` elements named by the handle of headers (null with a count of
// 0 for commands that take no elements).
GSErrCode ACAPI_Element_Tool(API_Elem_Head** heads, int32_t count, uint32_t command, void* parameters = nullptr);
