// The result of an intersection or position test of two objects: the point, and for each object where
// the point lies on it. Side 0 is the object whose operation was called, side 1 the argument.
#pragma once

#include "framework/geometry/InterSide.h"
#include "framework/geometry/MorPoint.h"

#include <cstdint>

namespace morvaine {

class InterPoint : public MorPoint {
public:
    // Both sides' further values are 0.
    InterPoint(const MorPoint& point, PositionCode code0, PositionCode code1);
    InterPoint(const InterPoint& other) = default;
    InterPoint& operator=(const InterPoint& other) = default;
    // Replaces the coordinates only; both sides stay as they are.
    InterPoint& operator=(const MorPoint& point);

    InterPoint* Clone() const override;

    // Side index 0 or 1; any other throws std::out_of_range.
    InterSide& GetSide(uint32_t side);
    const InterSide& GetSide(uint32_t side) const;
    // Exchanges the two sides with all their fields.
    void SwapSides();
    // ORs bits into that side's code.
    void AddCode(uint32_t side, PositionCode bits);

private:
    InterSide sides_[2];
};

}  // namespace morvaine
