#include "framework/geometry/MorPolygon.h"

#include "framework/geometry/Cube.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/Matrix3x3.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/Plane.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyVector.h"
#include "framework/geometry/Tolerances.h"
#include "framework/geometry/ZRotater.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

namespace morvaine {

namespace {

bool IsStraight(const PolyPoint& vertex)
{
    return std::fabs(vertex.GetArcAngle()) <= kGeometryTolerance;
}

// Vertex ids up to this many times the vertex count (and this many more) are kept in a table of flags
// indexed by id rather than in a hash set.
constexpr size_t kDenseIdFactor = 4;
constexpr size_t kDenseIdSlack = 1024;

// Calls visit on the polygon's own contour and then on every hole in order.
template <typename Polygon, typename Visit>
void ForEachContour(Polygon& polygon, const Visit& visit)
{
    visit(polygon);
    for (int32_t hole = 0; hole < polygon.GetHoleCount(); ++hole)
        visit(*polygon.GetHole(hole));
}

// Calls visit on every vertex of every contour; a null slot is passed over.
template <typename Visit>
void ForEachVertex(MorPolygon& polygon, const Visit& visit)
{
    ForEachContour(polygon, [&visit](MorPolygon& contour) {
        for (PolyPoint* vertex : contour)
            if (vertex != nullptr)
                visit(*vertex);
    });
}

// The search of FindVertexById and FindVertex: this contour from its last vertex down, then, when the
// caller wants the contour number, the holes from the last.
template <typename Match>
int32_t FindVertexWhere(const MorPolygon& polygon, const Match& match, int32_t* contour)
{
    for (int32_t index = polygon.GetSize() - 1; index >= 0; --index) {
        const PolyPoint* vertex = polygon.GetVertex(index);
        if (vertex != nullptr && match(*vertex)) {
            // The caller reads the number after every hit; one left unwritten would name whatever
            // contour an earlier search found.
            if (contour != nullptr)
                *contour = 0;
            return index;
        }
    }
    if (contour == nullptr)
        return MorPolygon::kNotFound;
    *contour = MorPolygon::kNotFound;
    for (int32_t hole = polygon.GetHoleCount() - 1; hole >= 0; --hole) {
        const int32_t index = FindVertexWhere(*polygon.GetHole(hole), match, nullptr);
        if (index != MorPolygon::kNotFound) {
            *contour = hole + 1;
            return index;
        }
    }
    return MorPolygon::kNotFound;
}

Orientation Opposite(Orientation orientation)
{
    return orientation == Orientation::kClockwise ? Orientation::kCounterClockwise : Orientation::kClockwise;
}

// The orientation of a valid contour whose signed area is known.
Orientation OrientationOfValid(double signedArea)
{
    return signedArea > 0.0 ? Orientation::kCounterClockwise : Orientation::kClockwise;
}

}  // namespace

MorPolygon::MorPolygon(int32_t vertexCapacity, int32_t holeCapacity, bool closed) : closed_(closed)
{
    if (vertexCapacity > 0)
        reserve(static_cast<size_type>(vertexCapacity));
    if (holeCapacity != 0) {
        holes_ = std::make_unique<PolyVector>();
        if (holeCapacity > 0)
            holes_->reserve(static_cast<size_type>(holeCapacity));
    }
}

MorPolygon::MorPolygon(const Cube& box, double angle) : MorPolygon(4, 0, true)
{
    const MorPoint& min = box.GetMin();
    const MorPoint& max = box.GetMax();
    const double z = std::min(min.GetZ(), max.GetZ());
    push_back(new PolyPoint(MorPoint(min.GetX(), min.GetY(), z), 0.0, 0));
    push_back(new PolyPoint(MorPoint(max.GetX(), min.GetY(), z), 0.0, 0));
    push_back(new PolyPoint(MorPoint(max.GetX(), max.GetY(), z), 0.0, 0));
    push_back(new PolyPoint(MorPoint(min.GetX(), max.GetY(), z), 0.0, 0));
    // The turn is about the origin, not the box's centre: callers pass boxes in a turned frame.
    ZRotater turn;
    turn.SetAngle(angle, kGeometryTolerance);
    turn.Rotate(*this);
}

MorPolygon::MorPolygon(const MorPolygon& other)
    : Vector<PolyPoint>(other),
      hole_(other.hole_),
      closed_(other.closed_),
      lastVertexId_(other.lastVertexId_),
      holes_(other.holes_ ? other.holes_->Clone() : nullptr)
{
}

MorPolygon& MorPolygon::operator=(const MorPolygon& other)
{
    if (this == &other)
        return *this;
    std::unique_ptr<PolyVector> holes(other.holes_ ? other.holes_->Clone() : nullptr);
    Vector<PolyPoint>::operator=(other);
    lastVertexId_ = other.lastVertexId_;
    hole_ = other.hole_;
    closed_ = other.closed_;
    holes_ = std::move(holes);
    return *this;
}

MorPolygon::~MorPolygon()
{
    holes_.reset();
}

MorPolygon* MorPolygon::Clone() const
{
    return new MorPolygon(*this);
}

MorPolygon MorPolygon::operator+(const MorPoint& offset) const
{
    MorPolygon moved(*this);
    moved += offset;
    return moved;
}

MorPolygon& MorPolygon::operator+=(const MorPoint& offset)
{
    // The offset may be one of the polygon's own vertices: it is read once, before anything moves.
    const MorPoint by = offset;
    ForEachVertex(*this, [&by](PolyPoint& vertex) { vertex += by; });
    return *this;
}

MorPolygon MorPolygon::operator-(const MorPoint& offset) const
{
    MorPolygon moved(*this);
    moved -= offset;
    return moved;
}

MorPolygon& MorPolygon::operator-=(const MorPoint& offset)
{
    const MorPoint by = offset;
    ForEachVertex(*this, [&by](PolyPoint& vertex) { vertex -= by; });
    return *this;
}

MorPolygon MorPolygon::operator*(const Matrix3x3& matrix) const
{
    MorPolygon transformed(*this);
    transformed *= matrix;
    return transformed;
}

MorPolygon MorPolygon::operator*(double factor) const
{
    MorPolygon scaled(*this);
    scaled *= factor;
    return scaled;
}

MorPolygon& MorPolygon::operator*=(const Matrix3x3& matrix)
{
    for (PolyPoint* vertex : *this)
        if (vertex != nullptr)
            *vertex *= matrix;
    // The matrix mirrors the plan when the image of +x no longer lies to the right of the image of +y.
    const MorPoint xImage = MorPoint(1.0, 0.0, 0.0) * matrix;
    const MorPoint yImage = MorPoint(0.0, 1.0, 0.0) * matrix;
    const std::unique_ptr<LinearEquation> yAxis = LinearEquation::Create(yImage);
    if (yAxis && yAxis->GetSide(xImage, kGeometryTolerance) != kSideRight)
        for (PolyPoint* vertex : *this)
            if (vertex != nullptr)
                vertex->SetArcAngle(-vertex->GetArcAngle());
    for (int32_t hole = 0; hole < GetHoleCount(); ++hole)
        *GetHole(hole) *= matrix;
    return *this;
}

MorPolygon& MorPolygon::operator*=(double factor)
{
    ForEachVertex(*this, [factor](PolyPoint& vertex) { vertex *= factor; });
    return *this;
}

MorPolygon MorPolygon::operator/(double divisor) const
{
    MorPolygon scaled(*this);
    scaled /= divisor;
    return scaled;
}

MorPolygon& MorPolygon::operator/=(double divisor)
{
    ForEachVertex(*this, [divisor](PolyPoint& vertex) { vertex /= divisor; });
    return *this;
}

int32_t MorPolygon::GetSize() const
{
    return static_cast<int32_t>(size());
}

uint32_t MorPolygon::GetLastVertexId() const
{
    return lastVertexId_;
}

int32_t MorPolygon::GetHoleCount() const
{
    return holes_ ? static_cast<int32_t>(holes_->size()) : 0;
}

MorPolygon* MorPolygon::GetHole(int32_t index) const
{
    if (index < 0 || index >= GetHoleCount())
        throw std::out_of_range("");
    return (*holes_)[static_cast<size_type>(index)];
}

PolyVector* MorPolygon::GetHoles() const
{
    return holes_.get();
}

MorPolygon* MorPolygon::GetContour(int32_t contour)
{
    return contour == 0 ? this : GetHole(contour - 1);
}

const MorPolygon* MorPolygon::GetContour(int32_t contour) const
{
    return contour == 0 ? this : GetHole(contour - 1);
}

int32_t MorPolygon::FindVertexById(uint32_t id, int32_t* contour) const
{
    return FindVertexWhere(*this, [id](const PolyPoint& vertex) { return vertex.GetId() == id; }, contour);
}

int32_t MorPolygon::FindVertex(const MorPoint& point, int32_t* contour) const
{
    return FindVertexWhere(
        *this, [&point](const PolyPoint& vertex) { return point.IsEqual2D(vertex, kGeometryTolerance); }, contour);
}

MorPolygon::iterator MorPolygon::GetVertexIterator(int32_t index) const
{
    if (empty())
        return end();
    return begin() + WrapIndex(index);
}

int32_t MorPolygon::WrapIndex(int32_t index) const
{
    const int32_t count = GetSize();
    // An empty contour (a hole added without vertices) has nothing to wrap onto; dividing by its count
    // would be undefined.
    if (count == 0)
        return 0;
    const int32_t wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

bool MorPolygon::IsHole() const
{
    return hole_;
}

bool MorPolygon::IsClosed() const
{
    return closed_;
}

bool MorPolygon::IsValid(bool checkCrossings) const
{
    const int32_t count = GetSize();
    if (!closed_)
        return count >= 2;
    if (count < 2)
        return false;
    if (count == 2 && IsStraight(At(0)) && IsStraight(At(1)))
        return false;
    if (!checkCrossings)
        return true;
    for (int32_t end = count - 1; end >= 0; --end) {
        // Each edge meets its predecessor at its start, where that one ends (accepted once), and its
        // successor at its end, where that one starts (rejected): one point is what every edge has.
        List<InterPoint> points(InterSide(kFilterOnOrEnd, 0, 0), InterSide(kFilterOnSegment, 0, 0));
        const PolyEdge edge = GetEdge(end);
        if (edge.IsStraight())
            Intersect(edge.GetLine(), points, kGeometryTolerance);
        else
            Intersect(edge.GetArc(), points, kGeometryTolerance);
        if (points.size() > 1)
            return false;
    }
    return true;
}

uint32_t MorPolygon::GetNewVertexId()
{
    return ++lastVertexId_;
}

void MorPolygon::SetLastVertexId(uint32_t id)
{
    lastVertexId_ = id;
}

void MorPolygon::SetHole(bool hole)
{
    hole_ = hole;
}

void MorPolygon::SetClosed(bool closed)
{
    closed_ = closed;
}

MorPolygon* MorPolygon::AddHole(MorPolygon* hole)
{
    std::unique_ptr<MorPolygon> added(hole != nullptr ? hole : new MorPolygon(5, 0, true));
    added->SetHole(true);
    added->SetHoles(nullptr);
    for (PolyPoint* vertex : *added)
        if (vertex != nullptr)
            vertex->SetId(0);
    if (!holes_) {
        holes_ = std::make_unique<PolyVector>();
        holes_->reserve(1);
    }
    holes_->push_back(added.get());
    return added.release();
}

void MorPolygon::SetHoles(PolyVector* holes)
{
    if (holes != holes_.get())
        holes_.reset(holes);
}

void MorPolygon::DeleteHole(int32_t index)
{
    GetHole(index);
    holes_->erase(holes_->begin() + index);
    if (holes_->empty())
        holes_.reset();
}

std::unique_ptr<MorPolygon> MorPolygon::ReleaseHole(int32_t index)
{
    GetHole(index);
    std::unique_ptr<MorPolygon> released(holes_->Release(holes_->begin() + index));
    if (holes_->empty())
        holes_.reset();
    return released;
}

bool MorPolygon::AddVertex(PolyPoint* vertex, int32_t index)
{
    std::unique_ptr<PolyPoint> added(vertex);
    if (!added || FindVertex(*added, nullptr) != kNotFound)
        return false;
    if (index == kAtEnd)
        push_back(added.release());
    else
        insert(begin() + WrapIndex(index), added.release());
    return true;
}

std::unique_ptr<PolyVector> MorPolygon::ReleaseHoles()
{
    return std::move(holes_);
}

bool MorPolygon::TurnsFor(Orientation wanted) const
{
    return TurnsFor(wanted, GetArea(false, true));
}

bool MorPolygon::TurnsFor(Orientation wanted, double signedArea) const
{
    const int32_t count = GetSize();
    if (count < 2)
        return false;
    // Two vertices joined by two straight edges enclose nothing that could turn either way.
    if (closed_ && count == 2 && IsStraight(*GetVertex(0)) && IsStraight(*GetVertex(1)))
        return false;
    const Orientation orientation = IsValid(false) ? OrientationOfValid(signedArea) : Orientation::kNotValid;
    return orientation != wanted;
}

void MorPolygon::SetOrientation(Orientation orientation, bool includeHoles, bool holesOpposite)
{
    if (TurnsFor(orientation))
        Reverse();
    if (!includeHoles)
        return;
    const Orientation holeOrientation = holesOpposite ? Opposite(orientation) : orientation;
    for (int32_t hole = 0; hole < GetHoleCount(); ++hole)
        if (GetHole(hole)->TurnsFor(holeOrientation))
            GetHole(hole)->Reverse();
}

void MorPolygon::Reverse()
{
    const int32_t count = GetSize();
    if (count < 2)
        return;
    std::reverse(items_.begin(), items_.end());
    // Each arc angle belongs to the edge that ends at its vertex. After the reversal the edge that ends
    // at vertex j is the one that ended at vertex j - 1, run the other way.
    const double first = At(0).GetArcAngle();
    for (int32_t index = count; index >= 1; --index)
        At(index).SetArcAngle(-At(index - 1).GetArcAngle());
    At(1).SetArcAngle(-first);
}

void MorPolygon::Clear(bool closed, bool hole)
{
    DeleteAll();
    holes_.reset();
    closed_ = closed;
    hole_ = hole;
}

void MorPolygon::DoNothing() {}

void MorPolygon::RenumberVertices(bool all)
{
    lastVertexId_ = GetMaxVertexId();
    // Id 0 counts as met: a vertex without an id always gets one. Only the ids met before are asked
    // about, none above the largest: where they are few beside the vertices, a table of flags serves.
    const size_t largest = lastVertexId_;
    const bool flagged = largest <= kDenseIdFactor * static_cast<size_t>(CountVertices(false)) + kDenseIdSlack;
    std::vector<bool> metFlags(flagged ? largest + 1 : 0, false);
    std::unordered_set<uint32_t> met;
    const auto meet = [&](uint32_t id) {
        if (!flagged)
            return met.insert(id).second;
        if (metFlags[id])
            return false;
        metFlags[id] = true;
        return true;
    };
    meet(0);
    ForEachContour(*this, [this, all, &meet](MorPolygon& contour) {
        for (int32_t index = contour.GetSize() - 1; index >= 0; --index) {
            PolyPoint* vertex = contour.GetVertex(index);
            if (vertex == nullptr)
                continue;
            if (all || !meet(vertex->GetId()))
                vertex->SetId(GetNewVertexId());
        }
        contour.SetLastVertexId(lastVertexId_);
    });
}

void MorPolygon::SetZ(double z)
{
    ForEachVertex(*this, [z](PolyPoint& vertex) { vertex.Z() = z; });
}

void MorPolygon::SetZFromPlane(const Plane& plane)
{
    ForEachVertex(*this, [&plane](PolyPoint& vertex) { vertex.Z() = plane.GetZAt(vertex, kGeometryTolerance); });
}

Orientation MorPolygon::GetOrientation() const
{
    if (!IsValid(false))
        return Orientation::kNotValid;
    return OrientationOfValid(GetArea(false, true));
}

PolyPoint*& MorPolygon::operator[](int32_t index)
{
    if (empty())
        throw std::out_of_range("");
    return items_[static_cast<size_t>(WrapIndex(index))];
}

PolyPoint* MorPolygon::operator[](int32_t index) const
{
    return GetVertex(index);
}

PolyPoint* MorPolygon::GetVertex(int32_t index) const
{
    if (empty())
        throw std::out_of_range("");
    // Most indices asked for are in range already: the walks over the outline ask for every vertex.
    if (index >= 0 && static_cast<size_t>(index) < items_.size())
        return items_[static_cast<size_t>(index)];
    return items_[static_cast<size_t>(WrapIndex(index))];
}

int32_t MorPolygon::CountVertices(bool outerOnly) const
{
    int32_t count = GetSize();
    if (outerOnly || hole_)
        return count;
    for (int32_t hole = 0; hole < GetHoleCount(); ++hole)
        count += GetHole(hole)->GetSize();
    return count;
}

int32_t MorPolygon::CountArcs(bool outerOnly) const
{
    int32_t count = 0;
    auto countIn = [&count](const MorPolygon& contour) {
        for (const PolyPoint* vertex : contour)
            if (vertex != nullptr && !IsStraight(*vertex))
                ++count;
    };
    if (outerOnly)
        countIn(*this);
    else
        ForEachContour(*this, countIn);
    return count;
}

uint32_t MorPolygon::GetMaxVertexId() const
{
    uint32_t largest = 0;
    ForEachContour(*this, [&largest](const MorPolygon& contour) {
        for (const PolyPoint* vertex : contour)
            if (vertex != nullptr)
                largest = std::max(largest, vertex->GetId());
    });
    return largest;
}

MorPoint MorPolygon::GetEdgeMidPoint(const MorPolygon& polygon, int32_t index, int32_t step)
{
    return polygon.GetEdge(step < 0 ? index : index + 1).GetMidPoint();
}

PolyEdge MorPolygon::GetEdge(int32_t index) const
{
    return PolyEdge(*GetVertex(index - 1), *GetVertex(index));
}

}  // namespace morvaine
