// A point the user gave during interactive input. The base kind is a plain vertex; a tool's own kind
// can offer alternative positions (a snap to a grid, to an element's edge), among which the path's guide
// chooses, and can resolve its position from the vertex that follows it (a point that stands off the
// next segment by a fixed distance).
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/geometry/PolyPoint.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class UserPoint : public PolyPoint {
public:
    UserPoint() = default;
    explicit UserPoint(const PolyPoint& point) : PolyPoint(point) {}
    UserPoint(const UserPoint& other) = default;
    UserPoint& operator=(const UserPoint& other) = default;

    UserPoint* Clone() const override;

    // The alternative position number index (from 0), or null when there is no such alternative; the
    // caller owns it. The base kind has none.
    virtual std::unique_ptr<UserPoint> GetAlternative(int32_t index) const;
    // Where the point stands when next follows it (null: nothing follows). The base kind stands at its
    // own coordinates.
    virtual MorPoint GetResolvedPosition(const PolyPoint* next) const;
};

}  // namespace morvaine
