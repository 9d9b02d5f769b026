// One edge of a polygon or path: a start point and an end vertex whose arc angle gives the edge its
// shape (straight within the geometry tolerance of 0, otherwise a circular arc turning by that angle).
// Measures, projections, tests and intersections are those of the edge's Line or MorArc; the edge adds
// the edits that keep a polygon edge consistent: moving an end along its line or circle, offsetting,
// lengthening, splitting, and setting the curvature from a radius.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/InterPointList.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/PositionCode.h"

#include <cstdint>

namespace morvaine {

// The turning sense SetArcFromRadius is asked for.
enum class ArcSense : uint32_t {
    // Clockwise for a straight or counter-clockwise edge, counter-clockwise for a clockwise one.
    kUnspecified = 0,
    kClockwise = 1,
    kCounterClockwise = 2,
};

class PolyEdge {
public:
    // The end copied with its arc angle and id.
    PolyEdge(const MorPoint& start, const PolyPoint& end);
    // The end gets arc angle 0 and id 0; a radius beyond the geometry tolerance then bends the edge
    // (SetArcFromRadius with the unspecified sense).
    PolyEdge(const MorPoint& start, const MorPoint& end, double radius);
    PolyEdge(const PolyEdge& other) = default;
    PolyEdge& operator=(const PolyEdge& other) = default;
    virtual ~PolyEdge() = default;

    // Exchanges the two edges whole.
    void swap(PolyEdge& other) noexcept;

    virtual MorPoint& GetStart();
    virtual const MorPoint& GetStart() const;
    virtual PolyPoint& GetEnd();
    virtual const PolyPoint& GetEnd() const;
    // Moves the start onto the carrying line or circle where point projects onto it in plan. A straight
    // edge takes that place whatever it is unless limited; limited, a place before the end or on the
    // edge becomes the start, a place beyond the end makes the edge run from the end to it, and a place
    // at either end changes nothing. An arc is trimmed to a place on it, or extended to a place on its
    // circle outside it; other places change nothing.
    virtual void ExtendStartTo(const MorPoint& point, bool limited, double unused);
    // ExtendStartTo, unlimited, for the end.
    virtual void ExtendEndTo(const MorPoint& point, double unused);
    virtual void SetZ(double z);
    // Bends the edge into an arc of the radius between its ends, on the chord's left for a positive
    // radius and on its right for a negative one, turning in the sense asked for. A radius within
    // tolerance of 0, or one too small to reach both ends, makes the edge straight; one that just
    // reaches makes it a half circle.
    virtual void SetArcFromRadius(double radius, ArcSense sense, double tolerance);
    virtual double GetArcAngle() const;
    // 0 for a straight edge.
    virtual double GetRadius() const;
    // IsEqual with the geometry tolerance.
    virtual bool operator==(const PolyEdge& other) const;
    virtual bool operator!=(const PolyEdge& other) const;
    // Both ends moved.
    virtual PolyEdge operator+(const MorPoint& offset) const;
    virtual PolyEdge& operator+=(const MorPoint& offset);
    virtual PolyEdge operator-(const MorPoint& offset) const;
    virtual PolyEdge& operator-=(const MorPoint& offset);
    // Both ends transformed; the arc angle stays.
    virtual PolyEdge operator*(const Matrix3x3& matrix) const;
    virtual PolyEdge& operator*=(const Matrix3x3& matrix);
    // Both ends scaled about the origin.
    virtual PolyEdge operator*(double factor) const;
    virtual PolyEdge& operator*=(double factor);
    // Moves the edge sideways, to its left for a positive distance: a straight edge is moved, an arc
    // edge keeps its centre and changes its radius.
    virtual void Offset(double distance);
    // Moves the end (atEnd) or the start to where point projects onto the carrying line or circle in
    // plan. An arc keeps its centre and turning sense.
    virtual void MoveEndOnto(const MorPoint& point, bool atEnd);
    // Lengthens the edge at its end by length (shortens it for a negative length): along the line, or
    // along the circle, where the sweep stops at a whole turn.
    virtual void ExtendBy(double length);
    // ExtendBy under the name the element code uses: a straight edge's end moves along its direction,
    // an arc's sweep grows by distance / radius.
    void ExtendEndBy(double distance);
    // Splits the edge where point projects onto it in plan. This edge keeps the part at its start when
    // keepStart is true and the part at its end otherwise; out receives the other part. A place at an
    // end leaves that part empty; the new vertex between the parts gets id 0.
    //
    // The rule holds at the ends as well, both ways round: a place at the end with keepStart false
    // leaves this edge the empty part there (end to end) and gives out the whole edge, just as a place
    // at the start with keepStart true leaves this edge empty from start to start. Exchanging the parts
    // only when the kept end has left this edge would keep this edge whole in the first case though it
    // empties it in the second, and the caller could not tell from keepStart which part it holds.
    virtual void SplitAt(const MorPoint& point, PolyEdge& out, bool keepStart);
    // The plan direction of the chord, in [0, 2 pi).
    virtual double GetAngle() const;
    virtual double GetElevationAngle() const;
    virtual double GetDirectionAtStart() const;
    virtual double GetDirectionAtEnd() const;
    // The plan direction of travel at point: the chord's for a straight edge, the tangent's (not
    // reduced into [0, 2 pi)) for an arc.
    virtual double GetDirectionAt(const MorPoint& point) const;
    // The line's midpoint, or the arc's centre.
    virtual MorPoint GetCentre() const;
    virtual MorPoint GetMidPoint() const;
    // 0 for a straight edge, else the area between the arc and its chord.
    virtual double GetSegmentArea(bool isSigned) const;
    // The same ends in the same order (the arc angles not compared), or the same ends in the other
    // order with arc angles within tolerance of each other.
    virtual bool IsEqual(const PolyEdge& other, double tolerance) const;
    virtual double GetLength() const;
    // Onto the carrying line or the whole circle.
    virtual MorPoint ProjectPoint(const MorPoint& point) const;
    // The nearest point of the edge in space.
    virtual MorPoint ProjectPointToSegment(const MorPoint& point) const;
    // In space; the codes of this edge on side 0, of other on side 1.
    virtual bool Intersect(const PolyEdge& other, List<InterPoint>& points, double tolerance) const;
    virtual PositionCode GetPointPosition(const MorPoint& point, double tolerance) const;
    // Parallel lines, or concentric arcs; never a line and an arc.
    virtual bool IsParallel(const PolyEdge& other, double tolerance) const;
    virtual bool Contains(const MorPoint& point, double tolerance) const;
    // Parallel, and the other's start lies on this edge's carrying line or circle.
    virtual bool IsCollinear(const PolyEdge& other, double tolerance) const;
    virtual bool IsEqual2D(const PolyEdge& other, double tolerance) const;
    virtual double GetLength2D() const;
    virtual MorPoint ProjectPointPlan(const MorPoint& point, double tolerance) const;
    virtual MorPoint ProjectPointToSegmentPlan(const MorPoint& point, double tolerance) const;
    // In plan; the codes of this edge on side 0, of other on side 1.
    virtual bool IntersectPlan(const PolyEdge& other, List<InterPoint>& points, double tolerance) const;
    // For an arc edge kPositionBeyondEnd and kPositionBeforeStart mean outside and inside its circle.
    virtual PositionCode GetPointPositionPlan(const MorPoint& point, double tolerance) const;
    // Parallel lines in plan, or arcs about one plan centre; never a line and an arc.
    virtual bool IsParallelPlan(const PolyEdge& other, double tolerance) const;
    virtual bool ContainsPlan(const MorPoint& point, double tolerance) const;
    // Two lines or two arcs sharing a piece in plan: the shorter edge's midpoint, start or end lies
    // strictly inside the longer one (this edge counting as the longer on a tie). Touching at an end is
    // no overlap.
    virtual bool Overlaps(const PolyEdge& other) const;
    virtual bool IsCollinearPlan(const PolyEdge& other, double tolerance) const;
    // other ends where this edge starts, and leaves in the direction this one starts in, within
    // tolerance: no kink between them.
    virtual bool IsContinuousWith(const PolyEdge& other, double unused, double tolerance) const;
    // Both ends moved.
    virtual void MovePolar(double length, double angle);
    virtual void MovePolar3D(double length, double angle, double elevation);
    // The same edge run the other way: the ends exchange their places and the arc angle its sign; the
    // vertex id stays with the end.
    virtual void Reverse();

    // The arc angle is within the geometry tolerance of 0.
    bool IsStraight() const;
    // The line from start to end.
    Line GetLine() const;
    // The arc from start to the end vertex; degenerate for a straight edge.
    MorArc GetArc() const;

private:
    // Start and end taken from a rebuilt arc; the end then carries the arc's sweep and id 0.
    void SetFromArc(const MorArc& arc);

    MorPoint start_;
    PolyPoint end_;
};

inline void swap(PolyEdge& a, PolyEdge& b) noexcept
{
    a.swap(b);
}

}  // namespace morvaine
