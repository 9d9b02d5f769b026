#include "framework/geometry/PolygonEdgeIndex.h"

#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Tolerances.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace morvaine {

namespace {

using PlanPoint = boost::geometry::model::d2::point_xy<double>;
using PlanBox = boost::geometry::model::box<PlanPoint>;
using PlanSegment = boost::geometry::model::segment<PlanPoint>;
using Entry = std::pair<PlanBox, size_t>;

// Toggles the list's swap flag for as long as it lives, so that an object that intersects by calling
// the other object's operation gets its codes on its own side.
class SwapToggle {
public:
    explicit SwapToggle(List<InterPoint>& points) : points_(points) { points_.ToggleSwap(); }
    SwapToggle(const SwapToggle&) = delete;
    SwapToggle& operator=(const SwapToggle&) = delete;
    ~SwapToggle() { points_.ToggleSwap(); }

private:
    List<InterPoint>& points_;
};

PlanBox ToPlanBox(const PolygonEdgeIndex::Box& box)
{
    return PlanBox(PlanPoint(box.minX, box.minY), PlanPoint(box.maxX, box.maxY));
}

// A clean crossing keeps this many tolerances from the ends of the edge and of the ray and from other
// crossings: more than any tolerance test of the full work reaches (one and a half tolerances).
constexpr double kCleanClearanceFactor = 4.0;
// And this share of the size of the coordinates, far above what the full work's rounding can shift a
// crossing at the angles allowed.
constexpr double kCleanRelativeClearance = 1e-9;
// A clean crossing meets the ray at an angle whose sine is at least this: far from the slopes that the
// full work takes for parallel.
constexpr double kCleanSine = 1e-3;

// Both ends of the straight edge lie on one side of the line's carrying line, farther from it than a
// point the edge's position test could still take for one of its ends (within tolerance in x and in y):
// the carrying lines meet off the edge. Finding so costs a few multiplications, where the intersection
// itself builds equations and a point only for the list to reject it.
bool EndsOnOneSide(const PolyEdge& edge, const Line& line, double tolerance)
{
    const MorPoint& from = line.GetStart();
    const double dx = line.GetEnd().GetX() - from.GetX();
    const double dy = line.GetEnd().GetY() - from.GetY();
    const double length = std::hypot(dx, dy);
    if (length <= kGeometryTolerance)
        return false;
    const auto distance = [&](const MorPoint& point) {
        return (dx * (point.GetY() - from.GetY()) - dy * (point.GetX() - from.GetX())) / length;
    };
    const double margin = 2.0 * tolerance;
    const double start = distance(edge.GetStart());
    const double end = distance(edge.GetEnd());
    return (start > margin && end > margin) || (start < -margin && end < -margin);
}

template <typename Predicate>
void Collect(const boost::geometry::index::rtree<Entry, boost::geometry::index::rstar<16>>& tree,
             const Predicate& predicate, std::vector<size_t>& ranks)
{
    ranks.clear();
    std::vector<Entry> found;
    tree.query(predicate, std::back_inserter(found));
    for (const Entry& entry : found)
        ranks.push_back(entry.second);
    std::sort(ranks.begin(), ranks.end());
}

}  // namespace

struct PolygonEdgeIndex::Tree {
    boost::geometry::index::rtree<Entry, boost::geometry::index::rstar<16>> rtree;
};

PolygonEdgeIndex::PolygonEdgeIndex(const MorPolygon& polygon, double margin) : margin_(margin)
{
    AddContour(polygon, 0);
    for (int32_t hole = polygon.GetHoleCount() - 1; hole >= 0; --hole)
        AddContour(*polygon.GetHole(hole), static_cast<uint32_t>(hole) + 1);
    std::vector<Entry> boxes;
    boxes.reserve(edges_.size());
    for (size_t rank = 0; rank < edges_.size(); ++rank)
        boxes.emplace_back(ToPlanBox(GetEdgeBox(edges_[rank].edge, margin_)), rank);
    // Built in one pass from all boxes: packed, and quicker than adding them one by one.
    tree_ = std::make_unique<Tree>(Tree{{boxes.begin(), boxes.end()}});
}

PolygonEdgeIndex::~PolygonEdgeIndex() = default;

void PolygonEdgeIndex::AddContour(const MorPolygon& contour, uint32_t number)
{
    if (contour.GetSize() < 2)
        return;
    const int32_t lastEnd = contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
    for (int32_t end = lastEnd; end >= 1; --end)
        edges_.push_back(Edge{contour.GetEdge(end), contour.WrapIndex(end), number});
}

void PolygonEdgeIndex::FindNear(double minX, double minY, double maxX, double maxY, std::vector<size_t>& ranks) const
{
    Collect(tree_->rtree, boost::geometry::index::intersects(PlanBox(PlanPoint(minX, minY), PlanPoint(maxX, maxY))),
            ranks);
}

void PolygonEdgeIndex::FindNear(const PolyEdge& edge, std::vector<size_t>& ranks) const
{
    Collect(tree_->rtree, boost::geometry::index::intersects(ToPlanBox(GetEdgeBox(edge, margin_))), ranks);
}

void PolygonEdgeIndex::FindAlong(const MorPoint& from, const MorPoint& to, std::vector<size_t>& ranks) const
{
    const PlanSegment segment(PlanPoint(from.GetX(), from.GetY()), PlanPoint(to.GetX(), to.GetY()));
    Collect(tree_->rtree, boost::geometry::index::intersects(segment), ranks);
}

bool PolygonEdgeIndex::FindNearest(const MorPoint& point, bool ownContourOnly, size_t& rank) const
{
    std::vector<Entry> found;
    const PlanPoint at(point.GetX(), point.GetY());
    if (ownContourOnly)
        tree_->rtree.query(boost::geometry::index::nearest(at, 1) &&
                               boost::geometry::index::satisfies(
                                   [this](const Entry& entry) { return edges_[entry.second].contour == 0; }),
                           std::back_inserter(found));
    else
        tree_->rtree.query(boost::geometry::index::nearest(at, 1), std::back_inserter(found));
    if (found.empty())
        return false;
    rank = found.front().second;
    return true;
}

void PolygonEdgeIndex::Intersect(const Line& line, List<InterPoint>& points, double tolerance) const
{
    std::vector<size_t> near;
    FindAlong(line.GetStart(), line.GetEnd(), near);
    Intersect(line, near, points, tolerance);
}

bool PolygonEdgeIndex::SortCrossings(const Line& ray, double tolerance, uint32_t& cleanCount,
                                     std::vector<size_t>& others) const
{
    cleanCount = 0;
    others.clear();
    const MorPoint& from = ray.GetStart();
    const double dx = ray.GetEnd().GetX() - from.GetX();
    const double dy = ray.GetEnd().GetY() - from.GetY();
    const double length = std::hypot(dx, dy);
    // Clean means clear of every tolerance by a margin, so that neither the rounding of the full work
    // nor its tolerances can see the crossing otherwise.
    const double clearance =
        std::max(kCleanClearanceFactor * std::max(tolerance, kGeometryTolerance),
                 kCleanRelativeClearance * (std::fabs(from.GetX()) + std::fabs(from.GetY()) + length));
    if (!(length > 2.0 * clearance))
        return false;
    const double ux = dx / length;
    const double uy = dy / length;
    std::vector<size_t> near;
    FindAlong(from, ray.GetEnd(), near);
    struct Clean {
        double distance;
        double x;
        double y;
        size_t rank;
        bool kept;
    };
    std::vector<Clean> clean;
    for (const size_t rank : near) {
        const PolyEdge& edge = edges_[rank].edge;
        if (!edge.IsStraight()) {
            others.push_back(rank);
            continue;
        }
        if (EndsOnOneSide(edge, ray, tolerance))
            continue;
        const MorPoint& start = edge.GetStart();
        const MorPoint& end = edge.GetEnd();
        const double startSide = ux * (start.GetY() - from.GetY()) - uy * (start.GetX() - from.GetX());
        const double endSide = ux * (end.GetY() - from.GetY()) - uy * (end.GetX() - from.GetX());
        const double edgeLength = std::hypot(end.GetX() - start.GetX(), end.GetY() - start.GetY());
        const bool across =
            (startSide > clearance && endSide < -clearance) || (startSide < -clearance && endSide > clearance);
        // The sine of the angle between the edge and the ray must be wide as well.
        if (!across || !(std::fabs(startSide - endSide) > kCleanSine * edgeLength)) {
            others.push_back(rank);
            continue;
        }
        const double share = startSide / (startSide - endSide);
        const double x = start.GetX() + share * (end.GetX() - start.GetX());
        const double y = start.GetY() + share * (end.GetY() - start.GetY());
        const double distance = ux * (x - from.GetX()) + uy * (y - from.GetY());
        if (!(distance > clearance && distance < length - clearance)) {
            others.push_back(rank);
            continue;
        }
        clean.push_back(Clean{distance, x, y, rank, true});
    }
    // Crossings close together may be twins of one another for the full work.
    std::sort(clean.begin(), clean.end(), [](const Clean& a, const Clean& b) { return a.distance < b.distance; });
    for (size_t index = 1; index < clean.size(); ++index)
        if (!(clean[index].distance - clean[index - 1].distance > clearance))
            clean[index].kept = clean[index - 1].kept = false;
    // A point of an edge that needs the full work lies within its box; a clean crossing there may be its
    // twin.
    const size_t plain = others.size();
    for (Clean& crossing : clean) {
        for (size_t index = 0; index < plain && crossing.kept; ++index) {
            const Box box = GetEdgeBox(edges_[others[index]].edge, clearance);
            if (crossing.x >= box.minX && crossing.x <= box.maxX && crossing.y >= box.minY && crossing.y <= box.maxY)
                crossing.kept = false;
        }
        if (crossing.kept)
            ++cleanCount;
        else
            others.push_back(crossing.rank);
    }
    std::sort(others.begin(), others.end());
    return true;
}

void PolygonEdgeIndex::Intersect(const Line& line, const std::vector<size_t>& ranks, List<InterPoint>& points,
                                 double tolerance) const
{
    if (edges_.empty())
        return;
    const bool onEdgesOnly = TakesOnlyPointsOnEdges(points);
    InterSide& record = points.GetFilter(points.IsSwapped() ? 1 : 0);
    const uint32_t entryContour = record.GetValue2();
    for (const size_t rank : ranks) {
        const Edge& edge = edges_[rank];
        record.SetValue1(static_cast<uint32_t>(edge.end));
        record.SetValue2(entryContour + edge.contour);
        IntersectEdge(edge.edge, line, onEdgesOnly, points, tolerance);
    }
    // The record is left as a visit of every edge leaves it: at the last edge's end, on the entry
    // contour.
    record.SetValue1(static_cast<uint32_t>(edges_.back().end));
    record.SetValue2(entryContour);
}

void PolygonEdgeIndex::IntersectSwapped(const PolyEdge& mine, List<InterPoint>& points, std::vector<size_t>& near,
                                        double tolerance) const
{
    InterSide& record = points.GetFilter(points.IsSwapped() ? 1 : 0);
    const uint32_t entryContour = record.GetValue2();
    const bool onEdgesOnly = TakesOnlyPointsOnEdges(points);
    FindNear(mine, near);
    for (const size_t rank : near) {
        const Edge& theirs = edges_[rank];
        record.SetValue1(static_cast<uint32_t>(theirs.end));
        record.SetValue2(entryContour + theirs.contour);
        const PolyEdge& edge = theirs.edge;
        if (mine.IsStraight()) {
            IntersectEdge(edge, mine.GetLine(), onEdgesOnly, points, tolerance);
            continue;
        }
        const MorArc arc = mine.GetArc();
        if (edge.IsStraight()) {
            const SwapToggle toggle(points);
            arc.IntersectPlan(edge.GetLine(), points, tolerance);
        } else {
            edge.GetArc().IntersectPlan(arc, points, tolerance);
        }
    }
    record.SetValue2(entryContour);
}

void PolygonEdgeIndex::IntersectEdge(const PolyEdge& edge, const Line& line, bool onEdgesOnly,
                                     List<InterPoint>& points, double tolerance)
{
    if (!edge.IsStraight())
        edge.GetArc().IntersectPlan(line, points, tolerance);
    else if (!onEdgesOnly || !EndsOnOneSide(edge, line, tolerance))
        edge.GetLine().IntersectPlan(line, points, tolerance);
}

PolygonEdgeIndex::Box PolygonEdgeIndex::GetEdgeBox(const PolyEdge& edge, double margin)
{
    double minX = std::min(edge.GetStart().GetX(), edge.GetEnd().GetX());
    double minY = std::min(edge.GetStart().GetY(), edge.GetEnd().GetY());
    double maxX = std::max(edge.GetStart().GetX(), edge.GetEnd().GetX());
    double maxY = std::max(edge.GetStart().GetY(), edge.GetEnd().GetY());
    if (!edge.IsStraight()) {
        const MorArc arc = edge.GetArc();
        const MorPoint& centre = arc.GetCentre();
        minX = std::min(minX, centre.GetX() - arc.GetRadius());
        minY = std::min(minY, centre.GetY() - arc.GetRadius());
        maxX = std::max(maxX, centre.GetX() + arc.GetRadius());
        maxY = std::max(maxY, centre.GetY() + arc.GetRadius());
    }
    return Box{minX - margin, minY - margin, maxX + margin, maxY + margin};
}

bool PolygonEdgeIndex::TakesOnlyPointsOnEdges(const List<InterPoint>& points)
{
    const PositionCode filter = points.GetFilter(points.IsSwapped() ? 1 : 0).GetCode();
    return filter != kPositionNone && (filter & ~kFilterOnSegment) == 0;
}

}  // namespace morvaine
