// Where an intersection point lies on one of the two objects that were intersected: its position code
// and two values that the object filling the result list stamps on every point (a polygon puts the
// edge's end vertex and the contour number there). In a list's filter the code is the set of codes
// accepted, 0 accepting all.
#pragma once

#include "framework/geometry/PositionCode.h"

#include <cstdint>

namespace morvaine {

class InterSide {
public:
    InterSide() = default;
    InterSide(PositionCode code, uint32_t value1, uint32_t value2) : code_(code), value1_(value1), value2_(value2) {}

    PositionCode GetCode() const { return code_; }
    void SetCode(PositionCode code) { code_ = code; }
    // The first stamped value: a polygon puts the end vertex of the edge intersected here.
    uint32_t GetValue1() const { return value1_; }
    // Stamps the first value.
    void SetValue1(uint32_t value) { value1_ = value; }
    // The second: a polygon puts the contour number here; duplicate removal compares it.
    uint32_t GetValue2() const { return value2_; }
    // Stamps the second value.
    void SetValue2(uint32_t value) { value2_ = value; }

private:
    PositionCode code_ = kPositionNone;
    uint32_t value1_ = 0;
    uint32_t value2_ = 0;
};

}  // namespace morvaine
