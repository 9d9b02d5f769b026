// The framework's circular arc: a centre, the normal of the arc's plane, a radius, a start angle and a
// signed sweep. The curved edges of polygons, the arc drawing primitive and the curved pieces that the
// polygon algorithms intersect, bound and split are all arcs.
//
// The angles are measured in the arc's plane once the arc's leveller has made that plane horizontal;
// for the usual normal (0, 0, 1) the leveller changes nothing and every angle is a plan angle. A
// positive sweep runs counter-clockwise from the start point to the end point, a negative one
// clockwise. Angles are kept as they were given, not reduced; the constructors from points give start
// angles in [0, 2 pi).
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/InterPointList.h"
#include "framework/geometry/Leveller.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/PositionCode.h"
#include "framework/geometry/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

class MorArc {
public:
    // Centre at the origin, normal (0, 0, 1), radius, start angle and sweep 0.
    MorArc() = default;
    // Each value stored as passed.
    MorArc(const MorPoint& centre, double radius, double sweep, double startAngle, const Vector3& normal);
    // A plan arc about centre from the direction of start to the direction of end, turning clockwise or
    // counter-clockwise: the radius is the plan distance to start, the sweep lies in (-2 pi, 0] or
    // [0, 2 pi), and is 0 when the two directions agree.
    MorArc(const MorPoint& centre, const MorPoint& start, const MorPoint& end, bool clockwise);
    // The arc of a polygon edge: from start to the end vertex, turning by the vertex's arc angle. An arc
    // angle within the geometry tolerance of 0, or ends that agree in plan, give the degenerate arc.
    MorArc(const MorPoint& start, const PolyPoint& end);
    // The arc through three points, in their plane, from start through middle to end. Its normal points
    // upwards (z >= 0); collinear points give the degenerate arc.
    MorArc(const MorPoint& start, const MorPoint& middle, const MorPoint& end);
    MorArc(const MorArc& other) = default;
    MorArc& operator=(const MorArc& other) = default;
    // Virtual so that a derived drawing primitive is deleted whole through an arc pointer.
    virtual ~MorArc() = default;

    // A heap copy; the caller owns it.
    virtual MorArc* Clone() const;
    virtual MorPoint& GetCentre();
    virtual const MorPoint& GetCentre() const;
    virtual const Vector3& GetNormal() const;
    virtual MorPoint GetStartPoint() const;
    // The end point, carrying the sweep as its arc angle and id 0: the end vertex of the edge this arc is.
    virtual PolyPoint GetEndVertex() const;
    virtual double GetRadius() const;
    virtual double GetStartAngle() const;
    virtual double GetSweepAngle() const;
    // Start angle plus sweep.
    virtual double GetEndAngle() const;
    virtual double ReturnZero() const;
    // The radius and the magnitude of the sweep are above tolerance and the normal is not zero.
    virtual bool IsValid(double tolerance) const;
    // Through the centre with the arc's normal; the plane z = 0 when the normal is zero.
    virtual Plane GetPlane() const;
    // The plan box of the arc: its two ends and the quadrant points its sweep passes. None for an arc
    // whose plane is not horizontal (normal not parallel to z within the geometry tolerance).
    virtual std::unique_ptr<Cube> GetBounds() const;
    // The sector area (radius squared times half the sweep), signed like the sweep; with segment true
    // the triangle between the chord and the centre is taken off, leaving the area between the arc and
    // its chord. With isSigned false the magnitude.
    virtual double GetSegmentArea(bool segment, bool isSigned) const;
    virtual void SetNormal(const Vector3& normal);
    virtual void SetRadius(double radius);
    virtual void AddRadius(double delta);
    virtual void SetStartAngle(double angle);
    virtual void SetSweepAngle(double sweep);
    // Keeps the start angle: the sweep becomes angle minus the start angle.
    virtual void SetEndAngle(double angle);
    // Turns the arc about its centre; the sweep stays.
    virtual void AddStartAngle(double delta);

    // IsEqual with the geometry tolerance.
    virtual bool operator==(const MorArc& other) const;
    virtual bool operator!=(const MorArc& other) const;
    // Move the centre.
    virtual MorArc operator+(const MorPoint& offset) const;
    virtual MorArc& operator+=(const MorPoint& offset);
    virtual MorArc operator-(const MorPoint& offset) const;
    virtual MorArc& operator-=(const MorPoint& offset);
    virtual MorArc operator*(const Matrix3x3& matrix) const;
    virtual MorArc operator*(double factor) const;
    // Transforms the start point and the centre; the radius becomes the distance between them. The
    // angles and the normal stay, so only turns about the normal and uniform scalings keep the arc's
    // shape.
    virtual MorArc& operator*=(const Matrix3x3& matrix);
    // Scales the centre about the origin, and the radius.
    virtual MorArc& operator*=(double factor);

    // The point at start angle plus half the sweep.
    virtual MorPoint GetMidPoint() const;
    // The points where the plane cuts the arc's circle, with the arc's codes on side 0. The plane has no
    // ends to code a point against, so the list's filter of the other side is set aside meanwhile. False
    // when the planes do not meet or nothing was added.
    virtual bool IntersectPlane(const Plane& plane, List<InterPoint>& points) const;
    // The magnitude of the sweep times the radius.
    virtual double GetLength() const;
    // The same circle piece in either direction: centres equal in 3D, normals parallel, radii and sweep
    // magnitudes within tolerance, and the angles where the counter-clockwise run starts equal within
    // tolerance. An arc equals its reverse.
    //
    // The starts are compared as directions, not as numbers: angles are kept unreduced, so one arc may
    // hold -pi/2 where an equal one holds 3 pi/2 (or an end angle just past 2 pi), and a plain difference
    // would call the same circle piece two different arcs.
    virtual bool IsEqual(const MorArc& other, double tolerance) const;
    // The nearest point of the arc in space: the point is levelled into the arc's plane, projected onto
    // the arc there (an end when its direction lies outside the sweep) and brought back.
    virtual MorPoint ProjectPointToArc(const MorPoint& point) const;
    // The point of the whole circle in the direction of point, as seen in the arc's plane.
    virtual MorPoint ProjectPoint(const MorPoint& point) const;
    // The points of the two arcs in space, each coded on its own arc. Arcs in one plane are intersected
    // in that plane; arcs in crossing planes where the line the planes share meets both circles. False
    // when nothing was added.
    virtual bool Intersect(const MorArc& other, List<InterPoint>& points, double tolerance) const;
    // The points of the arc and the line in space: in the arc's plane for a line parallel to it,
    // otherwise the point where the line pierces the plane, unless the arc is degenerate or the point
    // lies outside its circle; the list's filters then judge the point's codes. False when nothing was
    // added.
    //
    // Whether the line runs parallel to the plane is asked of the unit normal and the line's unit
    // direction, so that the tolerance bounds the angle between them. The dot product of the stored
    // vectors would scale with the line's length and with the normal's (which is kept as given): the
    // same line would count as parallel or not depending on how long it was drawn.
    virtual bool Intersect(const Line& line, List<InterPoint>& points, double tolerance) const;
    // kPositionNone for a point off the arc's plane by more than tolerance or a degenerate arc; otherwise
    // the plan position of the point against the arc, both levelled into the arc's plane.
    virtual PositionCode GetPointPosition(const MorPoint& point, double tolerance) const;
    // Centres equal in 3D within tolerance and normals parallel.
    virtual bool IsConcentric(const MorArc& other, double tolerance) const;
    // The point lies in the arc's plane and within the radius of the centre (both within tolerance).
    virtual bool IsInsideCircle(const MorPoint& point, double tolerance) const;
    // Centres and radii equal within tolerance and normals parallel.
    virtual bool IsSameCircle(const MorArc& other, double tolerance) const;
    // IsEqual with the centres compared in plan.
    virtual bool IsEqual2D(const MorArc& other, double tolerance) const;
    virtual double GetLength2D() const;
    // The same as ProjectPoint.
    virtual MorPoint ProjectPointPlan(const MorPoint& point) const;
    // The nearest point of the arc in plan: the point of the circle in the point's direction, or, when
    // that lies outside the sweep, the nearer end (the end point on a tie). The start point for a
    // degenerate arc or a point at the centre.
    virtual MorPoint ProjectPointToArcPlan(const MorPoint& point, double tolerance) const;
    // The points of two arcs in parallel planes, intersected in plan: this arc is first moved vertically
    // into the other's plane. None for arcs about one plan centre. Answers how many points were added.
    virtual uint32_t IntersectPlan(const MorArc& other, List<InterPoint>& points, double tolerance) const;
    // The line's ends are moved vertically into the arc's plane and the result is intersected there.
    virtual uint32_t IntersectPlan(const Line& line, List<InterPoint>& points, double tolerance) const;
    // kPositionNone for a degenerate arc; outside the circle kPositionBeyondEnd, inside
    // kPositionBeforeStart; on it kPositionAtStart, kPositionAtEnd, kPositionOn within the sweep or
    // kPositionOffSweep outside it. The sweep test allows tolerance along the circle.
    virtual PositionCode GetPointPositionPlan(const MorPoint& point, double tolerance) const;
    virtual bool HasSameCentre2D(const MorArc& other, double tolerance) const;
    // At the start, on, at the end, or inside the circle.
    virtual bool ContainsPlan(const MorPoint& point, double tolerance) const;
    // Plan centres equal within tolerance, radii within the geometry tolerance, and normals of the same
    // plan direction (modulo a half turn) and elevation magnitude.
    virtual bool IsOnSameCircle(const MorArc& other, double tolerance) const;
    // Move the centre.
    virtual void MovePolar(double length, double angle);
    virtual void MovePolar3D(double length, double angle, double elevation);
    // The same arc run from its end.
    virtual void Reverse();
    // Makes the arc's plane horizontal, then turns by turn about z (a turn within the geometry tolerance
    // of 0 turns nothing).
    virtual Leveller GetLeveller(double turn) const;

    // Adds point to the list with its plan position on arc (side 0) and on line or other (side 1),
    // each computed only when the list's filter that will judge it is set. Answers the list's Add.
    static bool AddInterPoints(const MorPoint& point, const MorArc& arc, const Line& line, List<InterPoint>& points,
                               double tolerance);
    static bool AddInterPoints(const MorPoint& point, const MorArc& arc, const MorArc& other,
                               List<InterPoint>& points, double tolerance);

    // Circle against circle in this arc's plane (the other arc's plane is taken as parallel). Answers
    // how many points were added.
    virtual uint32_t IntersectInPlane(const MorArc& other, List<InterPoint>& points, double tolerance) const;
    // Circle against the line, both levelled into this arc's plane. Answers how many points were added.
    virtual uint32_t IntersectInPlane(const Line& line, List<InterPoint>& points, double tolerance) const;

private:
    // The positions in the list of the points that one intersection call added, so that the call can
    // bring back or re-code exactly those, wherever the list puts them.
    using AddedPoints = std::vector<List<InterPoint>::iterator>;

    // The point at angle on the circle, in model coordinates.
    MorPoint GetPointAt(double angle) const;
    // This arc levelled by its own leveller: its plane horizontal, its angles unchanged.
    MorArc GetLevelled(const Leveller& leveller) const;
    uint32_t IntersectCircleWithLine(const Line& line, List<InterPoint>& points, double tolerance,
                                     AddedPoints& added) const;
    uint32_t IntersectCircleWithCircle(const MorArc& other, List<InterPoint>& points, double tolerance,
                                       AddedPoints& added) const;

    MorPoint centre_;
    Vector3 normal_{0.0, 0.0, 1.0};
    double radius_ = 0.0;
    double startAngle_ = 0.0;
    double sweep_ = 0.0;
};

}  // namespace morvaine
