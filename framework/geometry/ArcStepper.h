// Walks along a circular polygon edge in equal angular steps, so that the edge can be replaced by
// straight segments that stay within a given distance of the arc. The steps lie on a grid fixed to the
// whole circle (the multiples of the step angle from angle 0), not to the arc's own start, so that arcs
// of one circle that meet share their grid points.
#pragma once

#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PolyPoint.h"

#include <cstdint>

namespace morvaine {

class ArcStepper {
public:
    // The arc of the edge from start to the end vertex, walked from its start to its end. The walk
    // begins at the start when includeStart is true, else at the first grid point after it, and ends
    // at the end when includeEnd is true, else at the last grid point before it. An end within the
    // geometry tolerance of a grid angle counts as that grid point: the walk never stands on an end it
    // leaves out, and never on one point twice. With both ends left out and no grid point between them
    // the walk holds no point (its count is 0). An edge that is no arc, or a deviation that is not
    // positive or not below half the radius, leaves the arc unstepped: the walk is its end point alone.
    ArcStepper(const MorPoint& start, const PolyPoint& end, bool includeStart, bool includeEnd, double deviation);
    ArcStepper(const ArcStepper& other) = default;
    ArcStepper& operator=(const ArcStepper& other) = default;

    // One point further; nothing once the walk stands on its last point.
    ArcStepper& Advance();
    ArcStepper& operator++() { return Advance(); }
    // A copy taken before the step.
    ArcStepper operator++(int);

    // The point the walk stands on: the trimmed arc's start, a grid point, or its end; for a walk that
    // holds no point, the arc's middle.
    MorPoint GetPoint() const;
    bool IsAtLast() const;
    // The number of points the walk yields: 0 for a walk that holds none, which stands on its last
    // point from the start.
    uint32_t GetPointCount() const;

    // The arc trimmed to the walked range; for a walk that holds no point, the arc's middle without a
    // sweep.
    const MorArc& GetArc() const { return arc_; }
    // In radians; a whole fraction of the full circle, or 0 for an unstepped arc.
    double GetStep() const { return step_; }
    // The grid indexes of the first and last stepped angle (grid index k is the angle k times the step).
    int32_t GetFirst() const { return first_; }
    int32_t GetLast() const { return last_; }
    // Counted from 0 at the first point, towards last minus first.
    int32_t GetCurrent() const { return current_; }

private:
    MorArc arc_;
    double step_ = 0.0;
    int32_t current_ = 0;
    int32_t first_ = 0;
    int32_t last_ = 0;
    bool empty_ = false;
};

}  // namespace morvaine
