/*
 * Turns a point in the z-x plane and leaves y as it is.
 */
#include "framework/geometry/YRotater.h"

#include "framework/geometry/MorPoint.h"

namespace morvaine {

YRotater* YRotater::Clone() const
{
    return new YRotater(*this);
}

uint32_t YRotater::GetAxis() const
{
    return 1;
}

double YRotater::GetAngle() const
{
    return -GetStoredAngle();
}

void YRotater::SetAngle(double angle, double tolerance)
{
    // An angle of 0.5 reaches the base as -0.5, and GetAngle negates the stored value again for
    // the caller.
    Rotater::SetAngle(-angle, tolerance);
}

void YRotater::Rotate(MorPoint& point) const
{
    if (!IsActive())
        return;
    // The new z needs the old x, so both are read first.
    const double x = point.GetX();
    const double z = point.GetZ();
    point.X() = GetCosine() * x + GetSine() * z;
    point.Z() = GetCosine() * z - GetSine() * x;
}

}  // namespace morvaine
