/*
 * Keeps a camera as position, target, distance and roll. The direction is not stored but is always
 * target less position, so moving or turning the camera ends in SetViewDirection, which places the
 * target anew. Up is built from the roll and the direction, and SetUpVector runs those turns
 * backwards to recover the roll.
 */
#include "framework/geometry/PerspectiveProjection.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Tolerances.h"
#include "framework/geometry/Vector3.h"
#include "framework/geometry/XRotater.h"
#include "framework/geometry/YRotater.h"
#include "framework/geometry/ZRotater.h"

#include <cmath>
#include <cstring>

namespace morvaine {

namespace {

template <typename Rotater>
void Turn(Vector3& vector, double angle)
{
    Rotater rotater;
    rotater.SetAngle(angle, kGeometryTolerance);
    rotater.Rotate(vector);
}

}  // namespace

PerspectiveProjection::PerspectiveProjection()
{
    std::memset(&camera_, 0, sizeof camera_);
}

PerspectiveProjection::PerspectiveProjection(const API_PerspPars& camera) : camera_(camera) {}

MorPoint PerspectiveProjection::GetViewPoint() const
{
    return MorPoint(camera_.pos.x, camera_.pos.y, camera_.cameraZ);
}

Vector3 PerspectiveProjection::GetViewDirection() const
{
    return Vector3(camera_.target.x - camera_.pos.x, camera_.target.y - camera_.pos.y,
                   camera_.targetZ - camera_.cameraZ);
}

Vector3 PerspectiveProjection::GetUpVector() const
{
    const Vector3 direction = GetViewDirection();
    Vector3 up(0.0, 0.0, 1.0);
    // The roll is about the X axis, so it comes first, while the view still counts as running
    // along X.
    Turn<XRotater>(up, camera_.rollAngle);
    Turn<YRotater>(up, -direction.GetElevationAngle());
    Turn<ZRotater>(up, direction.GetAngle());
    return up;
}

void PerspectiveProjection::SetViewPoint(const MorPoint& point)
{
    // Read before the position changes, since it depends on it: a camera at (0, 0, 0) aimed at
    // (10, 0, 0) and moved to (5, 5, 0) gets the target (15, 5, 0), where a later read would give
    // (5, -5, 0).
    const Vector3 direction = GetViewDirection();
    camera_.pos.x = point.GetX();
    camera_.pos.y = point.GetY();
    camera_.cameraZ = point.GetZ();
    SetViewDirection(direction, true);
}

void PerspectiveProjection::SetViewDirection(const Vector3& direction, bool setDistance)
{
    // Without the flag the direction's length is ignored and the stored distance kept; a distance
    // of 0 would put the target on the view point and leave no direction to read back.
    if (setDistance)
        camera_.distance = direction.GetLength();
    MorPoint target = GetViewPoint();
    target.MovePolar3D(camera_.distance, direction.GetAngle(), direction.GetElevationAngle());
    camera_.target.x = target.GetX();
    camera_.target.y = target.GetY();
    camera_.targetZ = target.GetZ();
}

void PerspectiveProjection::SetUpVector(const Vector3& up)
{
    const Vector3 direction = GetViewDirection();
    Vector3 turned = up;
    Turn<ZRotater>(turned, -direction.GetAngle());
    Turn<YRotater>(turned, direction.GetElevationAngle());
    // This lays an unrolled up, (0, 0, 1) after the first two turns, on the Y axis, where atan2(0,
    // 1) gives a roll of 0.
    Turn<XRotater>(turned, -kPi / 2.0);
    // The up vector now lies in the plane across the view: its full angle there is the roll, also for
    // a camera rolled past a quarter turn.
    camera_.rollAngle = std::atan2(turned.GetZ(), turned.GetY());
}

void PerspectiveProjection::GetHostProjection(API_3DProjectionInfo& record) const
{
    std::memset(&record, 0, sizeof record);
    record.isPersp = true;
    record.u.persp = camera_;
}

}  // namespace morvaine
