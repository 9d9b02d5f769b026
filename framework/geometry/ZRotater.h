// The rotater about +z: x turns towards y, counter-clockwise in plan.
#pragma once

#include "framework/geometry/Rotater.h"

namespace morvaine {

class ZRotater : public Rotater {
public:
    // Without an angle: inactive until SetAngle.
    ZRotater() = default;

    using Rotater::Rotate;

    ZRotater* Clone() const override;
    uint32_t GetAxis() const override;
    void Rotate(MorPoint& point) const override;
};

}  // namespace morvaine
