/*
 * Turns a point in the x-y plane and leaves z as it is.
 */
#include "framework/geometry/ZRotater.h"

#include "framework/geometry/MorPoint.h"

namespace morvaine {

ZRotater* ZRotater::Clone() const
{
    return new ZRotater(*this);
}

uint32_t ZRotater::GetAxis() const
{
    return 2;
}

void ZRotater::Rotate(MorPoint& point) const
{
    if (!IsActive())
        return;
    // The new y needs the old x, so both are read before either is written.
    const double x = point.GetX();
    const double y = point.GetY();
    point.X() = GetCosine() * x + GetSine() * y;
    point.Y() = GetCosine() * y - GetSine() * x;
}

}  // namespace morvaine
