#include "framework/geometry/PolygonEdgeIndex.h"

#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolygonEngine.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace morvaine {

namespace {

using Box = PolygonEdgeIndex::Box;
using polygon_engine::SwapToggle;

// Each node of the tree holds the boxes of this many nodes of the level below it.
constexpr size_t kBranching = 8;

bool Meets(const Box& a, const Box& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// The segment from (x0, y0) to (x1, y1) passes through the box: their boxes meet and the box's corners
// do not all lie strictly on one side of the segment's line. Near the line the test answers yes, so
// that no rounding loses an edge; an edge found too many is only looked at for nothing.
struct SegmentProbe {
    SegmentProbe(const MorPoint& from, const MorPoint& to)
        : x0(from.GetX()), y0(from.GetY()), dx(to.GetX() - x0), dy(to.GetY() - y0),
          bounds{std::min(x0, to.GetX()), std::min(y0, to.GetY()), std::max(x0, to.GetX()), std::max(y0, to.GetY())}
    {
    }

    bool operator()(const Box& box) const
    {
        if (!Meets(bounds, box))
            return false;
        // The side function dx (y - y0) - dy (x - x0) is linear: over the box it runs from its value at
        // the centre less the reach to that value plus the reach, reached at two corners. The slack is
        // at least a billionth of the sum of its sizes at the four corners.
        const double centre =
            dx * ((box.minY + box.maxY) / 2.0 - y0) - dy * ((box.minX + box.maxX) / 2.0 - x0);
        const double reach = (std::fabs(dy) * (box.maxX - box.minX) + std::fabs(dx) * (box.maxY - box.minY)) / 2.0;
        const double slack = 4e-9 * (std::fabs(centre) + reach);
        // Not a number in the box answers yes.
        return !(std::fabs(centre) > reach + slack);
    }

    double x0;
    double y0;
    double dx;
    double dy;
    Box bounds;
};

// The square of the plan distance from the point to the box; 0 inside it.
double SquaredDistance(const Box& box, double x, double y)
{
    const double dx = std::max({box.minX - x, 0.0, x - box.maxX});
    const double dy = std::max({box.minY - y, 0.0, y - box.maxY});
    const double distance = dx * dx + dy * dy;
    // A box without a place (not a number) is taken as lying nowhere near, which keeps the order sound.
    return std::isnan(distance) ? std::numeric_limits<double>::infinity() : distance;
}

// A clean crossing keeps this many tolerances from the ends of the edge and of the ray and from the
// points of other edges: more than any tolerance test of the full work reaches (one and a half
// tolerances).
constexpr double kCleanClearanceFactor = 4.0;
// And this share of the size of the coordinates, far above what the full work's rounding can shift a
// crossing at the angles allowed.
constexpr double kCleanRelativeClearance = 1e-9;
// A clean crossing meets the ray at an angle whose sine is at least this: far from the slopes that the
// full work takes for parallel.
constexpr double kCleanSine = 1e-3;

// A line's start, direction and length, worked out once for the many edges met with it.
struct LineFrame {
    explicit LineFrame(const Line& line)
        : fromX(line.GetStart().GetX()),
          fromY(line.GetStart().GetY()),
          dx(line.GetEnd().GetX() - fromX),
          dy(line.GetEnd().GetY() - fromY),
          length(std::hypot(dx, dy))
    {
    }

    double fromX;
    double fromY;
    double dx;
    double dy;
    double length;
};

// Both ends of the straight edge from (startX, startY) to (endX, endY) lie on one side of the line's
// carrying line, farther from it than a point the edge's position test could still take for one of its
// ends (within tolerance in x and in y): the carrying lines meet off the edge. Finding so costs a few
// multiplications, where the intersection itself builds equations and a point only for the list to
// reject it.
bool EndsOnOneSide(double startX, double startY, double endX, double endY, const LineFrame& line, double tolerance)
{
    if (line.length <= kGeometryTolerance)
        return false;
    const auto distance = [&line](double x, double y) {
        return (line.dx * (y - line.fromY) - line.dy * (x - line.fromX)) / line.length;
    };
    const double margin = 2.0 * tolerance;
    const double start = distance(startX, startY);
    const double end = distance(endX, endY);
    return (start > margin && end > margin) || (start < -margin && end < -margin);
}

bool EndsOnOneSide(const PolyEdge& edge, const LineFrame& line, double tolerance)
{
    return EndsOnOneSide(edge.GetStart().GetX(), edge.GetStart().GetY(), edge.GetEnd().GetX(), edge.GetEnd().GetY(),
                         line, tolerance);
}

Box Widen(const Box& box, double margin)
{
    return Box{box.minX - margin, box.minY - margin, box.maxX + margin, box.maxY + margin};
}

// The plan box of a straight edge from its ends, as GetEdgeBox makes it, without making the edge.
Box BoxOfEnds(double startX, double startY, double endX, double endY)
{
    return Box{std::min(startX, endX), std::min(startY, endY), std::max(startX, endX), std::max(startY, endY)};
}

// IntersectEdge with the line's frame already worked out.
void IntersectEdgeIn(const PolyEdge& edge, const Line& line, const LineFrame& frame, bool onEdgesOnly,
                     List<InterPoint>& points, double tolerance)
{
    if (!edge.IsStraight())
        edge.GetArc().IntersectPlan(line, points, tolerance);
    else if (!onEdgesOnly || !EndsOnOneSide(edge, frame, tolerance))
        edge.GetLine().IntersectPlan(line, points, tolerance);
}

}  // namespace

// The edges lie in the order of their contours, where neighbours in the order are neighbours in plan:
// runs of consecutive edges make compact boxes without any sorting. Level 0 holds the widened box of
// each edge by rank, and every higher level the box around each run of kBranching boxes below, up to a
// level of at most kBranching boxes. A search goes down through the boxes that meet what it looks for,
// in rank order, so the ranks it finds come out ascending.
struct PolygonEdgeIndex::Tree {
    explicit Tree(std::vector<Box> edgeBoxes)
    {
        levels.push_back(std::move(edgeBoxes));
        while (levels.back().size() > kBranching) {
            const std::vector<Box>& below = levels.back();
            std::vector<Box> above;
            above.reserve((below.size() + kBranching - 1) / kBranching);
            for (size_t first = 0; first < below.size(); first += kBranching) {
                Box box = below[first];
                const size_t last = std::min(first + kBranching, below.size());
                for (size_t index = first + 1; index < last; ++index) {
                    box.minX = std::min(box.minX, below[index].minX);
                    box.minY = std::min(box.minY, below[index].minY);
                    box.maxX = std::max(box.maxX, below[index].maxX);
                    box.maxY = std::max(box.maxY, below[index].maxY);
                }
                above.push_back(box);
            }
            levels.push_back(std::move(above));
        }
    }

    // The ranks of the edges whose boxes meet, ascending; meets is asked of the boxes of every level.
    template <typename Meets>
    void Find(const Meets& meets, std::vector<size_t>& ranks) const
    {
        ranks.clear();
        Visit(levels.size() - 1, 0, levels.back().size(), meets, ranks);
    }

    template <typename Meets>
    void Visit(size_t level, size_t first, size_t last, const Meets& meets, std::vector<size_t>& ranks) const
    {
        const std::vector<Box>& boxes = levels[level];
        for (size_t index = first; index < last; ++index) {
            if (!meets(boxes[index]))
                continue;
            if (level == 0)
                ranks.push_back(index);
            else
                Visit(level - 1, index * kBranching, std::min((index + 1) * kBranching, levels[level - 1].size()),
                      meets, ranks);
        }
    }

    std::vector<std::vector<Box>> levels;
};

PolygonEdgeIndex::PolygonEdgeIndex(const MorPolygon& polygon, double margin) : margin_(margin)
{
    const size_t vertices = static_cast<size_t>(polygon.CountVertices(false));
    edges_.reserve(vertices);
    ends_.reserve(vertices);
    boxes_.reserve(vertices);
    AddContour(polygon, 0);
    for (int32_t hole = polygon.GetHoleCount() - 1; hole >= 0; --hole)
        AddContour(*polygon.GetHole(hole), static_cast<uint32_t>(hole) + 1);
    std::vector<Box> widened;
    widened.reserve(boxes_.size());
    for (const Box& box : boxes_)
        widened.push_back(Widen(box, margin_));
    tree_ = std::make_unique<Tree>(std::move(widened));
}

PolygonEdgeIndex::~PolygonEdgeIndex() = default;

void PolygonEdgeIndex::AddContour(const MorPolygon& contour, uint32_t number)
{
    const int32_t count = contour.GetSize();
    if (count < 2)
        return;
    const int32_t lastEnd = contour.IsClosed() ? count : count - 1;
    // The vertices in order, read straight from the contour: the index of every one is in range.
    const auto vertices = contour.begin();
    const PolyPoint* endVertex = vertices[lastEnd == count ? 0 : lastEnd];
    for (int32_t end = lastEnd; end >= 1; --end) {
        const PolyPoint* startVertex = vertices[end - 1];
        const int32_t wrapped = end == count ? 0 : end;
        edges_.push_back(Edge{&contour, wrapped, number});
        // The edge's ends as a PolyEdge of them would hold them.
        const Ends ends{startVertex->GetX(), startVertex->GetY(), endVertex->GetX(), endVertex->GetY(),
                        std::fabs(endVertex->GetArcAngle()) <= kGeometryTolerance};
        ends_.push_back(ends);
        boxes_.push_back(ends.straight ? BoxOfEnds(ends.startX, ends.startY, ends.endX, ends.endY)
                                       : GetEdgeBox(contour.GetEdge(end), 0.0));
        endVertex = startVertex;
    }
}

PolyEdge PolygonEdgeIndex::GetEdge(size_t rank) const
{
    const Edge& edge = edges_[rank];
    return edge.owner->GetEdge(edge.end);
}

double PolygonEdgeIndex::GetAngle(size_t rank) const
{
    const Ends& ends = ends_[rank];
    return MorPoint::GetPlanAngle(ends.endX - ends.startX, ends.endY - ends.startY);
}

void PolygonEdgeIndex::FindNear(double minX, double minY, double maxX, double maxY, std::vector<size_t>& ranks) const
{
    const Box searched{minX, minY, maxX, maxY};
    tree_->Find([&searched](const Box& box) { return Meets(box, searched); }, ranks);
}

void PolygonEdgeIndex::FindNear(const PolyEdge& edge, std::vector<size_t>& ranks) const
{
    const Box searched = GetEdgeBox(edge, margin_);
    tree_->Find([&searched](const Box& box) { return Meets(box, searched); }, ranks);
}

void PolygonEdgeIndex::FindAlong(const MorPoint& from, const MorPoint& to, std::vector<size_t>& ranks) const
{
    tree_->Find(SegmentProbe(from, to), ranks);
}

bool PolygonEdgeIndex::FindNearest(const MorPoint& point, bool ownContourOnly, size_t& found) const
{
    // Down the tree, nearer boxes first; a box no nearer than the best edge so far holds no better one.
    const double x = point.GetX();
    const double y = point.GetY();
    double best = std::numeric_limits<double>::infinity();
    bool any = false;
    const auto visit = [&](const auto& self, size_t level, size_t first, size_t last) -> void {
        const std::vector<Box>& boxes = tree_->levels[level];
        std::pair<double, size_t> order[kBranching];
        size_t count = 0;
        for (size_t index = first; index < last; ++index)
            order[count++] = {SquaredDistance(boxes[index], x, y), index};
        std::sort(order, order + count);
        for (size_t at = 0; at < count; ++at) {
            const auto [distance, index] = order[at];
            if (any && !(distance < best))
                return;
            if (level > 0) {
                self(self, level - 1, index * kBranching,
                     std::min((index + 1) * kBranching, tree_->levels[level - 1].size()));
            } else if (!ownContourOnly || edges_[index].contour == 0) {
                best = distance;
                found = index;
                any = true;
            }
        }
    };
    visit(visit, tree_->levels.size() - 1, 0, tree_->levels.back().size());
    return any;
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
    // The questions of one polygon's position come by the thousand: their lists are kept from one to
    // the next.
    std::vector<size_t>& near = alongScratch_;
    FindAlong(from, ray.GetEnd(), near);
    std::vector<Clean>& clean = cleanScratch_;
    clean.clear();
    const double fromX = from.GetX();
    const double fromY = from.GetY();
    const double offSide = 2.0 * tolerance;
    for (const size_t rank : near) {
        const Ends& edge = ends_[rank];
        if (!edge.straight) {
            others.push_back(rank);
            continue;
        }
        const double startSide = ux * (edge.startY - fromY) - uy * (edge.startX - fromX);
        const double endSide = ux * (edge.endY - fromY) - uy * (edge.endX - fromX);
        // Both ends well off to one side, as EndsOnOneSide finds it: the full work passes the edge by.
        if ((startSide > offSide && endSide > offSide) || (startSide < -offSide && endSide < -offSide))
            continue;
        const bool across =
            (startSide > clearance && endSide < -clearance) || (startSide < -clearance && endSide > clearance);
        // The sine of the angle between the edge and the ray must be wide as well (compared squared, as
        // the edge's length would be).
        const double edgeX = edge.endX - edge.startX;
        const double edgeY = edge.endY - edge.startY;
        const double sideChange = startSide - endSide;
        if (!across || !(sideChange * sideChange > kCleanSine * kCleanSine * (edgeX * edgeX + edgeY * edgeY))) {
            others.push_back(rank);
            continue;
        }
        const double share = startSide / sideChange;
        const double x = edge.startX + share * edgeX;
        const double y = edge.startY + share * edgeY;
        const double distance = ux * (x - fromX) + uy * (y - fromY);
        if (!(distance > clearance && distance < length - clearance)) {
            others.push_back(rank);
            continue;
        }
        clean.push_back(Clean{x, y, rank, true});
    }
    // Two clean crossings are never twins for the full work: it merges two crossings of different edges
    // only where one of them lies at an end of its edge. A point of an edge that needs the full work
    // lies within its box, though, and may lie at its end: a clean crossing there may be its twin.
    const size_t plain = others.size();
    // A crossing outside the box round all of those edges' boxes lies in none of them.
    Box around{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
               -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (size_t index = 0; index < plain; ++index) {
        const Box box = Widen(boxes_[others[index]], clearance);
        around = Box{std::min(around.minX, box.minX), std::min(around.minY, box.minY), std::max(around.maxX, box.maxX),
                     std::max(around.maxY, box.maxY)};
    }
    for (Clean& crossing : clean) {
        // Not a number in a box keeps the crossing out of the quick answer.
        const bool beyond = crossing.x < around.minX || crossing.x > around.maxX || crossing.y < around.minY ||
                            crossing.y > around.maxY;
        for (size_t index = 0; index < plain && crossing.kept && !beyond; ++index) {
            const Box box = Widen(boxes_[others[index]], clearance);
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
    const LineFrame frame(line);
    // A straight edge whose ends lie well off to one side of the line gives no point the list takes.
    const auto passesBy = [&](size_t rank) {
        const Ends& ends = ends_[rank];
        return onEdgesOnly && ends.straight &&
               EndsOnOneSide(ends.startX, ends.startY, ends.endX, ends.endY, frame, tolerance);
    };
    for (const size_t rank : ranks) {
        const Edge& edge = edges_[rank];
        record.SetValue1(static_cast<uint32_t>(edge.end));
        record.SetValue2(entryContour + edge.contour);
        if (!passesBy(rank))
            IntersectEdgeIn(GetEdge(rank), line, frame, false, points, tolerance);
    }
    // The record is left as a visit of every edge leaves it: at the last edge's end, on the entry
    // contour.
    record.SetValue1(static_cast<uint32_t>(edges_.back().end));
    record.SetValue2(entryContour);
}

void PolygonEdgeIndex::IntersectSwapped(const MorPolygon& contour, int32_t end, List<InterPoint>& points,
                                        std::vector<size_t>& near, double tolerance) const
{
    // Most edges of a large polygon come near no edge of the other: the search of such an edge's box
    // is all there is to do, and the edge itself is made only for the few that do.
    const PolyPoint& startVertex = *contour.GetVertex(end - 1);
    const PolyPoint& endVertex = *contour.GetVertex(end);
    if (std::fabs(endVertex.GetArcAngle()) <= kGeometryTolerance) {
        const Box searched =
            Widen(BoxOfEnds(startVertex.GetX(), startVertex.GetY(), endVertex.GetX(), endVertex.GetY()), margin_);
        FindNear(searched.minX, searched.minY, searched.maxX, searched.maxY, near);
        if (near.empty())
            return;
    }
    const PolyEdge mine = contour.GetEdge(end);
    InterSide& record = points.GetFilter(points.IsSwapped() ? 1 : 0);
    const uint32_t entryContour = record.GetValue2();
    const bool onEdgesOnly = TakesOnlyPointsOnEdges(points);
    const bool straight = mine.IsStraight();
    if (!straight)
        FindNear(mine, near);
    const Line line = mine.GetLine();
    const LineFrame frame(line);
    // A straight edge whose ends lie well off to one side of the line gives no point the list takes.
    const auto passesBy = [&](size_t rank) {
        const Ends& ends = ends_[rank];
        return onEdgesOnly && ends.straight &&
               EndsOnOneSide(ends.startX, ends.startY, ends.endX, ends.endY, frame, tolerance);
    };
    for (const size_t rank : near) {
        const Edge& theirs = edges_[rank];
        record.SetValue1(static_cast<uint32_t>(theirs.end));
        record.SetValue2(entryContour + theirs.contour);
        const PolyEdge edge = GetEdge(rank);
        if (straight) {
            if (!passesBy(rank))
                IntersectEdgeIn(edge, line, frame, false, points, tolerance);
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
    IntersectEdgeIn(edge, line, LineFrame(line), onEdgesOnly, points, tolerance);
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

namespace {

bool AcceptsOnlyOnSegment(const InterSide& filter)
{
    return filter.GetCode() != kPositionNone && (filter.GetCode() & ~kFilterOnSegment) == 0;
}

}  // namespace

bool PolygonEdgeIndex::TakesOnlyPointsOnEdges(const List<InterPoint>& points)
{
    return AcceptsOnlyOnSegment(points.GetFilter(points.IsSwapped() ? 1 : 0));
}

bool PolygonEdgeIndex::TakesOnlyPointsOnBothEdges(const List<InterPoint>& points)
{
    return AcceptsOnlyOnSegment(points.GetFilter(0)) && AcceptsOnlyOnSegment(points.GetFilter(1));
}

}  // namespace morvaine
