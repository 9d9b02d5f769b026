/*
 * Joins a point to two side records, one for each object, so that its coordinates can be replaced
 * while the records stay, and guards the access to the records with an index check.
 */
#include "framework/geometry/InterPoint.h"

#include <stdexcept>
#include <utility>

namespace morvaine {

InterPoint::InterPoint(const MorPoint& point, PositionCode code0, PositionCode code1)
    : MorPoint(point.GetX(), point.GetY(), point.GetZ()), sides_{InterSide(code0, 0, 0), InterSide(code1, 0, 0)}
{
}

InterPoint& InterPoint::operator=(const MorPoint& point)
{
    X() = point.GetX();
    Y() = point.GetY();
    Z() = point.GetZ();
    return *this;
}

InterPoint* InterPoint::Clone() const
{
    return new InterPoint(*this);
}

InterSide& InterPoint::GetSide(uint32_t side)
{
    if (side > 1)
        throw std::out_of_range("");
    return sides_[side];
}

const InterSide& InterPoint::GetSide(uint32_t side) const
{
    if (side > 1)
        throw std::out_of_range("");
    return sides_[side];
}

void InterPoint::SwapSides()
{
    std::swap(sides_[0], sides_[1]);
}

void InterPoint::AddCode(uint32_t side, PositionCode bits)
{
    // GetSide checks the index before anything changes. Bits already set remain, so the results of
    // several tests can gather in one code.
    InterSide& target = GetSide(side);
    target.SetCode(target.GetCode() | bits);
}

}  // namespace morvaine
