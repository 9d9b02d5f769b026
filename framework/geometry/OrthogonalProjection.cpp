/*
 * Derives view point, direction and up from the host's axonometric record. Directions are read
 * through the inverse matrix alone, so SetViewDirection rewrites both matrices together to keep
 * them describing one view.
 */
#include "framework/geometry/OrthogonalProjection.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/Matrix4x4.h"
#include "framework/geometry/ModelBounds.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Tolerances.h"
#include "framework/geometry/Vector3.h"
#include "framework/geometry/YRotater.h"
#include "framework/geometry/ZRotater.h"

#include <cstring>
#include <memory>

namespace morvaine {

OrthogonalProjection::OrthogonalProjection()
{
    std::memset(&view_, 0, sizeof view_);
}

OrthogonalProjection::OrthogonalProjection(const API_AxonoPars& view) : view_(view) {}

MorPoint OrthogonalProjection::GetViewPoint() const
{
    const std::unique_ptr<Cube> bounds = GetModelBounds();
    if (!bounds)
        return MorPoint(0.0, 0.0, 0.0);
    const Vector3 direction = GetViewDirection();
    MorPoint point = bounds->GetCentre();
    // The negative distance steps back against the view: bounds from (0, 0, 0) to (2, 4, 4) have a
    // diagonal of 6, so a view straight down moves the centre (1, 2, 2) to (1, 2, 5).
    point.MovePolar3D(-bounds->GetMin().GetDistance(bounds->GetMax()) / 2.0, direction.GetAngle(),
                      direction.GetElevationAngle());
    return point;
}

Vector3 OrthogonalProjection::GetViewDirection() const
{
    const Matrix4x4 toModel(view_.invtranmat);
    // Subtracting the origin's image cancels any shift held in the matrix.
    return Vector3(MorPoint(0.0, 0.0, -1.0) * toModel - MorPoint(0.0, 0.0, 0.0) * toModel);
}

Vector3 OrthogonalProjection::GetUpVector() const
{
    const Vector3 direction = GetViewDirection();
    Vector3 up(0.0, 0.0, 1.0);
    YRotater tilt;
    // The tilt has to precede the turn: it is about the Y axis, which fits only while the view
    // counts as lying in the XZ plane.
    tilt.SetAngle(-direction.GetElevationAngle(), kGeometryTolerance);
    tilt.Rotate(up);
    ZRotater turn;
    turn.SetAngle(direction.GetAngle(), kGeometryTolerance);
    turn.Rotate(up);
    return up;
}

void OrthogonalProjection::SetViewPoint(const MorPoint&) {}

void OrthogonalProjection::SetViewDirection(const Vector3& direction, bool)
{
    const double angle = direction.GetAngle();
    const double elevation = direction.GetElevationAngle();
    // A view straight down at a plan angle of kPi / 2 makes both angles 0, hence the identity.
    Matrix4x4 view = Matrix4x4::RotationX(elevation + kPi / 2.0);
    view *= Matrix4x4::RotationZ(kPi / 2.0 - angle);
    view.GetTransformation(view_.tranmat);
    view.GetInverse().GetTransformation(view_.invtranmat);
}

void OrthogonalProjection::SetUpVector(const Vector3&) {}

void OrthogonalProjection::GetHostProjection(API_3DProjectionInfo& record) const
{
    // Clearing also leaves isPersp false, which marks the view as parallel.
    std::memset(&record, 0, sizeof record);
    record.u.axono = view_;
}

}  // namespace morvaine
