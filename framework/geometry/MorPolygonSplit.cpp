// MorPolygon: cutting polygons into pieces. One engine follows the outlines of the polygon being cut
// and of what cuts it from crossing point to crossing point and collects the closed pieces; the public
// operations (by a polygon, by a line, at self-crossings) are thin layers over it.
#include "framework/geometry/Cube.h"
#include "framework/geometry/InterPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/PolyVector.h"
#include "framework/geometry/PolygonEngine.h"
#include "framework/geometry/Tolerances.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace morvaine {

namespace {

using PointIterator = List<InterPoint>::iterator;

// Polygons whose area is at most this many times the tolerance are slivers of a cut, not pieces.
constexpr double kSliverAreaFactor = 10.0;

// A plain polygon copied from any kind of polygon. The cuts work on such copies and give such pieces:
// a kind may answer Clone with nothing (a path being input does), and what a kind adds plays no part in
// the geometry.
std::unique_ptr<MorPolygon> CopyOf(const MorPolygon& polygon)
{
    return std::make_unique<MorPolygon>(polygon);
}

// An empty plain polygon with the model's flags and last vertex id: no vertices, no holes.
std::unique_ptr<MorPolygon> MakeEmptyCopy(const MorPolygon& model)
{
    auto copy = std::make_unique<MorPolygon>(0, 0, model.IsClosed());
    copy->SetHole(model.IsHole());
    copy->SetLastVertexId(model.GetLastVertexId());
    return copy;
}

// The piece that a trace starts: an empty copy of the model with one vertex at the starting point.
std::unique_ptr<MorPolygon> StartPiece(const MorPolygon& model, const MorPoint& start)
{
    std::unique_ptr<MorPolygon> piece = CopyOf(model);
    piece->push_back(new PolyPoint(start, 0.0, 0));
    return piece;
}

// Hands the piece to the list, or deletes it when there is no list.
void Deliver(std::unique_ptr<MorPolygon> piece, PolyList* list)
{
    if (list != nullptr)
        list->push_back(piece.release());
}

// The engine of the cuts: the walk from crossing to crossing along the outlines of a subject and of
// what cuts it, and the sorting of the closed pieces.
class PieceTracer {
public:
    PieceTracer(PolyList* inside, PolyList* outside, double tolerance)
        : inside_(inside), outside_(outside), tolerance_(tolerance)
    {
    }

    // The subject cut by the cutter's outer contour (both already prepared and crossed).
    void SplitByContour(const MorPolygon::Index& subject, const MorPolygon::Index& cutter, List<InterPoint>& crossings,
                        bool outerContoursMeet);
    // The subject has no crossing with the cutter: it lies inside, outside, around or over holes.
    void SplitWithoutCrossings(MorPolygon& subject, const MorPolygon& cutter);
    // The subject (a prepared copy) cut by the line through points it already holds as vertices.
    void SplitByLine(MorPolygon& subject, const LinearEquation& line, List<InterPoint>& points);

private:
    // Traces one piece of the subject cut by the cutter from the crossing at start, whose code says on
    // which side of the cutter the subject goes on.
    std::unique_ptr<MorPolygon> TraceCut(const MorPolygon::Index& subject, const MorPolygon::Index& cutter,
                                         PointIterator start, PositionCode code, List<InterPoint>& crossings,
                                         const MorPolygon::PointGrid& grid, const MorPolygon& model);
    // Traces one piece of the subject cut by the line from the point at start, on the line's side.
    std::unique_ptr<MorPolygon> TraceLineCut(const MorPolygon::Index& subject, const LinearEquation& line,
                                             PointIterator start, PositionCode side, PositionCode direction,
                                             List<InterPoint>& points, const MorPolygon::PointGrid& grid,
                                             const MorPolygon& model);
    // The point is a vertex whose two edges both lie on the side of the line opposite to side: a notch
    // of the outline that reaches the line there.
    bool IsNotchFromOtherSide(const MorPolygon::Index& subject, const LinearEquation& line, const InterPoint& point,
                              PositionCode side) const;

    PolyList* inside_;
    PolyList* outside_;
    double tolerance_;
    PolyList freeHoles_;
};

std::unique_ptr<MorPolygon> PieceTracer::TraceCut(const MorPolygon::Index& subject, const MorPolygon::Index& cutter,
                                                  PointIterator start, PositionCode code, List<InterPoint>& crossings,
                                                  const MorPolygon::PointGrid& grid, const MorPolygon& model)
{
    std::unique_ptr<MorPolygon> piece = StartPiece(model, **start);
    // Inside the cutter the piece runs along the cutter the way the subject does (both clockwise);
    // outside it, against.
    const int32_t cutterStep = code == kPositionBeforeStart ? 1 : -1;
    PointIterator position = start;
    while (true) {
        if (MorPolygon::TraceFromSide(subject, position, 0, 1, *piece, crossings, grid, tolerance_))
            break;
        if (MorPolygon::TraceFromSide(cutter, position, 1, cutterStep, *piece, crossings, grid, tolerance_))
            break;
    }
    return piece;
}

void PieceTracer::SplitByContour(const MorPolygon::Index& subjectIndex, const MorPolygon::Index& cutterIndex,
                                 List<InterPoint>& crossings, bool outerContoursMeet)
{
    const MorPolygon& subject = subjectIndex.GetPolygon();
    const MorPolygon& cutter = cutterIndex.GetPolygon();
    const std::unique_ptr<MorPolygon> model = MakeEmptyCopy(subject);
    // The subject's outer contour stays whole when only its holes are crossed: the pieces outside the
    // cutter that run round it the way holes do become its holes.
    std::unique_ptr<MorPolygon> remainder;
    if (!outerContoursMeet) {
        remainder = CopyOf(subject);
        remainder->SetHoles(nullptr);
    }
    std::vector<bool> crossed(static_cast<size_t>(subject.GetHoleCount()) + 1, false);
    for (const InterPoint* crossing : crossings)
        crossed[crossing->GetSide(0).GetValue2()] = true;
    for (int32_t hole = 0; hole < subject.GetHoleCount(); ++hole)
        if (!crossed[static_cast<size_t>(hole) + 1])
            freeHoles_.push_back(CopyOf(*subject.GetHole(hole)).release());

    const MorPolygon::PointGrid grid(crossings, tolerance_);
    for (PointIterator start = crossings.begin(); start != crossings.end();) {
        const PositionCode code = MorPolygon::GetLeavingEdgePosition(**start, subjectIndex, cutterIndex, tolerance_);
        if (code == kPositionNone) {
            ++start;
            continue;
        }
        // The trace marks the start used. Every point before it classifies as nothing for good (used,
        // or its vertex gone), so the search for the next start goes on from here.
        std::unique_ptr<MorPolygon> piece = TraceCut(subjectIndex, cutterIndex, start, code, crossings, grid, *model);
        if (!piece->IsValid(false))
            continue;
        const bool isInside = code == kPositionBeforeStart;
        if (outerContoursMeet) {
            PolyList* list = isInside ? inside_ : outside_;
            if (list == nullptr)
                continue;
            MorPolygon::AdoptHoles(*piece, freeHoles_, kGeometryTolerance);
            list->push_back(piece.release());
        } else if (isInside && cutter.Contains(*piece, kGeometryTolerance)) {
            // The free holes it contains are taken out of the remainder whether the part is kept or not.
            MorPolygon::AdoptHoles(*piece, freeHoles_, kGeometryTolerance);
            Deliver(std::move(piece), inside_);
        } else if (piece->GetArea(false, true) < 0.0) {
            // Clockwise like the subject's outer contour: an island of the subject that the cutter and the
            // holes it crosses enclose, a polygon of its own outside the cutter.
            MorPolygon::AdoptHoles(*piece, freeHoles_, kGeometryTolerance);
            Deliver(std::move(piece), outside_);
        } else {
            remainder->AddHole(piece.release());
        }
    }
    if (remainder) {
        // The holes that no piece took lie in the remainder.
        for (auto position = freeHoles_.begin(); position != freeHoles_.end(); position = freeHoles_.begin())
            remainder->AddHole(freeHoles_.Detach(position));
        Deliver(std::move(remainder), outside_);
    }
}

void PieceTracer::SplitWithoutCrossings(MorPolygon& subject, const MorPolygon& cutter)
{
    if (cutter.Contains(subject, tolerance_)) {
        if (inside_ != nullptr)
            inside_->push_back(CopyOf(subject).release());
        return;
    }
    const bool subjectContainsCutter = subject.Contains(cutter, kGeometryTolerance);
    std::unique_ptr<MorPolygon> remainder = CopyOf(subject);
    if (subjectContainsCutter) {
        remainder->AddHole(CopyOf(cutter).release());
    } else if (remainder->GetHoleCount() > 0 && subject.Overlaps(cutter, kGeometryTolerance)) {
        // The cutter lies within the outer contour around some of the holes: the outside part is the
        // subject with the cutter as a hole in place of those, the inside part the cutter with them.
        // The sorting does not depend on whether the outside part is kept, so that the inside part is
        // not lost when it is not.
        const std::unique_ptr<PolyVector> holes = remainder->ReleaseHoles();
        std::vector<std::unique_ptr<MorPolygon>> setApart;
        bool holeContainsCutter = false;
        for (auto position = holes->begin(); position != holes->end(); position = holes->begin()) {
            std::unique_ptr<MorPolygon> hole(holes->Release(position));
            if (!cutter.Overlaps(*hole, kGeometryTolerance)) {
                remainder->AddHole(hole.release());
            } else if (hole->Contains(cutter, kGeometryTolerance)) {
                holeContainsCutter = true;
                remainder->AddHole(hole.release());
            } else {
                setApart.push_back(std::move(hole));
            }
        }
        if (!holeContainsCutter && !setApart.empty()) {
            remainder->AddHole(CopyOf(cutter).release());
            if (inside_ != nullptr) {
                std::unique_ptr<MorPolygon> part = CopyOf(cutter);
                for (std::unique_ptr<MorPolygon>& hole : setApart)
                    part->AddHole(hole.release());
                inside_->push_back(part.release());
            }
        }
    }
    Deliver(std::move(remainder), outside_);
    if (subjectContainsCutter && inside_ != nullptr)
        inside_->push_back(CopyOf(cutter).release());
}

bool PieceTracer::IsNotchFromOtherSide(const MorPolygon::Index& subject, const LinearEquation& line,
                                       const InterPoint& point, PositionCode side) const
{
    const int32_t number = static_cast<int32_t>(point.GetSide(0).GetValue2());
    const int32_t index = subject.FindVertex(number, point);
    if (index == MorPolygon::kNotFound)
        return false;
    const MorPolygon& contour = *subject.GetPolygon().GetContour(number);
    const PositionCode arriving = line.GetSide(MorPolygon::GetEdgeMidPoint(contour, index, -1), tolerance_ / 10.0);
    const PositionCode leaving = line.GetSide(MorPolygon::GetEdgeMidPoint(contour, index, 1), tolerance_ / 10.0);
    return arriving == leaving && leaving != kSideOn && leaving != side;
}

std::unique_ptr<MorPolygon> PieceTracer::TraceLineCut(const MorPolygon::Index& subject, const LinearEquation& line,
                                                      PointIterator start, PositionCode side, PositionCode direction,
                                                      List<InterPoint>& points, const MorPolygon::PointGrid& grid,
                                                      const MorPolygon& model)
{
    std::unique_ptr<MorPolygon> piece = StartPiece(model, **start);
    const PolyPoint& first = *piece->GetVertex(0);
    PointIterator position = start;
    while (true) {
        InterPoint& point = **position;
        point.GetSide(0).SetValue1(MorPolygon::kUsedPoint);
        const int32_t number = static_cast<int32_t>(point.GetSide(0).GetValue2());
        const MorPolygon& contour = *subject.GetPolygon().GetContour(number);
        const int32_t index = subject.FindVertex(number, point);
        if (index == MorPolygon::kNotFound)
            break;
        if (MorPolygon::TraceContour(contour, index, position, 1, *piece, points, grid, tolerance_))
            break;
        // Along the line to the neighbouring crossing on the piece's side. A notch of the outline that
        // reaches the line from the other side parts the pieces there; this piece runs on past it.
        bool alongLine = true;
        do {
            if (side == direction) {
                alongLine = position != points.begin();
                if (alongLine)
                    --position;
            } else {
                alongLine = ++position != points.end();
            }
        } while (alongLine && IsNotchFromOtherSide(subject, line, **position, side));
        if (!alongLine)
            break;
        if ((*position)->IsEqual2D(first, tolerance_))
            break;
        if (!piece->AddVertex(new PolyPoint(**position, 0.0, 0), MorPolygon::kAtEnd))
            break;
    }
    return piece;
}

void PieceTracer::SplitByLine(MorPolygon& subject, const LinearEquation& line, List<InterPoint>& points)
{
    std::vector<bool> crossed(static_cast<size_t>(subject.GetHoleCount()) + 1, false);
    for (const InterPoint* point : points)
        crossed[point->GetSide(0).GetValue2()] = true;
    for (int32_t hole = 0; hole < subject.GetHoleCount(); ++hole)
        if (!crossed[static_cast<size_t>(hole) + 1])
            freeHoles_.push_back(CopyOf(*subject.GetHole(hole)).release());
    points.Sort(tolerance_);
    std::unique_ptr<MorPolygon> model = MakeEmptyCopy(subject);
    const double angle = line.GetAngle();
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // Along the line, the sorted points run left to right, or upwards for a vertical line: the piece on
    // the side this direction turns to follows the line backwards.
    const PositionCode direction =
        cosine > kGeometryTolerance || (std::fabs(cosine) <= kGeometryTolerance && sine > kGeometryTolerance)
            ? kSideLeft
            : kSideRight;

    const MorPolygon::Index index(subject, tolerance_);
    const MorPolygon::PointGrid grid(points, tolerance_);
    // A point passed over as a start stays passed over: it is used, or its vertex is not there, and the
    // subject does not change while the pieces are traced. The search for the next start goes on from it.
    PointIterator start = points.begin();
    while (true) {
        int32_t vertex = MorPolygon::kNotFound;
        const MorPolygon* contour = nullptr;
        for (; start != points.end(); ++start) {
            const InterSide& onSubject = (*start)->GetSide(0);
            if (onSubject.GetValue1() == MorPolygon::kUsedPoint)
                continue;
            const int32_t number = static_cast<int32_t>(onSubject.GetValue2());
            contour = subject.GetContour(number);
            vertex = index.FindVertexById(number, onSubject.GetValue1());
            if (vertex != MorPolygon::kNotFound)
                break;
        }
        if (start == points.end())
            break;
        PositionCode side = line.GetSide(MorPolygon::GetEdgeMidPoint(*contour, vertex, 1), tolerance_ / 10.0);
        if (side == kSideOn)
            side = line.GetSide(MorPolygon::GetEdgeMidPoint(*contour, vertex, -1), tolerance_ / 10.0) == kSideLeft
                       ? kSideRight
                       : kSideLeft;
        std::unique_ptr<MorPolygon> piece = TraceLineCut(index, line, start, side, direction, points, grid, *model);
        PolyList* list = side == kSideLeft ? outside_ : inside_;
        if (list == nullptr || !piece->IsValid(false))
            continue;
        MorPolygon::AdoptHoles(*piece, freeHoles_, kGeometryTolerance);
        list->push_back(piece.release());
    }
}

// The vertices of the polygon from index `from` + 1 up to index `to` (wrapping) moved, in order, into
// a new empty copy of it.
std::unique_ptr<MorPolygon> CutLoop(MorPolygon& polygon, int32_t from, int32_t to)
{
    std::unique_ptr<MorPolygon> loop = MakeEmptyCopy(polygon);
    const int32_t count = polygon.GetSize();
    const int32_t length = polygon.WrapIndex(to - from);
    std::vector<PolyPoint*> kept;
    kept.reserve(static_cast<size_t>(count - length));
    std::vector<PolyPoint*> moved;
    moved.reserve(static_cast<size_t>(length));
    for (int32_t step = 1; step <= count; ++step) {
        PolyPoint* vertex = polygon.GetVertex(from + step);
        (step <= length ? moved : kept).push_back(vertex);
    }
    // The pointers change owners: out of the polygon first, so that nothing is deleted.
    while (!polygon.empty())
        polygon.Release(polygon.end() - 1);
    for (PolyPoint* vertex : moved)
        loop->push_back(vertex);
    for (PolyPoint* vertex : kept)
        polygon.push_back(vertex);
    return loop;
}

// The edge that ends at vertex `end` and the next one are straight and the next runs back along it: the
// outline touches itself where the shorter of the two ends, on the longer. Straight edges on one line
// give no intersection points, so the touch is looked for on its own.
bool FindDoublingBack(const MorPolygon& polygon, int32_t end, double tolerance, MorPoint& touch)
{
    if (polygon.GetSize() < 3)
        return false;
    const PolyPoint& tip = *polygon.GetVertex(end);
    const PolyPoint& after = *polygon.GetVertex(end + 1);
    const PolyPoint& before = *polygon.GetVertex(end - 1);
    if (std::fabs(tip.GetArcAngle()) > kGeometryTolerance || std::fabs(after.GetArcAngle()) > kGeometryTolerance)
        return false;
    const double backX = before.GetX() - tip.GetX();
    const double backY = before.GetY() - tip.GetY();
    const double onX = after.GetX() - tip.GetX();
    const double onY = after.GetY() - tip.GetY();
    const double backLength = std::hypot(backX, backY);
    const double onLength = std::hypot(onX, onY);
    if (!(backLength > tolerance) || !(onLength > tolerance) || backX * onX + backY * onY <= 0.0)
        return false;
    // The shorter arm's end lies on the longer arm's line.
    const double longer = std::max(backLength, onLength);
    if (std::fabs(backX * onY - backY * onX) / longer > tolerance)
        return false;
    touch = onLength <= backLength ? static_cast<const MorPoint&>(after) : static_cast<const MorPoint&>(before);
    return true;
}

// A point where the edge that ends at vertex `end` meets another edge of the polygon, other than the
// vertices it shares with its neighbours; null when there is none. Its side-0 value 1 is the end of the
// other edge.
const InterPoint* FindSelfCrossing(const MorPolygon& polygon, int32_t end, List<InterPoint>& points, double tolerance)
{
    // An edge that runs back along this one touches it like any other edge: the touch lies on this
    // edge or on the next one, and cutting there parts the spike, which has no area, from the rest.
    MorPoint touch;
    if (FindDoublingBack(polygon, end, tolerance, touch)) {
        points.Add(new InterPoint(touch, kPositionOn, kPositionOn));
        InterPoint* point = points.front();
        point->GetSide(0).SetValue1(static_cast<uint32_t>(polygon.WrapIndex(end + 1)));
        return point;
    }
    const PolyEdge edge = polygon.GetEdge(end);
    if (edge.IsStraight())
        polygon.Intersect(edge.GetLine(), points, tolerance);
    else
        polygon.Intersect(edge.GetArc(), points, tolerance);
    if (points.size() <= 1)
        return nullptr;
    const uint32_t self = static_cast<uint32_t>(polygon.WrapIndex(end));
    const uint32_t previous = static_cast<uint32_t>(polygon.WrapIndex(end - 1));
    const uint32_t next = static_cast<uint32_t>(polygon.WrapIndex(end + 1));
    for (const InterPoint* point : points) {
        const InterSide& onPolygon = point->GetSide(0);
        const uint32_t on = static_cast<uint32_t>(polygon.WrapIndex(static_cast<int32_t>(onPolygon.GetValue1())));
        if (on == self)
            continue;
        if (on == previous && onPolygon.GetCode() == kPositionAtEnd)
            continue;
        if (on == next && onPolygon.GetCode() == kPositionAtStart)
            continue;
        return point;
    }
    return nullptr;
}

}  // namespace

void MorPolygon::SplitByContour(MorPolygon& subject, MorPolygon& cutter, PolyList* inside, PolyList* outside,
                                double tolerance)
{
    SplitByContour(subject, cutter, inside, outside, tolerance, subject.GetArea(false, true),
                   cutter.GetArea(false, true));
}

void MorPolygon::SplitByContour(MorPolygon& subject, MorPolygon& cutter, PolyList* inside, PolyList* outside,
                                double tolerance, double subjectArea, double cutterArea)
{
    // SetOrientation(kClockwise, true, true) of the subject and SetOrientation(kClockwise, false, false)
    // of the cutter, with their areas known.
    if (subject.TurnsFor(Orientation::kClockwise, subjectArea))
        subject.Reverse();
    for (int32_t hole = 0; hole < subject.GetHoleCount(); ++hole)
        if (subject.GetHole(hole)->TurnsFor(Orientation::kCounterClockwise))
            subject.GetHole(hole)->Reverse();
    subject.RenumberVertices(false);
    if (cutter.TurnsFor(Orientation::kClockwise, cutterArea))
        cutter.Reverse();
    cutter.SetHole(false);
    cutter.SetHoles(nullptr);
    cutter.RenumberVertices(false);
    List<InterPoint> crossings(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
    const bool outerContoursMeet = InsertCrossingVertices(subject, cutter, crossings, tolerance);
    // Neither polygon changes from here on: the questions about them, first whether the crossings only
    // touch and then those of the walk from crossing to crossing, go through one index of each.
    const Index subjectIndex(subject, tolerance);
    const Index cutterIndex(cutter, tolerance);
    RemoveTouches(subjectIndex, cutterIndex, crossings, tolerance);
    PieceTracer tracer(inside, outside, tolerance);
    if (crossings.empty())
        tracer.SplitWithoutCrossings(subject, cutter);
    else
        tracer.SplitByContour(subjectIndex, cutterIndex, crossings, outerContoursMeet);
}

void MorPolygon::SplitByPolygon(const MorPolygon& other, PolyList* inside, PolyList* outside, double tolerance) const
{
    if (inside == nullptr && outside == nullptr)
        return;
    // A polygon without area has no part inside anything, and one without area cuts nothing out: the
    // pieces traced along such an outline would only be slivers of it.
    // The signed areas are 0 just when the areas are; the copies below have them too, for their
    // orientation.
    const double area = GetArea(false, true);
    const double otherArea = area == 0.0 ? 0.0 : other.GetArea(false, true);
    if (area == 0.0 || otherArea == 0.0) {
        if (outside != nullptr)
            outside->push_back(CopyOf(*this).release());
        return;
    }
    std::unique_ptr<MorPolygon> subject = CopyOf(*this);
    MorPolygon cutter(other);
    PolyList pieces;
    SplitByContour(*subject, cutter, &pieces, outside, tolerance, area, otherArea);
    // What lies inside the other's outer contour but inside one of its holes is outside the other.
    for (int32_t hole = other.GetHoleCount() - 1; hole >= 0 && !pieces.empty(); --hole) {
        MorPolygon holeCutter(*other.GetHole(hole));
        PolyList next;
        for (auto position = pieces.begin(); position != pieces.end(); position = pieces.begin()) {
            std::unique_ptr<MorPolygon> piece(pieces.Detach(position));
            SplitByContour(*piece, holeCutter, outside, &next, tolerance);
        }
        pieces.swap(next);
    }
    if (inside != nullptr)
        inside->splice(inside->end(), pieces);
}

void MorPolygon::SplitByLine(const LinearEquation& line, PolyList* right, PolyList* left, double tolerance) const
{
    if (right == nullptr && left == nullptr)
        return;
    std::unique_ptr<MorPolygon> subject = CopyOf(*this);
    subject->SetOrientation(Orientation::kClockwise, true, true);
    subject->RenumberVertices(false);

    // The carrier starts at the point of the line nearest the middle of the polygon's bounds: the
    // crossings are then worked out from a start beside the edges, and the rounding of coordinates far
    // from the origin cannot move them off the line.
    const std::unique_ptr<Cube> bounds = subject->GetBounds();
    MorPoint middle(0.0, 0.0, 0.0);
    if (bounds)
        middle = MorPoint((bounds->GetMin().GetX() + bounds->GetMax().GetX()) / 2.0,
                          (bounds->GetMin().GetY() + bounds->GetMax().GetY()) / 2.0, 0.0);
    const MorPoint foot = line.Project(middle);
    const double angle = line.GetAngle();
    const Line carrier(foot, MorPoint(foot.GetX() + std::cos(angle), foot.GetY() + std::sin(angle), 0.0));
    // Points anywhere on the infinite line, but only on the polygon's edges.
    List<InterPoint> points(InterSide(kFilterOnSegment, 0, 0), InterSide(kPositionNone, 0, 0));
    subject->Intersect(carrier, points, tolerance);
    polygon_engine::InsertVerticesAtPoints(points, *subject, nullptr, tolerance);
    {
        const Index index(*subject, tolerance);
        for (auto position = points.begin(); position != points.end();)
            position = LineTouchesAt(index, line, **position, tolerance) ? points.erase(position) : std::next(position);
    }

    if (points.empty()) {
        PositionCode side = kSideRight;
        for (const PolyPoint* vertex : *this) {
            const PositionCode vertexSide = line.GetSide(*vertex, kGeometryTolerance);
            if (vertexSide != kSideOn) {
                side = vertexSide == kSideLeft ? kSideLeft : kSideRight;
                break;
            }
        }
        PolyList* list = side == kSideLeft ? left : right;
        if (list != nullptr)
            list->push_back(CopyOf(*this).release());
        return;
    }
    PieceTracer tracer(right, left, tolerance);
    tracer.SplitByLine(*subject, line, points);
}

bool MorPolygon::SplitAtSelfIntersection(const MorPolygon& polygon, PolyList& result, double tolerance)
{
    std::unique_ptr<MorPolygon> clone = CopyOf(polygon);
    clone->SetHoles(nullptr);
    const bool removed = clone->RemoveDuplicateVertices2D(tolerance);
    clone->RenumberVertices(false);
    for (int32_t end = clone->GetSize() - 1; end >= 0 && clone->GetSize() > 0; --end) {
        List<InterPoint> points(InterSide(kFilterOnSegment, 0, 0), InterSide(kFilterOnSegment, 0, 0));
        const InterPoint* crossing = FindSelfCrossing(*clone, end, points, tolerance);
        if (crossing == nullptr)
            continue;
        const uint32_t currentEnd = clone->GetVertex(end)->GetId();
        const uint32_t crossingEnd = clone->GetVertex(static_cast<int32_t>(crossing->GetSide(0).GetValue1()))->GetId();
        const uint32_t atCurrent = clone->InsertVertexAtPoint(currentEnd, *crossing, tolerance);
        const uint32_t atCrossing = clone->InsertVertexAtPoint(crossingEnd, *crossing, tolerance);
        const int32_t from = clone->FindVertexById(atCurrent, nullptr);
        const int32_t to = clone->FindVertexById(atCrossing, nullptr);
        if (atCurrent == 0 || atCrossing == 0 || from == kNotFound || to == kNotFound || from == to)
            continue;
        std::unique_ptr<MorPolygon> loop = CutLoop(*clone, from, to);
        if (loop->IsValid(false))
            result.push_back(loop.release());
        if (clone->IsValid(false))
            result.push_back(clone.release());
        return true;
    }
    if (removed && clone->IsValid(false))
        result.push_back(clone.release());
    return removed;
}

int32_t MorPolygon::SplitSelfIntersections(PolyList& result, double tolerance) const
{
    PolyList work;
    if (!SplitAtSelfIntersection(*this, work, tolerance))
        return 0;
    PolyList final;
    for (int32_t pass = 0; pass < GetSize() && !work.empty(); ++pass) {
        PolyList next;
        for (auto position = work.begin(); position != work.end(); position = work.begin()) {
            std::unique_ptr<MorPolygon> polygon(work.Detach(position));
            if (!SplitAtSelfIntersection(*polygon, next, tolerance))
                final.push_back(polygon.release());
        }
        work.swap(next);
    }
    const double sliver = kSliverAreaFactor * tolerance;
    double total = 0.0;
    for (auto position = final.begin(); position != final.end();) {
        const double area = (*position)->GetArea(true, false);
        if (area <= sliver) {
            position = final.erase(position);
        } else {
            total += area;
            ++position;
        }
    }
    for (int32_t hole = 0; hole < GetHoleCount(); ++hole) {
        PolyList holePieces;
        if (GetHole(hole)->SplitSelfIntersections(holePieces, tolerance) == 0)
            holePieces.push_back(CopyOf(*GetHole(hole)).release());
        for (const MorPolygon* piece : holePieces) {
            const double area = piece->GetArea(true, false);
            if (area <= sliver || area > total + kGeometryTolerance)
                continue;
            PolyList remaining;
            for (const MorPolygon* polygon : final)
                polygon->SplitByPolygon(*piece, nullptr, &remaining, tolerance);
            final.swap(remaining);
        }
    }
    const int32_t count = static_cast<int32_t>(final.size());
    result.splice(result.end(), final);
    return count;
}

}  // namespace morvaine
