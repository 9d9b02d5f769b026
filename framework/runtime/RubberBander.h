// The feedback of a path during interactive input: what is drawn while the cursor moves and the host
// waits for a click. The base kind draws nothing; a tool derives its own and draws with the operations
// below, which send rubber lines to the host ('DRLI'). The host wipes the feedback before each move, so
// Draw draws the whole picture every time.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/geometry/Forward.h"

#include <cstdint>

namespace morvaine {

class RubberBander {
public:
    // Arcs are drawn as this many straight segments.
    static constexpr int32_t kArcSegments = 36;

    RubberBander() = default;
    RubberBander(const RubberBander&) = delete;
    RubberBander& operator=(const RubberBander&) = delete;
    virtual ~RubberBander() = default;

    // Called before each host call of an input loop.
    virtual void Reset();
    // The cursor moved: previous is the path's last vertex as the candidate resolves it (an empty
    // point when the path has none), candidate is the point a click would add now, changed is the
    // host's flag that the cursor moved, and accepted tells whether the path's guide accepted it.
    virtual void Draw(const PolyPoint& previous, const UserPoint& candidate, bool changed, bool accepted);

    // Each drawing operation draws thick lines with thick, thin ones otherwise, and answers true when
    // the host drew every line; it stops at the first line the host refuses.

    // One rubber line from the line's start to its end.
    static bool DrawLine(const Line& line, bool thick);
    // The arc as kArcSegments lines joining the points at equal steps of its sweep, from its start
    // angle, around its centre in plan at the centre's height.
    static bool DrawArc(const MorArc& arc, bool thick);
    // The edge that ends at to: a line when to's arc angle is straight, else the arc.
    static bool DrawEdge(const PolyPoint& from, const PolyPoint& to, bool thick);
    // The polygon's edges from the last one to the first: a closed polygon's closing edge comes first;
    // an open one has no closing edge.
    static bool DrawPolygon(const MorPolygon& polygon, bool thick);
};

}  // namespace morvaine
