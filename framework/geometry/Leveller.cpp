/*
 * Turns points, lines, arcs and polygons so that a given plane becomes horizontal, using three
 * rotaters that SetPlane builds from the plane's normal. Every shape is reduced to calls of Level,
 * which applies the rotaters in a fixed order about the origin. Invert rearranges the same
 * rotaters, so one object can level first and bring results back afterwards.
 */
#include "framework/geometry/Leveller.h"

#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Tolerances.h"
#include "framework/geometry/XRotater.h"
#include "framework/geometry/YRotater.h"
#include "framework/geometry/ZRotater.h"

#include <utility>

namespace morvaine {

namespace {

std::unique_ptr<Rotater> MakeRotater(std::unique_ptr<Rotater> rotater, double angle, double tolerance)
{
    rotater->SetAngle(angle, tolerance);
    return rotater;
}

}  // namespace

Leveller::Leveller()
{
    SetPlane(Vector3(0.0, 0.0, 1.0), 0.0, kGeometryTolerance);
}

Leveller::Leveller(const Vector3& normal, double turn, double tolerance)
{
    // SetPlane is virtual, but during construction the call reaches Leveller's own version, not an
    // override.
    SetPlane(normal, turn, tolerance);
}

Leveller::Leveller(const Leveller& other)
    : normal_(other.normal_),
      turn_(other.turn_->Clone()),
      tiltY_(other.tiltY_->Clone()),
      tiltX_(other.tiltX_->Clone())
{
}

Leveller& Leveller::operator=(const Leveller& other)
{
    if (this != &other) {
        // Cloning into a temporary first means that a failed allocation leaves this object's
        // rotaters untouched.
        Leveller copy(other);
        normal_ = copy.normal_;
        turn_ = std::move(copy.turn_);
        tiltY_ = std::move(copy.tiltY_);
        tiltX_ = std::move(copy.tiltX_);
    }
    return *this;
}

const Vector3& Leveller::GetNormal() const
{
    return normal_;
}

void Leveller::SetPlane(const Vector3& normal, double turn, double tolerance)
{
    normal_ = normal;
    turn_ = MakeRotater(std::make_unique<ZRotater>(), -turn, tolerance);
    // The turn about y that brings the normal into the y-z plane with z >= 0.
    const MorPoint origin;
    // Only the direction of the normal counts, not its length. For (3, 0, 4) the angle is that of
    // the plan point (4, -3), and the turn yields (0, 0, 5), which needs no further tilt about x.
    const double tiltY = origin.GetAngle(MorPoint(normal.GetZ(), -normal.GetX(), 0.0));
    tiltY_ = MakeRotater(std::make_unique<YRotater>(), tiltY, tolerance);
    Vector3 inYZ = normal;
    tiltY_->Rotate(inYZ);
    // The turn about x that brings it from there onto +z.
    const double tiltX = origin.GetAngle(MorPoint(inYZ.GetZ(), inYZ.GetY(), 0.0));
    tiltX_ = MakeRotater(std::make_unique<XRotater>(), tiltX, tolerance);
}

void Leveller::SetTurn(double turn)
{
    // Replaces whatever stands in the last place; after Invert that is the undone tilt about y, so
    // the turn has to be set before inverting.
    turn_ = MakeRotater(std::make_unique<ZRotater>(), -turn, kGeometryTolerance);
}

void Leveller::LevelPolygon(MorPolygon& polygon) const
{
    for (int32_t contour = 0; contour <= polygon.GetHoleCount(); ++contour)
        for (PolyPoint* vertex : *polygon.GetContour(contour))
            if (vertex != nullptr)
                Level(*vertex);
}

void Leveller::LevelArc(MorArc& arc) const
{
    Level(arc.GetCentre());
    // The normal can be levelled like a point because the rotations leave the origin in place.
    MorPoint normal = arc.GetNormal().GetPoint();
    Level(normal);
    arc.SetNormal(Vector3(normal));
}

void Leveller::LevelLine(Line& line) const
{
    Level(line.GetStart());
    Level(line.GetEnd());
}

void Leveller::Level(MorPoint& point) const
{
    tiltY_->Rotate(point);
    tiltX_->Rotate(point);
    turn_->Rotate(point);
}

Leveller& Leveller::Invert()
{
    // Undoing a chain of rotations takes the inverses in reverse order; the tilt about x is in the
    // middle and keeps its place.
    std::swap(turn_, tiltY_);
    turn_->Invert();
    tiltY_->Invert();
    tiltX_->Invert();
    return *this;
}

}  // namespace morvaine
