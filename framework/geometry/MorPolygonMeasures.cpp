// MorPolygon: bounds, lengths, area, comparison, nearest points and the cleaning of repeated vertices.
#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolygonEdgeIndex.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace morvaine {

namespace {

bool IsStraight(const PolyPoint& vertex)
{
    return std::fabs(vertex.GetArcAngle()) <= kGeometryTolerance;
}

// The end index of the first edge of a backward walk over the drawn edges: the closing edge's (the
// vertex count, wrapping to 0) when the contour is closed.
int32_t LastEdgeEnd(const MorPolygon& contour)
{
    return contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
}

// The sum of length over the drawn edges; an edge with a null end counts 0.
template <typename Length>
double SumEdges(const MorPolygon& polygon, const Length& length)
{
    if (polygon.GetSize() < 2)
        return 0.0;
    double sum = 0.0;
    for (int32_t end = LastEdgeEnd(polygon); end >= 1; --end) {
        const PolyPoint* from = polygon.GetVertex(end - 1);
        const PolyPoint* to = polygon.GetVertex(end);
        if (from != nullptr && to != nullptr)
            sum += length(PolyEdge(*from, *to));
    }
    return sum;
}

template <typename Same>
bool IsEqualVertexByVertex(const MorPolygon& polygon, const MorPolygon& other, const Same& same)
{
    if (polygon.GetHoleCount() != other.GetHoleCount())
        return false;
    for (int32_t contour = polygon.GetHoleCount(); contour >= 0; --contour) {
        const MorPolygon& mine = *polygon.GetContour(contour);
        const MorPolygon& theirs = *other.GetContour(contour);
        if (mine.GetSize() != theirs.GetSize())
            return false;
        for (int32_t index = 0; index < mine.GetSize(); ++index)
            if (!same(*mine.GetVertex(index), *theirs.GetVertex(index)))
                return false;
    }
    return true;
}

// The plan distance from the point to the box of a and b; 0 inside it.
double GetBoxDistance2D(const MorPoint& point, const MorPoint& a, const MorPoint& b)
{
    const double x = point.GetX();
    const double y = point.GetY();
    const double dx = std::max({std::min(a.GetX(), b.GetX()) - x, 0.0, x - std::max(a.GetX(), b.GetX())});
    const double dy = std::max({std::min(a.GetY(), b.GetY()) - y, 0.0, y - std::max(a.GetY(), b.GetY())});
    return std::hypot(dx, dy);
}

// The search of the nearest point of an outline: a candidate from the first vertex, then the edges
// offered in the visiting order of FindNearestPoint, each replacing the candidate only when strictly
// nearer, so that ties keep the earlier one.
class NearestSearch {
public:
    NearestSearch(const MorPolygon& polygon, const MorPoint& point, bool inPlan, double tolerance)
        : point_(point), inPlan_(inPlan), tolerance_(tolerance), nearest_(MorPoint(), kPositionNone, kPositionNone)
    {
        nearest_ = *polygon.GetVertex(0);
        nearest_.GetSide(0) = InterSide(polygon.IsClosed() ? kPositionOn : kPositionAtStart, 1, 0);
        best_ = point.GetDistance(nearest_);
    }

    double GetBest() const { return best_; }
    const InterPoint& GetNearest() const { return nearest_; }

    void Offer(const MorPolygon& visited, int32_t contour, int32_t end)
    {
        // A straight edge lies within the plan box of its ends: one whose box lies farther off than
        // the best distance so far cannot come nearer, and its projection is not worth making.
        const PolyPoint& from = *visited.GetVertex(end - 1);
        const PolyPoint& to = *visited.GetVertex(end);
        if (std::fabs(to.GetArcAngle()) <= kGeometryTolerance && GetBoxDistance2D(point_, from, to) > best_)
            return;
        const PolyEdge edge = visited.GetEdge(end);
        const MorPoint projection =
            inPlan_ ? edge.ProjectPointToSegmentPlan(point_, tolerance_) : edge.ProjectPointToSegment(point_);
        const double distance = point_.GetDistance(projection);
        if (distance < best_) {
            best_ = distance;
            nearest_ = projection;
            const PositionCode code = visited.IsClosed() && end == visited.GetSize() - 1 ? kPositionAtEnd : kPositionOn;
            nearest_.GetSide(0) = InterSide(code, static_cast<uint32_t>(end), static_cast<uint32_t>(contour));
        }
    }

private:
    const MorPoint& point_;
    const bool inPlan_;
    const double tolerance_;
    InterPoint nearest_;
    double best_;
};

InterPoint FindNearestPoint(const MorPolygon& polygon, const MorPoint& point, bool withHoles, bool inPlan,
                            double tolerance)
{
    if (polygon.GetSize() < 2)
        return InterPoint(MorPoint(), kPositionNone, kPositionNone);
    NearestSearch search(polygon, point, inPlan, tolerance);
    // The holes first, from the last, then the polygon's own contour.
    for (int32_t contour = withHoles ? polygon.GetHoleCount() : 0; contour >= 0; --contour) {
        const MorPolygon& visited = *polygon.GetContour(contour);
        for (int32_t end = LastEdgeEnd(visited); end >= 1; --end)
            search.Offer(visited, contour, end);
    }
    return search.GetNearest();
}

template <typename Same>
bool RemoveRepeats(MorPolygon& polygon, const Same& same)
{
    bool removed = false;
    for (int32_t number = 0; number <= polygon.GetHoleCount(); ++number) {
        MorPolygon& contour = *polygon.GetContour(number);
        if (contour.empty())
            continue;
        // Only a closed contour joins its last vertex to vertex 0. An open path's first vertex repeats
        // nothing, and taking it for a repeat of the path's end would drop the path's first edge.
        std::optional<PolyPoint> previous;
        if (contour.IsClosed())
            previous = *contour.GetVertex(-1);
        int32_t index = 0;
        while (index < contour.GetSize()) {
            const PolyPoint& vertex = *contour.GetVertex(index);
            // A contour whose vertices all coincide keeps one of them: the last one left would
            // otherwise be compared with its own copy.
            if (previous && contour.GetSize() > 1 && same(vertex, *previous)) {
                contour.erase(contour.begin() + index);
                removed = true;
            } else {
                previous = vertex;
                ++index;
            }
        }
    }
    return removed;
}

}  // namespace

std::unique_ptr<Cube> MorPolygon::GetBounds() const
{
    if (empty())
        return nullptr;
    // Cube::Include's own steps on plain numbers: a value below the least so far replaces it, else one
    // above the greatest.
    const PolyPoint& first = At(0);
    double least[3] = {first.GetX(), first.GetY(), first.GetZ()};
    double greatest[3] = {least[0], least[1], least[2]};
    const auto include = [&least, &greatest](const MorPoint& point) {
        const double values[3] = {point.GetX(), point.GetY(), point.GetZ()};
        for (int axis = 0; axis < 3; ++axis) {
            if (values[axis] < least[axis])
                least[axis] = values[axis];
            else if (values[axis] > greatest[axis])
                greatest[axis] = values[axis];
        }
    };
    for (int32_t index = GetSize() - 1; index >= 0; --index) {
        const PolyPoint& vertex = *items_[static_cast<size_t>(index)];
        if (IsStraight(vertex)) {
            include(vertex);
        } else if (const std::unique_ptr<Cube> arcBounds = MorArc(At(index - 1), vertex).GetBounds()) {
            // The arc's box is whole (Cube::Include of a box takes its corners as they stand).
            include(arcBounds->GetMin());
            include(arcBounds->GetMax());
        }
    }
    auto bounds = std::make_unique<Cube>(least[0], least[1], least[2], greatest[0], greatest[1], greatest[2]);
    bounds->Normalise();
    return bounds;
}

double MorPolygon::GetPerimeter2D() const
{
    return SumEdges(*this, [](const PolyEdge& edge) { return edge.GetLength2D(); });
}

double MorPolygon::GetPerimeter() const
{
    return SumEdges(*this, [](const PolyEdge& edge) { return edge.GetLength(); });
}

int32_t MorPolygon::GetPointAtLength(double length, PolyPoint& point) const
{
    const int32_t count = GetSize();
    if (count == 0) {
        static_cast<MorPoint&>(point) = MorPoint();
        return 0;
    }
    if (length <= kGeometryTolerance) {
        point = At(0);
        return 0;
    }
    const double perimeter = GetPerimeter();
    if (std::fabs(length - perimeter) <= kGeometryTolerance || length > perimeter) {
        point = At(count - 1);
        return count - 1;
    }
    double rest = length;
    for (int32_t start = 0; start < LastEdgeEnd(*this); ++start) {
        PolyEdge edge(At(start), At(start + 1));
        rest -= edge.GetLength();
        if (rest <= kGeometryTolerance) {
            // The rest is not positive: the edge is shortened by the overshoot.
            edge.ExtendBy(rest);
            point = edge.GetEnd();
            point.SetId(At(start + 1).GetId());
            return start;
        }
    }
    // Only rounding lets the walk pass the last edge, the length having been found short of the
    // perimeter: the walk's end is where the length was meant to reach.
    point = At(count - 1);
    return count - 1;
}

double MorPolygon::GetArea(bool subtractHoles, bool isSigned) const
{
    if (!IsValid(false))
        return 0.0;
    double sum = 0.0;
    for (int32_t index = GetSize(); index >= 1; --index) {
        sum += At(index + 1).GetX() * (At(index + 2).GetY() - At(index).GetY()) * 0.5;
        if (!IsStraight(At(index)))
            sum += PolyEdge(At(index - 1), At(index)).GetSegmentArea(true);
    }
    const double sign = sum > 0.0 ? 1.0 : sum == 0.0 ? 0.0 : -1.0;
    double area = std::fabs(sum);
    if (subtractHoles)
        for (int32_t hole = 0; hole < GetHoleCount(); ++hole)
            area -= GetHole(hole)->GetArea(false, false);
    if (area <= kGeometryTolerance)
        return 0.0;
    return isSigned ? area * sign : area;
}

bool MorPolygon::IsEqual(const MorPolygon& other, double tolerance) const
{
    return IsEqualVertexByVertex(*this, other, [tolerance](const PolyPoint& mine, const PolyPoint& theirs) {
        return mine.IsEqual(theirs, tolerance);
    });
}

bool MorPolygon::IsEqual2D(const MorPolygon& other, double tolerance) const
{
    return IsEqualVertexByVertex(*this, other, [tolerance](const PolyPoint& mine, const PolyPoint& theirs) {
        return mine.IsEqual2D(theirs, tolerance);
    });
}

InterPoint MorPolygon::GetNearestPoint(const MorPoint& point, bool withHoles, double tolerance) const
{
    return FindNearestPoint(*this, point, withHoles, false, tolerance);
}

InterPoint MorPolygon::GetNearestPoint2D(const MorPoint& point, bool withHoles, double tolerance) const
{
    return FindNearestPoint(*this, point, withHoles, true, tolerance);
}

bool MorPolygon::RemoveDuplicateVertices(double tolerance)
{
    return RemoveRepeats(*this, [tolerance](const PolyPoint& vertex, const PolyPoint& previous) {
        return vertex.IsEqual(previous, tolerance);
    });
}

bool MorPolygon::RemoveDuplicateVertices2D(double tolerance)
{
    return RemoveRepeats(*this, [tolerance](const PolyPoint& vertex, const PolyPoint& previous) {
        return vertex.IsEqual2D(previous, tolerance);
    });
}

bool MorPolygon::IsSmoothAt(int32_t index, double tolerance) const
{
    if (!IsValid(false))
        return false;
    const PolyEdge leaving(At(index), At(index + 1));
    const PolyEdge arriving(At(index - 1), At(index));
    return leaving.IsContinuousWith(arriving, kGeometryTolerance, tolerance);
}

bool MorPolygon::ContainsPoint(const MorPoint& point, double tolerance) const
{
    const PositionCode position = GetPointPosition(point, tolerance);
    return position == kPositionBeforeStart || position == kPositionOn;
}

InterPoint MorPolygon::Index::GetNearestPoint2D(const MorPoint& point, bool withHoles, double tolerance) const
{
    if (!Answers(tolerance))
        return polygon_.GetNearestPoint2D(point, withHoles, tolerance);
    NearestSearch search(polygon_, point, true, tolerance);
    // Any edge bounds the distance from above; only edges whose boxes lie within that distance can
    // hold the nearest point, and they are offered in the order of the walk over every edge.
    double reach = search.GetBest();
    size_t nearest = 0;
    if (edges_->FindNearest(point, !withHoles, nearest)) {
        reach = std::min(reach, point.GetDistance(edges_->GetEdge(nearest).ProjectPointToSegmentPlan(point, tolerance)));
    }
    // The projections of the walk may stand off their edges by up to the geometry tolerance.
    reach += edges_->GetMargin();
    std::vector<size_t> near;
    edges_->FindNear(point.GetX() - reach, point.GetY() - reach, point.GetX() + reach, point.GetY() + reach, near);
    // The index holds the own contour first and then the holes from the last; the walk takes the holes
    // first.
    std::stable_partition(near.begin(), near.end(), [this](size_t rank) { return (*edges_)[rank].contour != 0; });
    for (const size_t rank : near) {
        const PolygonEdgeIndex::Edge& edge = (*edges_)[rank];
        if (!withHoles && edge.contour != 0)
            continue;
        const MorPolygon& visited = *polygon_.GetContour(static_cast<int32_t>(edge.contour));
        // The walk names an edge by its unwrapped end: the closing edge ends at the vertex count.
        search.Offer(visited, static_cast<int32_t>(edge.contour), edge.end == 0 ? visited.GetSize() : edge.end);
    }
    return search.GetNearest();
}

}  // namespace morvaine
