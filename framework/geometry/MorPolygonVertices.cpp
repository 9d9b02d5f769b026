// MorPolygon: vertices inserted at points of the outline, and arcs replaced by chains of chords.
#include "framework/geometry/ArcStepper.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolygonEdgeIndex.h"
#include "framework/geometry/Tolerances.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace morvaine {

namespace {

bool IsStraight(const PolyPoint& vertex)
{
    return std::fabs(vertex.GetArcAngle()) <= kGeometryTolerance;
}

// The position of the point against the edge from `from` to `to`, as a line or as an arc: the test by
// which vertex insertion finds the edge that holds a point.
PositionCode GetEdgePosition(const PolyPoint& from, const PolyPoint& to, const MorPoint& point, double tolerance)
{
    return IsStraight(to) ? Line(from, to).GetPointPositionPlan(point, tolerance)
                          : MorArc(from, to).GetPointPositionPlan(point, tolerance);
}

// The vertex to stand at the point inside the edge from `from` to `to`: a copy of `to` with a new id of
// the polygon and the point's place. An arc is cut at the point: the new vertex ends the part from the
// arc's start, and `to` keeps the rest of the sweep.
std::unique_ptr<PolyPoint> CutEdge(MorPolygon& polygon, const PolyPoint& from, PolyPoint& to, const MorPoint& point)
{
    std::unique_ptr<PolyPoint> inserted(CloneOwned(&to));
    inserted->SetId(polygon.GetNewVertexId());
    inserted->X() = point.GetX();
    inserted->Y() = point.GetY();
    inserted->Z() = point.GetZ();
    if (!IsStraight(to)) {
        const MorArc arc(from, to);
        const MorArc part(arc.GetCentre(), arc.GetStartPoint(), point, arc.GetSweepAngle() < 0.0);
        inserted->SetArcAngle(part.GetSweepAngle());
        to.SetArcAngle(to.GetArcAngle() - part.GetSweepAngle());
    }
    return inserted;
}

// Below this many vertices times points the walks of single insertions are quicker than the tree.
constexpr size_t kRingWork = 2048;
// Below this many points as well: a single insertion finds its edge at once from the vertex it names
// and pays only a search for that vertex's id, where the ring first files every edge of the contour.
constexpr size_t kRingRequests = 32;
// The tree's edge boxes are widened by this many times the tolerance: a point that an edge's position
// test places at or on it lies within one and a half tolerances of the edge.
constexpr double kRingMarginFactor = 4.0;

// A contour while points are inserted into it: its vertices as a ring of nodes, the node of each id, and
// a search tree over the drawn edges as they were, each filed by the node of its end vertex. An edge
// that is cut becomes a run of edges within its box, found from it. The contour itself is not touched
// (beyond the arc angles of cut arcs) until the new order is released.
class VertexRing {
public:
    // The ring answers like InsertVertexAtPoint when every id is found where that search finds it: no
    // vertex is null, no two share an id other than 0, and the new ids cannot meet the old ones.
    static bool Serves(const MorPolygon& contour, size_t requests, double tolerance)
    {
        const size_t count = static_cast<size_t>(contour.GetSize());
        if (count < 3 || requests < kRingRequests || requests * count < kRingWork || !(tolerance > 0.0) || !std::isfinite(tolerance))
            return false;
        if (contour.GetLastVertexId() > std::numeric_limits<uint32_t>::max() - requests)
            return false;
        std::unordered_set<uint32_t> seen;
        seen.reserve(count);
        for (const PolyPoint* vertex : contour) {
            if (vertex == nullptr || vertex->GetId() > contour.GetLastVertexId())
                return false;
            if (vertex->GetId() != 0 && !seen.insert(vertex->GetId()).second)
                return false;
        }
        return true;
    }

    VertexRing(MorPolygon& contour, double tolerance)
        : contour_(contour),
          tolerance_(tolerance),
          margin_(kRingMarginFactor * std::max(tolerance, kGeometryTolerance)),
          closed_(contour.IsClosed())
    {
        const size_t count = static_cast<size_t>(contour.GetSize());
        nodes_.resize(count);
        for (size_t index = 0; index < count; ++index) {
            Node& node = nodes_[index];
            node.vertex = contour.GetVertex(static_cast<int32_t>(index));
            node.prev = index == 0 ? count - 1 : index - 1;
            node.next = index + 1 == count ? 0 : index + 1;
            if (node.vertex->GetId() != 0)
                ids_[node.vertex->GetId()] = index;
        }
        edges_ = std::make_unique<PolygonEdgeIndex>(contour, margin_);
    }

    uint32_t Insert(uint32_t startId, const MorPoint& point)
    {
        size_t start = head_;
        if (startId != 0) {
            const auto found = ids_.find(startId);
            if (found != ids_.end())
                start = found->second;
        }
        const PolygonEdgeIndex::Box searched{point.GetX() - tolerance_, point.GetY() - tolerance_,
                                             point.GetX() + tolerance_, point.GetY() + tolerance_};
        edges_->FindNear(searched.minX, searched.minY, searched.maxX, searched.maxY, found_);
        inside_.clear();
        atVertex_.clear();
        const auto consider = [&](size_t end) {
            if (!IsDrawn(end) || !Meets(GetBox(end), searched))
                return;
            const PositionCode code =
                GetEdgePosition(*nodes_[nodes_[end].prev].vertex, *nodes_[end].vertex, point, tolerance_);
            if (code == kPositionOn)
                inside_.push_back(end);
            else if (code == kPositionAtStart || code == kPositionAtEnd)
                atVertex_.push_back({end, code == kPositionAtStart ? nodes_[end].prev : end});
        };
        // An edge of the contour as it was stands for the edges it has been cut into, which lie within
        // its box: they run back from its end node to the first node that is an original vertex.
        const size_t original = static_cast<size_t>(contour_.GetSize());
        for (const size_t rank : found_) {
            const PolygonEdgeIndex::Edge& edge = (*edges_)[rank];
            if (edge.contour != 0)
                continue;
            size_t end = static_cast<size_t>(edge.end);
            while (true) {
                consider(end);
                const size_t from = nodes_[end].prev;
                if (from < original)
                    break;
                end = from;
            }
        }
        // The walk of InsertVertexAtPoint takes the first edge that holds the point inside, and else the
        // vertex of the first edge that holds it at an end; only when several edges compete does the
        // order in which that walk meets them decide.
        if (!inside_.empty())
            return Cut(inside_.size() == 1 ? inside_.front() : FirstMet(start, inside_), point);
        if (atVertex_.empty())
            return 0;
        size_t vertex = atVertex_.front().second;
        const bool sameVertex = std::all_of(atVertex_.begin(), atVertex_.end(),
                                            [vertex](const std::pair<size_t, size_t>& at) { return at.second == vertex; });
        if (!sameVertex) {
            std::vector<size_t> ends;
            for (const auto& at : atVertex_)
                ends.push_back(at.first);
            const size_t first = FirstMet(start, ends);
            for (const auto& at : atVertex_)
                if (at.first == first)
                    vertex = at.second;
        }
        return nodes_[vertex].vertex->GetId();
    }

    // The vertices in their new order, from the one at index 0; the new ones are handed over with them.
    std::vector<PolyPoint*> Release()
    {
        std::vector<PolyPoint*> order;
        order.reserve(nodes_.size());
        size_t node = head_;
        for (size_t step = 0; step < nodes_.size(); ++step) {
            order.push_back(nodes_[node].vertex);
            node = nodes_[node].next;
        }
        for (std::unique_ptr<PolyPoint>& made : made_)
            static_cast<void>(made.release());
        made_.clear();
        return order;
    }

private:
    struct Node {
        PolyPoint* vertex = nullptr;
        size_t prev = 0;
        size_t next = 0;
    };

    // An open contour draws no edge into its vertex 0.
    bool IsDrawn(size_t end) const { return closed_ || end != head_; }

    PolygonEdgeIndex::Box GetBox(size_t end) const
    {
        return PolygonEdgeIndex::GetEdgeBox(PolyEdge(*nodes_[nodes_[end].prev].vertex, *nodes_[end].vertex), margin_);
    }

    static bool Meets(const PolygonEdgeIndex::Box& a, const PolygonEdgeIndex::Box& b)
    {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
    }

    // Of the edges named by their end nodes, the one that the walk of InsertVertexAtPoint meets first:
    // backwards from the edge that ends at the start.
    size_t FirstMet(size_t start, const std::vector<size_t>& ends) const
    {
        size_t end = start;
        for (size_t step = 0; step < nodes_.size(); ++step) {
            if (IsDrawn(end) && std::find(ends.begin(), ends.end(), end) != ends.end())
                return end;
            end = nodes_[end].prev;
        }
        return ends.front();
    }

    uint32_t Cut(size_t end, const MorPoint& point)
    {
        const size_t from = nodes_[end].prev;
        std::unique_ptr<PolyPoint> vertex = CutEdge(contour_, *nodes_[from].vertex, *nodes_[end].vertex, point);
        const uint32_t id = vertex->GetId();
        const size_t added = nodes_.size();
        Node node;
        node.vertex = vertex.get();
        node.prev = from;
        node.next = end;
        made_.push_back(std::move(vertex));
        nodes_.push_back(node);
        nodes_[from].next = added;
        nodes_[end].prev = added;
        // A vertex made on the edge into vertex 0 takes index 0.
        if (end == head_)
            head_ = added;
        ids_[id] = added;
        return id;
    }

    MorPolygon& contour_;
    const double tolerance_;
    const double margin_;
    const bool closed_;
    std::vector<Node> nodes_;
    size_t head_ = 0;
    std::unordered_map<uint32_t, size_t> ids_;
    // The edges of the contour as it was when the ring was made; cut edges lie within their boxes.
    std::unique_ptr<PolygonEdgeIndex> edges_;
    std::vector<std::unique_ptr<PolyPoint>> made_;
    std::vector<size_t> found_;
    std::vector<size_t> inside_;
    std::vector<std::pair<size_t, size_t>> atVertex_;
};

}  // namespace

uint32_t MorPolygon::InsertVertexAtPoint(uint32_t startId, const MorPoint& point, double tolerance)
{
    int32_t start = 0;
    if (startId != 0) {
        start = FindVertexById(startId, nullptr);
        // An id the contour does not hold names no edge to start from; every edge is still visited.
        if (start == kNotFound)
            start = 0;
    }
    const int32_t count = GetSize();
    if (count == 0)
        return 0;
    int32_t vertexAtPoint = kNotFound;
    for (int32_t end = start + count; end > start; --end) {
        const int32_t endIndex = WrapIndex(end);
        if (!closed_ && endIndex == 0)
            continue;
        const PositionCode code = GetEdgePosition(At(endIndex - 1), At(endIndex), point, tolerance);
        if (code == kPositionOn) {
            std::unique_ptr<PolyPoint> inserted = CutEdge(*this, At(endIndex - 1), At(endIndex), point);
            const uint32_t id = inserted->GetId();
            insert(begin() + endIndex, inserted.release());
            return id;
        }
        if (vertexAtPoint == kNotFound && (code == kPositionAtStart || code == kPositionAtEnd))
            vertexAtPoint = code == kPositionAtStart ? endIndex - 1 : endIndex;
    }
    return vertexAtPoint == kNotFound ? 0 : At(vertexAtPoint).GetId();
}

void MorPolygon::InsertVerticesAtPoints(const std::vector<VertexRequest>& requests, std::vector<uint32_t>& ids,
                                        double tolerance)
{
    ids.clear();
    ids.reserve(requests.size());
    if (!VertexRing::Serves(*this, requests.size(), tolerance)) {
        for (const VertexRequest& request : requests)
            ids.push_back(InsertVertexAtPoint(request.startId, *request.point, tolerance));
        return;
    }
    VertexRing ring(*this, tolerance);
    for (const VertexRequest& request : requests)
        ids.push_back(ring.Insert(request.startId, *request.point));
    // The vertices change owners: the ring's new ones come into the polygon beside the old ones, which
    // it never stopped owning.
    items_ = ring.Release();
}

void MorPolygon::InsertInterPoint(InterPoint& point, uint32_t side, double tolerance)
{
    InterSide& record = point.GetSide(side);
    if (record.GetCode() != kPositionOn)
        return;
    const uint32_t id = InsertVertexAtPoint(record.GetValue1(), point, tolerance);
    if (id != 0)
        record.SetValue1(id);
}

void MorPolygon::ConvertArcsToSegments()
{
    // Backwards, so that the vertices inserted for one edge do not move the edges still to come; the
    // closing edge counts as ending at index count, so its vertices go after the last vertex.
    for (int32_t end = GetSize(); end >= 1; --end) {
        PolyPoint& to = At(end);
        if (IsStraight(to))
            continue;
        const PolyPoint& from = At(end - 1);
        ArcStepper stepper(from, to, true, false, kArcChordDeviation);
        to.SetArcAngle(0.0);
        // Only the grid points strictly inside the arc become vertices. An arc that holds none (too
        // small, or too short for a step) becomes its chord; a vertex on one of its ends would repeat
        // that end, and one beyond it would leave the arc.
        int32_t position = end;
        while (!stepper.IsAtLast()) {
            stepper.Advance();
            const MorPoint point = stepper.GetPoint();
            if (point.IsEqual2D(from, kGeometryTolerance) || point.IsEqual2D(to, kGeometryTolerance))
                continue;
            insert(begin() + position, new PolyPoint(point, 0.0, 0));
            ++position;
        }
    }
}

}  // namespace morvaine
