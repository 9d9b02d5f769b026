// The bit code that every position test of the geometry layer answers, and the filters made of it.
// A test answers exactly one of the single values; a filter is a set of them.
#pragma once

#include <cstdint>

namespace morvaine {

using PositionCode = uint32_t;

// Off the object, or the object is degenerate.
constexpr PositionCode kPositionNone = 0;
// On the carrying line beyond the end; outside a polygon or box.
constexpr PositionCode kPositionBeyondEnd = 1;
constexpr PositionCode kPositionAtStart = 2;
// On the object between its ends; on the boundary (a box: at a corner).
constexpr PositionCode kPositionOn = 4;
constexpr PositionCode kPositionAtEnd = 8;
// On the carrying line before the start; inside a polygon or box.
constexpr PositionCode kPositionBeforeStart = 16;
// On the carrying circle of an arc, outside its sweep.
constexpr PositionCode kPositionOffSweep = 32;

// Side tests use the same bits: left of a line's direction or below a plane, on it, right or above.
constexpr PositionCode kSideLeft = kPositionBeyondEnd;
constexpr PositionCode kSideOn = kPositionOn;
constexpr PositionCode kSideRight = kPositionBeforeStart;

// Filters: on or at the end; on the segment (at the start, on or at the end); every value.
constexpr PositionCode kFilterOnOrEnd = kPositionOn | kPositionAtEnd;
constexpr PositionCode kFilterOnSegment = kPositionAtStart | kPositionOn | kPositionAtEnd;
constexpr PositionCode kFilterAny = 63;

}  // namespace morvaine
