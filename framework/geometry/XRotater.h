// The rotater about +x: y turns towards z.
#pragma once

#include "framework/geometry/Rotater.h"

namespace morvaine {

class XRotater : public Rotater {
public:
    // Without an angle: inactive until SetAngle.
    XRotater() = default;

    using Rotater::Rotate;

    XRotater* Clone() const override;
    uint32_t GetAxis() const override;
    void Rotate(MorPoint& point) const override;
};

}  // namespace morvaine
