// A vertex of a polygon or path: a point, the arc angle of the edge that ends at it, and its id within
// its polygon.
#pragma once

#include "framework/geometry/MorPoint.h"

#include <cstddef>
#include <cstdint>

namespace morvaine {

class PolyPoint : public MorPoint {
public:
    PolyPoint() = default;
    PolyPoint(const MorPoint& point, double arcAngle, uint32_t id);
    // z = 0.
    PolyPoint(const API_Coord& coord, double arcAngle, uint32_t id);
    PolyPoint(const PolyPoint& other) = default;
    PolyPoint& operator=(const PolyPoint& other) = default;

    PolyPoint* Clone() const override;
    double GetDistance2D(const MorPoint& other) const override;

    // Every polygon operation makes and drops vertices by the thousand, each on its own: a vertex's
    // block comes from a cache of this thread's freed vertex blocks before the general heap, and goes
    // back to it. The kinds derived from this one are larger and take theirs from the general heap;
    // freed, they serve as vertex blocks too.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    // The signed central angle of the edge that ends here: 0 straight, positive counter-clockwise.
    double GetArcAngle() const { return arcAngle_; }
    void SetArcAngle(double arcAngle) { arcAngle_ = arcAngle; }
    // Unique within the owning polygon; 0 when not assigned.
    uint32_t GetId() const { return id_; }
    void SetId(uint32_t id) { id_ = id; }

    // Takes this vertex as the end of an arc whose centre is the radius line's start and whose start is
    // its end: a full circle (2 pi) when this vertex is that start, otherwise the smaller arc, negative
    // when this vertex lies right of the line from the centre to the start.
    void SetArcAngleFromCentre(const Line& radius);
    // Takes this vertex as the end of an arc that leaves the tangent line's end in the tangent's
    // direction: twice the angle between the tangent and the chord, negative (clockwise) for a vertex
    // right of the tangent, 0 for a vertex on its line or a degenerate tangent.
    void SetArcAngleFromTangent(const Line& tangent);

private:
    double arcAngle_ = 0.0;
    uint32_t id_ = 0;
};

}  // namespace morvaine
