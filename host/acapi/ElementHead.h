// What names an element: the header at the head of every element record (its type, Guid, storey,
// layer and the other fields every kind shares) and the neig, which names the element of a click or a
// selection. Apart from the element records (host/acapi/Element.h), so that what only names an element
// need not see every kind's record.
#pragma once

#include "host/gs/Guid.h"

#include <cstddef>
#include <cstdint>

// The host's identifier of elements and databases.
using API_Guid = GS::Guid;

// The head of every element record: which element it is and where it lives.
struct API_Elem_Head {
    int32_t typeID;  // the host element type number (1 to 255); 0 for none
    uint32_t variationID;  // the host variation of library-part based kinds; 0 for none
    API_Guid guid;  // the element's identifier; null for an element not yet created
    int16_t floorInd;  // the home storey's index on the floor plan
    int16_t layer;  // the layer's attribute index
    int16_t renovationStatus;  // the renovation phase (1 existing, 2 proposed, 3 demolished; 0 none)
    bool hasMemo;  // the element has memo data the host keeps apart
    uint8_t drawIndex;  // the drawing order among the elements of its database
    int16_t lockId;  // non-zero while the element is locked ('LOCK', 'ULCK')
    int16_t lockValue;  // a value kept with the lock; the host's calls leave it as it is
    uint32_t filler1;
    uint64_t modiStamp;  // the host's count of the element's changes
    API_Guid groupGuid;  // the group the element belongs to ('GRUP'); null when none
    API_Guid hotlinkGuid;  // the hotlinked module the element came with; null when none
    uint8_t filler2[16];
};
static_assert(sizeof(API_Elem_Head) == 96);
static_assert(offsetof(API_Elem_Head, guid) == 8 && offsetof(API_Elem_Head, floorInd) == 24 &&
              offsetof(API_Elem_Head, layer) == 26 && offsetof(API_Elem_Head, renovationStatus) == 28 &&
              offsetof(API_Elem_Head, hasMemo) == 30 && offsetof(API_Elem_Head, drawIndex) == 31 &&
              offsetof(API_Elem_Head, lockId) == 32 && offsetof(API_Elem_Head, lockValue) == 34 &&
              offsetof(API_Elem_Head, modiStamp) == 40 && offsetof(API_Elem_Head, groupGuid) == 48 &&
              offsetof(API_Elem_Head, hotlinkGuid) == 64);

// What the host reports of a click on an element or of a selected element: the neig id (the host's
// number for a selectable element kind), the element, and which of its parts.
struct API_Neig {
    uint32_t neigID;
    uint32_t filler;
    API_Guid guid;
    uint32_t inIndex;  // the vertex or edge index within the element
    uint32_t elemPartId;  // the element part
    uint8_t filler2[8];
};
static_assert(sizeof(API_Neig) == 40);
static_assert(offsetof(API_Neig, guid) == 8 && offsetof(API_Neig, inIndex) == 24 &&
              offsetof(API_Neig, elemPartId) == 28);
