/*
 * Expresses a turn as three points in the edit record: the centre, and two points one unit from
 * it, at angle 0 and at the given angle.
 */
#include "framework/geometry/RotateTransform.h"

#include "framework/geometry/MorPoint.h"

namespace morvaine {

RotateTransform::RotateTransform(double angle, const MorPoint& centre) : Transformation(acapi::kEditRotate)
{
    record_.origC = centre.GetCoord();
    MorPoint begin = centre;
    begin.MovePolar(1.0, 0.0);
    MorPoint end = centre;
    end.MovePolar(1.0, angle);
    record_.begC = begin.GetCoord3D();
    record_.endC = end.GetCoord3D();
}

RotateTransform* RotateTransform::Clone() const
{
    return new RotateTransform(*this);
}

}  // namespace morvaine
