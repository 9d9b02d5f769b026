// MorPolygon: where a point lies against a polygon with holes, and how a segment or another polygon
// lies against it. Every test here rejects on the bounding boxes and on single vertices before it
// copies and intersects outlines.
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolygonEdgeIndex.h"
#include "framework/geometry/PolygonEngine.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morvaine {

namespace {

// Below this many values a comparison sort is quicker than the radix passes.
constexpr size_t kRadixSortThreshold = 256;
// A bucket of more values than this is sorted by comparison rather than by insertion.
constexpr std::ptrdiff_t kBucketInsertionLimit = 16;

// Below this many vertices a polygon's index costs more to build than the walks over its outline that
// it saves.
constexpr int32_t kIndexedVertexCount = 48;

// The first questions of each kind that go to the polygon's own operations. None: building an index
// costs about what one walk over the outline does, and a cut asks at least a few questions.
constexpr uint32_t kPlainQuestions = 0;

// Vertex ids up to this many times the vertex count (and this many more) are looked up in a table
// indexed by id rather than in a hash table.
constexpr size_t kDenseIdFactor = 4;
constexpr size_t kDenseIdSlack = 1024;

// An index's edge boxes are widened by this many times the largest tolerance it answers with: a point
// that an edge's position test or an intersection takes lies within one and a half tolerances of the
// edge, and a crossing with a ray within as much of the ray.
constexpr double kIndexMarginFactor = 4.0;

// Sorts values that are all 0 or positive, finite and not all 0, by spreading them over as many
// buckets as there are values by their share of the largest: the bucket of a value never comes before
// that of a smaller one, and the directions of a polygon's edges, which these are, spread so evenly that
// each bucket holds one or two. A bucket that holds many is sorted on its own.
void SortByBuckets(std::vector<double>& values, double largest)
{
    const size_t count = values.size();
    const double scale = static_cast<double>(count) / largest;
    const auto bucketOf = [count, scale](double value) {
        return std::min(count - 1, static_cast<size_t>(value * scale));
    };
    std::vector<uint32_t> starts(count + 1, 0);
    for (const double value : values)
        ++starts[bucketOf(value) + 1];
    for (size_t bucket = 0; bucket < count; ++bucket)
        starts[bucket + 1] += starts[bucket];
    std::vector<double> sorted(count);
    std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
    for (const double value : values)
        // Adding 0 turns -0 into +0, as the radix sort does.
        sorted[next[bucketOf(value)]++] = value + 0.0;
    for (size_t bucket = 0; bucket < count; ++bucket) {
        double* first = sorted.data() + starts[bucket];
        double* last = sorted.data() + starts[bucket + 1];
        if (last - first > kBucketInsertionLimit) {
            std::sort(first, last);
            continue;
        }
        for (double* at = first + 1; at < last; ++at) {
            const double value = *at;
            double* to = at;
            for (; to > first && value < *(to - 1); --to)
                *to = *(to - 1);
            *to = value;
        }
    }
    values.swap(sorted);
}

// Sorts values that are all 0 or positive (no NaN) ascending, in time linear in their number: by
// buckets when they are finite, else by their bit patterns, which for such doubles order as unsigned
// integers, so that a least-significant-digit radix sort on them orders the values.
void SortNonNegative(std::vector<double>& values)
{
    if (values.size() < kRadixSortThreshold) {
        std::sort(values.begin(), values.end());
        return;
    }
    double largest = 0.0;
    for (const double value : values)
        largest = std::max(largest, value);
    // A largest value so small that the buckets' scale has no finite value is left to the radix passes.
    if (largest > 0.0 && std::isfinite(static_cast<double>(values.size()) / largest) &&
        values.size() < std::numeric_limits<uint32_t>::max()) {
        SortByBuckets(values, largest);
        return;
    }
    constexpr int kDigitBits = 8;
    constexpr int kDigits = 64 / kDigitBits;
    constexpr size_t kBuckets = size_t{1} << kDigitBits;
    std::vector<uint64_t> keys(values.size());
    for (size_t index = 0; index < values.size(); ++index) {
        // Adding 0 turns -0 into +0, whose pattern sorts first.
        const double value = values[index] + 0.0;
        std::memcpy(&keys[index], &value, sizeof value);
    }
    std::array<std::array<size_t, kBuckets>, kDigits> counts{};
    for (const uint64_t key : keys)
        for (int digit = 0; digit < kDigits; ++digit)
            ++counts[digit][(key >> (digit * kDigitBits)) & (kBuckets - 1)];
    std::vector<uint64_t> sorted(keys.size());
    for (int digit = 0; digit < kDigits; ++digit) {
        std::array<size_t, kBuckets>& count = counts[digit];
        // A digit that every key shares orders nothing.
        if (std::find(count.begin(), count.end(), keys.size()) != count.end())
            continue;
        size_t offset = 0;
        for (size_t& bucket : count)
            offset += std::exchange(bucket, offset);
        for (const uint64_t key : keys)
            sorted[count[(key >> (digit * kDigitBits)) & (kBuckets - 1)]++] = key;
        keys.swap(sorted);
    }
    for (size_t index = 0; index < values.size(); ++index)
        std::memcpy(&values[index], &keys[index], sizeof values[index]);
}

// The direction of a straight edge taken modulo a half turn, in [0, pi): what std::fmod gives for the
// directions in [0, 2 pi), without its division (the subtraction is exact there).
double GetHalfTurnDirection(double angle)
{
    if (angle >= 0.0 && angle < kPi)
        return angle;
    if (angle >= kPi && angle < kTwoPi)
        return angle - kPi;
    return std::fmod(angle, kPi);
}

// The direction of the counting ray: through the middle of the widest gap between the directions of
// the straight edges (taken modulo a half turn), so that the ray runs as far from being parallel to
// any of them as it can. The first widest gap wins unless a later one is wider by more than the
// geometry tolerance; without straight edges the ray runs along +x.
double GetRayDirection(std::vector<double>& directions)
{
    if (directions.empty())
        return 0.0;
    directions.push_back(kPi);
    SortNonNegative(directions);
    double previous = 0.0;
    double widest = 0.0;
    double direction = 0.0;
    for (const double angle : directions) {
        const double gap = angle - previous;
        if (gap - widest > kGeometryTolerance) {
            widest = gap;
            direction = previous + gap / 2.0;
        }
        previous = angle;
    }
    return direction;
}

// The point lies within tolerance of the straight edge's plan box: only then can it lie on the edge.
// The test is cheap beside the edge's own position test, which most edges of a large polygon need not
// make.
bool IsNearSegment(const PolyEdge& edge, const MorPoint& point, double tolerance)
{
    const MorPoint& start = edge.GetStart();
    const MorPoint& end = edge.GetEnd();
    return point.GetX() >= std::min(start.GetX(), end.GetX()) - tolerance &&
           point.GetX() <= std::max(start.GetX(), end.GetX()) + tolerance &&
           point.GetY() >= std::min(start.GetY(), end.GetY()) - tolerance &&
           point.GetY() <= std::max(start.GetY(), end.GetY()) + tolerance;
}

// The point lies on the edge: the test of GetPointPosition's walk over the outline.
bool IsOnEdge(const PolyEdge& edge, const MorPoint& point, double tolerance)
{
    return (!edge.IsStraight() || IsNearSegment(edge, point, tolerance)) &&
           (edge.GetPointPositionPlan(point, tolerance) & kFilterOnSegment) != 0;
}

// The counting ray of GetPointPosition: from the point, in the direction, twice as long as the
// diagonal of the polygon's bounds, so that it leaves the polygon from anywhere in them.
Line MakeRay(const MorPoint& point, const Cube& bounds, double direction)
{
    MorPoint far = point;
    far.MovePolar(2.0 * bounds.GetMin().GetDistance2D(bounds.GetMax()), direction);
    return Line(point, far);
}

// The plan distance from the point to the counting ray's line.
double GetDistanceToRay(const Line& ray, const MorPoint& point)
{
    const double dx = ray.GetEnd().GetX() - ray.GetStart().GetX();
    const double dy = ray.GetEnd().GetY() - ray.GetStart().GetY();
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0))
        return ray.GetStart().GetDistance2D(point);
    return std::fabs(dx * (point.GetY() - ray.GetStart().GetY()) - dy * (point.GetX() - ray.GetStart().GetX())) /
           length;
}

// The edge runs within the geometry tolerance of the ray from its vertex at one end (the end vertex when
// atEnd) to the crossing on it: a straight edge does when the vertex lies that near the ray, an arc when
// its bulge between the two adds too little to that.
bool RunsAlongRay(const PolyEdge& edge, bool atEnd, const MorPoint& crossing, const Line& ray)
{
    const double vertexDistance = GetDistanceToRay(ray, atEnd ? edge.GetEnd() : edge.GetStart());
    if (!(vertexDistance <= kGeometryTolerance))
        return false;
    if (edge.IsStraight())
        return true;
    const MorArc arc = edge.GetArc();
    if (!arc.IsValid(kGeometryTolerance))
        return false;
    // The angle along the arc from the vertex to the crossing, in the arc's own sense.
    const double towardsCrossing = arc.GetCentre().GetAngle(crossing);
    const double fromVertex = atEnd ? arc.GetEndAngle() - towardsCrossing : towardsCrossing - arc.GetStartAngle();
    const double span = ReduceAngle(arc.GetSweepAngle() < 0.0 ? -fromVertex : fromVertex);
    if (span > kPi)
        return false;
    // How far the arc strays from its chord between the two: r (1 - cos(span / 2)).
    const double bulge = 2.0 * arc.GetRadius() * std::pow(std::sin(span / 4.0), 2);
    return std::max(vertexDistance, GetDistanceToRay(ray, crossing)) + bulge <= kGeometryTolerance;
}

// Gives each crossing that belongs to a vertex its place there, and keeps one crossing of each vertex.
// The ray is taken to pass through a vertex it passes within the geometry tolerance of, as the vertex's
// touch test takes it: a crossing at an end of its edge belongs to that vertex, and so does one inside an
// edge that runs along the ray from the vertex to it. An edge the ray meets at a narrow angle is met
// farther from the vertex than the ray passes it: an arc near its end, where the choice of the ray's
// direction does not steer clear of it. Counted beside the crossing that the next edge gives at its start,
// such a crossing would count the one passage of the outline twice.
void MergeCrossingsOfOneVertex(List<InterPoint>& crossings, const MorPolygon& polygon, const Line& ray)
{
    std::map<std::pair<uint32_t, int32_t>, List<InterPoint>::iterator> byVertex;
    for (auto position = crossings.begin(); position != crossings.end();) {
        const auto next = std::next(position);
        if (*position == nullptr) {
            position = next;
            continue;
        }
        InterPoint& crossing = **position;
        InterSide& onPolygon = crossing.GetSide(0);
        const MorPolygon& contour = *polygon.GetContour(static_cast<int32_t>(onPolygon.GetValue2()));
        const int32_t end = static_cast<int32_t>(onPolygon.GetValue1());
        int32_t vertex = MorPolygon::kNotFound;
        if (onPolygon.GetCode() == kPositionAtEnd || onPolygon.GetCode() == kPositionAtStart) {
            const int32_t at = contour.WrapIndex(onPolygon.GetCode() == kPositionAtEnd ? end : end - 1);
            if (GetDistanceToRay(ray, *contour.GetVertex(at)) <= kGeometryTolerance)
                vertex = at;
        } else if (onPolygon.GetCode() == kPositionOn) {
            const PolyEdge edge = contour.GetEdge(end);
            if (RunsAlongRay(edge, true, crossing, ray)) {
                onPolygon.SetCode(kPositionAtEnd);
                vertex = contour.WrapIndex(end);
            } else if (RunsAlongRay(edge, false, crossing, ray)) {
                onPolygon.SetCode(kPositionAtStart);
                vertex = contour.WrapIndex(end - 1);
            }
        }
        if (vertex != MorPolygon::kNotFound) {
            // The later one stays, as of other twins; one at the ray's start answers for all.
            const auto [found, isNew] = byVertex.try_emplace({onPolygon.GetValue2(), vertex}, position);
            if (!isNew) {
                const bool earlierAtStart = (*found->second)->GetSide(1).GetCode() == kPositionAtStart;
                if (earlierAtStart && crossing.GetSide(1).GetCode() != kPositionAtStart) {
                    crossings.erase(position);
                } else {
                    crossings.erase(found->second);
                    found->second = position;
                }
            }
        }
        position = next;
    }
}

// Merges the crossings that are one crossing of the outline: those at one place on one contour where
// the ray passes through a vertex (one of them lies at an end of its edge), and those that one edge
// gives twice at one place. Two edges that lie on one another, as the way out and the way back of a
// spike do, or that run within the tolerance of one another, as the two sides of a sharp tooth do near
// its tip, are crossed twice inside both: their crossings cancel and must both stay. Of twins, the one
// at a vertex stays, and of two alike the one nearer the end of the list.
void MergeCrossingsAtVertices(List<InterPoint>& crossings)
{
    struct Crossing {
        double x;
        size_t rank;
    };
    std::vector<List<InterPoint>::iterator> positions;
    std::vector<Crossing> byX;
    for (auto position = crossings.begin(); position != crossings.end(); ++position) {
        if (*position == nullptr)
            continue;
        byX.push_back(Crossing{(*position)->GetX(), positions.size()});
        positions.push_back(position);
    }
    std::sort(byX.begin(), byX.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    const auto isAtVertex = [](const InterSide& side) {
        return side.GetCode() == kPositionAtStart || side.GetCode() == kPositionAtEnd;
    };
    std::vector<bool> doomed(positions.size(), false);
    for (size_t first = 0; first < byX.size(); ++first) {
        const InterPoint& a = **positions[byX[first].rank];
        const InterSide& onA = a.GetSide(0);
        for (size_t second = first + 1; second < byX.size() && byX[second].x - byX[first].x <= kGeometryTolerance;
             ++second) {
            const InterPoint& b = **positions[byX[second].rank];
            const InterSide& onB = b.GetSide(0);
            if (onA.GetValue2() != onB.GetValue2() || a.GetSide(1).GetValue2() != b.GetSide(1).GetValue2() ||
                !a.IsEqual2D(b, kGeometryTolerance))
                continue;
            if (onA.GetValue1() != onB.GetValue1() && !isAtVertex(onA) && !isAtVertex(onB))
                continue;
            // The one at a vertex stays, so that the vertex's touch test decides; else the later one.
            const bool firstStays = isAtVertex(onA) != isAtVertex(onB) ? isAtVertex(onA)
                                                                       : byX[first].rank > byX[second].rank;
            doomed[firstStays ? byX[second].rank : byX[first].rank] = true;
        }
    }
    for (size_t rank = 0; rank < positions.size(); ++rank)
        if (doomed[rank])
            crossings.erase(positions[rank]);
}

// The position of the ray's start from the ray's crossings with the polygon's outline (as the
// polygon's intersection with the ray gives them).
// counted: crossings already counted elsewhere, which are neither twins of these nor at the ray's start.
PositionCode CountCrossings(const MorPolygon& polygon, const Line& ray, List<InterPoint>& crossings,
                            double tolerance, uint32_t counted = 0)
{
    const std::unique_ptr<LinearEquation> rayLine = LinearEquation::Create(ray);
    if (!rayLine)
        return kPositionBeyondEnd;
    MergeCrossingsOfOneVertex(crossings, polygon, ray);
    MergeCrossingsAtVertices(crossings);
    if (crossings.empty())
        return counted % 2 == 1 ? kPositionBeforeStart : kPositionBeyondEnd;

    uint32_t count = counted;
    for (const InterPoint* crossing : crossings) {
        if (crossing->GetSide(1).GetCode() == kPositionAtStart)
            return kPositionOn;
        const InterSide& onPolygon = crossing->GetSide(0);
        const PositionCode code = onPolygon.GetCode();
        const MorPolygon& contour = *polygon.GetContour(static_cast<int32_t>(onPolygon.GetValue2()));
        if (code == kPositionOn) {
            // A ray that touches an arc's circle meets it in one point, the foot of the perpendicular
            // from its centre, and stays on one side of the arc: a touch, not a crossing.
            const PolyEdge edge = contour.GetEdge(static_cast<int32_t>(onPolygon.GetValue1()));
            if (!edge.IsStraight()) {
                const MorArc arc = edge.GetArc();
                if (arc.GetRadius() - rayLine->GetDistance(arc.GetCentre()) <= tolerance * kSecantShareOfTolerance)
                    continue;
            }
        }
        if (code == kPositionAtStart || code == kPositionAtEnd) {
            // Through a vertex: it counts only where the outline passes from one side of the ray to
            // the other.
            const int32_t end = static_cast<int32_t>(onPolygon.GetValue1());
            const int32_t vertex = code == kPositionAtEnd ? end : end - 1;
            if (MorPolygon::TouchesLineAtVertex(contour, contour.WrapIndex(vertex), *rayLine, kGeometryTolerance))
                continue;
        }
        ++count;
    }
    return count % 2 == 1 ? kPositionBeforeStart : kPositionBeyondEnd;
}

// Calls visit with every vertex of every contour of the polygon; answers true as soon as visit does.
template <typename Visit>
bool AnyVertex(const MorPolygon& polygon, const Visit& visit)
{
    for (int32_t contour = 0; contour <= polygon.GetHoleCount(); ++contour)
        for (const PolyPoint* vertex : *polygon.GetContour(contour))
            if (visit(*vertex))
                return true;
    return false;
}

// Calls visit with the mid point of every drawn edge of every contour of the polygon; answers true as
// soon as visit does.
template <typename Visit>
bool AnyEdgeMidPoint(const MorPolygon& polygon, const Visit& visit)
{
    for (int32_t number = 0; number <= polygon.GetHoleCount(); ++number) {
        const MorPolygon& contour = *polygon.GetContour(number);
        const int32_t lastEnd = contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
        for (int32_t end = lastEnd; end >= 1; --end)
            if (visit(contour.GetEdge(end).GetMidPoint()))
                return true;
    }
    return false;
}

// Copies of two polygons with their crossing points inserted as vertices. The copies are renumbered
// first: the crossing points name their vertices by id, and a repeated id (a polygon put together by
// hand, holes added, arcs turned into chords) would send the search to another vertex of that id.
struct CrossedCopies {
    CrossedCopies(const MorPolygon& polygon, const MorPolygon& other, double tolerance)
        : a(polygon),
          b(other),
          crossings(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0))
    {
        a.RenumberVertices(false);
        b.RenumberVertices(false);
        outerContoursMeet = MorPolygon::InsertIntersections(a, b, crossings, tolerance);
    }

    MorPolygon a;
    MorPolygon b;
    List<InterPoint> crossings;
    bool outerContoursMeet = false;
};

}  // namespace

PositionCode MorPolygon::GetPointPosition(const MorPoint& point, double tolerance) const
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    if (!bounds || bounds->GetPointPosition2D(point, tolerance) == kPositionBeyondEnd)
        return kPositionBeyondEnd;

    std::vector<double> directions;
    directions.reserve(static_cast<size_t>(CountVertices(false)) + 1);
    for (int32_t number = 0; number <= GetHoleCount(); ++number) {
        const MorPolygon& contour = *GetContour(number);
        const int32_t lastEnd = contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
        for (int32_t end = lastEnd; end >= 1; --end) {
            const PolyEdge edge = contour.GetEdge(end);
            if (IsOnEdge(edge, point, tolerance))
                return kPositionOn;
            if (edge.IsStraight())
                directions.push_back(GetHalfTurnDirection(edge.GetAngle()));
        }
    }

    const Line ray = MakeRay(point, *bounds, GetRayDirection(directions));
    List<InterPoint> crossings(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
    Intersect(ray, crossings, tolerance);
    return CountCrossings(*this, ray, crossings, tolerance);
}

// The vertices of a contour filed in plan cells twice as wide as the geometry tolerance, within which
// FindVertex matches places: a vertex it matches lies in the cell of the point or a neighbouring one.
struct MorPolygon::Index::VertexCells {
    using Cell = std::pair<int64_t, int64_t>;
    struct CellHash {
        size_t operator()(const Cell& cell) const
        {
            return std::hash<int64_t>()(cell.first) * 31 + std::hash<int64_t>()(cell.second);
        }
    };

    static bool GetCell(const MorPoint& point, Cell& cell)
    {
        // Far out the cells would no longer tell neighbours apart exactly.
        constexpr double kLargestCell = 1e15;
        const double x = std::floor(point.GetX() / (2.0 * kGeometryTolerance));
        const double y = std::floor(point.GetY() / (2.0 * kGeometryTolerance));
        if (!(std::fabs(x) < kLargestCell) || !(std::fabs(y) < kLargestCell))
            return false;
        cell = {static_cast<int64_t>(x), static_cast<int64_t>(y)};
        return true;
    }

    explicit VertexCells(const MorPolygon& contour)
    {
        for (int32_t index = 0; index < contour.GetSize(); ++index) {
            const PolyPoint* vertex = contour.GetVertex(index);
            Cell cell;
            if (vertex == nullptr)
                continue;
            if (GetCell(*vertex, cell))
                cells[cell].push_back(index);
            else
                strays.push_back(index);
        }
    }

    std::unordered_map<Cell, std::vector<int32_t>, CellHash> cells;
    // Vertices too far out for the cells, looked at on every search.
    std::vector<int32_t> strays;
};

// The highest index of each vertex id of a contour: a table indexed by id where the ids are few beside
// the vertices (as after RenumberVertices), a hash table otherwise.
struct MorPolygon::Index::IdTable {
    explicit IdTable(const MorPolygon& contour)
    {
        uint32_t largest = 0;
        for (const PolyPoint* vertex : contour)
            if (vertex != nullptr)
                largest = std::max(largest, vertex->GetId());
        dense = largest <= kDenseIdFactor * static_cast<size_t>(contour.GetSize()) + kDenseIdSlack;
        if (dense)
            byId.assign(static_cast<size_t>(largest) + 1, kNotFound);
        else
            sparse.reserve(static_cast<size_t>(contour.GetSize()));
        int32_t index = 0;
        for (const PolyPoint* vertex : contour) {
            if (vertex != nullptr) {
                if (dense)
                    byId[vertex->GetId()] = index;
                else
                    sparse[vertex->GetId()] = index;
            }
            ++index;
        }
    }

    int32_t Find(uint32_t id) const
    {
        if (dense)
            return id < byId.size() ? byId[id] : kNotFound;
        const auto found = sparse.find(id);
        return found == sparse.end() ? kNotFound : found->second;
    }

    bool dense = false;
    std::vector<int32_t> byId;
    std::unordered_map<uint32_t, int32_t> sparse;
};

MorPolygon::Index::Index(const MorPolygon& polygon, double tolerance)
    : polygon_(polygon), tolerance_(tolerance), cells_(static_cast<size_t>(polygon.GetHoleCount()) + 1)
{
    // A contour of one vertex has an edge from that vertex to itself, which the position and the
    // nearest point look at and the intersections do not; such polygons are left to their own
    // operations, and so are those where the plain walk is quicker than building the tree.
    indexable_ = polygon.GetSize() >= 2 && polygon.CountVertices(false) >= kIndexedVertexCount;
    for (int32_t number = 0; number <= polygon.GetHoleCount(); ++number)
        if (polygon.GetContour(number)->GetSize() == 1)
            indexable_ = false;
}

MorPolygon::Index::~Index() = default;

bool MorPolygon::Index::Answers(double tolerance) const
{
    if (!indexable_ || tolerance > tolerance_)
        return false;
    if (!edges_) {
        if (++questions_ <= kPlainQuestions)
            return false;
        MakeEdgeIndex();
    }
    return true;
}

void MorPolygon::Index::MakeEdgeIndex() const
{
    edges_ = std::make_unique<PolygonEdgeIndex>(polygon_, kIndexMarginFactor * std::max(tolerance_, kGeometryTolerance));
    // The index holds every drawn edge of every contour, as GetPointPosition visits them (no contour of
    // an indexable polygon has a single vertex); the order does not matter to the sorted directions.
    std::vector<double> directions;
    directions.reserve(edges_->size() + 1);
    for (size_t rank = 0; rank < edges_->size(); ++rank)
        if (edges_->IsStraight(rank))
            directions.push_back(GetHalfTurnDirection(edges_->GetAngle(rank)));
    rayDirection_ = GetRayDirection(directions);
    bounds_ = polygon_.GetBounds();
}

void MorPolygon::Index::MakeIdTables() const
{
    ids_.resize(static_cast<size_t>(polygon_.GetHoleCount()) + 1);
    for (int32_t number = 0; number <= polygon_.GetHoleCount(); ++number)
        ids_[static_cast<size_t>(number)] = std::make_unique<IdTable>(*polygon_.GetContour(number));
}

int32_t MorPolygon::Index::FindVertexById(int32_t contour, uint32_t id) const
{
    if (ids_.empty()) {
        if (contour < 0 || contour > polygon_.GetHoleCount() || ++idQuestions_ <= kPlainQuestions)
            return polygon_.GetContour(contour)->FindVertexById(id, nullptr);
        MakeIdTables();
    }
    if (contour < 0 || static_cast<size_t>(contour) >= ids_.size())
        return polygon_.GetContour(contour)->FindVertexById(id, nullptr);
    return ids_[static_cast<size_t>(contour)]->Find(id);
}

int32_t MorPolygon::Index::FindVertex(int32_t contour, const MorPoint& point) const
{
    VertexCells::Cell cell;
    if (contour < 0 || static_cast<size_t>(contour) >= cells_.size() || !VertexCells::GetCell(point, cell))
        return polygon_.GetContour(contour)->FindVertex(point, nullptr);
    const MorPolygon& searched = *polygon_.GetContour(contour);
    std::unique_ptr<VertexCells>& cells = cells_[static_cast<size_t>(contour)];
    if (!cells)
        cells = std::make_unique<VertexCells>(searched);
    int32_t found = kNotFound;
    const auto consider = [&](int32_t index) {
        if ((found == kNotFound || index > found) && point.IsEqual2D(*searched.GetVertex(index), kGeometryTolerance))
            found = index;
    };
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy) {
            const auto near = cells->cells.find({cell.first + dx, cell.second + dy});
            if (near != cells->cells.end())
                for (const int32_t index : near->second)
                    consider(index);
        }
    for (const int32_t index : cells->strays)
        consider(index);
    return found;
}

PositionCode MorPolygon::Index::GetPointPosition(const MorPoint& point, double tolerance) const
{
    if (!Answers(tolerance))
        return polygon_.GetPointPosition(point, tolerance);
    if (!bounds_ || bounds_->GetPointPosition2D(point, tolerance) == kPositionBeyondEnd)
        return kPositionBeyondEnd;
    std::vector<size_t>& near = nearScratch_;
    edges_->FindNear(point.GetX() - tolerance, point.GetY() - tolerance, point.GetX() + tolerance,
                     point.GetY() + tolerance, near);
    for (const size_t rank : near)
        if (IsOnEdge(edges_->GetEdge(rank), point, tolerance))
            return kPositionOn;
    const Line ray = MakeRay(point, *bounds_, rayDirection_);
    List<InterPoint> crossings(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
    uint32_t cleanCount = 0;
    std::vector<size_t>& others = othersScratch_;
    if (!edges_->SortCrossings(ray, tolerance, cleanCount, others)) {
        edges_->Intersect(ray, crossings, tolerance);
        return CountCrossings(polygon_, ray, crossings, tolerance);
    }
    // The clean crossings are neither twins of the others nor at the ray's start: they add to the count
    // of the others one each.
    edges_->Intersect(ray, others, crossings, tolerance);
    const PositionCode position = CountCrossings(polygon_, ray, crossings, tolerance, cleanCount);
    return position;
}

bool MorPolygon::CrossesInterior(const Line& segment, double tolerance) const
{
    List<InterPoint> points(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
    Intersect(segment, points, tolerance);
    points.Add(new InterPoint(segment.GetStart(), kPositionOn, kPositionAtStart));
    points.Add(new InterPoint(segment.GetEnd(), kPositionOn, kPositionAtEnd));
    points.Sort(tolerance);
    // Between two consecutive points the segment lies wholly inside, outside or on the outline.
    const InterPoint* previous = nullptr;
    for (const InterPoint* point : points) {
        if (previous != nullptr && !previous->IsEqual2D(*point, tolerance)) {
            const MorPoint middle((previous->GetX() + point->GetX()) / 2.0, (previous->GetY() + point->GetY()) / 2.0,
                                  (previous->GetZ() + point->GetZ()) / 2.0);
            if (GetPointPosition(middle, kGeometryTolerance) == kPositionBeforeStart)
                return true;
        }
        previous = point;
    }
    return false;
}

bool MorPolygon::Contains(const MorPolygon& other, double tolerance) const
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    const std::unique_ptr<Cube> otherBounds = other.GetBounds();
    if (!bounds || !otherBounds || !bounds->ContainsPlan(*otherBounds))
        return false;
    if (AnyVertex(other, [&](const MorPoint& vertex) { return !ContainsPoint(vertex, tolerance); }))
        return false;
    if (AnyVertex(*this, [&](const MorPoint& vertex) {
            return other.GetPointPosition(vertex, tolerance) == kPositionBeforeStart;
        }))
        return false;

    const CrossedCopies copies(*this, other, tolerance);
    bool someInside = false;
    const bool someOutside = AnyEdgeMidPoint(copies.b, [&](const MorPoint& middle) {
        const PositionCode position = GetPointPosition(middle, tolerance);
        someInside = someInside || position == kPositionBeforeStart;
        return position == kPositionBeyondEnd;
    });
    if (someOutside)
        return false;
    if (someInside)
        return true;
    // The other's outline lies wholly on this one's: equal outer outlines, unless this one's outer
    // contour leaves the other somewhere.
    if (!copies.outerContoursMeet)
        return false;
    const MorPolygon& outer = copies.a;
    const int32_t lastEnd = outer.IsClosed() ? outer.GetSize() : outer.GetSize() - 1;
    for (int32_t end = lastEnd; end >= 1; --end)
        if (other.GetPointPosition(outer.GetEdge(end).GetMidPoint(), tolerance) == kPositionBeyondEnd)
            return false;
    return true;
}

bool MorPolygon::Overlaps(const MorPolygon& other, double tolerance) const
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    const std::unique_ptr<Cube> otherBounds = other.GetBounds();
    if (!bounds || !otherBounds || !bounds->OverlapsPlan(*otherBounds))
        return false;
    const auto hasVertexStrictlyInside = [tolerance](const MorPolygon& polygon, const MorPolygon& container) {
        return AnyVertex(polygon, [&container, tolerance](const MorPoint& vertex) {
            return container.GetPointPosition(vertex, tolerance) == kPositionBeforeStart;
        });
    };
    if (hasVertexStrictlyInside(other, *this) || hasVertexStrictlyInside(*this, other))
        return true;

    const CrossedCopies copies(*this, other, tolerance);
    if (!copies.crossings.empty())
        return true;
    bool allOnOutlines = true;
    const auto hasMidPointInside = [&allOnOutlines, tolerance](const MorPolygon& polygon,
                                                               const MorPolygon& container) {
        return AnyEdgeMidPoint(polygon, [&container, &allOnOutlines, tolerance](const MorPoint& middle) {
            const PositionCode position = container.GetPointPosition(middle, tolerance);
            if (position == kPositionBeyondEnd)
                allOnOutlines = false;
            return position == kPositionBeforeStart;
        });
    };
    if (hasMidPointInside(copies.b, *this) || hasMidPointInside(copies.a, other))
        return true;
    return allOnOutlines && copies.outerContoursMeet;
}

bool MorPolygon::InsertIntersections(MorPolygon& a, MorPolygon& b, List<InterPoint>& crossings, double tolerance)
{
    const bool outerContoursMeet = InsertCrossingVertices(a, b, crossings, tolerance);
    const Index indexA(a, tolerance / 2.0);
    const Index indexB(b, tolerance / 2.0);
    RemoveTouches(indexA, indexB, crossings, tolerance);
    return outerContoursMeet;
}

bool MorPolygon::InsertCrossingVertices(MorPolygon& a, MorPolygon& b, List<InterPoint>& crossings, double tolerance)
{
    a.Intersect(b, crossings, tolerance);
    const bool outerContoursMeet =
        std::any_of(crossings.begin(), crossings.end(), [](const InterPoint* crossing) {
            return crossing->GetSide(0).GetValue2() == 0 && crossing->GetSide(1).GetValue2() == 0;
        });
    polygon_engine::InsertVerticesAtPoints(crossings, a, &b, tolerance);
    return outerContoursMeet;
}

void MorPolygon::RemoveTouches(const Index& a, const Index& b, List<InterPoint>& crossings, double tolerance)
{
    for (auto position = crossings.begin(); position != crossings.end();) {
        const InterSide& onB = (*position)->GetSide(1);
        const bool gone = b.FindVertexById(static_cast<int32_t>(onB.GetValue2()), onB.GetValue1()) == kNotFound;
        position = gone || TouchesAtVertex(a, b, **position, tolerance) ? crossings.erase(position)
                                                                        : std::next(position);
    }
}

}  // namespace morvaine
