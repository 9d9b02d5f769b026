#include "framework/geometry/ArcStepper.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/Tolerances.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace morvaine {

namespace {

// The grid indexes of a walk reach up to three times the number of steps in a full circle (an end
// angle can lie a turn and more beyond 2 pi); they must stay countable.
constexpr double kLargestStepCount = std::numeric_limits<int32_t>::max() / 4;

// The index of the grid angle that the angle lies within the tolerance of, on either side (onGrid true),
// else of the grid angle below it. An end that only rounding has moved off a grid angle, whichever way,
// is on the grid, so that the walk neither repeats it nor steps onto it when it is left out.
int32_t GridIndexOf(double angle, double step, bool& onGrid)
{
    const double below = std::floor(angle / step);
    if ((below + 1.0) * step - angle <= kGeometryTolerance) {
        onGrid = true;
        return static_cast<int32_t>(below) + 1;
    }
    onGrid = angle - below * step <= kGeometryTolerance;
    return static_cast<int32_t>(below);
}

}  // namespace

ArcStepper::ArcStepper(const MorPoint& start, const PolyPoint& end, bool includeStart, bool includeEnd,
                       double deviation)
    : arc_(start, end)
{
    if (!arc_.IsValid(kGeometryTolerance))
        return;
    const double radius = arc_.GetRadius();
    if (std::fabs(radius - 2.0 * deviation) <= kGeometryTolerance || 2.0 * deviation - radius > kGeometryTolerance)
        return;
    // A chord of this angle leaves the arc by exactly the deviation. A deviation that is not positive
    // allows no chord at all.
    if (!(deviation > 0.0))
        return;
    double step = 2.0 * std::acos(radius / (radius + deviation));
    if (!(step > 0.0) || kTwoPi / step > kLargestStepCount)
        return;
    // The step is made to divide the full circle, so the grid closes on itself.
    double count = std::floor(kTwoPi / step);
    if (std::fabs(std::fmod(kTwoPi, step)) > kGeometryTolerance) {
        count += 1.0;
        step = kTwoPi / count;
    }

    // The walk is worked out counter-clockwise, from the lower angle to the higher.
    double low = arc_.GetStartAngle();
    double high = arc_.GetEndAngle();
    bool includeLow = includeStart;
    bool includeHigh = includeEnd;
    const bool clockwise = arc_.GetSweepAngle() < 0.0;
    if (clockwise) {
        std::swap(low, high);
        std::swap(includeLow, includeHigh);
    }
    if (low > high)
        high += kTwoPi;

    bool lowOnGrid = false;
    int32_t first = GridIndexOf(low, step, lowOnGrid);
    if (!includeLow) {
        ++first;
        low = first * step;
    }
    bool highOnGrid = false;
    int32_t last = GridIndexOf(high, step, highOnGrid);
    if (!includeHigh) {
        if (highOnGrid)
            --last;
        high = last * step;
    } else if (!highOnGrid) {
        ++last;
    }
    // No grid point between two ends that are both left out: the walk holds no point. It stands on
    // the arc's middle, so that even a caller that does not ask the count stays on the arc.
    if (!includeLow && !includeHigh && first > last) {
        const double middle = arc_.GetStartAngle() + arc_.GetSweepAngle() / 2.0;
        arc_.SetStartAngle(middle);
        arc_.SetSweepAngle(0.0);
        step_ = step;
        first_ = first;
        last_ = first;
        empty_ = true;
        return;
    }
    // No grid point between the ends: the walk is the one end that was asked for. An included low end
    // is the arc's own angle and is kept; pulling it down to the grid below would leave the arc.
    if (low > high) {
        if (includeLow)
            high = low;
        else
            low = high;
    }
    if (last < first)
        last = first;

    if (clockwise) {
        std::swap(low, high);
        std::swap(first, last);
    }
    arc_.SetStartAngle(low);
    arc_.SetSweepAngle(high - low);
    step_ = step;
    first_ = first;
    last_ = last;
}

ArcStepper& ArcStepper::Advance()
{
    if (!IsAtLast())
        current_ += last_ < first_ ? -1 : 1;
    return *this;
}

ArcStepper ArcStepper::operator++(int)
{
    ArcStepper before(*this);
    Advance();
    return before;
}

MorPoint ArcStepper::GetPoint() const
{
    double angle = 0.0;
    if (IsAtLast())
        angle = arc_.GetEndAngle();
    else if (current_ == 0)
        angle = arc_.GetStartAngle();
    else
        angle = (current_ + first_) * step_;
    MorPoint point = arc_.GetCentre();
    point.MovePolar(arc_.GetRadius(), angle);
    return point;
}

bool ArcStepper::IsAtLast() const
{
    return current_ == last_ - first_;
}

uint32_t ArcStepper::GetPointCount() const
{
    return empty_ ? 0 : static_cast<uint32_t>(std::abs(last_ - first_)) + 1;
}

}  // namespace morvaine
