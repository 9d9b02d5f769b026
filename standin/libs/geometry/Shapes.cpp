#include "standin/libs/geometry/Shapes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

#include "host/gs/Memory.h"

namespace standin::geometry {

namespace bg = boost::geometry;

namespace {

// So many chords at most for one arc, whatever its radius: a limit against a sweep described by a
// nonsense angle, far above anything a building's outline needs.
constexpr int64_t kMostChordsPerArc = 65536;
// The closing coordinate of a contour repeats its first; a record written by another program may have
// rounded it.
constexpr double kClosingMatch = 1e-9;

template <typename T>
bool HoldsEntries(T** handle, int32_t count)
{
    if (count == 0)
        return true;
    if (handle == nullptr || *handle == nullptr)
        return false;
    const GSSize size = BMGetHandleSize(reinterpret_cast<GSConstHandle>(handle));
    return size >= 0 && static_cast<int64_t>(size) >= (static_cast<int64_t>(count) + 1) * static_cast<int64_t>(sizeof(T));
}

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The edge that ends at the vertex is straight; GetArcCircle answers so too, but the walks over long
// outlines of straight edges need not ask it.
bool IsStraightEdge(const Vertex& end) { return std::fabs(end.arcAngle) <= kStraightArc; }

size_t CountVertices(const Shape& shape)
{
    size_t count = 0;
    for (const Contour& contour : shape)
        count += contour.size();
    return count;
}

// The slot a search for the place starts from, of a table of mask + 1 slots.
size_t GetIdSlot(double x, double y, size_t mask)
{
    // Adding 0 makes a negative zero positive, so that both zeros, which are one place, hash alike.
    const auto mix = [](double value) {
        uint64_t bits = std::bit_cast<uint64_t>(value + 0.0);
        bits ^= bits >> 30;
        bits *= 0xbf58476d1ce4e5b9ULL;
        bits ^= bits >> 27;
        bits *= 0x94d049bb133111ebULL;
        bits ^= bits >> 31;
        return bits;
    };
    return static_cast<size_t>(mix(x) ^ (mix(y) * 0x9e3779b97f4a7c15ULL)) & mask;
}

}  // namespace

bool GetArcCircle(const Vertex& from, const Vertex& to, double angle, ArcCircle& circle)
{
    if (std::fabs(angle) <= kStraightArc)
        return false;
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double chord = std::hypot(dx, dy);
    if (chord <= 0.0)
        return false;
    // The centre lies on the chord's bisector, to the left of the chord for a counter-clockwise arc
    // of less than a half turn.
    const double offset = chord / (2.0 * std::tan(angle / 2.0));
    circle.centreX = (from.x + to.x) / 2.0 - dy / chord * offset;
    circle.centreY = (from.y + to.y) / 2.0 + dx / chord * offset;
    circle.radius = std::hypot(from.x - circle.centreX, from.y - circle.centreY);
    circle.startAngle = std::atan2(from.y - circle.centreY, from.x - circle.centreX);
    circle.sweep = angle;
    return true;
}

void AppendArcPoints(const ArcCircle& circle, std::vector<Point>& points)
{
    double step = std::numbers::pi / 2.0;
    if (circle.radius > kChordDeviation)
        step = std::min(step, 2.0 * std::acos(1.0 - kChordDeviation / circle.radius));
    const int64_t count =
        std::clamp<int64_t>(static_cast<int64_t>(std::ceil(std::fabs(circle.sweep) / step)), 1, kMostChordsPerArc);
    for (int64_t k = 1; k < count; ++k) {
        const double angle = circle.startAngle + circle.sweep * static_cast<double>(k) / static_cast<double>(count);
        points.emplace_back(circle.centreX + circle.radius * std::cos(angle),
                            circle.centreY + circle.radius * std::sin(angle));
    }
}

bool ReadShape(const Geometry::Polygon2DData& record, Shape& shape)
{
    shape.clear();
    if (record.nVertices < 0 || record.nArcs < 0 || record.nContours < 0)
        return false;
    if (record.nContours == 0)
        return true;
    if (!HoldsEntries(record.vertices, record.nVertices) || !HoldsEntries(record.contourEnds, record.nContours) ||
        !HoldsEntries(record.arcs, record.nArcs))
        return false;
    // Ids are optional: a record without them has vertices without ids.
    const bool hasIds = record.vertexIds != nullptr && HoldsEntries(record.vertexIds, record.nVertices);
    const Geometry::Coord* coords = *record.vertices;
    const uint32_t* ends = *record.contourEnds;
    // Which contour each coordinate belongs to, for the arc entries to name; not needed without them.
    const bool hasArcs = record.nArcs > 0;
    std::vector<int32_t> contourOf(hasArcs ? static_cast<size_t>(record.nVertices) + 1 : 0, -1);
    int64_t start = 1;
    for (int32_t c = 1; c <= record.nContours; ++c) {
        const int64_t end = ends[c];
        if (end <= start || end > record.nVertices)
            return false;
        const Geometry::Coord& first = coords[start];
        const Geometry::Coord& closing = coords[end];
        if (std::fabs(first.x - closing.x) > kClosingMatch || std::fabs(first.y - closing.y) > kClosingMatch)
            return false;
        Contour contour;
        contour.reserve(static_cast<size_t>(end - start));
        for (int64_t j = start; j < end; ++j)
            contour.push_back(Vertex{coords[j].x, coords[j].y, hasIds ? (*record.vertexIds)[j] : 0u, 0.0});
        if (hasArcs)
            std::fill(contourOf.begin() + start, contourOf.begin() + end + 1, c - 1);
        shape.push_back(std::move(contour));
        start = end + 1;
    }
    std::vector<int64_t> starts;
    int64_t contourStart = 1;
    for (int32_t c = 1; c <= record.nContours; ++c) {
        starts.push_back(contourStart);
        contourStart = static_cast<int64_t>(ends[c]) + 1;
    }
    for (int32_t k = 1; k <= record.nArcs; ++k) {
        const Geometry::PolyArcRec& arc = (*record.arcs)[k];
        if (arc.begIndex < 1 || arc.endIndex != arc.begIndex + 1 || arc.endIndex > record.nVertices)
            return false;
        const int32_t c = contourOf[static_cast<size_t>(arc.begIndex)];
        if (c < 0 || c != contourOf[static_cast<size_t>(arc.endIndex)] || static_cast<int64_t>(ends[c + 1]) == arc.begIndex)
            return false;
        Contour& contour = shape[static_cast<size_t>(c)];
        const int64_t index = (arc.endIndex - starts[static_cast<size_t>(c)]) % static_cast<int64_t>(contour.size());
        contour[static_cast<size_t>(index)].arcAngle = arc.arcAngle;
    }
    return true;
}

GSErrCode WriteShape(const Shape& shape, bool oriented, Geometry::Polygon2DData& record)
{
    int32_t coordinates = 0;
    int32_t arcs = 0;
    for (const Contour& contour : shape) {
        if (contour.empty())
            return Geometry::kErrPolygonData;
        coordinates += static_cast<int32_t>(contour.size()) + 1;
        arcs += static_cast<int32_t>(std::count_if(contour.begin(), contour.end(),
                                                   [](const Vertex& vertex) { return vertex.arcAngle != 0.0; }));
    }
    const int32_t contours = static_cast<int32_t>(shape.size());
    const GSErrCode error = Geometry::InitPolygon2DData(&record, coordinates, arcs, contours);
    if (error != 0)
        return error;
    if (contours == 0)
        return 0;
    Geometry::Coord* coords = *record.vertices;
    uint32_t* ids = *record.vertexIds;
    Geometry::PolyArcRec* arcEntries = *record.arcs;
    uint32_t* ends = *record.contourEnds;
    int32_t j = 0;
    int32_t k = 0;
    for (size_t c = 0; c < shape.size(); ++c) {
        const Contour& contour = shape[c];
        for (size_t i = 0; i <= contour.size(); ++i) {
            const Vertex& vertex = contour[i % contour.size()];
            ++j;
            coords[j] = Geometry::Coord{vertex.x, vertex.y};
            ids[j] = vertex.id;
            if (i > 0 && vertex.arcAngle != 0.0)
                arcEntries[++k] = Geometry::PolyArcRec{j - 1, j, vertex.arcAngle};
        }
        ends[c + 1] = static_cast<uint32_t>(j);
    }
    bool empty = true;
    record.boundBox = Geometry::Box2DData{0.0, 0.0, 0.0, 0.0};
    for (const Contour& contour : shape)
        IncludeInBox(contour, record.boundBox, empty);
    record.status = Geometry::kPolygon2DHasContours | Geometry::kPolygon2DHasBoundBox |
                    (oriented ? Geometry::kPolygon2DOriented : 0u);
    return 0;
}

double GetSignedArea(const Contour& contour)
{
    double twice = 0.0;
    const size_t count = contour.size();
    for (size_t i = 0; i < count; ++i) {
        const Vertex& from = contour[(i + count - 1) % count];
        const Vertex& to = contour[i];
        twice += Cross(from.x, from.y, to.x, to.y);
        ArcCircle circle;
        if (!IsStraightEdge(to) && GetArcCircle(from, to, to.arcAngle, circle)) {
            // A counter-clockwise arc bulges to the right of its chord: out of a counter-clockwise
            // contour, adding its segment.
            const double sweep = std::fabs(circle.sweep);
            const double segment = circle.radius * circle.radius * (sweep - std::sin(sweep));
            twice += circle.sweep > 0.0 ? segment : -segment;
        }
    }
    return twice;
}

void ReverseContour(Contour& contour)
{
    const size_t count = contour.size();
    if (count < 2)
        return;
    std::vector<double> angles(count);
    for (size_t i = 0; i < count; ++i)
        angles[i] = contour[i].arcAngle;
    std::reverse(contour.begin() + 1, contour.end());
    // Vertex i now is old vertex (count - i) % count; the edge that ends at it is the old edge that
    // ended at old vertex (count - i + 1) % count, run backwards.
    for (size_t i = 0; i < count; ++i)
        contour[i].arcAngle = -angles[(count - i + 1) % count];
}

void IncludeInBox(const Contour& contour, Geometry::Box2DData& box, bool& empty)
{
    const auto include = [&box, &empty](double x, double y) {
        if (empty) {
            box = Geometry::Box2DData{x, y, x, y};
            empty = false;
            return;
        }
        box.xMin = std::min(box.xMin, x);
        box.yMin = std::min(box.yMin, y);
        box.xMax = std::max(box.xMax, x);
        box.yMax = std::max(box.yMax, y);
    };
    const size_t count = contour.size();
    for (size_t i = 0; i < count; ++i) {
        const Vertex& to = contour[i];
        include(to.x, to.y);
        ArcCircle circle;
        if (IsStraightEdge(to) || !GetArcCircle(contour[(i + count - 1) % count], to, to.arcAngle, circle))
            continue;
        // The arc reaches beyond its ends only where it passes an axis direction of its circle.
        const double low = std::min(circle.startAngle, circle.startAngle + circle.sweep);
        const double high = std::max(circle.startAngle, circle.startAngle + circle.sweep);
        const double quarter = std::numbers::pi / 2.0;
        for (double axis = std::ceil(low / quarter) * quarter; axis <= high; axis += quarter)
            include(circle.centreX + circle.radius * std::cos(axis), circle.centreY + circle.radius * std::sin(axis));
    }
}

Ring ToRing(const Contour& contour)
{
    Ring ring;
    const size_t count = contour.size();
    if (count == 0)
        return ring;
    ring.reserve(count + 1);
    ring.emplace_back(contour[0].x, contour[0].y);
    for (size_t i = 1; i <= count; ++i) {
        const Vertex& from = contour[i - 1];
        const Vertex& to = contour[i % count];
        ArcCircle circle;
        if (!IsStraightEdge(to) && GetArcCircle(from, to, to.arcAngle, circle))
            AppendArcPoints(circle, ring);
        ring.emplace_back(to.x, to.y);
    }
    if (bg::area(ring) < 0.0)
        std::reverse(ring.begin(), ring.end());
    return ring;
}

Region ToRegion(const Shape& shape)
{
    Region region;
    if (shape.empty())
        return region;
    region.outer() = ToRing(shape[0]);
    for (size_t c = 1; c < shape.size(); ++c)
        region.inners().push_back(ToRing(shape[c]));
    bg::correct(region);
    return region;
}

void IdMap::Reserve(const Shape& shape, const Shape& other)
{
    Grow(count_ + CountVertices(shape) + CountVertices(other));
}

void IdMap::Add(const Shape& shape)
{
    Grow(count_ + CountVertices(shape));
    for (const Contour& contour : shape)
        for (const Vertex& vertex : contour)
            Insert(vertex.x, vertex.y, vertex.id);
}

uint32_t IdMap::Find(const Point& point) const
{
    if (slots_.empty() || std::isnan(point.x()) || std::isnan(point.y()))
        return 0u;
    const size_t mask = slots_.size() - 1;
    for (size_t slot = GetIdSlot(point.x(), point.y(), mask);; slot = (slot + 1) & mask) {
        const Entry& entry = slots_[slot];
        if (!entry.used)
            return 0u;
        if (entry.x == point.x() && entry.y == point.y())
            return entry.id;
    }
}

void IdMap::Grow(size_t places)
{
    // At least three slots for every two places.
    if (3 * places <= 2 * slots_.size())
        return;
    size_t size = 16;
    while (2 * size < 3 * places)
        size *= 2;
    std::vector<Entry> held(size);
    held.swap(slots_);
    count_ = 0;
    // Every place is held once, so the ids held move over as they are.
    for (const Entry& entry : held)
        if (entry.used)
            Insert(entry.x, entry.y, entry.id);
}

void IdMap::Insert(double x, double y, uint32_t id)
{
    if (std::isnan(x) || std::isnan(y))
        return;
    const size_t mask = slots_.size() - 1;
    for (size_t slot = GetIdSlot(x, y, mask);; slot = (slot + 1) & mask) {
        Entry& entry = slots_[slot];
        if (!entry.used) {
            entry = Entry{x, y, id, true};
            ++count_;
            return;
        }
        if (entry.x == x && entry.y == y)
            return;
    }
}

GSErrCode PushRegions(const Regions& regions, const IdMap& ids, const Geometry::Polygon2DData& source,
                      GS::VAArray<Geometry::Polygon2DData>& results)
{
    const auto toContour = [&ids](const Ring& ring) {
        Contour contour;
        // The ring repeats its first point at its end; the record's closing coordinate does that.
        for (size_t i = 0; i + 1 < ring.size(); ++i) {
            const Point& point = ring[i];
            if (!contour.empty() && contour.back().x == point.x() && contour.back().y == point.y())
                continue;
            contour.push_back(Vertex{point.x(), point.y(), ids.Find(point), 0.0});
        }
        return contour;
    };
    for (const Region& region : regions) {
        Shape shape;
        shape.push_back(toContour(region.outer()));
        for (const Ring& inner : region.inners())
            shape.push_back(toContour(inner));
        shape.erase(std::remove_if(shape.begin() + 1, shape.end(), [](const Contour& contour) { return contour.size() < 3; }),
                    shape.end());
        if (shape[0].size() < 3)
            continue;
        Geometry::Polygon2DData record;
        GSErrCode error = WriteShape(shape, true, record);
        if (error == 0 && source.polyData != nullptr) {
            error = BMHandleToHandle(source.polyData, &record.polyData);
            record.sizeOfPolyData = error == 0 ? source.sizeOfPolyData : 0;
            if (error != 0)
                Geometry::FreePolygon2DData(&record);
        }
        if (error != 0)
            return error;
        results.Push(record);
    }
    return 0;
}

}  // namespace standin::geometry
