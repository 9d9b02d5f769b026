// The stand-in Geometry library's working form of a polygon record: contours of vertices in plain
// vectors, read from and written to records, measured, and turned into Boost.Geometry polygons (arcs
// followed by chords) for the region operations.
#pragma once

// Boost.Geometry by default rescales the coordinates of its overlay operations onto an integer grid
// spanning their extent, and the crossing points it answers then lie up to about 2.5e-7 times that
// extent off the true crossing: for outlines of some 100 m already more than the framework's geometry
// tolerance of 1e-5. Without the rescaling the crossings are computed in doubles. Every file of the stand-in's
// Geometry library reaches Boost.Geometry through this header only, so the choice is made here, before
// the first Boost include.
#ifndef BOOST_GEOMETRY_NO_ROBUSTNESS
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#endif

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

// A file that included Boost.Geometry before this header would run with the rescaling after all.
#ifdef BOOST_GEOMETRY_USE_RESCALING
#error "Boost.Geometry was included before standin/libs/geometry/Shapes.h, with its rescaling on"
#endif

#include "host/geometry/Polygon2DData.h"

#include <cstdint>
#include <vector>

namespace standin::geometry {

// A vertex and the arc angle of the edge that ends at it (from the previous vertex, wrapping); 0 for a
// straight edge.
struct Vertex {
    double x = 0.0;
    double y = 0.0;
    uint32_t id = 0;
    double arcAngle = 0.0;
};

// A closed contour; its first vertex is not repeated at its end.
using Contour = std::vector<Vertex>;
// The outer contour, then the holes.
using Shape = std::vector<Contour>;

// Counter-clockwise outer rings and clockwise holes, closed: the orientation of the records.
using Point = boost::geometry::model::d2::point_xy<double>;
using Region = boost::geometry::model::polygon<Point, false, true>;
using Regions = boost::geometry::model::multi_polygon<Region>;
using Ring = Region::ring_type;

// Below this the arc angle of an edge is taken as none.
constexpr double kStraightArc = 1e-5;
// The largest distance between an arc and the chords that follow it.
constexpr double kChordDeviation = 0.002;

// The circle of the arc that leaves `from` for `to` turning by angle.
struct ArcCircle {
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;
};
// False for a straight edge or one whose ends coincide.
bool GetArcCircle(const Vertex& from, const Vertex& to, double angle, ArcCircle& circle);
// The points strictly inside the arc at which chords no farther than kChordDeviation from it meet.
void AppendArcPoints(const ArcCircle& circle, std::vector<Point>& points);

// Reads a record that holds what its layout says; false for one that does not (a null handle, a
// handle shorter than its count, contour ends out of order, a contour that does not close, an arc
// entry that names no edge of one contour).
bool ReadShape(const Geometry::Polygon2DData& record, Shape& shape);
// Fills an empty record with the shape (every vertex once more as its contour's closing coordinate,
// an arc entry for every edge whose angle is not 0), sets its box and the status bits 1 and 2 (and 4
// when oriented). Answers the memory manager's code, leaving the record empty, when memory runs out.
GSErrCode WriteShape(const Shape& shape, bool oriented, Geometry::Polygon2DData& record);

// The vertices of every contour.
size_t CountVertices(const Shape& shape);

// Twice the signed area, counter-clockwise positive, with the arcs' segments.
double GetSignedArea(const Contour& contour);
// Reverses the contour: the vertices run the other way from the same first vertex, each arc angle
// going, negated, to the vertex that now ends its edge.
void ReverseContour(Contour& contour);
void IncludeInBox(const Contour& contour, Geometry::Box2DData& box, bool& empty);

// The contour as a closed ring, arcs followed by chords, oriented as a Region expects of an outer ring.
Ring ToRing(const Contour& contour);
// The shape's area: its outer contour less its holes.
Region ToRegion(const Shape& shape);

// A record whose edges are all straight, read where it lies: contour c (from 0) runs over the record's
// coordinates from GetStart(c) up to its closing coordinate GetEnd(c), which is not one of its vertices.
// The operations that need no more of a record than that read it so, without making a shape of it.
class StraightRecord {
public:
    // False for a record with arc entries, and for every record ReadShape refuses. The record must
    // outlive what is read of it.
    bool Read(const Geometry::Polygon2DData& record);

    int32_t GetContourCount() const { return contours_; }
    size_t CountVertices() const;
    int64_t GetStart(int32_t contour) const { return contour == 0 ? 1 : static_cast<int64_t>(ends_[contour]) + 1; }
    int64_t GetEnd(int32_t contour) const { return static_cast<int64_t>(ends_[contour + 1]); }
    const Geometry::Coord& GetCoord(int64_t index) const { return coords_[index]; }
    // The vertex ids by coordinate; null for a record without them, whose vertices have none.
    const uint32_t* GetIds() const { return ids_; }

private:
    const Geometry::Coord* coords_ = nullptr;
    const uint32_t* ids_ = nullptr;
    const uint32_t* ends_ = nullptr;
    int32_t contours_ = 0;
};

// What GetSignedArea and IncludeInBox give for the record's contour.
double GetSignedArea(const StraightRecord& record, int32_t contour);
void IncludeInBox(const StraightRecord& record, int32_t contour, Geometry::Box2DData& box, bool& empty);
// What ToRegion gives for the shape ReadShape makes of the record.
Region ToRegion(const StraightRecord& record);

// The ids of the vertices of the shapes, by their exact place; the first shape given keeps its id
// where two vertices share a place, and within a shape the first vertex there does. A place with a
// coordinate that is not a number names no vertex. The map reads the places from the shapes and records
// added, which must outlive it.
class IdMap {
public:
    // Where the last vertex found lies, for the next search to look at its neighbours first.
    struct Hint {
        size_t run = static_cast<size_t>(-1);
        size_t place = 0;
    };

    // Room for so many places, so that adding them does not make the table again.
    void Reserve(size_t places);
    void Add(const Shape& shape);
    void Add(const StraightRecord& record);
    uint32_t Find(const Point& point) const;
    // The same for the points of a ring in turn, with one hint for them all.
    uint32_t Find(const Point& point, Hint& hint) const;

private:
    // A run of vertices added (a contour): where the first one's x lies (its y follows), where its id
    // lies (none: every id 0), the distances in bytes from one vertex to the next, and the number of
    // the first.
    struct Run {
        const char* places;
        size_t placeStride;
        const char* ids;
        size_t idStride;
        size_t first;
        size_t count;
    };
    void AddRun(const Run& run);
    // The run that holds vertex number `place`.
    size_t FindRunIndex(size_t place) const;
    static const double* GetPlace(const Run& run, size_t place);
    static uint32_t GetId(const Run& run, size_t place);
    // Makes the table room for so many places, keeping those held.
    void Grow(size_t places);
    // Keeps the number of a vertex, at (x, y), whose place is not held yet; false when it is (or the
    // place is not a number).
    bool Insert(size_t place, double x, double y);

    // A slot: the high half of its place's hash, which rules out most other places without a look at
    // their vertices, and 1 + the number of the vertex that holds the place (0 when free).
    struct Slot {
        uint32_t tag;
        uint32_t held;
    };
    // An open-addressed table of a power of two slots, at most two thirds full, searched forwards from
    // a place's home slot.
    std::vector<Slot> slots_;
    size_t count_ = 0;
    std::vector<Run> runs_;
    size_t vertices_ = 0;
    // Per vertex: it holds its place (no vertex added before it lies there).
    std::vector<bool> holders_;
};

// One record per region, each carrying a copy of the polyData block of source (when it has one), pushed
// onto results. Records already pushed stay when memory runs out midway.
GSErrCode PushRegions(const Regions& regions, const IdMap& ids, const Geometry::Polygon2DData& source,
                      GS::VAArray<Geometry::Polygon2DData>& results);

}  // namespace standin::geometry
