// The rotater about +y: z turns towards x.
#pragma once

#include "framework/geometry/Rotater.h"

namespace morvaine {

class YRotater : public Rotater {
public:
    // Without an angle: inactive until SetAngle.
    YRotater() = default;

    using Rotater::Rotate;

    YRotater* Clone() const override;
    uint32_t GetAxis() const override;
    // The turn formula of this axis runs the other way round, so the angle is stored negated.
    double GetAngle() const override;
    void SetAngle(double angle, double tolerance) override;
    void Rotate(MorPoint& point) const override;
};

}  // namespace morvaine
