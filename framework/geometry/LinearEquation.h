// An infinite line in plan, a x + b y + c = 0, on which the plan projections, perpendiculars, side
// tests and line intersections of the geometry layer are computed. The normal (a, b) points to the
// right of the line's direction, so a x + b y + c is positive on the right and negative on the left.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/PositionCode.h"

#include <memory>

namespace morvaine {

class LinearEquation {
public:
    // Through the origin in the direction (1, 0): (0, -1, 0).
    LinearEquation();
    // Through point in the direction (cos angle, sin angle).
    LinearEquation(double angle, const MorPoint& point);
    // Through point in the direction (dx, dy), scaled so that the smaller of |a| and |b| is 1. A
    // direction within the geometry tolerance of zero gives a vertical line; Create refuses it instead.
    LinearEquation(const MorPoint& point, double dx, double dy);
    LinearEquation(const LinearEquation& other) = default;
    virtual ~LinearEquation() = default;
    LinearEquation& operator=(const LinearEquation& other) = default;

    // The line through p1 in the direction p2 - p1; none when the two agree in plan within the geometry
    // tolerance.
    static std::unique_ptr<LinearEquation> Create(const MorPoint& p1, const MorPoint& p2);
    static std::unique_ptr<LinearEquation> Create(const Line& line);
    // From the origin to point.
    static std::unique_ptr<LinearEquation> Create(const MorPoint& point);

    double GetA() const { return a_; }
    double GetB() const { return b_; }
    double GetC() const { return c_; }

    // The coefficients within the geometry tolerance.
    bool operator==(const LinearEquation& other) const;
    bool operator!=(const LinearEquation& other) const;
    // By direction angle.
    bool operator<(const LinearEquation& other) const;

    // The direction of the line, in [0, 2 pi). A direction a hair below +x (its angle less than the
    // geometry tolerance below 0) answers just under 2 pi like any other direction below +x, not a tiny
    // negative angle: the comparisons and differences of directions rely on every answer lying in one
    // turn.
    double GetAngle() const;
    // The other's angle minus this one's, in [0, 2 pi).
    double GetAngleTo(const LinearEquation& other) const;
    // False for a line (nearly) parallel to the axis of the answer.
    bool GetX(double y, double& x) const;
    bool GetY(double x, double& y) const;
    bool Contains(const MorPoint& point) const;
    // The slopes agree within tolerance, or both lines are vertical.
    bool IsParallel(const LinearEquation& other, double tolerance) const;
    // Compares the coefficients themselves, so equations scaled differently do not match.
    bool IsPerpendicular(const LinearEquation& other, double tolerance) const;
    // The same line run the other way.
    std::unique_ptr<LinearEquation> GetReversed() const;
    // Through point, directed 90 degrees clockwise from this one.
    std::unique_ptr<LinearEquation> GetPerpendicular(const MorPoint& point) const;
    // Through point, in this one's direction.
    std::unique_ptr<LinearEquation> GetParallel(const MorPoint& point) const;
    // At z 0, both codes 0; none for parallel lines.
    std::unique_ptr<InterPoint> Intersect(const LinearEquation& other, double tolerance) const;
    // The foot of the perpendicular from point, at z 0; point itself when there is none.
    MorPoint Project(const MorPoint& point) const;
    // The plan distance from point to its foot; 0 when there is none.
    double GetDistance(const MorPoint& point) const;
    // kSideLeft, kSideOn or kSideRight; kPositionNone for an equation that is no line.
    PositionCode GetSide(const MorPoint& point, double tolerance) const;

private:
    LinearEquation(double a, double b, double c);

    double a_ = 0.0;
    double b_ = -1.0;
    double c_ = 0.0;
};

}  // namespace morvaine
