// The framework's polygon: one contour of vertices joined by straight edges or circular arcs, open or
// closed, with an optional list of hole contours. Vertex i carries the arc angle of the edge from vertex
// i - 1 to vertex i (indices wrapping), so the closing edge of a closed contour is described by vertex 0.
//
// Vertex ids name vertices independently of their indices, which move while vertices are inserted; the
// polygon algorithms follow vertices by id. Contour numbers name a contour of a polygon: 0 the polygon's
// own, k (k >= 1) its hole k - 1. All work on intersections, positions and relations is done in plan.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/InterPointList.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/PositionCode.h"
#include "framework/foundation/Vector.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Geometry {
struct Polygon2DData;
}

namespace morvaine {

class PolygonEdgeIndex;

// The turning sense of a contour, by its signed area.
enum class Orientation : uint32_t {
    kNotValid = 0,
    // The signed area is not positive.
    kClockwise = 1,
    kCounterClockwise = 2,
};

class MorPolygon : public Vector<PolyPoint> {
public:
    // A vertex index that names no vertex: the answer of the searches when nothing is found.
    static constexpr int32_t kNotFound = std::numeric_limits<int32_t>::max();
    // The insertion index that appends.
    static constexpr int32_t kAtEnd = std::numeric_limits<int32_t>::max();
    // The vertex value of an intersection point that has been used as a start of a trace.
    static constexpr uint32_t kUsedPoint = std::numeric_limits<int32_t>::max();

    // Room for vertexCapacity vertices; a hole list with room for holeCapacity holes only when that is
    // not 0. Not a hole, last vertex id 0.
    explicit MorPolygon(int32_t vertexCapacity = 5, int32_t holeCapacity = 0, bool closed = true);
    // The closed rectangle of the box's stored corners, (min x, min y), (max x, min y), (max x, max y),
    // (min x, max y), at the lower of the corners' heights, turned about the z axis through the origin
    // by angle.
    MorPolygon(const Cube& box, double angle);
    // A deep copy: the vertices and the holes are cloned.
    MorPolygon(const MorPolygon& other);
    MorPolygon& operator=(const MorPolygon& other);
    // Deletes the holes, then the vertices.
    ~MorPolygon() override;

    // A heap copy; the caller owns it.
    virtual MorPolygon* Clone() const;

    // Moves every vertex of every contour by the point taken as a vector.
    virtual MorPolygon operator+(const MorPoint& offset) const;
    virtual MorPolygon& operator+=(const MorPoint& offset);
    virtual MorPolygon operator-(const MorPoint& offset) const;
    virtual MorPolygon& operator-=(const MorPoint& offset);
    virtual MorPolygon operator*(const Matrix3x3& matrix) const;
    virtual MorPolygon operator*(double factor) const;
    // Transforms every vertex of every contour. Under a matrix that mirrors the plan an arc would turn
    // the other way: the arc angles are then negated, so that the arcs keep their shape.
    virtual MorPolygon& operator*=(const Matrix3x3& matrix);
    // Scales x, y and z of every vertex of every contour about the origin.
    virtual MorPolygon& operator*=(double factor);
    // No test of the divisor.
    virtual MorPolygon operator/(double divisor) const;
    virtual MorPolygon& operator/=(double divisor);

    // The vertices of this contour; the holes are not counted.
    virtual int32_t GetSize() const;
    virtual uint32_t GetLastVertexId() const;
    virtual int32_t GetHoleCount() const;
    // The hole itself, still owned by the polygon. Throws std::out_of_range (empty message) when there
    // is no such hole.
    virtual MorPolygon* GetHole(int32_t index) const;
    // Null when the polygon has no holes.
    virtual PolyVector* GetHoles() const;

    // The box of the contour and of its arcs' bulges; null without vertices. The caller owns it.
    virtual std::unique_ptr<Cube> GetBounds() const;
    // The plan lengths of the drawn edges: the closing edge only when closed. An edge with a null end
    // counts 0.
    virtual double GetPerimeter2D() const;
    virtual double GetPerimeter() const;
    // The point at length along the outline from vertex 0, with the arc angle of the edge part that
    // reaches it and the id of the edge's end vertex; answers the index of the edge's start vertex.
    // Without vertices the point gets the coordinates (0, 0, 0) and the answer is 0; a length that is not
    // positive gives vertex 0, a length that reaches the perimeter the last vertex.
    virtual int32_t GetPointAtLength(double length, PolyPoint& point) const;
    // 0 for a polygon that is not valid and for an area within the geometry tolerance of 0. The signed
    // area is positive for a counter-clockwise contour; with subtractHoles the holes' areas are taken
    // off its magnitude.
    virtual double GetArea(bool subtractHoles, bool isSigned) const;

    // The contour numbered contour: 0 this polygon, k hole k - 1 (which throws like GetHole).
    virtual MorPolygon* GetContour(int32_t contour);
    virtual const MorPolygon* GetContour(int32_t contour) const;

    // The index of the vertex with the id (the highest such index), or kNotFound. With a contour
    // number, the holes are searched as well (from the last), and the number of the contour where the
    // vertex was found, or kNotFound, is written to it.
    virtual int32_t FindVertexById(uint32_t id, int32_t* contour) const;
    // The same search for a vertex at point in plan, within the geometry tolerance.
    virtual int32_t FindVertex(const MorPoint& point, int32_t* contour) const;
    // At WrapIndex of index; the end iterator for a polygon without vertices.
    virtual iterator GetVertexIterator(int32_t index) const;
    // The index brought into [0, vertex count) modulo the count: -1 gives the last vertex. A polygon
    // without vertices answers 0.
    virtual int32_t WrapIndex(int32_t index) const;

    virtual bool IsHole() const;
    virtual bool IsClosed() const;
    // An open polygon needs 2 vertices. A closed one needs 3, or 2 of which one ends an arc; with
    // checkCrossings no two of its edges may cross or touch other than at their shared vertex.
    virtual bool IsValid(bool checkCrossings) const;
    // Adds 1 to the last vertex id and answers it.
    virtual uint32_t GetNewVertexId();
    virtual void SetLastVertexId(uint32_t id);
    virtual void SetHole(bool hole);
    virtual void SetClosed(bool closed);
    // Takes ownership of hole (a new empty closed contour when null) and answers it. The hole is marked a
    // hole, loses its own holes and every vertex id (they become 0); the polygon's last vertex id stays.
    virtual MorPolygon* AddHole(MorPolygon* hole);
    // Deletes the current holes and takes ownership of the given list (null for none).
    virtual void SetHoles(PolyVector* holes);
    // Throw std::out_of_range (empty message) when there is no such hole. An emptied hole list is
    // deleted, so GetHoles is then null.
    virtual void DeleteHole(int32_t index);
    virtual std::unique_ptr<MorPolygon> ReleaseHole(int32_t index);
    // Takes ownership of vertex in every case. A vertex at the plan position of one of this contour's
    // vertices is deleted and the answer is false. Otherwise the vertex is appended (kAtEnd) or takes
    // the place WrapIndex of index, the later vertices moving up.
    virtual bool AddVertex(PolyPoint* vertex, int32_t index);
    // The hole list, handed to the caller; the polygon is left without holes.
    virtual std::unique_ptr<PolyVector> ReleaseHoles();
    // Reverses the polygon's contour, and with includeHoles every hole, whose orientation differs from
    // the one asked for (for holes the other one with holesOpposite). Contours that cannot turn (fewer
    // than 2 vertices, or 2 joined by straight edges) are left alone.
    virtual void SetOrientation(Orientation orientation, bool includeHoles, bool holesOpposite);
    // Reverses the order of the vertices of this contour; every arc angle moves to the vertex that now
    // ends its edge, negated. Vertex ids travel with their vertices; the holes are not reversed.
    virtual void Reverse();
    // Deletes every vertex and the holes, then sets the two flags; the last vertex id stays.
    virtual void Clear(bool closed, bool hole);
    virtual void DoNothing();
    // Gives ids anew to the vertices of every contour. With all, every vertex gets a new id above the
    // largest one in use; otherwise only vertices without an id and repeats of an id already seen
    // (contours in order, each from its last vertex) do. Every contour's last vertex id then follows the
    // polygon's.
    virtual void RenumberVertices(bool all);
    // Replaces every arc edge by straight edges through the points where a chord deviates from the arc
    // by no more than 2 mm, on the grid of the whole circle. The new vertices lie strictly inside their
    // arc and have id 0; an arc too small for any of them becomes its chord.
    virtual void ConvertArcsToSegments();
    // Sets z of every vertex of every contour.
    virtual void SetZ(double z);
    virtual void SetZFromPlane(const Plane& plane);

    // The same hole count, and every contour has the same vertex count with vertices at the same
    // indices equal within tolerance (3D). Arc angles and ids are not compared.
    virtual bool IsEqual(const MorPolygon& other, double tolerance) const;
    // The nearest point of the outline (the holes' too with withHoles) in 3D. Its side 0 gives the code
    // 4 for a point on the outline (2 for vertex 0 of an open polygon; 8 on the edge that ends at the
    // last vertex of a closed contour), the index of the edge's end vertex as value 1 (not wrapped) and
    // the contour number as value 2. Without 2 vertices the point is the origin with code 0.
    virtual InterPoint GetNearestPoint(const MorPoint& point, bool withHoles, double tolerance) const;
    // Removes every vertex equal within tolerance (3D) to the one before it, in every contour; in a
    // closed contour vertex 0 counts the last vertex as the one before it. The last remaining vertex
    // of a contour is never removed. Answers whether any vertex was removed.
    virtual bool RemoveDuplicateVertices(double tolerance);
    virtual bool IsEqual2D(const MorPolygon& other, double tolerance) const;
    // GetNearestPoint with the points projected onto each edge in plan; distances compared in 3D.
    virtual InterPoint GetNearestPoint2D(const MorPoint& point, bool withHoles, double tolerance) const;
    virtual bool RemoveDuplicateVertices2D(double tolerance);
    // The edge that leaves the vertex continues the one that arrives at it without a kink; false for a
    // polygon that is not valid.
    virtual bool IsSmoothAt(int32_t index, double tolerance) const;

    // Where point lies: kPositionBeyondEnd outside, kPositionOn on the outline of the polygon or of a
    // hole, kPositionBeforeStart inside (inside the outer contour and outside every hole). Found by
    // counting crossings with a ray chosen away from the directions of the straight edges; where the ray
    // only touches the outline (at a vertex, or along an arc's tangent) it does not cross it. A ray
    // through a vertex crosses once however many edges meet it there; two edges that it meets at one
    // place away from their ends (a spike's way out and back) are crossed twice.
    virtual PositionCode GetPointPosition(const MorPoint& point, double tolerance) const;

    // The intersections with the other object in plan, added to points. For every point the polygon's
    // side (side 0, or 1 when the list is swapped) carries the index of the end vertex of the edge it
    // lies on as value 1 and the contour number, counted on from the value 2 its filter held, as value
    // 2. The closing edge is intersected first; holes follow the polygon's own contour, from the last.
    // The polygon form puts this polygon on the list's side and the other on the other side.
    virtual void Intersect(const MorPolygon& other, List<InterPoint>& points, double tolerance) const;
    // A straight edge (arc angle within tolerance) as its line, a curved one as its arc.
    virtual void Intersect(const PolyEdge& edge, List<InterPoint>& points, double tolerance) const;
    virtual void Intersect(const MorArc& arc, List<InterPoint>& points, double tolerance) const;
    virtual void Intersect(const Line& line, List<InterPoint>& points, double tolerance) const;

    // The parts of this polygon inside the other go to inside, those outside it to outside; either list
    // may be null (its parts are not kept), and with both null nothing is computed. Holes are kept: a
    // part gets the holes of this polygon it contains, and the other polygon's holes cut parts out; a
    // part that the other and this polygon's holes shut off from the rest is a part of its own. When
    // either polygon has no area, this polygon goes whole (as a copy) to outside. Any kind of polygon
    // can be cut; the parts are plain polygons.
    virtual void SplitByPolygon(const MorPolygon& other, PolyList* inside, PolyList* outside,
                                double tolerance) const;
    // The pieces on the line's right (kSideRight) go to right, those on its left to left; either list
    // may be null, and with both null nothing is computed. A polygon the line does not cut goes whole
    // (as a plain copy) to the side of its first vertex off the line (right when every vertex is on it).
    virtual void SplitByLine(const LinearEquation& line, PolyList* right, PolyList* left, double tolerance) const;
    // Cuts a contour that crosses itself into simple loops, appended to result, and takes the holes
    // (themselves made simple) out of them; loops of an area up to 10 tolerance are dropped. Answers how
    // many polygons were appended: 0 when the outline does not cross itself.
    virtual int32_t SplitSelfIntersections(PolyList& result, double tolerance) const;

    // Some stretch of the segment runs strictly inside the polygon.
    virtual bool CrossesInterior(const Line& segment, double tolerance) const;
    // The other polygon lies within this one; touching the outline is allowed.
    virtual bool Contains(const MorPolygon& other, double tolerance) const;
    // Inside or on the outline.
    virtual bool ContainsPoint(const MorPoint& point, double tolerance) const;
    // The two polygons share interior area.
    virtual bool Overlaps(const MorPolygon& other, double tolerance) const;
    // kNotValid for a polygon that is not valid, else by the sign of the contour's area.
    virtual Orientation GetOrientation() const;

    // --- Access outside the virtual table; every index is wrapped ---

    // The stored vertex pointer, which the caller may replace (and then owns the old one). Throws
    // std::out_of_range (empty message) on a polygon without vertices.
    PolyPoint*& operator[](int32_t index);
    PolyPoint* operator[](int32_t index) const;
    PolyPoint* GetVertex(int32_t index) const;
    // This contour's vertices and, unless outerOnly or this is a hole, the holes'.
    int32_t CountVertices(bool outerOnly) const;
    // The vertices that end an arc, in this contour and, unless outerOnly, in the holes.
    int32_t CountArcs(bool outerOnly) const;
    // Over every contour; 0 without vertices.
    uint32_t GetMaxVertexId() const;
    // The mid point of the edge between vertex index and vertex index + step: step -1 the edge that
    // arrives at the vertex, +1 the one that leaves it.
    static MorPoint GetEdgeMidPoint(const MorPolygon& polygon, int32_t index, int32_t step);
    // The edge from vertex index - 1 to vertex index.
    PolyEdge GetEdge(int32_t index) const;

    // --- Vertex insertion ---

    // Makes a vertex at point on the polygon's own contour (never its holes). The edges are scanned
    // backwards from the one that ends at the vertex with startId (vertex 0 for id 0 or for an id the
    // contour does not hold), so that of two edges that hold the point the first one met takes it. A
    // point inside an edge becomes a new vertex with a new id, splitting an arc into two arcs of the same
    // circle; a point at a vertex makes nothing. Answers the id of the vertex at the point, 0 when the
    // point lies on no drawn edge.
    uint32_t InsertVertexAtPoint(uint32_t startId, const MorPoint& point, double tolerance);
    // A point at which to make a vertex, with the id of the vertex from which to look for its edge.
    struct VertexRequest {
        uint32_t startId;
        const MorPoint* point;
    };
    // InsertVertexAtPoint for each request in turn, with the same answers (written to ids) and the same
    // contour in the end. A search tree over the edges, kept up to date as they are cut, finds the few
    // edges near each point, so that many points cost n log n rather than a walk over the contour each.
    void InsertVerticesAtPoints(const std::vector<VertexRequest>& requests, std::vector<uint32_t>& ids,
                                double tolerance);
    // For a point inside an edge on the given side, InsertVertexAtPoint from the side's vertex value;
    // the id of the new vertex replaces that value.
    void InsertInterPoint(InterPoint& point, uint32_t side, double tolerance);

    // --- Questions asked of one polygon many times ---

    // Answers the questions that the cutting algorithms ask of one polygon over and over while it does
    // not change: which index a vertex id has, where a point lies against the polygon, which point of
    // its outline is nearest. Built once, in time n log n for n vertices; each answer then comes from a
    // table of ids or from the few edges near the point instead of a walk over the whole outline, and
    // is the answer of the polygon's own operation. The polygon must outlive the index and must not
    // change while the index is used; the index answers one question at a time (not from two threads at
    // once).
    class Index {
    public:
        // tolerance: the largest tolerance the questions come with. A question with a larger one, and
        // every question about a polygon too small to be worth an index or with a contour of a single
        // vertex, goes to the polygon's own operation.
        Index(const MorPolygon& polygon, double tolerance);
        ~Index();
        Index(const Index&) = delete;
        Index& operator=(const Index&) = delete;

        const MorPolygon& GetPolygon() const { return polygon_; }
        // GetContour(contour)->FindVertexById(id, nullptr).
        int32_t FindVertexById(int32_t contour, uint32_t id) const;
        // GetContour(contour)->FindVertex(point, nullptr).
        int32_t FindVertex(int32_t contour, const MorPoint& point) const;
        // GetPointPosition.
        PositionCode GetPointPosition(const MorPoint& point, double tolerance) const;
        // GetNearestPoint2D.
        InterPoint GetNearestPoint2D(const MorPoint& point, bool withHoles, double tolerance) const;

    private:
        // Whether the indexes answer a question with this tolerance; they are made when the questions
        // have become many enough to be worth them.
        bool Answers(double tolerance) const;
        void MakeEdgeIndex() const;
        void MakeIdTables() const;

        const MorPolygon& polygon_;
        double tolerance_;
        // The polygon is large enough for an edge index and has no contour of a single vertex.
        bool indexable_ = false;
        mutable uint32_t questions_ = 0;
        mutable uint32_t idQuestions_ = 0;
        mutable std::unique_ptr<PolygonEdgeIndex> edges_;
        mutable std::unique_ptr<Cube> bounds_;
        mutable double rayDirection_ = 0.0;
        // Per contour, the highest index of each vertex id; empty until made.
        struct IdTable;
        mutable std::vector<std::unique_ptr<IdTable>> ids_;
        // Per contour, its vertices filed by place, made when first asked for.
        struct VertexCells;
        mutable std::vector<std::unique_ptr<VertexCells>> cells_;
        // The lists of the edges a position question looks at, kept from one question to the next.
        mutable std::vector<size_t> nearScratch_;
        mutable std::vector<size_t> othersScratch_;
    };

    // --- Support of the polygon algorithms ---

    // The line meets the contour at the vertex without crossing it: the outline, followed past any run
    // of straight edges along the line, leaves and comes back on the same side.
    //
    // Where the walks along the run stop at one vertex from both sides, the probe points still decide
    // rather than answering true at once: with straight edges they are that vertex twice and agree, but
    // two arcs meeting there (the halves of a circle on a diameter) leave the line on opposite sides and
    // cross it.
    static bool TouchesLineAtVertex(const MorPolygon& contour, int32_t index, const LinearEquation& line,
                                    double tolerance);
    // Points just after (after, from vertex indexAfter) and before (before, from vertex indexBefore) a
    // run of the contour: the vertices themselves, or, where the edge next to the run is an arc, a unit
    // step from the run's end along the arc's tangent (the arc's mid point when that tangent runs along
    // line).
    static void GetProbePoints(const MorPolygon& contour, int32_t indexAfter, int32_t indexBefore, PolyPoint& after,
                               PolyPoint& before, const LinearEquation* line, double tolerance);
    // polygonB only touches polygonA at the point's vertex of B (side 1: its id and contour number): the
    // mid points of B's two edges there lie both inside A or both not. True when there is no such
    // vertex.
    static bool TouchesAtVertex(const MorPolygon& polygonA, const MorPolygon& polygonB, const InterPoint& point,
                                double tolerance);
    // The line only touches the polygon at the point (side 0: the polygon's vertex id and contour).
    static bool LineTouchesAt(const MorPolygon& polygon, const LinearEquation& line, const InterPoint& point,
                              double tolerance);
    // Where, against the cutter, the subject's outline goes on after the point's vertex (side 0): the
    // cutter's position code of the mid point of the subject's edge that lies nearer the cutter, the
    // leaving edge's directly and the arriving edge's inverted. 0 for a used point or a vertex no longer
    // there.
    static PositionCode GetLeavingEdgePosition(const InterPoint& point, const MorPolygon& subject,
                                               const MorPolygon& cutter, double tolerance);
    // Walks along the contour from vertex start by step (+1 or -1), appending copies of its vertices to
    // the piece, until the piece closes (true) or a copy meets a point of points (false; position then
    // names it). A walk that goes once round the contour without either ends as if closed, with position
    // at the end of points. The piece must hold a vertex.
    static bool TraceContour(const MorPolygon& contour, int32_t start, List<InterPoint>::iterator& position,
                             int32_t step, MorPolygon& piece, List<InterPoint>& points, double tolerance);
    // TraceContour from the vertex at the point at position (side 0 names the contour); the point is
    // marked used. True when there is no such vertex.
    static bool TraceFromPoint(const MorPolygon& polygon, List<InterPoint>::iterator& position, int32_t step,
                               MorPolygon& piece, List<InterPoint>& points, double tolerance);
    // The same from the vertex whose id the side's value 1 holds; only side 0 is marked used.
    static bool TraceFromSide(const MorPolygon& polygon, List<InterPoint>::iterator& position, uint32_t side,
                              int32_t step, MorPolygon& piece, List<InterPoint>& points, double tolerance);

    // The points of a crossing list filed in a plan grid, so that the walk from crossing to crossing
    // finds the point that a vertex meets without a search of the whole list. The list must keep its
    // points while the grid is used; their values may change.
    class PointGrid {
    public:
        PointGrid(List<InterPoint>& points, double tolerance);
        ~PointGrid();
        PointGrid(const PointGrid&) = delete;
        PointGrid& operator=(const PointGrid&) = delete;

        // The first point of the list equal in plan to point within the tolerance, or the list's end.
        List<InterPoint>::iterator FindFirst(const MorPoint& point) const;

    private:
        using Cell = std::pair<int64_t, int64_t>;
        struct CellHash {
            size_t operator()(const Cell& cell) const;
        };

        bool GetCell(const MorPoint& point, Cell& cell) const;

        List<InterPoint>::iterator end_;
        double tolerance_;
        double cellSize_;
        // The plan box of the points in the cells: most vertices of a walk lie well away from it.
        double minX_;
        double minY_;
        double maxX_;
        double maxY_;
        std::vector<List<InterPoint>::iterator> positions_;
        std::unordered_map<Cell, std::vector<size_t>, CellHash> cells_;
        // Points too far out for the cells, looked at on every search.
        std::vector<size_t> strays_;
    };

    // The same support with the questions about the polygons answered through their indexes, and the
    // crossings met found through a grid of the list.
    static bool TouchesAtVertex(const Index& polygonA, const Index& polygonB, const InterPoint& point,
                                double tolerance);
    static bool LineTouchesAt(const Index& polygon, const LinearEquation& line, const InterPoint& point,
                              double tolerance);
    static PositionCode GetLeavingEdgePosition(const InterPoint& point, const Index& subject, const Index& cutter,
                                               double tolerance);
    static bool TraceContour(const MorPolygon& contour, int32_t start, List<InterPoint>::iterator& position,
                             int32_t step, MorPolygon& piece, List<InterPoint>& points, const PointGrid& grid,
                             double tolerance);
    static bool TraceFromSide(const Index& polygon, List<InterPoint>::iterator& position, uint32_t side,
                              int32_t step, MorPolygon& piece, List<InterPoint>& points, const PointGrid& grid,
                              double tolerance);
    // Moves every polygon of freeHoles that the piece contains into the piece as a hole; the others stay
    // in their order.
    static void AdoptHoles(MorPolygon& piece, PolyList& freeHoles, double tolerance);
    // Intersects a with b into crossings (side 0 a, side 1 b), gives both polygons vertices at the
    // crossing points, and keeps only the points where b crosses a rather than touching it. Each side's
    // value 1 then holds the id of the vertex at the point. Answers whether the outer contours meet.
    // The polygons should have unique vertex ids (RenumberVertices).
    static bool InsertIntersections(MorPolygon& a, MorPolygon& b, List<InterPoint>& crossings, double tolerance);
    // The same in two steps, for a caller that goes on asking about the polygons through indexes of its
    // own: first the crossings found and given vertices, touches and all; then, through indexes of the
    // polygons as the first step left them (made for at least half the tolerance), the touches dropped.
    static bool InsertCrossingVertices(MorPolygon& a, MorPolygon& b, List<InterPoint>& crossings, double tolerance);
    static void RemoveTouches(const Index& a, const Index& b, List<InterPoint>& crossings, double tolerance);

    // --- Splitting (the walk from crossing to crossing) ---

    // Changes both polygons: the subject is oriented clockwise with counter-clockwise holes, the cutter
    // clockwise without holes, and both get vertices at their crossings. The parts of the subject inside
    // the cutter's outer contour go to inside, the others to outside (either may be null).
    static void SplitByContour(MorPolygon& subject, MorPolygon& cutter, PolyList* inside, PolyList* outside,
                               double tolerance);
    // Cuts the polygon's contour (holes left out) at its first crossing with itself into two loops,
    // appending the valid ones to result. Without a crossing, a copy freed of repeated vertices is
    // appended when there were any. Answers whether anything was appended in the polygon's place.
    static bool SplitAtSelfIntersection(const MorPolygon& polygon, PolyList& result, double tolerance);

    // --- The host's polygon record ---

    // Fills the record, which need not be initialised, with the polygon: its contour counter-clockwise
    // from a copy, then its holes (a hole without vertices is left out; a polygon without vertices gives
    // a record without contours), each contour closed by repeating its vertex 0, z dropped, ids kept,
    // an arc entry for each curved edge. The host then sets the box and orients the contours. False,
    // with the record left empty, when a host call fails; throws BadAllocation ("bad allocation"), the
    // record left empty, when the host's memory runs out. The record's handles are the caller's to give
    // back with Geometry::FreePolygon2DData.
    static bool ToPolygon2DData(const MorPolygon& polygon, Geometry::Polygon2DData& record);
    // Rebuilds the polygon from the record: its vertices are replaced by the first contour's and every
    // further contour is added as a hole. Each contour starts at the record's second coordinate of the
    // contour and ends with its closing coordinate, so a polygon that went through ToPolygon2DData comes
    // back with its vertex 0 last. Every contour's last vertex id becomes the largest id the polygon
    // now holds (or stays, when it was higher), so that a vertex added later gets an id of its own.
    // Answers IsValid without the crossing test; false for a record without contours and, with the
    // polygon left without vertices, for one whose arrays do not hold what its counts say.
    static bool FromPolygon2DData(const Geometry::Polygon2DData& record, MorPolygon& polygon);

    // The host's operations on the polygon. Each appends its valid results to result (which is not
    // emptied first) and answers whether it appended any: a host failure, an edge not found or a
    // contour without vertices answer false whatever result held before. Signs of the distances are the
    // host's: positive grows the polygon's area (Geometry::OffsetPolygon2DDataEdge).
    //
    // Moves edge `edge` (from vertex edge - 1 to vertex edge, wrapping) of contour `contour` (0 the
    // polygon, k its hole k - 1, which throws std::out_of_range when there is none).
    static bool OffsetEdge(const MorPolygon& polygon, PolyList& result, uint32_t edge, double distance,
                           int32_t contour);
    // Moves every edge of the outer contour.
    static bool ResizeContour(const MorPolygon& polygon, PolyList& result, double distance);
    // The union of the two. An operand that encloses no area (one without vertices, or one whose
    // straight edges all run along one line) unites into a copy of the other without asking the host;
    // when neither encloses any, the copy is of the other.
    static bool Unify(const MorPolygon& polygon, const MorPolygon& other, PolyList& result);

private:
    // Intersect with another polygon through a search tree over the other's edges: the same points in
    // the same order, found without meeting every pair of edges.
    void IntersectIndexed(const MorPolygon& other, List<InterPoint>& points, double tolerance) const;
    // Whether SetOrientation reverses this contour to give it the orientation wanted.
    bool TurnsFor(Orientation wanted) const;
    // The same for a polygon whose signed area GetArea(false, true) is known.
    bool TurnsFor(Orientation wanted, double signedArea) const;
    // SplitByContour with the signed areas (GetArea(false, true)) of the subject and the cutter known.
    static void SplitByContour(MorPolygon& subject, MorPolygon& cutter, PolyList* inside, PolyList* outside,
                               double tolerance, double subjectArea, double cutterArea);
    // ToPolygon2DData with the polygon's signed area known.
    static bool ToPolygon2DData(const MorPolygon& polygon, double signedArea, Geometry::Polygon2DData& record);

    // The vertex at a wrapped index of a polygon that has vertices.
    const PolyPoint& At(int32_t index) const { return *items_[GetItemIndex(index)]; }
    PolyPoint& At(int32_t index) { return *items_[GetItemIndex(index)]; }
    // WrapIndex of index, without the division for an index in range or one round beyond.
    size_t GetItemIndex(int32_t index) const
    {
        const size_t count = items_.size();
        if (index >= 0 && static_cast<size_t>(index) < count)
            return static_cast<size_t>(index);
        if (index >= 0 && static_cast<size_t>(index) - count < count)
            return static_cast<size_t>(index) - count;
        return static_cast<size_t>(WrapIndex(index));
    }

    bool hole_ = false;
    bool closed_ = true;
    uint32_t lastVertexId_ = 0;
    std::unique_ptr<PolyVector> holes_;
};

}  // namespace morvaine
