#include "framework/geometry/InterPointList.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

namespace morvaine {

List<InterPoint>::List(const InterSide& filter0, const InterSide& filter1) : filters_{filter0, filter1} {}

bool List<InterPoint>::Add(InterPoint* point)
{
    if (point == nullptr)
        return false;
    // Ownership passes here: a rejected point must not leak.
    for (uint32_t side = 0; side < 2; ++side) {
        point->GetSide(side).SetValue1(filters_[side].GetValue1());
        point->GetSide(side).SetValue2(filters_[side].GetValue2());
    }
    if (swapSides_) {
        const PositionCode code0 = point->GetSide(0).GetCode();
        point->GetSide(0).SetCode(point->GetSide(1).GetCode());
        point->GetSide(1).SetCode(code0);
    }
    for (uint32_t side = 0; side < 2; ++side)
        if (!AcceptsCode(side, point->GetSide(side).GetCode())) {
            delete point;
            return false;
        }
    push_front(point);
    return true;
}

InterSide& List<InterPoint>::GetFilter(uint32_t side)
{
    if (side > 1)
        throw std::out_of_range("");
    return filters_[side];
}

const InterSide& List<InterPoint>::GetFilter(uint32_t side) const
{
    if (side > 1)
        throw std::out_of_range("");
    return filters_[side];
}

bool List<InterPoint>::HasPositionFilter(uint32_t side) const
{
    return GetFilter(side).GetCode() != kPositionNone;
}

bool List<InterPoint>::AcceptsCode(uint32_t side, PositionCode code) const
{
    const PositionCode filter = GetFilter(side).GetCode();
    return filter == kPositionNone || (filter & code) != 0;
}

void List<InterPoint>::RemoveDuplicates(double tolerance)
{
    auto isDuplicate = [tolerance](const InterPoint* a, const InterPoint* b) {
        return a->GetSide(0).GetValue2() == b->GetSide(0).GetValue2() &&
               a->GetSide(1).GetValue2() == b->GetSide(1).GetValue2() && a->IsEqual2D(*b, tolerance);
    };
    for (auto position = begin(); position != end();) {
        const InterPoint* point = *position;
        bool laterTwin = false;
        if (point != nullptr)
            for (auto later = std::next(position); later != end() && !laterTwin; ++later)
                laterTwin = *later != nullptr && isDuplicate(point, *later);
        position = laterTwin ? erase(position) : std::next(position);
    }
}

void List<InterPoint>::Sort(double tolerance)
{
    // A null element has no place in the order; it sorts after every point.
    sort([tolerance](const InterPoint* a, const InterPoint* b) {
        if (a == nullptr || b == nullptr)
            return a != nullptr;
        return IsBeforeInSort(*a, *b, tolerance);
    });
}

bool IsBeforeInSort(const MorPoint& a, const MorPoint& b, double tolerance)
{
    const double dx = b.GetX() - a.GetX();
    if (dx > tolerance)
        return true;
    return std::fabs(dx) <= tolerance && b.GetY() - a.GetY() > tolerance;
}

}  // namespace morvaine
