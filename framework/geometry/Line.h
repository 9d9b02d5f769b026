// The straight segment from start to end, with the measures, projections, position tests and
// intersections that polygon edges, arcs and polygons build on. Every test exists in 3D and in plan (the
// names with Plan or 2D ignore z). A line whose ends agree within the geometry tolerance (in plan, for
// the plan operations) is degenerate; each operation says what it answers for one.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/InterPointList.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PositionCode.h"
#include "host/acapi/Geometry.h"

namespace morvaine {

class Line {
public:
    Line(const MorPoint& start, const MorPoint& end);
    // The end is start moved in plan by length along angle, at start's height.
    Line(const MorPoint& start, double length, double angle);
    // Both ends at height z.
    Line(const API_Sector& sector, double z);
    Line(const Line& other) = default;
    virtual ~Line() = default;
    Line& operator=(const Line& other) = default;
    // Both ends at height 0.
    Line& operator=(const API_Sector& sector);

    virtual const MorPoint& GetStart() const;
    virtual MorPoint& GetStart();
    virtual const MorPoint& GetEnd() const;
    virtual MorPoint& GetEnd();

    // IsEqual: the same ends in either order.
    virtual bool operator==(const Line& other) const;
    virtual bool operator!=(const Line& other) const;
    // Both ends moved by the offset.
    virtual Line operator+(const MorPoint& offset) const;
    virtual Line& operator+=(const MorPoint& offset);
    virtual Line operator-(const MorPoint& offset) const;
    virtual Line& operator-=(const MorPoint& offset);
    virtual Line operator*(const Matrix3x3& matrix) const;
    // Scaled about the origin.
    virtual Line operator*(double factor) const;
    virtual Line& operator*=(const Matrix3x3& matrix);
    virtual Line& operator*=(double factor);

    virtual API_Sector GetSector() const;
    // Plan direction start to end, in [0, 2 pi).
    virtual double GetAngle() const;
    virtual double GetElevationAngle() const;
    // Between the two directions, in [0, pi]; 0 when either line is shorter than the geometry tolerance.
    virtual double GetAngleBetween(const Line& other) const;
    virtual MorPoint GetMidPoint() const;
    // The height of the carrying line above point's plan position; start's height for a level or a
    // vertical line.
    virtual double GetZAt(const MorPoint& point) const;
    // The same ends in either order, each within the geometry tolerance in 3D. The tolerance argument
    // takes no part: callers rely on the fixed comparison.
    virtual bool IsEqual(const Line& other, double tolerance) const;
    virtual double GetLength() const;
    // The foot of the perpendicular on the carrying line, in 3D; start for a degenerate line.
    virtual MorPoint ProjectPoint(const MorPoint& point) const;
    // The foot clamped to the segment.
    virtual MorPoint ProjectPointToSegment(const MorPoint& point) const;
    // The 3D intersection of the carrying lines, filtered and added to points; false when the lines are
    // parallel or skew, or the list rejects the point.
    virtual bool Intersect(const Line& other, List<InterPoint>& points, double tolerance) const;
    // kPositionNone off the line, else at the start, on, at the end, before the start or beyond the end.
    virtual PositionCode GetPointPosition(const MorPoint& point, double tolerance) const;
    // The directions are parallel within the geometry tolerance, either sense; false for a degenerate line.
    virtual bool IsParallel(const Line& other) const;
    // At the start, on, or at the end.
    virtual bool Contains(const MorPoint& point, double tolerance) const;
    virtual bool IsCollinear(const Line& other, double tolerance) const;
    virtual bool IsEqual2D(const Line& other, double tolerance) const;
    virtual double GetLength2D() const;
    // The other's plan angle minus this one's, in [0, 2 pi).
    virtual double GetAngleTo(const Line& other) const;
    // The plan foot of the perpendicular on the carrying line, at z 0; start for a degenerate line.
    virtual MorPoint ProjectPointPlan(const MorPoint& point, double tolerance) const;
    // The plan foot clamped to the segment.
    virtual MorPoint ProjectPointToSegmentPlan(const MorPoint& point, double tolerance) const;
    // The plan intersection of the carrying lines at z 0, with the position codes the list filters on;
    // false when either line is degenerate, the two are parallel, or the list rejects the point.
    virtual bool IntersectPlan(const Line& other, List<InterPoint>& points, double tolerance) const;
    virtual PositionCode GetPointPositionPlan(const MorPoint& point, double tolerance) const;
    virtual bool IsParallelPlan(const Line& other, double tolerance) const;
    virtual bool ContainsPlan(const MorPoint& point, double tolerance) const;
    virtual bool IsCollinearPlan(const Line& other, double tolerance) const;
    virtual Line& MovePolar(double length, double angle);
    virtual Line& MovePolar3D(double length, double angle, double elevation);
    // Exchanges start and end.
    virtual Line& Reverse();

    // Moves the end along the line's own direction; a negative length shortens it.
    void ExtendBy(double length);
    // The plan intersection of the two carrying lines, at z 0; false when either is degenerate in plan
    // or the two are parallel.
    bool IntersectLinesPlan(const Line& other, MorPoint& intersection, double tolerance) const;

private:
    MorPoint start_;
    MorPoint end_;
};

}  // namespace morvaine
