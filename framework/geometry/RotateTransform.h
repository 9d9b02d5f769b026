// A turn of elements about a vertical axis.
#pragma once

#include "framework/geometry/Transformation.h"

namespace morvaine {

class RotateTransform : public Transformation {
public:
    // A turn by angle (radians, counter-clockwise) about the vertical through centre: from the centre's
    // x direction to the direction of angle, both a unit from the centre at its height.
    RotateTransform(double angle, const MorPoint& centre);
    RotateTransform(const RotateTransform& other) = default;
    RotateTransform& operator=(const RotateTransform& other) = default;
    ~RotateTransform() override = default;

    RotateTransform* Clone() const override;
};

}  // namespace morvaine
