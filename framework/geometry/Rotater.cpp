#include "framework/geometry/Rotater.h"

#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/Tolerances.h"
#include "framework/geometry/Vector3.h"
#include "framework/geometry/Vector4.h"

#include <cmath>

namespace morvaine {

double Rotater::GetAngle() const
{
    return angle_;
}

bool Rotater::IsActive() const
{
    return active_;
}

void Rotater::SetAngle(double angle, double tolerance)
{
    angle_ = angle;
    active_ = std::fabs(angle) > tolerance;
    if (active_) {
        sine_ = std::sin(-angle);
        cosine_ = std::cos(-angle);
    }
}

void Rotater::Invert()
{
    // Negating the stored angle and its sine is the exact inverse; setting the angle afresh against a
    // fixed tolerance could leave a small turn that was active undone only on the way there.
    if (!active_)
        return;
    angle_ = -angle_;
    sine_ = -sine_;
}

void Rotater::Rotate(MorPolygon& polygon) const
{
    if (!active_)
        return;
    for (int32_t contour = 0; contour <= polygon.GetHoleCount(); ++contour) {
        MorPolygon& turned = *polygon.GetContour(contour);
        for (int32_t index = turned.GetSize() - 1; index >= 0; --index)
            if (PolyPoint* vertex = turned.GetVertex(index))
                Rotate(*vertex);
    }
}

void Rotater::Rotate(Plane& plane) const
{
    if (!active_)
        return;
    Vector3 normal = plane.GetNormal();
    Rotate(normal);
    plane.SetNormal(normal);
}

void Rotater::Rotate(Vector4& vector) const
{
    if (!active_)
        return;
    MorPoint point = vector.GetPoint();
    Rotate(point);
    vector = Vector4(point.GetX(), point.GetY(), point.GetZ(), vector.GetW());
}

void Rotater::Rotate(Vector3& vector) const
{
    if (!active_)
        return;
    MorPoint point = vector.GetPoint();
    Rotate(point);
    vector = Vector3(point);
}

void Rotater::Rotate(PolyEdge& edge) const
{
    if (!active_)
        return;
    Rotate(edge.GetStart());
    Rotate(edge.GetEnd());
}

void Rotater::Rotate(Line& line) const
{
    if (!active_)
        return;
    Rotate(line.GetStart());
    Rotate(line.GetEnd());
}

void Rotater::Rotate(MorArc& arc) const
{
    if (!active_)
        return;
    MorPoint start = arc.GetStartPoint();
    MorPoint end = arc.GetEndVertex();
    // The ends of a whole circle coincide and span no plane with its midpoint; its first half is turned
    // instead and doubled.
    const bool wholeCircle = start.IsEqual(end, kGeometryTolerance);
    MorArc turned = arc;
    if (wholeCircle) {
        turned.SetSweepAngle(arc.GetSweepAngle() / 2.0);
        end = turned.GetEndVertex();
    }
    MorPoint middle = turned.GetMidPoint();
    Rotate(start);
    Rotate(middle);
    Rotate(end);
    turned = MorArc(start, middle, end);
    if (wholeCircle)
        turned.SetSweepAngle(2.0 * turned.GetSweepAngle());
    arc = turned;
}

}  // namespace morvaine
