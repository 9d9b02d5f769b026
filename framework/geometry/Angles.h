// Plan angles in radians: reduction into [0, 2 pi) and tolerant comparison across the 0 / 2 pi seam.
#pragma once

#include <numbers>

namespace morvaine {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// An angle in [0, 2 pi) that has already been brought within one turn of that range, made exact: a
// negative value is raised by 2 pi, and a value that rounds to 2 pi (a tiny negative raised) becomes 0.
double WrapAngle(double angle);

// Any angle reduced into [0, 2 pi) by the floating remainder of a division by 2 pi.
double ReduceAngle(double angle);

// True when the two angles, reduced into [0, 2 pi), differ by at most tolerance, or do so once a reduced
// angle within tolerance of 2 pi is taken as 0 (so 2 pi - 1e-7 equals 0).
bool IsEqualAngle(double angle1, double angle2, double tolerance);

}  // namespace morvaine
