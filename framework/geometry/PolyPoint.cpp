#include "framework/geometry/PolyPoint.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace morvaine {

PolyPoint::PolyPoint(const MorPoint& point, double arcAngle, uint32_t id)
    : MorPoint(point.GetX(), point.GetY(), point.GetZ()), arcAngle_(arcAngle), id_(id)
{
}

PolyPoint::PolyPoint(const API_Coord& coord, double arcAngle, uint32_t id)
    : MorPoint(coord), arcAngle_(arcAngle), id_(id)
{
}

PolyPoint* PolyPoint::Clone() const
{
    return new PolyPoint(*this);
}

double PolyPoint::GetDistance2D(const MorPoint& other) const
{
    return MorPoint::GetDistance2D(other);
}

void PolyPoint::SetArcAngleFromCentre(const Line& radius)
{
    const MorPoint& centre = radius.GetStart();
    const MorPoint& arcStart = radius.GetEnd();
    if (IsEqual(arcStart, kGeometryTolerance)) {
        arcAngle_ = kTwoPi;
        return;
    }
    // The chord rule gives the smaller arc. A vertex off the circle, or a degenerate radius, would carry
    // the sine beyond 1, where asin has no value: it is taken as the half circle.
    const double chord = arcStart.GetDistance2D(*this);
    const double halfSine = std::min(1.0, chord / (2.0 * radius.GetLength2D()));
    double angle = 2.0 * std::asin(halfSine);
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(centre, arcStart);
    if (equation && equation->GetSide(*this, kGeometryTolerance) == kSideRight)
        angle = -angle;
    arcAngle_ = angle;
}

void PolyPoint::SetArcAngleFromTangent(const Line& tangent)
{
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(tangent);
    if (!equation) {
        arcAngle_ = 0.0;
        return;
    }
    const PositionCode side = equation->GetSide(*this, kGeometryTolerance);
    if (side != kSideLeft && side != kSideRight) {
        arcAngle_ = 0.0;
        return;
    }
    // The angle from the tangent's direction counter-clockwise to the chord.
    const double turn = ReduceAngle(tangent.GetEnd().GetAngle(*this) - tangent.GetAngle());
    if (side == kSideLeft)
        arcAngle_ = 2.0 * turn;
    else
        // On the right the chord lies clockwise of the tangent by 2 pi - turn; the arc is the mirror
        // image of the one on the left.
        arcAngle_ = -2.0 * (kTwoPi - turn);
}

}  // namespace morvaine
