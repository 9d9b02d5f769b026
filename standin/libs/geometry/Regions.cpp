// The region operations of the polygon record, on Boost.Geometry: an edge moved parallel to itself, a
// contour resized, two polygons unified. Their overlays and buffers are compiled apart
// (RegionOperations.h).

#include "standin/libs/GeometryControl.h"
#include "standin/libs/geometry/RegionOperations.h"
#include "standin/libs/geometry/Shapes.h"
#include "host/geometry/Polygon2DData.h"

#include <cmath>
#include <optional>

namespace Geometry {

namespace {

namespace bg = boost::geometry;
using standin::geometry::ArcCircle;
using standin::geometry::Buffer;
using standin::geometry::Contour;
using standin::geometry::IdMap;
using standin::geometry::Point;
using standin::geometry::Region;
using standin::geometry::Regions;
using standin::geometry::Ring;
using standin::geometry::Shape;
using standin::geometry::StraightRecord;
using standin::geometry::Subtract;
using standin::geometry::Unite;
using standin::geometry::Vertex;

// Two directions closer to parallel than this (the sine of the angle between them) have no meeting
// point worth extending an edge to.
constexpr double kParallelSine = 1e-9;

// Where the edge to move lies in the shape.
struct EdgePlace {
    size_t contour = 0;
    size_t end = 0;  // the vertex that ends the edge
};

std::optional<EdgePlace> FindEdge(const Polygon2DData& record, int32_t edgeIndex)
{
    int64_t start = 1;
    for (int32_t c = 1; c <= record.nContours; ++c) {
        const int64_t end = (*record.contourEnds)[c];
        if (edgeIndex >= start && edgeIndex < end) {
            const size_t count = static_cast<size_t>(end - start);
            return EdgePlace{static_cast<size_t>(c - 1), static_cast<size_t>(edgeIndex - start + 1) % count};
        }
        start = end + 1;
    }
    return std::nullopt;
}

struct Vector2 {
    double x;
    double y;
};

// The point where the line through `from` along `along` meets the line through `on` along `direction`.
std::optional<Point> MeetLines(const Point& from, const Vector2& along, const Point& on, const Vector2& direction)
{
    const double denominator = along.x * direction.y - along.y * direction.x;
    const double lengths = std::hypot(along.x, along.y) * std::hypot(direction.x, direction.y);
    if (lengths == 0.0 || std::fabs(denominator) <= kParallelSine * lengths)
        return std::nullopt;
    const double t = ((on.x() - from.x()) * direction.y - (on.y() - from.y()) * direction.x) / denominator;
    return Point(from.x() + t * along.x, from.y() + t * along.y);
}

bool IsStraight(const Vertex& end) { return std::fabs(end.arcAngle) <= standin::geometry::kStraightArc; }

// The band the edge sweeps when it moves: the old edge, then the moved one back from its end. Empty
// when the move is impossible (an arc whose radius would vanish).
std::optional<Ring> GetSweptBand(const Contour& contour, size_t end, double distance, bool areaOnLeft)
{
    const size_t count = contour.size();
    const Vertex& from = contour[(end + count - 1) % count];
    const Vertex& to = contour[end];
    const Vertex& before = contour[(end + count - 2) % count];
    const Vertex& after = contour[(end + 1) % count];
    std::vector<Point> band;
    ArcCircle circle;
    if (standin::geometry::GetArcCircle(from, to, to.arcAngle, circle)) {
        // The area lies towards the centre of a counter-clockwise arc when it lies on the left.
        const bool areaTowardsCentre = (circle.sweep > 0.0) == areaOnLeft;
        const double radius = circle.radius + (areaTowardsCentre ? distance : -distance);
        if (radius <= 0.0)
            return std::nullopt;
        band.emplace_back(from.x, from.y);
        standin::geometry::AppendArcPoints(circle, band);
        band.emplace_back(to.x, to.y);
        ArcCircle moved = circle;
        moved.radius = radius;
        std::vector<Point> movedPoints;
        movedPoints.emplace_back(circle.centreX + radius * std::cos(circle.startAngle),
                                 circle.centreY + radius * std::sin(circle.startAngle));
        standin::geometry::AppendArcPoints(moved, movedPoints);
        const double endAngle = circle.startAngle + circle.sweep;
        movedPoints.emplace_back(circle.centreX + radius * std::cos(endAngle), circle.centreY + radius * std::sin(endAngle));
        band.insert(band.end(), movedPoints.rbegin(), movedPoints.rend());
    } else {
        const Vector2 direction{to.x - from.x, to.y - from.y};
        const double length = std::hypot(direction.x, direction.y);
        if (length == 0.0)
            return std::nullopt;
        // Away from the area: to the right of the edge when the area lies on its left.
        const Vector2 away = areaOnLeft ? Vector2{direction.y / length, -direction.x / length}
                                        : Vector2{-direction.y / length, direction.x / length};
        const Point movedFrom(from.x + away.x * distance, from.y + away.y * distance);
        const Point start(from.x, from.y);
        const Point finish(to.x, to.y);
        Point newStart(movedFrom.x(), movedFrom.y());
        Point newEnd(to.x + away.x * distance, to.y + away.y * distance);
        if (IsStraight(from))
            if (auto meet = MeetLines(start, Vector2{from.x - before.x, from.y - before.y}, movedFrom, direction))
                newStart = *meet;
        if (IsStraight(after))
            if (auto meet = MeetLines(finish, Vector2{after.x - to.x, after.y - to.y}, movedFrom, direction))
                newEnd = *meet;
        band = {start, finish, newEnd, newStart};
        // Neighbours that meet before the moved edge is reached leave a triangle to their meeting point.
        using Segment = bg::model::segment<Point>;
        std::vector<Point> meeting;
        bg::intersection(Segment(start, newStart), Segment(finish, newEnd), meeting);
        if (meeting.size() == 1 && !bg::equals(meeting[0], start) && !bg::equals(meeting[0], finish))
            band = {start, finish, meeting[0]};
    }
    band.push_back(band.front());
    Ring ring(band.begin(), band.end());
    bg::correct(ring);
    return ring;
}

GSErrCode Finish(const Regions& regions, const IdMap& ids, const Polygon2DData& source, GS::VAArray<Polygon2DData>* results)
{
    if (regions.empty())
        return kErrPolygonOperation;
    return standin::geometry::PushRegions(regions, ids, source, *results);
}

// A fault or an answer a test set in place of the operation.
bool Intercept(standin::GeometryCall call, GS::VAArray<Polygon2DData>* results, GSErrCode& code)
{
    if (standin::TakeGeometryFault(call, &code))
        return true;
    standin::GeometryAnswer answer = standin::TakeGeometryAnswer(call);
    if (!answer)
        return false;
    code = results != nullptr ? answer(*results) : kErrPolygonData;
    return true;
}

}  // namespace

GSErrCode OffsetPolygon2DDataEdge(const Polygon2DData* polygon, int32_t edgeIndex, double distance,
                                  GS::VAArray<Polygon2DData>* results)
{
    if (GSErrCode answer = 0; Intercept(standin::GeometryCall::OffsetPolygon2DDataEdge, results, answer))
        return answer;
    Shape shape;
    if (polygon == nullptr || results == nullptr || !standin::geometry::ReadShape(*polygon, shape) || shape.empty())
        return kErrPolygonData;
    const std::optional<EdgePlace> place = FindEdge(*polygon, edgeIndex);
    if (!place || !std::isfinite(distance))
        return kErrPolygonOperation;
    const Contour& contour = shape[place->contour];
    // The area lies left of a counter-clockwise outer contour's edges and right of a counter-clockwise
    // hole's.
    const bool counterClockwise = standin::geometry::GetSignedArea(contour) > 0.0;
    const bool areaOnLeft = counterClockwise == (place->contour == 0);
    IdMap ids;
    ids.Add(shape);
    Region region = standin::geometry::ToRegion(shape);
    Regions moved;
    if (distance == 0.0) {
        moved.push_back(region);
    } else {
        const std::optional<Ring> band = GetSweptBand(contour, place->end, distance, areaOnLeft);
        if (!band)
            return kErrPolygonOperation;
        Region swept;
        swept.outer() = *band;
        moved = distance > 0.0 ? Unite(region, swept) : Subtract(region, swept);
    }
    return Finish(moved, ids, *polygon, results);
}

GSErrCode ResizePolygon2DDataContour(const Polygon2DData* polygon, int32_t contourIndex, double distance,
                                     GS::VAArray<Polygon2DData>* results)
{
    if (GSErrCode answer = 0; Intercept(standin::GeometryCall::ResizePolygon2DDataContour, results, answer))
        return answer;
    Shape shape;
    if (polygon == nullptr || results == nullptr || !standin::geometry::ReadShape(*polygon, shape) || shape.empty())
        return kErrPolygonData;
    if (contourIndex < 1 || contourIndex > static_cast<int32_t>(shape.size()) || !std::isfinite(distance))
        return kErrPolygonOperation;
    IdMap ids;
    ids.Add(shape);
    const size_t resized = static_cast<size_t>(contourIndex - 1);
    Region outer;
    outer.outer() = standin::geometry::ToRing(shape[0]);
    Regions holes;
    for (size_t c = 1; c < shape.size(); ++c) {
        Region hole;
        hole.outer() = standin::geometry::ToRing(shape[c]);
        // A hole shrinks as the area grows.
        const Regions piece = c == resized && distance != 0.0 ? Buffer(hole, -distance) : Regions{hole};
        holes = Unite(holes, piece);
    }
    Regions outers;
    if (resized == 0 && distance != 0.0)
        outers = Buffer(outer, distance);
    else
        outers.push_back(outer);
    return Finish(Subtract(outers, holes), ids, *polygon, results);
}

GSErrCode UnifyPolygon2DData(const Polygon2DData* polygon1, const Polygon2DData* polygon2,
                             GS::VAArray<Polygon2DData>* results)
{
    if (GSErrCode answer = 0; Intercept(standin::GeometryCall::UnifyPolygon2DData, results, answer))
        return answer;
    if (polygon1 == nullptr || polygon2 == nullptr || results == nullptr)
        return kErrPolygonData;
    // Records of straight edges are read where they lie, without a shape made of them.
    StraightRecord straight1;
    StraightRecord straight2;
    if (straight1.Read(*polygon1) && straight2.Read(*polygon2)) {
        const bool empty1 = straight1.GetContourCount() == 0;
        const bool empty2 = straight2.GetContourCount() == 0;
        IdMap ids;
        ids.Reserve(straight1.CountVertices() + straight2.CountVertices());
        ids.Add(straight1);
        ids.Add(straight2);
        Regions joined;
        if (empty1 || empty2) {
            const StraightRecord& only = empty1 ? straight2 : straight1;
            if (only.GetContourCount() > 0)
                joined.push_back(standin::geometry::ToRegion(only));
        } else {
            joined = Unite(standin::geometry::ToRegion(straight1), standin::geometry::ToRegion(straight2));
        }
        return Finish(joined, ids, *polygon1, results);
    }
    Shape first;
    Shape second;
    if (!standin::geometry::ReadShape(*polygon1, first) || !standin::geometry::ReadShape(*polygon2, second))
        return kErrPolygonData;
    IdMap ids;
    ids.Reserve(standin::geometry::CountVertices(first) + standin::geometry::CountVertices(second));
    ids.Add(first);
    ids.Add(second);
    Regions joined;
    if (first.empty() || second.empty()) {
        const Shape& only = first.empty() ? second : first;
        if (!only.empty())
            joined.push_back(standin::geometry::ToRegion(only));
    } else {
        joined = Unite(standin::geometry::ToRegion(first), standin::geometry::ToRegion(second));
    }
    return Finish(joined, ids, *polygon1, results);
}

}  // namespace Geometry
