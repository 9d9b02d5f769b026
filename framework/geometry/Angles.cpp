/*
 * Brings angles into one turn and compares them; the comparison reduces both angles first.
 */
#include "framework/geometry/Angles.h"

#include <cmath>

namespace morvaine {

double WrapAngle(double angle)
{
    if (angle < 0.0)
        angle += kTwoPi;
    if (angle >= kTwoPi)
        angle -= kTwoPi;
    return angle < 0.0 ? 0.0 : angle;
}

double ReduceAngle(double angle)
{
    // The remainder keeps the sign of the angle: -7 leaves about -0.717, which WrapAngle raises to
    // about 5.566.
    return WrapAngle(std::fmod(angle, kTwoPi));
}

bool IsEqualAngle(double angle1, double angle2, double tolerance)
{
    double reduced1 = ReduceAngle(angle1);
    double reduced2 = ReduceAngle(angle2);
    if (std::fabs(reduced1 - reduced2) <= tolerance)
        return true;
    if (std::fabs(kTwoPi - reduced1) <= tolerance)
        reduced1 = 0.0;
    if (std::fabs(kTwoPi - reduced2) <= tolerance)
        reduced2 = 0.0;
    return std::fabs(reduced1 - reduced2) <= tolerance;
}

}  // namespace morvaine
