#include "framework/geometry/PolyPoint.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace morvaine {

namespace {

// Under AddressSanitizer every vertex lives and dies in the general heap, so that a use after its
// deletion is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCachesVertexBlocks = false;
#else
constexpr bool kCachesVertexBlocks = true;
#endif
// So many freed blocks (some 3 MB) are kept at most; more go back to the heap at once.
constexpr size_t kMostCachedVertexBlocks = size_t{1} << 16;

// A freed vertex block, linked to the next one.
struct FreeVertexBlock {
    FreeVertexBlock* next;
};

// The thread's cache. It has no destructor of its own, so that it stays usable for as long as the
// thread runs: a vertex deleted after the cache was emptied at the thread's end goes to the heap.
struct VertexBlockCache {
    FreeVertexBlock* first = nullptr;
    size_t count = 0;
    bool emptiedAtEnd = false;
    bool emptiesAtEnd = false;
};

thread_local VertexBlockCache vertexBlocks;

// Gives the cached blocks back to the heap when the thread ends, and closes the cache.
struct VertexBlockDrain {
    VertexBlockDrain() = default;
    VertexBlockDrain(const VertexBlockDrain&) = delete;
    VertexBlockDrain& operator=(const VertexBlockDrain&) = delete;
    ~VertexBlockDrain()
    {
        VertexBlockCache& cache = vertexBlocks;
        cache.emptiedAtEnd = true;
        while (cache.first != nullptr) {
            FreeVertexBlock* block = cache.first;
            cache.first = block->next;
            ::operator delete(block);
        }
        cache.count = 0;
    }
};

void DrainVertexBlocksAtThreadEnd()
{
    thread_local VertexBlockDrain drain;
    static_cast<void>(drain);
}

}  // namespace

// Neither is inlined where a vertex is made: the compiler would then see the general heap's operator
// new paired with this class's operator delete on the path of a constructor that throws, and warn.
[[gnu::noinline]] void* PolyPoint::operator new(std::size_t size)
{
    if (kCachesVertexBlocks && size == sizeof(PolyPoint)) {
        VertexBlockCache& cache = vertexBlocks;
        if (cache.first != nullptr) {
            FreeVertexBlock* block = cache.first;
            cache.first = block->next;
            --cache.count;
            return block;
        }
    }
    return ::operator new(size);
}

[[gnu::noinline]] void PolyPoint::operator delete(void* block) noexcept
{
    if (block == nullptr)
        return;
    // Every block was made at least as large as a vertex's.
    if (kCachesVertexBlocks) {
        VertexBlockCache& cache = vertexBlocks;
        if (!cache.emptiedAtEnd && cache.count < kMostCachedVertexBlocks) {
            if (!cache.emptiesAtEnd) {
                cache.emptiesAtEnd = true;
                DrainVertexBlocksAtThreadEnd();
            }
            FreeVertexBlock* freed = static_cast<FreeVertexBlock*>(block);
            freed->next = cache.first;
            cache.first = freed;
            ++cache.count;
            return;
        }
    }
    ::operator delete(block);
}

PolyPoint::PolyPoint(const MorPoint& point, double arcAngle, uint32_t id)
    : MorPoint(point.GetX(), point.GetY(), point.GetZ()), arcAngle_(arcAngle), id_(id)
{
}

PolyPoint::PolyPoint(const API_Coord& coord, double arcAngle, uint32_t id)
    : MorPoint(coord), arcAngle_(arcAngle), id_(id)
{
}

PolyPoint* PolyPoint::Clone() const
{
    return new PolyPoint(*this);
}

double PolyPoint::GetDistance2D(const MorPoint& other) const
{
    return MorPoint::GetDistance2D(other);
}

void PolyPoint::SetArcAngleFromCentre(const Line& radius)
{
    const MorPoint& centre = radius.GetStart();
    const MorPoint& arcStart = radius.GetEnd();
    if (IsEqual(arcStart, kGeometryTolerance)) {
        arcAngle_ = kTwoPi;
        return;
    }
    // The chord rule gives the smaller arc. A vertex off the circle, or a degenerate radius, would carry
    // the sine beyond 1, where asin has no value: it is taken as the half circle.
    const double chord = arcStart.GetDistance2D(*this);
    const double halfSine = std::min(1.0, chord / (2.0 * radius.GetLength2D()));
    double angle = 2.0 * std::asin(halfSine);
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(centre, arcStart);
    if (equation && equation->GetSide(*this, kGeometryTolerance) == kSideRight)
        angle = -angle;
    arcAngle_ = angle;
}

void PolyPoint::SetArcAngleFromTangent(const Line& tangent)
{
    const std::unique_ptr<LinearEquation> equation = LinearEquation::Create(tangent);
    if (!equation) {
        arcAngle_ = 0.0;
        return;
    }
    const PositionCode side = equation->GetSide(*this, kGeometryTolerance);
    if (side != kSideLeft && side != kSideRight) {
        arcAngle_ = 0.0;
        return;
    }
    // The angle from the tangent's direction counter-clockwise to the chord.
    const double turn = ReduceAngle(tangent.GetEnd().GetAngle(*this) - tangent.GetAngle());
    if (side == kSideLeft)
        arcAngle_ = 2.0 * turn;
    else
        // On the right the chord lies clockwise of the tangent by 2 pi - turn; the arc is the mirror
        // image of the one on the left.
        arcAngle_ = -2.0 * (kTwoPi - turn);
}

}  // namespace morvaine
