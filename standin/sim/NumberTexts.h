// How the host writes reals and plan points in the texts it gives: a real to six significant digits,
// in the shorter of fixed and exponent form, and a point as "(X, Y)".
#pragma once

#include "host/acapi/Geometry.h"

#include <cstdint>
#include <string>

namespace sim {

// "1.5", "0.333333", "1e+06", "-0".
std::string NumberText(double value);
// "(X, Y)", each coordinate written by `number`.
std::string PointText(const API_Coord& point, std::string (*number)(double) = NumberText);
// A count with its noun, which agrees with it: "1 step", "10 steps", "0 steps".
std::string CountText(int64_t count, const std::string& one, const std::string& many);

}  // namespace sim
