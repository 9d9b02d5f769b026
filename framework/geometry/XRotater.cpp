/*
 * Turns a point in the y-z plane and leaves x as it is.
 */
#include "framework/geometry/XRotater.h"

#include "framework/geometry/MorPoint.h"

namespace morvaine {

XRotater* XRotater::Clone() const
{
    return new XRotater(*this);
}

uint32_t XRotater::GetAxis() const
{
    return 0;
}

void XRotater::Rotate(MorPoint& point) const
{
    if (!IsActive())
        return;
    // The new z needs the old y, so both are read before either is written.
    const double y = point.GetY();
    const double z = point.GetZ();
    point.Y() = GetCosine() * y + GetSine() * z;
    point.Z() = GetCosine() * z - GetSine() * y;
}

}  // namespace morvaine
