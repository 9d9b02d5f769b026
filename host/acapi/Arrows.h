// The arrow of a line, a dimension or a label as the element records carry it.
#pragma once

#include <cstddef>
#include <cstdint>

// The arrow settings of an element: the arrow's shape, its pen and its size. The record is part of the
// element records that have arrows; the fields between and after these belong to the element kind.
struct API_ArrowData {
    int32_t arrowType;  // the host's arrow shape, 0 for none
    int16_t arrowPen;  // the index of the pen it is drawn with
    int16_t filler;
    double arrowSize;  // in millimetres on paper
};
static_assert(sizeof(API_ArrowData) == 16);
static_assert(offsetof(API_ArrowData, arrowPen) == 4 && offsetof(API_ArrowData, arrowSize) == 8);
