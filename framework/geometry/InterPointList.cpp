#include "framework/geometry/InterPointList.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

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
    // A ray through a polygon of many thin spikes meets a number of edges that grows with the polygon,
    // so the points are not compared pair by pair: each goes into a plan grid whose cells are as wide
    // as the tolerance, and a point's twins lie in its own cell or a neighbouring one.
    const double cellSize = tolerance > 0.0 ? tolerance : 1.0;
    const auto cellOf = [cellSize](double coordinate) -> int64_t {
        // Cells beyond this are merged into one at each end; the twin test itself stays exact.
        constexpr double kLargestCell = 4.0e18;
        const double cell = std::floor(coordinate / cellSize);
        if (!std::isfinite(cell))
            return 0;
        return static_cast<int64_t>(std::clamp(cell, -kLargestCell, kLargestCell));
    };
    struct CellHash {
        size_t operator()(const std::pair<int64_t, int64_t>& cell) const
        {
            return std::hash<int64_t>()(cell.first) * 31 + std::hash<int64_t>()(cell.second);
        }
    };
    const std::vector<iterator> positions = [this] {
        std::vector<iterator> all;
        for (auto position = begin(); position != end(); ++position)
            all.push_back(position);
        return all;
    }();
    std::unordered_map<std::pair<int64_t, int64_t>, std::vector<size_t>, CellHash> cells;
    cells.reserve(positions.size());
    for (size_t index = 0; index < positions.size(); ++index)
        if (const InterPoint* point = *positions[index])
            cells[{cellOf(point->GetX()), cellOf(point->GetY())}].push_back(index);

    auto isDuplicate = [tolerance](const InterPoint* a, const InterPoint* b) {
        return a->GetSide(0).GetValue2() == b->GetSide(0).GetValue2() &&
               a->GetSide(1).GetValue2() == b->GetSide(1).GetValue2() && a->IsEqual2D(*b, tolerance);
    };
    // A point goes when a twin stands nearer the end of the list; the decisions are all taken on the
    // whole list before anything is erased.
    std::vector<bool> doomed(positions.size(), false);
    for (size_t index = 0; index < positions.size(); ++index) {
        const InterPoint* point = *positions[index];
        if (point == nullptr)
            continue;
        const int64_t x = cellOf(point->GetX());
        const int64_t y = cellOf(point->GetY());
        for (int64_t dx = -1; dx <= 1 && !doomed[index]; ++dx)
            for (int64_t dy = -1; dy <= 1 && !doomed[index]; ++dy) {
                const auto cell = cells.find({x + dx, y + dy});
                if (cell == cells.end())
                    continue;
                for (const size_t later : cell->second)
                    if (later > index && isDuplicate(point, *positions[later])) {
                        doomed[index] = true;
                        break;
                    }
            }
    }
    for (size_t index = 0; index < positions.size(); ++index)
        if (doomed[index])
            erase(positions[index]);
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
