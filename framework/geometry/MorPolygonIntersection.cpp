// MorPolygon: intersections with lines, arcs, edges and polygons, and the support of the polygon
// algorithms that reads them: touch tests, probe points, the classification of a crossing, the contour
// walk and the adoption of free holes.
#include "framework/geometry/MorPolygon.h"

#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/Tolerances.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace morvaine {

namespace {

bool IsStraight(const PolyPoint& vertex)
{
    return std::fabs(vertex.GetArcAngle()) <= kGeometryTolerance;
}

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

// The filter record of the polygon's side of the list, whose values the list stamps on every point it
// takes; its contour number is given back as it was found when the intersection is done.
class SideRecord {
public:
    explicit SideRecord(List<InterPoint>& points)
        : record_(points.GetFilter(points.IsSwapped() ? 1 : 0)), entryContour_(record_.GetValue2())
    {
    }
    SideRecord(const SideRecord&) = delete;
    SideRecord& operator=(const SideRecord&) = delete;
    ~SideRecord() { record_.SetValue2(entryContour_); }

    void SetEdgeEnd(int32_t end) { record_.SetValue1(static_cast<uint32_t>(end)); }
    void SetHole(int32_t hole) { record_.SetValue2(entryContour_ + static_cast<uint32_t>(hole) + 1); }

private:
    InterSide& record_;
    const uint32_t entryContour_;
};

// Calls visit with each drawn edge of the contour, from the closing edge (when closed) back to the edge
// that ends at vertex 1, with the edge's wrapped end index stamped on the record first.
template <typename Visit>
void VisitEdges(const MorPolygon& contour, SideRecord& record, const Visit& visit)
{
    const int32_t lastEnd = contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
    for (int32_t end = lastEnd; end >= 1; --end) {
        record.SetEdgeEnd(contour.WrapIndex(end));
        visit(contour.GetEdge(end));
    }
}

// Calls intersect with each hole, from the last, with the hole's contour number on the record.
template <typename Intersect>
void VisitHoles(const MorPolygon& polygon, SideRecord& record, const Intersect& intersect)
{
    for (int32_t hole = polygon.GetHoleCount() - 1; hole >= 0; --hole) {
        record.SetHole(hole);
        intersect(*polygon.GetHole(hole));
    }
}

// The contour that side's value 2 names, and in it the index of the vertex whose id is side's value 1.
struct NamedVertex {
    const MorPolygon* contour = nullptr;
    int32_t index = MorPolygon::kNotFound;

    bool IsFound() const { return index != MorPolygon::kNotFound; }
};

NamedVertex FindNamedVertex(const MorPolygon& polygon, const InterSide& side)
{
    NamedVertex named;
    named.contour = polygon.GetContour(static_cast<int32_t>(side.GetValue2()));
    named.index = named.contour->FindVertexById(side.GetValue1(), nullptr);
    return named;
}

// The list takes only points on the polygon's edges: its filter on the polygon's side accepts nothing
// but the codes at the start, on and at the end.
bool TakesOnlyPointsOnEdges(const List<InterPoint>& points)
{
    const PositionCode filter = points.GetFilter(points.IsSwapped() ? 1 : 0).GetCode();
    return filter != kPositionNone && (filter & ~kFilterOnSegment) == 0;
}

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

// The plan box of an edge, widened by margin: a straight edge's ends, an arc's whole circle.
using PlanPoint = boost::geometry::model::d2::point_xy<double>;
using PlanBox = boost::geometry::model::box<PlanPoint>;

PlanBox GetEdgeBox(const PolyEdge& edge, double margin)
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
    return PlanBox(PlanPoint(minX - margin, minY - margin), PlanPoint(maxX + margin, maxY + margin));
}

// The drawn edges of a polygon, its own contour and its holes, in the order the polygon's
// intersections visit them, with a search tree over their boxes: an edge of another polygon meets only
// the few whose boxes its own box meets, and those, taken in visiting order, give the points in the
// order that intersecting with the whole polygon gives them.
class EdgeIndex {
public:
    struct Edge {
        PolyEdge edge;
        int32_t end;  // the wrapped index of the edge's end vertex
        uint32_t contour;  // 0 the polygon, k its hole k - 1
    };

    EdgeIndex(const MorPolygon& polygon, double margin) : margin_(margin)
    {
        AddContour(polygon, 0);
        for (int32_t hole = polygon.GetHoleCount() - 1; hole >= 0; --hole)
            AddContour(*polygon.GetHole(hole), static_cast<uint32_t>(hole) + 1);
        std::vector<std::pair<PlanBox, size_t>> boxes;
        boxes.reserve(edges_.size());
        for (size_t rank = 0; rank < edges_.size(); ++rank)
            boxes.emplace_back(GetEdgeBox(edges_[rank].edge, margin_), rank);
        tree_ = std::make_unique<Tree>(boxes.begin(), boxes.end());
    }

    // The edges whose boxes meet the edge's, in visiting order.
    void FindNear(const PolyEdge& edge, std::vector<size_t>& ranks) const
    {
        ranks.clear();
        std::vector<std::pair<PlanBox, size_t>> found;
        tree_->query(boost::geometry::index::intersects(GetEdgeBox(edge, margin_)), std::back_inserter(found));
        for (const auto& entry : found)
            ranks.push_back(entry.second);
        std::sort(ranks.begin(), ranks.end());
    }

    const Edge& operator[](size_t rank) const { return edges_[rank]; }

private:
    using Tree = boost::geometry::index::rtree<std::pair<PlanBox, size_t>, boost::geometry::index::rstar<16>>;

    void AddContour(const MorPolygon& contour, uint32_t number)
    {
        if (contour.GetSize() < 2)
            return;
        const int32_t lastEnd = contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
        for (int32_t end = lastEnd; end >= 1; --end)
            edges_.push_back(Edge{contour.GetEdge(end), contour.WrapIndex(end), number});
    }

    double margin_;
    std::vector<Edge> edges_;
    std::unique_ptr<Tree> tree_;
};

// Below this many pairs of edges the plain visit of every pair is quicker than building the index.
constexpr int64_t kIndexedEdgePairs = 1024;

// What other.Intersect(edge) adds for one edge of other: its edge end and contour number stamped on
// its side of the list, then the edge against this polygon's edge, as a line or as an arc.
void IntersectEdgePair(const PolyEdge& mine, const EdgeIndex::Edge& theirs, InterSide& theirRecord,
                       uint32_t theirEntryContour, bool onEdgesOnly, List<InterPoint>& points, double tolerance)
{
    theirRecord.SetValue1(static_cast<uint32_t>(theirs.end));
    theirRecord.SetValue2(theirEntryContour + theirs.contour);
    const PolyEdge& edge = theirs.edge;
    if (mine.IsStraight()) {
        const Line line = mine.GetLine();
        if (!edge.IsStraight())
            edge.GetArc().IntersectPlan(line, points, tolerance);
        else if (!onEdgesOnly || !EndsOnOneSide(edge, line, tolerance))
            edge.GetLine().IntersectPlan(line, points, tolerance);
        return;
    }
    const MorArc arc = mine.GetArc();
    if (edge.IsStraight()) {
        const SwapToggle toggle(points);
        arc.IntersectPlan(edge.GetLine(), points, tolerance);
    } else {
        edge.GetArc().IntersectPlan(arc, points, tolerance);
    }
}

}  // namespace

void MorPolygon::Intersect(const MorPolygon& other, List<InterPoint>& points, double tolerance) const
{
    if (GetSize() < 2 || other.GetSize() < 2)
        return;
    if (static_cast<int64_t>(CountVertices(false)) * other.CountVertices(false) >= kIndexedEdgePairs) {
        IntersectIndexed(other, points, tolerance);
        return;
    }
    SideRecord record(points);
    {
        // The other polygon intersects each edge from its side of the list; the toggle keeps this
        // polygon's codes on this polygon's side.
        const SwapToggle toggle(points);
        VisitEdges(*this, record, [&](const PolyEdge& edge) {
            if (edge.IsStraight())
                other.Intersect(edge.GetLine(), points, tolerance);
            else
                other.Intersect(edge.GetArc(), points, tolerance);
        });
    }
    VisitHoles(*this, record, [&](const MorPolygon& hole) { hole.Intersect(other, points, tolerance); });
}

void MorPolygon::IntersectIndexed(const MorPolygon& other, List<InterPoint>& points, double tolerance) const
{
    // Two edges give a point only where it lies within tolerance of both.
    const EdgeIndex index(other, 2.0 * tolerance);
    SideRecord record(points);
    const SwapToggle toggle(points);
    InterSide& theirRecord = points.GetFilter(points.IsSwapped() ? 1 : 0);
    const uint32_t theirEntryContour = theirRecord.GetValue2();
    const bool onEdgesOnly = TakesOnlyPointsOnEdges(points);
    std::vector<size_t> near;
    const auto visitContour = [&](const MorPolygon& contour) {
        const int32_t lastEnd = contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
        for (int32_t end = lastEnd; end >= 1; --end) {
            record.SetEdgeEnd(contour.WrapIndex(end));
            const PolyEdge edge = contour.GetEdge(end);
            index.FindNear(edge, near);
            for (const size_t rank : near)
                IntersectEdgePair(edge, index[rank], theirRecord, theirEntryContour, onEdgesOnly, points, tolerance);
        }
    };
    visitContour(*this);
    for (int32_t hole = GetHoleCount() - 1; hole >= 0; --hole) {
        record.SetHole(hole);
        if (GetHole(hole)->GetSize() >= 2)
            visitContour(*GetHole(hole));
    }
    theirRecord.SetValue2(theirEntryContour);
}

void MorPolygon::Intersect(const PolyEdge& edge, List<InterPoint>& points, double tolerance) const
{
    if (std::fabs(edge.GetArcAngle()) <= tolerance)
        Intersect(edge.GetLine(), points, tolerance);
    else
        Intersect(edge.GetArc(), points, tolerance);
}

void MorPolygon::Intersect(const MorArc& arc, List<InterPoint>& points, double tolerance) const
{
    if (GetSize() < 2)
        return;
    SideRecord record(points);
    VisitEdges(*this, record, [&](const PolyEdge& edge) {
        if (edge.IsStraight()) {
            const SwapToggle toggle(points);
            arc.IntersectPlan(edge.GetLine(), points, tolerance);
        } else {
            edge.GetArc().IntersectPlan(arc, points, tolerance);
        }
    });
    VisitHoles(*this, record, [&](const MorPolygon& hole) { hole.Intersect(arc, points, tolerance); });
}

void MorPolygon::Intersect(const Line& line, List<InterPoint>& points, double tolerance) const
{
    if (GetSize() < 2)
        return;
    const bool onEdgesOnly = TakesOnlyPointsOnEdges(points);
    SideRecord record(points);
    VisitEdges(*this, record, [&](const PolyEdge& edge) {
        if (!edge.IsStraight())
            edge.GetArc().IntersectPlan(line, points, tolerance);
        else if (!onEdgesOnly || !EndsOnOneSide(edge, line, tolerance))
            edge.GetLine().IntersectPlan(line, points, tolerance);
    });
    VisitHoles(*this, record, [&](const MorPolygon& hole) { hole.Intersect(line, points, tolerance); });
}

bool MorPolygon::TouchesLineAtVertex(const MorPolygon& contour, int32_t index, const LinearEquation& line,
                                     double tolerance)
{
    const auto isOnLine = [&](int32_t vertex) {
        return line.GetSide(*contour.GetVertex(vertex), tolerance) == kSideOn;
    };
    const auto isStraightEnd = [&](int32_t vertex) { return IsStraight(*contour.GetVertex(vertex)); };
    if (!isOnLine(index))
        return false;
    const int32_t count = contour.GetSize();
    // The run of straight edges along the line that holds the vertex, walked to both its ends.
    int32_t before = index + count - 1;
    while (before > index && isStraightEnd(before + 1) && isOnLine(before))
        --before;
    if (before == index)
        return true;
    int32_t after = index - count + 1;
    while (after != index && isStraightEnd(after) && isOnLine(after))
        ++after;
    // Where both walks stop at one vertex the probes decide as well: for straight edges they are that
    // vertex twice, the same side; for arcs they follow the arcs, which may leave the line on opposite
    // sides (the two arcs of a circle meeting on a diameter).
    PolyPoint probeAfter;
    PolyPoint probeBefore;
    GetProbePoints(contour, after, before, probeAfter, probeBefore, &line, tolerance);
    return line.GetSide(probeBefore, tolerance) == line.GetSide(probeAfter, tolerance);
}

void MorPolygon::GetProbePoints(const MorPolygon& contour, int32_t indexAfter, int32_t indexBefore,
                                PolyPoint& after, PolyPoint& before, const LinearEquation* line, double tolerance)
{
    // A tangent along the line would put the probe on the line; the arc's mid point then tells the side.
    const auto runsAlongLine = [&](double direction) {
        if (line == nullptr)
            return false;
        double difference = std::fmod(line->GetAngle() - ReduceAngle(direction), kPi);
        if (std::fabs(std::fabs(difference) - kPi) <= tolerance)
            difference = 0.0;
        return std::fabs(difference) <= tolerance;
    };
    const auto probe = [&](const MorArc& arc, const PolyPoint& from, double direction, PolyPoint& result) {
        result = from;
        MorPoint moved = from;
        if (runsAlongLine(direction))
            moved = arc.GetMidPoint();
        else
            moved.MovePolar(1.0, direction);
        static_cast<MorPoint&>(result) = moved;
    };

    after = *contour.GetVertex(indexAfter);
    before = *contour.GetVertex(indexBefore);
    // The edge from the vertex before the run into the run: its tangent at the run's end, pointing back.
    const PolyPoint& runStart = *contour.GetVertex(indexBefore + 1);
    if (!IsStraight(runStart)) {
        const MorArc arc(before, runStart);
        const double direction = arc.GetEndAngle() + (arc.GetSweepAngle() > 0.0 ? -kPi / 2.0 : kPi / 2.0);
        probe(arc, runStart, direction, before);
    }
    // The edge from the run's last vertex out of the run: its tangent there, pointing along the arc.
    const PolyPoint& runEnd = *contour.GetVertex(indexAfter - 1);
    if (!IsStraight(after)) {
        const MorArc arc(runEnd, after);
        const double direction = arc.GetStartAngle() + (arc.GetSweepAngle() > 0.0 ? kPi / 2.0 : -kPi / 2.0);
        probe(arc, runEnd, direction, after);
    }
}

bool MorPolygon::TouchesAtVertex(const MorPolygon& polygonA, const MorPolygon& polygonB, const InterPoint& point,
                                 double tolerance)
{
    const NamedVertex vertex = FindNamedVertex(polygonB, point.GetSide(1));
    if (!vertex.IsFound())
        return true;
    const bool arrivesInside = polygonA.GetPointPosition(GetEdgeMidPoint(*vertex.contour, vertex.index, -1),
                                                         tolerance / 2.0) == kPositionBeforeStart;
    const bool leavesInside = polygonA.GetPointPosition(GetEdgeMidPoint(*vertex.contour, vertex.index, 1),
                                                        tolerance / 2.0) == kPositionBeforeStart;
    return arrivesInside == leavesInside;
}

bool MorPolygon::LineTouchesAt(const MorPolygon& polygon, const LinearEquation& line, const InterPoint& point,
                               double tolerance)
{
    const InterSide& side = point.GetSide(0);
    if (side.GetCode() == kPositionOn)
        return false;
    const NamedVertex vertex = FindNamedVertex(polygon, side);
    if (!vertex.IsFound())
        return true;
    const MorPoint arriving = GetEdgeMidPoint(*vertex.contour, vertex.index, -1);
    const MorPoint leaving = GetEdgeMidPoint(*vertex.contour, vertex.index, 1);
    const PositionCode arrivingSide = line.GetSide(arriving, tolerance / 10.0);
    const PositionCode leavingSide = line.GetSide(leaving, tolerance / 10.0);
    if (arrivingSide == kSideOn && leavingSide == kSideOn)
        return true;
    const bool isHole = side.GetValue2() != 0;
    if (arrivingSide != kSideOn && leavingSide != kSideOn && (arrivingSide != leavingSide || isHole))
        return false;
    // One edge runs along the line, or both lie on one side of an outer contour: the turn from the
    // arriving edge to the leaving one decides.
    const std::unique_ptr<LinearEquation> turn = LinearEquation::Create(arriving, point);
    if (!turn)
        return true;
    return turn->GetSide(leaving, kGeometryTolerance) == (isHole ? kSideLeft : kSideRight);
}

PositionCode MorPolygon::GetLeavingEdgePosition(const InterPoint& point, const MorPolygon& subject,
                                                const MorPolygon& cutter, double tolerance)
{
    const InterSide& side = point.GetSide(0);
    if (side.GetValue1() == kUsedPoint)
        return kPositionNone;
    const NamedVertex vertex = FindNamedVertex(subject, side);
    if (!vertex.IsFound())
        return kPositionNone;
    const MorPoint arriving = GetEdgeMidPoint(*vertex.contour, vertex.index, -1);
    const MorPoint leaving = GetEdgeMidPoint(*vertex.contour, vertex.index, 1);
    const InterPoint nearArriving = cutter.GetNearestPoint2D(arriving, true, tolerance);
    const InterPoint nearLeaving = cutter.GetNearestPoint2D(leaving, true, tolerance);
    const bool hasArriving = nearArriving.GetSide(0).GetCode() != kPositionNone;
    const bool hasLeaving = nearLeaving.GetSide(0).GetCode() != kPositionNone;
    if (!hasArriving && !hasLeaving)
        return kPositionNone;
    if (!hasArriving ||
        (hasLeaving && arriving.GetDistance2D(nearArriving) <= leaving.GetDistance2D(nearLeaving)))
        return cutter.GetPointPosition(leaving, tolerance / 10.0);
    // The arriving edge lies on the other side of the vertex from where the outline goes on.
    return cutter.GetPointPosition(arriving, tolerance / 10.0) == kPositionBeforeStart ? kPositionBeyondEnd
                                                                                       : kPositionBeforeStart;
}

bool MorPolygon::TraceContour(const MorPolygon& contour, int32_t start, List<InterPoint>::iterator& position,
                              int32_t step, MorPolygon& piece, List<InterPoint>& points, double tolerance)
{
    position = points.end();
    if (piece.empty() || contour.empty())
        return true;
    // A walk that has gone once round the contour without closing the piece or meeting a point would
    // only go round again: the piece did not start on this contour.
    for (int32_t walked = 0; walked < contour.GetSize(); ++walked) {
        const int32_t next = contour.WrapIndex(start + step);
        auto copy = std::make_unique<PolyPoint>(*contour.GetVertex(next));
        // Walking backwards runs the edge that ends at the vertex walked from the other way.
        if (step < 0)
            copy->SetArcAngle(-contour.GetVertex(next + 1)->GetArcAngle());
        PolyPoint& first = *piece.GetVertex(0);
        if (copy->IsEqual2D(first, tolerance)) {
            first.SetArcAngle(copy->GetArcAngle());
            return true;
        }
        const PolyPoint& appended = *copy;
        piece.push_back(copy.release());
        position = std::find_if(points.begin(), points.end(), [&](const InterPoint* point) {
            return point != nullptr && point->IsEqual2D(appended, tolerance);
        });
        if (position != points.end())
            return false;
        start = next;
    }
    return true;
}

bool MorPolygon::TraceFromPoint(const MorPolygon& polygon, List<InterPoint>::iterator& position, int32_t step,
                                MorPolygon& piece, List<InterPoint>& points, double tolerance)
{
    if (position == points.end() || *position == nullptr)
        return true;
    InterPoint& point = **position;
    const MorPolygon& contour = *polygon.GetContour(static_cast<int32_t>(point.GetSide(0).GetValue2()));
    const int32_t start = contour.FindVertex(point, nullptr);
    if (start == kNotFound)
        return true;
    point.GetSide(0).SetValue1(kUsedPoint);
    return TraceContour(contour, start, position, step, piece, points, tolerance);
}

bool MorPolygon::TraceFromSide(const MorPolygon& polygon, List<InterPoint>::iterator& position, uint32_t side,
                               int32_t step, MorPolygon& piece, List<InterPoint>& points, double tolerance)
{
    if (position == points.end() || *position == nullptr)
        return true;
    InterPoint& point = **position;
    const NamedVertex vertex = FindNamedVertex(polygon, point.GetSide(side));
    if (!vertex.IsFound())
        return true;
    if (side == 0)
        point.GetSide(0).SetValue1(kUsedPoint);
    return TraceContour(*vertex.contour, vertex.index, position, step, piece, points, tolerance);
}

void MorPolygon::AdoptHoles(MorPolygon& piece, PolyList& freeHoles, double tolerance)
{
    for (auto position = freeHoles.begin(); position != freeHoles.end();) {
        const auto next = std::next(position);
        if (*position != nullptr && piece.Contains(**position, tolerance))
            piece.AddHole(freeHoles.Detach(position));
        position = next;
    }
}

}  // namespace morvaine
