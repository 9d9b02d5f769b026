// A move of elements by a displacement, from a start point.
#pragma once

#include "framework/geometry/Transformation.h"

namespace morvaine {

class MoveTransform : public Transformation {
public:
    // A drag from start to start + displacement.
    MoveTransform(const MorPoint& displacement, const MorPoint& start);
    MoveTransform(const MoveTransform& other) = default;
    MoveTransform& operator=(const MoveTransform& other) = default;
    ~MoveTransform() override = default;

    MoveTransform* Clone() const override;
};

}  // namespace morvaine
