/*
 * Writes reals, plan points and counted nouns as text, with a point's coordinates passed through a
 * number writer the caller can replace.
 */
#include "standin/sim/NumberTexts.h"

#include <cstdio>

namespace sim {

std::string NumberText(double value)
{
    // The longest text, such as -1.79769e+308, fits easily.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string PointText(const API_Coord& point, std::string (*number)(double))
{
    std::string text(1, '(');
    text += number(point.x);
    text += ", ";
    text += number(point.y);
    text += ')';
    return text;
}

std::string CountText(int64_t count, const std::string& one, const std::string& many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace sim
