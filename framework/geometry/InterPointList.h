// The list that intersection operations deliver their points into. It owns its points, stamps each
// added point with the values of its filter records, and rejects (deletes) the points whose codes its
// filters do not accept. Points are added at the front, so until the list is sorted it holds them in
// the reverse of the order of addition, and the point an operation has just added is its front.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/InterSide.h"
#include "framework/foundation/List.h"

#include <cstdint>

namespace morvaine {

template <>
class List<InterPoint> : public OwningList<InterPoint> {
public:
    // Each filter's code is the set of codes accepted on its side (0 accepts all); its two values are
    // copied into every point added.
    explicit List(const InterSide& filter0 = InterSide(), const InterSide& filter1 = InterSide());
    List(const List& other) = default;
    List& operator=(const List& other) = default;
    ~List() override = default;

    // Takes ownership in every case. Stamps the filters' values on the point, exchanges its codes when
    // the swap flag is set, and inserts it at the front when both filters accept its codes; otherwise
    // deletes it and answers false.
    bool Add(InterPoint* point);

    // Side index 0 or 1; any other throws std::out_of_range.
    InterSide& GetFilter(uint32_t side);
    const InterSide& GetFilter(uint32_t side) const;
    bool HasPositionFilter(uint32_t side) const;
    // The side where the code an operation computes for its object on side ends up, and is judged: the
    // other one while the swap flag is set.
    uint32_t GetStoredSide(uint32_t side) const { return swapSides_ ? 1 - side : side; }
    // A filter judges the code computed for the object on side: only then is it worth computing.
    bool IsJudged(uint32_t side) const { return HasPositionFilter(GetStoredSide(side)); }
    // True when the side's filter is empty or shares a bit with code: work whose points the list would
    // reject can be skipped.
    bool AcceptsCode(uint32_t side, PositionCode code) const;
    bool IsSwapped() const { return swapSides_; }
    // An object that computes an intersection by calling the other object's operation toggles this
    // around the call, so that the codes land on the right sides.
    void ToggleSwap() { swapSides_ = !swapSides_; }

    // Of every group of points equal in plan within tolerance that have the same value 2 on both sides,
    // keeps only the one nearest the end of the list, at its place.
    void RemoveDuplicates(double tolerance);
    // A stable sort by ascending x, then, where x agrees within tolerance, by ascending y.
    void Sort(double tolerance);

private:
    InterSide filters_[2];
    bool swapSides_ = false;
};

// The order of intersection points: a before b when b lies farther than tolerance to the right, or
// within tolerance in x and farther than tolerance above.
bool IsBeforeInSort(const MorPoint& a, const MorPoint& b, double tolerance);

}  // namespace morvaine
