// MorPolygon: intersections with lines, arcs, edges and polygons, and the support of the polygon
// algorithms that reads them: touch tests, probe points, the classification of a crossing, the contour
// walk and the adoption of free holes.
#include "framework/geometry/Angles.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/PolygonEdgeIndex.h"
#include "framework/geometry/PolygonEngine.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace morvaine {

namespace {

using polygon_engine::SwapToggle;

bool IsStraight(const PolyPoint& vertex)
{
    return std::fabs(vertex.GetArcAngle()) <= kGeometryTolerance;
}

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

// The questions that the support of the cuts asks of a polygon, answered by the polygon's own
// operations; MorPolygon::Index answers the same through its indexes.
struct OwnAnswers {
    const MorPolygon& polygon;

    const MorPolygon& GetPolygon() const { return polygon; }
    int32_t FindVertexById(int32_t contour, uint32_t id) const
    {
        return polygon.GetContour(contour)->FindVertexById(id, nullptr);
    }
    PositionCode GetPointPosition(const MorPoint& point, double tolerance) const
    {
        return polygon.GetPointPosition(point, tolerance);
    }
    InterPoint GetNearestPoint2D(const MorPoint& point, bool withHoles, double tolerance) const
    {
        return polygon.GetNearestPoint2D(point, withHoles, tolerance);
    }
};

template <typename Answers>
NamedVertex FindNamedVertex(const Answers& polygon, const InterSide& side)
{
    NamedVertex named;
    const int32_t contour = static_cast<int32_t>(side.GetValue2());
    named.contour = polygon.GetPolygon().GetContour(contour);
    named.index = polygon.FindVertexById(contour, side.GetValue1());
    return named;
}

template <typename Answers>
bool TouchesAtVertexWith(const Answers& polygonA, const Answers& polygonB, const InterPoint& point, double tolerance)
{
    const NamedVertex vertex = FindNamedVertex(polygonB, point.GetSide(1));
    if (!vertex.IsFound())
        return true;
    const bool arrivesInside =
        polygonA.GetPointPosition(MorPolygon::GetEdgeMidPoint(*vertex.contour, vertex.index, -1), tolerance / 2.0) ==
        kPositionBeforeStart;
    const bool leavesInside =
        polygonA.GetPointPosition(MorPolygon::GetEdgeMidPoint(*vertex.contour, vertex.index, 1), tolerance / 2.0) ==
        kPositionBeforeStart;
    return arrivesInside == leavesInside;
}

template <typename Answers>
bool LineTouchesAtWith(const Answers& polygon, const LinearEquation& line, const InterPoint& point, double tolerance)
{
    const InterSide& side = point.GetSide(0);
    if (side.GetCode() == kPositionOn)
        return false;
    const NamedVertex vertex = FindNamedVertex(polygon, side);
    if (!vertex.IsFound())
        return true;
    const MorPoint arriving = MorPolygon::GetEdgeMidPoint(*vertex.contour, vertex.index, -1);
    const MorPoint leaving = MorPolygon::GetEdgeMidPoint(*vertex.contour, vertex.index, 1);
    const PositionCode arrivingSide = line.GetSide(arriving, tolerance / 10.0);
    const PositionCode leavingSide = line.GetSide(leaving, tolerance / 10.0);
    if (arrivingSide == kSideOn && leavingSide == kSideOn)
        return true;
    const bool isHole = side.GetValue2() != 0;
    if (arrivingSide != kSideOn && leavingSide != kSideOn) {
        if (arrivingSide != leavingSide)
            return false;
        // A hole that reaches the line at one vertex from one side leaves the line with material on
        // both sides of that vertex, or with none on either side: no piece turns there.
        if (isHole)
            return true;
    }
    // One edge runs along the line, or both lie on one side of an outer contour: the turn from the
    // arriving edge to the leaving one decides. A corner that points at the line only touches it; a
    // notch that reaches it parts the pieces on its side.
    const std::unique_ptr<LinearEquation> turn = LinearEquation::Create(arriving, point);
    if (!turn)
        return true;
    return turn->GetSide(leaving, kGeometryTolerance) == (isHole ? kSideLeft : kSideRight);
}

template <typename Answers>
PositionCode GetLeavingEdgePositionWith(const InterPoint& point, const Answers& subject, const Answers& cutter,
                                        double tolerance)
{
    const InterSide& side = point.GetSide(0);
    if (side.GetValue1() == MorPolygon::kUsedPoint)
        return kPositionNone;
    const NamedVertex vertex = FindNamedVertex(subject, side);
    if (!vertex.IsFound())
        return kPositionNone;
    const MorPoint arriving = MorPolygon::GetEdgeMidPoint(*vertex.contour, vertex.index, -1);
    const MorPoint leaving = MorPolygon::GetEdgeMidPoint(*vertex.contour, vertex.index, 1);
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

// The contour walk; find gives the first point of the list equal in plan to a vertex appended, or the
// list's end.
template <typename Find>
bool TraceContourWith(const MorPolygon& contour, int32_t start, List<InterPoint>::iterator& position, int32_t step,
                      MorPolygon& piece, List<InterPoint>& points, double tolerance, const Find& find)
{
    position = points.end();
    if (piece.empty() || contour.empty())
        return true;
    // The piece's first vertex stays where it is while vertices are appended; the contour's vertices
    // are read straight from it, every index wrapped into range.
    PolyPoint& first = *piece.GetVertex(0);
    const int32_t count = contour.GetSize();
    const auto vertices = contour.begin();
    const auto wrap = [count, &contour](int32_t index) {
        return index >= 0 && index < count ? index : contour.WrapIndex(index);
    };
    // A walk that has gone once round the contour without closing the piece or meeting a point would
    // only go round again: the piece did not start on this contour.
    for (int32_t walked = 0; walked < count; ++walked) {
        const int32_t next = wrap(start + step);
        auto copy = std::make_unique<PolyPoint>(*vertices[next]);
        // Walking backwards runs the edge that ends at the vertex walked from the other way.
        if (step < 0)
            copy->SetArcAngle(-vertices[wrap(next + 1)]->GetArcAngle());
        if (copy->IsEqual2D(first, tolerance)) {
            first.SetArcAngle(copy->GetArcAngle());
            return true;
        }
        const PolyPoint& appended = *copy;
        piece.push_back(copy.release());
        position = find(appended);
        if (position != points.end())
            return false;
        start = next;
    }
    return true;
}

// Below this many pairs of edges the plain visit of every pair is quicker than building the index.
constexpr int64_t kIndexedEdgePairs = 1024;

// Far out, the grid's cells would no longer tell neighbours apart exactly: a point more cells than this
// from the origin is not filed in them.
constexpr double kLargestGridCell = 1e15;

}  // namespace

void MorPolygon::Intersect(const MorPolygon& other, List<InterPoint>& points, double tolerance) const
{
    if (GetSize() < 2 || other.GetSize() < 2)
        return;
    // The index visits only the pairs of edges that come near one another, which are all that give
    // points when the list takes points on both polygons' edges alone.
    if (PolygonEdgeIndex::TakesOnlyPointsOnBothEdges(points) &&
        static_cast<int64_t>(CountVertices(false)) * other.CountVertices(false) >= kIndexedEdgePairs) {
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
    const PolygonEdgeIndex index(other, 2.0 * tolerance);
    SideRecord record(points);
    const SwapToggle toggle(points);
    std::vector<size_t> near;
    const auto visitContour = [&](const MorPolygon& contour) {
        const int32_t lastEnd = contour.IsClosed() ? contour.GetSize() : contour.GetSize() - 1;
        for (int32_t end = lastEnd; end >= 1; --end) {
            record.SetEdgeEnd(contour.WrapIndex(end));
            index.IntersectSwapped(contour, end, points, near, tolerance);
        }
    };
    visitContour(*this);
    for (int32_t hole = GetHoleCount() - 1; hole >= 0; --hole) {
        record.SetHole(hole);
        if (GetHole(hole)->GetSize() >= 2)
            visitContour(*GetHole(hole));
    }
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
    const bool onEdgesOnly = PolygonEdgeIndex::TakesOnlyPointsOnEdges(points);
    SideRecord record(points);
    VisitEdges(*this, record, [&](const PolyEdge& edge) {
        PolygonEdgeIndex::IntersectEdge(edge, line, onEdgesOnly, points, tolerance);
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
    return TouchesAtVertexWith(OwnAnswers{polygonA}, OwnAnswers{polygonB}, point, tolerance);
}

bool MorPolygon::TouchesAtVertex(const Index& polygonA, const Index& polygonB, const InterPoint& point,
                                 double tolerance)
{
    return TouchesAtVertexWith(polygonA, polygonB, point, tolerance);
}

bool MorPolygon::LineTouchesAt(const MorPolygon& polygon, const LinearEquation& line, const InterPoint& point,
                               double tolerance)
{
    return LineTouchesAtWith(OwnAnswers{polygon}, line, point, tolerance);
}

bool MorPolygon::LineTouchesAt(const Index& polygon, const LinearEquation& line, const InterPoint& point,
                               double tolerance)
{
    return LineTouchesAtWith(polygon, line, point, tolerance);
}

PositionCode MorPolygon::GetLeavingEdgePosition(const InterPoint& point, const MorPolygon& subject,
                                                const MorPolygon& cutter, double tolerance)
{
    return GetLeavingEdgePositionWith(point, OwnAnswers{subject}, OwnAnswers{cutter}, tolerance);
}

PositionCode MorPolygon::GetLeavingEdgePosition(const InterPoint& point, const Index& subject, const Index& cutter,
                                                double tolerance)
{
    return GetLeavingEdgePositionWith(point, subject, cutter, tolerance);
}

bool MorPolygon::TraceContour(const MorPolygon& contour, int32_t start, List<InterPoint>::iterator& position,
                              int32_t step, MorPolygon& piece, List<InterPoint>& points, double tolerance)
{
    return TraceContourWith(contour, start, position, step, piece, points, tolerance, [&](const MorPoint& appended) {
        return std::find_if(points.begin(), points.end(), [&](const InterPoint* point) {
            return point != nullptr && point->IsEqual2D(appended, tolerance);
        });
    });
}

bool MorPolygon::TraceContour(const MorPolygon& contour, int32_t start, List<InterPoint>::iterator& position,
                              int32_t step, MorPolygon& piece, List<InterPoint>& points, const PointGrid& grid,
                              double tolerance)
{
    return TraceContourWith(contour, start, position, step, piece, points, tolerance,
                            [&grid](const MorPoint& appended) { return grid.FindFirst(appended); });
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
    const NamedVertex vertex = FindNamedVertex(OwnAnswers{polygon}, point.GetSide(side));
    if (!vertex.IsFound())
        return true;
    if (side == 0)
        point.GetSide(0).SetValue1(kUsedPoint);
    return TraceContour(*vertex.contour, vertex.index, position, step, piece, points, tolerance);
}

bool MorPolygon::TraceFromSide(const Index& polygon, List<InterPoint>::iterator& position, uint32_t side,
                               int32_t step, MorPolygon& piece, List<InterPoint>& points, const PointGrid& grid,
                               double tolerance)
{
    if (position == points.end() || *position == nullptr)
        return true;
    InterPoint& point = **position;
    const NamedVertex vertex = FindNamedVertex(polygon, point.GetSide(side));
    if (!vertex.IsFound())
        return true;
    if (side == 0)
        point.GetSide(0).SetValue1(kUsedPoint);
    return TraceContour(*vertex.contour, vertex.index, position, step, piece, points, grid, tolerance);
}

MorPolygon::PointGrid::PointGrid(List<InterPoint>& points, double tolerance)
    : end_(points.end()),
      tolerance_(tolerance),
      cellSize_(2.0 * tolerance),
      minX_(std::numeric_limits<double>::infinity()),
      minY_(std::numeric_limits<double>::infinity()),
      maxX_(-std::numeric_limits<double>::infinity()),
      maxY_(-std::numeric_limits<double>::infinity())
{
    for (auto position = points.begin(); position != points.end(); ++position) {
        if (*position == nullptr)
            continue;
        const size_t rank = positions_.size();
        positions_.push_back(position);
        Cell cell;
        if (!GetCell(**position, cell)) {
            strays_.push_back(rank);
            continue;
        }
        minX_ = std::min(minX_, (*position)->GetX());
        minY_ = std::min(minY_, (*position)->GetY());
        maxX_ = std::max(maxX_, (*position)->GetX());
        maxY_ = std::max(maxY_, (*position)->GetY());
        // A point within the tolerance in x and in y lies in the same cell or a neighbouring one: each
        // point is filed in all of those, so that a search looks in one cell only.
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                cells_[{cell.first + dx, cell.second + dy}].push_back(rank);
    }
}

MorPolygon::PointGrid::~PointGrid() = default;

bool MorPolygon::PointGrid::GetCell(const MorPoint& point, Cell& cell) const
{
    // Far out, or with a tolerance of nothing, the cells would no longer tell neighbours apart exactly.
    if (!(cellSize_ > 0.0))
        return false;
    const double x = std::floor(point.GetX() / cellSize_);
    const double y = std::floor(point.GetY() / cellSize_);
    if (!(std::fabs(x) < kLargestGridCell) || !(std::fabs(y) < kLargestGridCell))
        return false;
    cell = {static_cast<int64_t>(x), static_cast<int64_t>(y)};
    return true;
}

List<InterPoint>::iterator MorPolygon::PointGrid::FindFirst(const MorPoint& point) const
{
    size_t first = positions_.size();
    const auto consider = [&](size_t rank) {
        if (rank < first && (*positions_[rank])->IsEqual2D(point, tolerance_))
            first = rank;
    };
    // A point equal to one in the cells lies within the tolerance of their box; twice that leaves room
    // for rounding.
    const double margin = 2.0 * tolerance_;
    const double x = point.GetX();
    const double y = point.GetY();
    const bool nearCells = x >= minX_ - margin && x <= maxX_ + margin && y >= minY_ - margin && y <= maxY_ + margin;
    // Most vertices of a walk lie away from the points and well within the cells' range (a tenth of it):
    // only the points outside the cells can match them.
    const double withinCells = kLargestGridCell / 10.0 * cellSize_;
    if (!nearCells && cellSize_ > 0.0 && std::fabs(x) < withinCells && std::fabs(y) < withinCells) {
        for (const size_t rank : strays_)
            consider(rank);
        return first == positions_.size() ? end_ : positions_[first];
    }
    Cell cell;
    if (!GetCell(point, cell)) {
        for (size_t rank = 0; rank < positions_.size(); ++rank)
            consider(rank);
    } else if (!nearCells) {
        for (const size_t rank : strays_)
            consider(rank);
    } else {
        const auto found = cells_.find(cell);
        if (found != cells_.end())
            for (const size_t rank : found->second)
                consider(rank);
        for (const size_t rank : strays_)
            consider(rank);
    }
    return first == positions_.size() ? end_ : positions_[first];
}

size_t MorPolygon::PointGrid::CellHash::operator()(const Cell& cell) const
{
    return std::hash<int64_t>()(cell.first) * 31 + std::hash<int64_t>()(cell.second);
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

namespace {

// Removes the pairs of points where a vertex pokes through the other object by less than the geometry
// tolerance: two points within the tolerance of one another, inside the two edges at a vertex of one
// polygon (not at their ends) and inside one edge of the other polygon (or on the line it was met
// with). The tip beyond the edge is thinner than the tolerance, so the vertex only touches the edge.
// Merged into one, as twins at one place are, the pair would leave the outline crossing the edge one
// way without coming back.
void RemoveTouchingTips(List<InterPoint>& points, MorPolygon* const (&polygons)[2], uint32_t sides)
{
    struct Point {
        double x;
        List<InterPoint>::iterator position;
    };
    std::vector<Point> byX;
    for (auto position = points.begin(); position != points.end(); ++position)
        if (*position != nullptr)
            byX.push_back(Point{(*position)->GetX(), position});
    std::sort(byX.begin(), byX.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    // The edges of two points on one side: 0 the same edge, 1 neighbours, 2 neither.
    const auto relation = [&polygons](const InterSide& a, const InterSide& b, uint32_t side) {
        if (a.GetValue2() != b.GetValue2() || a.GetCode() != kPositionOn || b.GetCode() != kPositionOn)
            return 2;
        if (a.GetValue1() == b.GetValue1())
            return 0;
        const MorPolygon& contour = *polygons[side]->GetContour(static_cast<int32_t>(a.GetValue2()));
        const int32_t step = contour.WrapIndex(static_cast<int32_t>(a.GetValue1() - b.GetValue1()));
        return step == 1 || step == contour.GetSize() - 1 ? 1 : 2;
    };
    std::vector<bool> doomed(byX.size(), false);
    for (size_t first = 0; first < byX.size(); ++first)
        for (size_t second = first + 1;
             second < byX.size() && byX[second].x - byX[first].x <= kGeometryTolerance; ++second) {
            const InterPoint& a = **byX[first].position;
            const InterPoint& b = **byX[second].position;
            if (!a.IsEqual2D(b, kGeometryTolerance))
                continue;
            const int onFirst = relation(a.GetSide(0), b.GetSide(0), 0);
            const int onSecond = sides == 2 ? relation(a.GetSide(1), b.GetSide(1), 1) : 0;
            if ((onFirst == 1 && onSecond == 0) || (onFirst == 0 && onSecond == 1))
                doomed[first] = doomed[second] = true;
        }
    for (size_t index = 0; index < byX.size(); ++index)
        if (doomed[index])
            points.erase(byX[index].position);
}

}  // namespace

namespace polygon_engine {

void InsertVerticesAtPoints(List<InterPoint>& points, MorPolygon& first, MorPolygon* second, double tolerance)
{
    MorPolygon* const polygons[2] = {&first, second};
    const uint32_t sides = second != nullptr ? 2 : 1;
    const auto contourOf = [&polygons](const InterSide& record, uint32_t side) -> MorPolygon& {
        return *polygons[side]->GetContour(static_cast<int32_t>(record.GetValue2()));
    };
    RemoveTouchingTips(points, polygons, sides);
    // Indices move while vertices are inserted; ids do not.
    for (InterPoint* point : points)
        for (uint32_t side = 0; side < sides; ++side) {
            InterSide& record = point->GetSide(side);
            const MorPolygon& contour = contourOf(record, side);
            record.SetValue1(contour.GetVertex(static_cast<int32_t>(record.GetValue1()))->GetId());
        }
    points.RemoveDuplicates(kGeometryTolerance);
    // Each contour takes the vertices at its points in list order, all in one pass; the contours do not
    // affect one another.
    struct Requests {
        std::vector<MorPolygon::VertexRequest> points;
        std::vector<InterSide*> records;
    };
    std::vector<Requests> byContour[2];
    for (uint32_t side = 0; side < sides; ++side)
        byContour[side].resize(static_cast<size_t>(polygons[side]->GetHoleCount()) + 1);
    for (InterPoint* point : points)
        for (uint32_t side = 0; side < sides; ++side) {
            InterSide& record = point->GetSide(side);
            Requests& requests = byContour[side].at(record.GetValue2());
            requests.points.push_back(MorPolygon::VertexRequest{record.GetValue1(), point});
            requests.records.push_back(&record);
        }
    std::vector<uint32_t> ids;
    for (uint32_t side = 0; side < sides; ++side)
        for (size_t number = 0; number < byContour[side].size(); ++number) {
            const Requests& requests = byContour[side][number];
            if (requests.points.empty())
                continue;
            polygons[side]->GetContour(static_cast<int32_t>(number))->InsertVerticesAtPoints(requests.points, ids,
                                                                                             tolerance);
            for (size_t request = 0; request < ids.size(); ++request)
                if (ids[request] != 0)
                    requests.records[request]->SetValue1(ids[request]);
        }
}

}  // namespace polygon_engine

}  // namespace morvaine
