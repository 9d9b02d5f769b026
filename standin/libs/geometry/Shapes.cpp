#include "standin/libs/geometry/Shapes.h"

#include "host/gs/Memory.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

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

// The hash of a place: its low bits choose the slot a search starts from, its high ones tell most
// other places in the table apart without a look at their vertices.
uint64_t HashPlace(double x, double y)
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
    return mix(x) ^ (mix(y) * 0x9e3779b97f4a7c15ULL);
}

uint32_t GetPlaceTag(uint64_t hash) { return static_cast<uint32_t>(hash >> 32); }

// Whether the record holds the entries it counts, and each of its contours ends past its start, within
// the vertices, on a vertex that closes it.
bool HoldsClosedContours(const Geometry::Polygon2DData& record)
{
    if (!HoldsEntries(record.vertices, record.nVertices) || !HoldsEntries(record.contourEnds, record.nContours) ||
        !HoldsEntries(record.arcs, record.nArcs))
        return false;
    const Geometry::Coord* coords = *record.vertices;
    const uint32_t* ends = *record.contourEnds;
    int64_t start = 1;
    for (int32_t c = 1; c <= record.nContours; ++c) {
        const int64_t end = ends[c];
        if (end <= start || end > record.nVertices)
            return false;
        const Geometry::Coord& first = coords[start];
        const Geometry::Coord& closing = coords[end];
        if (std::fabs(first.x - closing.x) > kClosingMatch || std::fabs(first.y - closing.y) > kClosingMatch)
            return false;
        start = end + 1;
    }
    return true;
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
    if (!HoldsClosedContours(record))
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

size_t CountVertices(const Shape& shape)
{
    size_t count = 0;
    for (const Contour& contour : shape)
        count += contour.size();
    return count;
}

size_t StraightRecord::CountVertices() const
{
    size_t count = 0;
    for (int32_t c = 0; c < contours_; ++c)
        count += static_cast<size_t>(GetEnd(c) - GetStart(c));
    return count;
}

bool StraightRecord::Read(const Geometry::Polygon2DData& record)
{
    *this = StraightRecord();
    // The checks of ReadShape for a record without arc entries.
    if (record.nVertices < 0 || record.nArcs != 0 || record.nContours < 0)
        return false;
    if (record.nContours == 0)
        return true;
    if (!HoldsClosedContours(record))
        return false;
    coords_ = *record.vertices;
    ids_ = record.vertexIds != nullptr && HoldsEntries(record.vertexIds, record.nVertices) ? *record.vertexIds : nullptr;
    ends_ = *record.contourEnds;
    contours_ = record.nContours;
    return true;
}

double GetSignedArea(const StraightRecord& record, int32_t contour)
{
    // The sum of GetSignedArea over the same vertices in the same order, so that it comes out the same.
    const int64_t start = record.GetStart(contour);
    const int64_t end = record.GetEnd(contour);
    double twice = 0.0;
    const Geometry::Coord* from = &record.GetCoord(end - 1);
    for (int64_t j = start; j < end; ++j) {
        const Geometry::Coord& to = record.GetCoord(j);
        twice += Cross(from->x, from->y, to.x, to.y);
        from = &to;
    }
    return twice;
}

void IncludeInBox(const StraightRecord& record, int32_t contour, Geometry::Box2DData& box, bool& empty)
{
    const int64_t end = record.GetEnd(contour);
    for (int64_t j = record.GetStart(contour); j < end; ++j) {
        const Geometry::Coord& point = record.GetCoord(j);
        if (empty) {
            box = Geometry::Box2DData{point.x, point.y, point.x, point.y};
            empty = false;
            continue;
        }
        box.xMin = std::min(box.xMin, point.x);
        box.yMin = std::min(box.yMin, point.y);
        box.xMax = std::max(box.xMax, point.x);
        box.yMax = std::max(box.yMax, point.y);
    }
}

Region ToRegion(const StraightRecord& record)
{
    // The rings ToRing makes of straight contours: the vertices, closed by the first one again, and
    // turned when their area is negative.
    const auto toRing = [&record](int32_t contour) {
        Ring ring;
        const int64_t start = record.GetStart(contour);
        const int64_t end = record.GetEnd(contour);
        ring.reserve(static_cast<size_t>(end - start) + 1);
        for (int64_t j = start; j < end; ++j)
            ring.emplace_back(record.GetCoord(j).x, record.GetCoord(j).y);
        ring.emplace_back(record.GetCoord(start).x, record.GetCoord(start).y);
        if (bg::area(ring) < 0.0)
            std::reverse(ring.begin(), ring.end());
        return ring;
    };
    Region region;
    if (record.GetContourCount() == 0)
        return region;
    region.outer() = toRing(0);
    for (int32_t c = 1; c < record.GetContourCount(); ++c)
        region.inners().push_back(toRing(c));
    bg::correct(region);
    return region;
}

void IdMap::Reserve(size_t places)
{
    Grow(count_ + places);
}

void IdMap::Add(const Shape& shape)
{
    Grow(count_ + CountVertices(shape));
    for (const Contour& contour : shape)
        if (!contour.empty())
            AddRun(Run{reinterpret_cast<const char*>(&contour[0].x), sizeof(Vertex),
                       reinterpret_cast<const char*>(&contour[0].id), sizeof(Vertex), vertices_, contour.size()});
}

void IdMap::Add(const StraightRecord& record)
{
    Grow(count_ + record.CountVertices());
    for (int32_t c = 0; c < record.GetContourCount(); ++c) {
        const int64_t start = record.GetStart(c);
        const size_t vertices = static_cast<size_t>(record.GetEnd(c) - start);
        AddRun(Run{reinterpret_cast<const char*>(&record.GetCoord(start).x), sizeof(Geometry::Coord),
                   record.GetIds() != nullptr ? reinterpret_cast<const char*>(record.GetIds() + start) : nullptr,
                   sizeof(uint32_t), vertices_, vertices});
    }
}

void IdMap::AddRun(const Run& run)
{
    runs_.push_back(run);
    vertices_ += run.count;
    holders_.resize(vertices_, false);
    for (size_t place = run.first; place < run.first + run.count; ++place) {
        const double* xy = GetPlace(run, place);
        holders_[place] = Insert(place, xy[0], xy[1]);
    }
}

size_t IdMap::FindRunIndex(size_t place) const
{
    // The runs follow one another: the last whose first vertex is not beyond the place holds it.
    const auto after =
        std::upper_bound(runs_.begin(), runs_.end(), place, [](size_t wanted, const Run& run) { return wanted < run.first; });
    return static_cast<size_t>(after - runs_.begin()) - 1;
}

const double* IdMap::GetPlace(const Run& run, size_t place)
{
    return reinterpret_cast<const double*>(run.places + (place - run.first) * run.placeStride);
}

uint32_t IdMap::GetId(const Run& run, size_t place)
{
    if (run.ids == nullptr)
        return 0u;
    uint32_t id = 0;
    std::memcpy(&id, run.ids + (place - run.first) * run.idStride, sizeof id);
    return id;
}

uint32_t IdMap::Find(const Point& point, Hint& hint) const
{
    // The vertices of a result run along those of the shapes for long stretches: the neighbours of the
    // vertex found last are looked at first. One at the place that holds the place answers as the
    // table would.
    if (hint.run < runs_.size()) {
        const Run& run = runs_[hint.run];
        const size_t last = run.first + run.count - 1;
        const size_t next = hint.place == last ? run.first : hint.place + 1;
        const size_t previous = hint.place == run.first ? last : hint.place - 1;
        for (const size_t guess : {next, previous}) {
            const double* xy = GetPlace(run, guess);
            if (xy[0] == point.x() && xy[1] == point.y() && holders_[guess]) {
                hint.place = guess;
                return GetId(run, guess);
            }
        }
    }
    if (slots_.empty() || std::isnan(point.x()) || std::isnan(point.y()))
        return 0u;
    const uint64_t hash = HashPlace(point.x(), point.y());
    const uint32_t tag = GetPlaceTag(hash);
    const size_t mask = slots_.size() - 1;
    for (size_t slot = static_cast<size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = slots_[slot];
        if (entry.held == 0)
            return 0u;
        if (entry.tag != tag)
            continue;
        const size_t place = entry.held - 1;
        const size_t runIndex = FindRunIndex(place);
        const Run& run = runs_[runIndex];
        const double* xy = GetPlace(run, place);
        if (xy[0] == point.x() && xy[1] == point.y()) {
            hint = Hint{runIndex, place};
            return GetId(run, place);
        }
    }
}

uint32_t IdMap::Find(const Point& point) const
{
    Hint hint;
    return Find(point, hint);
}

void IdMap::Grow(size_t places)
{
    // At least three slots for every two places.
    if (3 * places <= 2 * slots_.size())
        return;
    size_t size = 16;
    while (2 * size < 3 * places)
        size *= 2;
    std::vector<Slot> held(size, Slot{0u, 0u});
    held.swap(slots_);
    count_ = 0;
    // Every place is held once, so the vertices held move over as they are.
    for (const Slot& entry : held)
        if (entry.held != 0) {
            const size_t place = entry.held - 1;
            const double* xy = GetPlace(runs_[FindRunIndex(place)], place);
            Insert(place, xy[0], xy[1]);
        }
}

bool IdMap::Insert(size_t place, double x, double y)
{
    if (std::isnan(x) || std::isnan(y))
        return false;
    const uint64_t hash = HashPlace(x, y);
    const uint32_t tag = GetPlaceTag(hash);
    const size_t mask = slots_.size() - 1;
    for (size_t slot = static_cast<size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        Slot& entry = slots_[slot];
        if (entry.held == 0) {
            entry = Slot{tag, static_cast<uint32_t>(place + 1)};
            ++count_;
            return true;
        }
        if (entry.tag != tag)
            continue;
        const size_t other = entry.held - 1;
        const double* otherXy = GetPlace(runs_[FindRunIndex(other)], other);
        if (otherXy[0] == x && otherXy[1] == y)
            return false;
    }
}

namespace {

// Calls visit with every point of the ring that becomes a vertex of a record's contour: the ring repeats
// its first point at its end, which the record's closing coordinate does, and a point that repeats the
// one kept before it adds nothing. Answers how many.
template <typename Visit>
size_t VisitRingVertices(const Ring& ring, const Visit& visit)
{
    size_t kept = 0;
    const Point* last = nullptr;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const Point& point = ring[i];
        if (last != nullptr && last->x() == point.x() && last->y() == point.y())
            continue;
        visit(point);
        last = &point;
        ++kept;
    }
    return kept;
}

}  // namespace

GSErrCode PushRegions(const Regions& regions, const IdMap& ids, const Geometry::Polygon2DData& source,
                      GS::VAArray<Geometry::Polygon2DData>& results)
{
    // Every region becomes a record of its outer ring and its inner rings of three vertices or more; a
    // region whose outer ring keeps fewer is left out. The rings' points are written straight into the
    // record (its edges are straight), as WriteShape writes a shape of them.
    std::vector<const Ring*> rings;
    std::vector<size_t> sizes;
    for (const Region& region : regions) {
        rings.clear();
        sizes.clear();
        const auto keep = [&rings, &sizes](const Ring& ring) {
            const size_t size = VisitRingVertices(ring, [](const Point&) {});
            if (size >= 3) {
                rings.push_back(&ring);
                sizes.push_back(size);
            }
            return size >= 3;
        };
        if (!keep(region.outer()))
            continue;
        for (const Ring& inner : region.inners())
            keep(inner);
        int32_t coordinates = 0;
        for (const size_t size : sizes)
            coordinates += static_cast<int32_t>(size) + 1;
        Geometry::Polygon2DData record;
        GSErrCode error = Geometry::InitPolygon2DData(&record, coordinates, 0, static_cast<int32_t>(rings.size()));
        if (error == 0) {
            Geometry::Coord* coords = *record.vertices;
            uint32_t* vertexIds = *record.vertexIds;
            uint32_t* ends = *record.contourEnds;
            bool empty = true;
            record.boundBox = Geometry::Box2DData{0.0, 0.0, 0.0, 0.0};
            Geometry::Box2DData& box = record.boundBox;
            int32_t j = 0;
            for (size_t c = 0; c < rings.size(); ++c) {
                const int32_t first = j + 1;
                IdMap::Hint hint;
                VisitRingVertices(*rings[c], [&](const Point& point) {
                    ++j;
                    coords[j] = Geometry::Coord{point.x(), point.y()};
                    vertexIds[j] = ids.Find(point, hint);
                    if (empty) {
                        box = Geometry::Box2DData{point.x(), point.y(), point.x(), point.y()};
                        empty = false;
                        return;
                    }
                    box.xMin = std::min(box.xMin, point.x());
                    box.yMin = std::min(box.yMin, point.y());
                    box.xMax = std::max(box.xMax, point.x());
                    box.yMax = std::max(box.yMax, point.y());
                });
                ++j;
                coords[j] = coords[first];
                vertexIds[j] = vertexIds[first];
                ends[c + 1] = static_cast<uint32_t>(j);
            }
            record.status =
                Geometry::kPolygon2DHasContours | Geometry::kPolygon2DHasBoundBox | Geometry::kPolygon2DOriented;
        }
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
