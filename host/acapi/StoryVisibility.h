// On which storeys an element that belongs to a storey is shown: two records that the element kinds
// which carry them hold in their element records.
#pragma once

#include <cstddef>
#include <cstdint>

// The storeys an element is shown on besides its home storey.
struct API_StoryVisibility {
    bool showOnHome;  // on its home storey
    bool showAllAbove;  // on every storey above
    bool showAllBelow;  // on every storey below
    uint8_t filler;
    int16_t showRelAbove;  // on this many storeys above
    int16_t showRelBelow;  // on this many storeys below
};
static_assert(sizeof(API_StoryVisibility) == 8);
static_assert(offsetof(API_StoryVisibility, showRelAbove) == 4 && offsetof(API_StoryVisibility, showRelBelow) == 6);

// The storey an element reaches relative to its home storey, and a flag the host keeps with it.
struct API_StoryOffset {
    int16_t offset;  // storeys from the home storey
    uint8_t flag;
    uint8_t filler;
};
static_assert(sizeof(API_StoryOffset) == 4);
