// A search tree over the drawn edges of a polygon, for the algorithms that meet one polygon with many
// edges, points or rays: each finds the few edges whose boxes come near, instead of visiting them all.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/PolyEdge.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

class PolygonEdgeIndex {
public:
    // A plan box.
    struct Box {
        double minX;
        double minY;
        double maxX;
        double maxY;
    };

    // An edge by its place in the polygon: the index holds no copy of it, so that building the index
    // costs a read of the vertices' coordinates and no more.
    struct Edge {
        const MorPolygon* owner;  // the contour that holds the edge
        int32_t end;  // the wrapped index of the edge's end vertex
        uint32_t contour;  // 0 the polygon, k its hole k - 1
    };

    // The edges of the polygon's own contour and of its holes with at least 2 vertices, in the order in
    // which the polygon's intersections visit them: the own contour from its closing edge (when closed)
    // back to the edge that ends at vertex 1, then the holes from the last. Each edge is filed under its
    // plan box (a straight edge's ends, an arc's ends and whole circle) widened by margin, so a search
    // finds every edge that comes within margin of what it searches with. The index describes the
    // polygon as it was when built; the polygon must not change while the index is used, and the index
    // answers one question at a time.
    PolygonEdgeIndex(const MorPolygon& polygon, double margin);
    ~PolygonEdgeIndex();
    PolygonEdgeIndex(const PolygonEdgeIndex&) = delete;
    PolygonEdgeIndex& operator=(const PolygonEdgeIndex&) = delete;

    size_t size() const { return edges_.size(); }
    // The edge at a rank of the visiting order.
    const Edge& operator[](size_t rank) const { return edges_[rank]; }
    // Its start and end vertices, as the polygon's GetEdge gives them.
    PolyEdge GetEdge(size_t rank) const;
    // Whether it is straight (an end vertex's arc angle within the geometry tolerance), and its plan
    // direction from start to end (MorPoint::GetAngle).
    bool IsStraight(size_t rank) const { return ends_[rank].straight; }
    double GetAngle(size_t rank) const;
    double GetMargin() const { return margin_; }

    // The ranks, ascending, of the edges whose widened boxes meet the plan box from (minX, minY) to
    // (maxX, maxY).
    void FindNear(double minX, double minY, double maxX, double maxY, std::vector<size_t>& ranks) const;
    // Those that meet the edge's own box, widened by the margin as well.
    void FindNear(const PolyEdge& edge, std::vector<size_t>& ranks) const;
    // Those whose widened boxes the segment from `from` to `to` passes through, in plan.
    void FindAlong(const MorPoint& from, const MorPoint& to, std::vector<size_t>& ranks) const;
    // The rank of the edge whose widened box lies nearest the point in plan, of the own contour's edges
    // only with ownContourOnly; false when there is none.
    bool FindNearest(const MorPoint& point, bool ownContourOnly, size_t& rank) const;

    // What polygon.Intersect(line, points, tolerance) adds, from the edges the line's segment passes
    // near, visited in the same order. The margin must be at least 3 times the tolerance: a point the
    // list takes lies within about 1.5 tolerances of both the edge and the segment.
    void Intersect(const Line& line, List<InterPoint>& points, double tolerance) const;
    // Sorts the edges near the ray for the point position's count of crossings: the straight edges that
    // the ray crosses cleanly (far from both ends of either, at a wide angle, far from the edges that
    // need the full work) are counted, since the full work finds, keeps and counts each of them once; the
    // ranks of the others, which need the full work, are listed in order. Edges off to one side of the
    // ray are left out, as the full work leaves them. False for a ray too short to be judged so.
    bool SortCrossings(const Line& ray, double tolerance, uint32_t& cleanCount, std::vector<size_t>& others) const;
    // What polygon.Intersect(line) adds from the edges of the given ranks (ascending).
    void Intersect(const Line& line, const std::vector<size_t>& ranks, List<InterPoint>& points,
                   double tolerance) const;
    // What another polygon's edge `mine` meets of this polygon's edges, as polygon.Intersect(mine) would
    // add it when called from the other polygon with the list swapped: the edges near `mine`, in order.
    // The edge is the one that ends at vertex `end` of the contour; it is made only when some edge of
    // this polygon comes near it.
    void IntersectSwapped(const MorPolygon& contour, int32_t end, List<InterPoint>& points,
                          std::vector<size_t>& near, double tolerance) const;

    // One edge against the line, as the polygon's intersection with a line meets it: an arc as an arc, a
    // straight edge as its line, passed over when the list takes only points on the polygon's edges and
    // both of the edge's ends lie well off to one side of the line.
    static void IntersectEdge(const PolyEdge& edge, const Line& line, bool onEdgesOnly, List<InterPoint>& points,
                              double tolerance);
    // The plan box under which an edge is filed: a straight edge's ends, an arc's ends and whole circle,
    // widened by margin.
    static Box GetEdgeBox(const PolyEdge& edge, double margin);
    // The list takes only points on the polygon's edges: its filter on the polygon's side accepts
    // nothing but the codes at the start, on and at the end.
    static bool TakesOnlyPointsOnEdges(const List<InterPoint>& points);
    // The same for the filters of both sides: the list takes only points on the edges of both objects.
    static bool TakesOnlyPointsOnBothEdges(const List<InterPoint>& points);

private:
    struct Tree;

    // An edge's ends in plan, read once so that the many tests of a search do not ask the points.
    struct Ends {
        double startX;
        double startY;
        double endX;
        double endY;
        bool straight;
    };

    // A straight edge that the ray crosses cleanly, where it does.
    struct Clean {
        double x;
        double y;
        size_t rank;
        bool kept;
    };

    void AddContour(const MorPolygon& contour, uint32_t number);

    double margin_;
    std::vector<Edge> edges_;
    // By rank: the ends of each edge, and its plan box before widening.
    std::vector<Ends> ends_;
    std::vector<Box> boxes_;
    std::unique_ptr<Tree> tree_;
    // The lists SortCrossings works in, kept so that its many calls do not make them anew: the index
    // answers one question at a time.
    mutable std::vector<size_t> alongScratch_;
    mutable std::vector<Clean> cleanScratch_;
};

}  // namespace morvaine
