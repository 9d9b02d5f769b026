#include "framework/runtime/UserPath.h"

#include "framework/runtime/HostGuard.h"
#include "framework/runtime/PathGuide.h"
#include "framework/runtime/RubberBander.h"
#include "framework/runtime/UserPoint.h"
#include "framework/geometry/Line.h"
#include "framework/geometry/Tolerances.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "host/acapi/Api.h"
#include "host/acapi/Errors.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace morvaine {
namespace {

UserPath* gPathInInput = nullptr;

// The contexts whose cursor forms fill the host's cursor set, in the order of its fourteen places.
constexpr int32_t kCursorContexts[acapi::kCursorSetSize] = {1, 3, 4, 5, 6, 7, 8, 9, 2, 10, 11, 13, 12, 14};

// The host's callbacks during an input. The host calls them from inside its input request, so each runs
// inside the one guard: an exception becomes the internal-error alert and never unwinds through the
// host. What a callback writes back into the host's record it writes only after its work succeeded.

void RubberBand(acapi::RubberBandRecord* record)
{
    RunGuarded(false, [record] {
        UserPath* path = UserPath::GetPathInInput();
        if (path == nullptr || record == nullptr)
            return false;
        PolyPoint cursor(MorPoint(record->cursor), 0.0, 0);
        path->Track(cursor, record->changed != 0);
        record->cursor = cursor.GetCoord3D();
        return true;
    });
}

void PolygonPointAdded(const API_Coord3D* point)
{
    RunGuarded(false, [point] {
        UserPath* path = UserPath::GetPathInInput();
        if (path == nullptr || point == nullptr)
            return false;
        path->AddPoint(path->MakeUserPoint(PolyPoint(MorPoint(*point), 0.0, 0)));
        return true;
    });
}

void PolygonPointRemoved()
{
    RunGuarded(false, [] {
        UserPath* path = UserPath::GetPathInInput();
        if (path == nullptr)
            return false;
        path->RemoveLastPoint();
        return true;
    });
}

void* RubberBandArgument() { return reinterpret_cast<void*>(&RubberBand); }

void* PolygonCallbacksArgument()
{
    static const acapi::PolygonCallbacks callbacks{&RubberBand, nullptr, &PolygonPointAdded, &PolygonPointRemoved};
    return const_cast<acapi::PolygonCallbacks*>(&callbacks);
}

// The two handles of the host's polygon answer.
void FreePolygonHandles(acapi::PolygonInputRecord* record)
{
    KillHandleField(record->coordinates);
    KillHandleField(record->arcs);
}

// The host's polygon answer, whose handles go back to the host's memory manager when the answer is
// read, when the input is asked again, and on every way out.
using PolygonAnswer = HostRecord<acapi::PolygonInputRecord, &FreePolygonHandles>;

}  // namespace

// The path is the one in input for the length of one input operation, and stops being it on every way
// out, an exception included. An operation that another operation of the same path runs (GetArc asking
// for its first points through GetNextPoint) leaves the input to the outer one, so the host's callbacks
// reach the path until the outer operation is done.
class UserPath::InputScope {
public:
    explicit InputScope(UserPath& path)
        : path_(path), outermost_(gPathInInput == nullptr), entered_(BeginInput(&path))
    {
    }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;
    ~InputScope()
    {
        if (!entered_)
            return;
        path_.arcStart_ = nullptr;
        if (outermost_)
            EndInput(&path_);
    }

    bool IsEntered() const { return entered_; }

private:
    UserPath& path_;
    bool outermost_;
    bool entered_;
};

UserPath::UserPath(std::unique_ptr<RubberBander> rubberBander, std::unique_ptr<PathGuide> guide,
                   std::unique_ptr<UserPoint> prototype)
    : MorPolygon(5, 0, true)
{
    SetRubberBander(std::move(rubberBander));
    SetPathGuide(std::move(guide));
    SetPrototype(std::move(prototype));
}

UserPath::~UserPath()
{
    // Only this path's own input is cancelled: another path in input belongs to an operation still
    // running, which this path's end must not disturb.
    if (gPathInInput == this) {
        CancelInput();
        gPathInInput = nullptr;
    }
}

MorPolygon* UserPath::Clone() const { return nullptr; }

void UserPath::SetRubberBander(std::unique_ptr<RubberBander> rubberBander)
{
    rubberBander_ = rubberBander != nullptr ? std::move(rubberBander) : std::make_unique<RubberBander>();
}

void UserPath::SetPathGuide(std::unique_ptr<PathGuide> guide)
{
    guide_ = guide != nullptr ? std::move(guide) : std::make_unique<PathGuide>();
}

void UserPath::SetPrototype(std::unique_ptr<UserPoint> prototype)
{
    prototype_ = prototype != nullptr ? std::move(prototype) : std::make_unique<UserPoint>();
}

void UserPath::SetCursor(uint32_t form, uint32_t context)
{
    if (context == 0) {
        defaultCursor_ = form;
        return;
    }
    if (cursors_ == nullptr)
        cursors_ = std::make_unique<std::map<int32_t, uint32_t>>();
    (*cursors_)[static_cast<int32_t>(context)] = form;
}

void UserPath::ClearCursor(int32_t context)
{
    if (context == 0)
        cursors_.reset();
    else if (cursors_ != nullptr)
        cursors_->erase(context);
}

uint32_t UserPath::GetCursor(int32_t context) const
{
    if (cursors_ != nullptr) {
        auto found = cursors_->find(context);
        if (found != cursors_->end())
            return found->second;
    }
    return defaultCursor_;
}

bool UserPath::HasCursors() const { return (cursors_ != nullptr && !cursors_->empty()) || defaultCursor_ != 0; }

bool UserPath::FillCursorSet(uint32_t (&cursors)[acapi::kCursorSetSize]) const
{
    if (!HasCursors())
        return false;
    for (int32_t i = 0; i < acapi::kCursorSetSize; ++i)
        cursors[i] = GetCursor(kCursorContexts[i]);
    return true;
}

bool UserPath::BeginInput(UserPath* path)
{
    if (gPathInInput == nullptr)
        gPathInInput = path;
    return gPathInInput == path;
}

UserPath* UserPath::EndInput(UserPath* path)
{
    if (gPathInInput == path)
        gPathInInput = nullptr;
    return gPathInInput;
}

UserPath* UserPath::GetPathInInput() { return gPathInInput; }

PolyPoint UserPath::GetResolvedVertex(int32_t index, const PolyPoint* next) const
{
    const int32_t count = GetSize();
    if (index == kLastVertex)
        index = count - 1;
    if (index < 0 || index >= count)
        throw std::out_of_range("");
    const PolyPoint* vertex = GetVertex(index);
    const auto* userPoint = dynamic_cast<const UserPoint*>(vertex);
    if (userPoint == nullptr)
        return vertex != nullptr ? PolyPoint(*vertex) : PolyPoint();
    if (next == nullptr && index + 1 < count)
        next = GetVertex(index + 1);
    return PolyPoint(userPoint->GetResolvedPosition(next), 0.0, 0);
}

void UserPath::SetCurrentPoint(const PolyPoint& point)
{
    currentPoint_ = point;
    currentPointSet_ = true;
}

PolyPoint UserPath::GetInputStartPoint() const
{
    return GetResolvedVertex(kLastVertex, currentPointSet_ ? &currentPoint_ : nullptr);
}

void UserPath::PrepareHostCall()
{
    rubberBander_->Reset();
    currentPointSet_ = false;
}

void UserPath::BeginInput(bool tangent, bool arc)
{
    SetInputStart(GetSize());
    tangentMode_ = tangent;
    currentPointSet_ = false;
    arcMode_ = arc;
}

template <typename Record>
void UserPath::PreparePrompt(Record& record, const String& prompt) const
{
    prompt.CopyTo(record.prompt, sizeof record.prompt);
    record.cursorSetGiven = FillCursorSet(record.cursors) ? 1 : 0;
}

bool UserPath::AskFirstPoint()
{
    acapi::PointInputRecord record{};
    PreparePrompt(record, firstPrompt_);
    if (ACAPI_Interface(acapi::kInputPoint, &record) != acapi::kNoError)
        return false;
    AddPoint(MakeUserPoint(PolyPoint(MorPoint(record.point), 0.0, 0)));
    return true;
}

bool UserPath::GetPoint()
{
    InputScope scope(*this);
    if (!scope.IsEntered())
        return false;
    BeginInput(false, false);

    acapi::PointInputRecord record{};
    PreparePrompt(record, firstPrompt_);
    if (ACAPI_Interface(acapi::kInputPoint, &record, RubberBandArgument()) != acapi::kNoError) {
        CancelInput();
        return false;
    }
    push_back(new PolyPoint(MorPoint(record.point), 0.0, 0));
    pickedElement_ = ElementVuve(record.neig);
    OnPointAdded();
    return true;
}

bool UserPath::GetNextPoint(bool tangent)
{
    InputScope scope(*this);
    if (!scope.IsEntered())
        return false;
    BeginInput(tangent, false);

    if (GetSize() == 0 && !AskFirstPoint()) {
        CancelInput();
        return false;
    }
    if (tangent) {
        arcStart_ = GetVertex(GetSize() - 1);
        if (GetSize() < 2) {
            // The user gives the direction the arc leaves in; the reference point lies behind the arc
            // start, so that the tangent runs from it through the arc start towards that direction.
            acapi::LineInputRecord direction{};
            PreparePrompt(direction, firstPrompt_);
            direction.start = arcStart_->GetCoord3D();
            if (ACAPI_Interface(acapi::kInputLine, &direction) != acapi::kNoError) {
                CancelInput();
                return false;
            }
            referencePoint_ = *arcStart_ * 2.0 - MorPoint(direction.end);
        } else {
            referencePoint_ = *GetVertex(GetSize() - 2);
        }
    }

    acapi::LineInputRecord record{};
    GSErrCode answer = acapi::kNoError;
    do {
        record = acapi::LineInputRecord{};
        PreparePrompt(record, nextPrompt_);
        record.start = GetInputStartPoint().GetCoord3D();
        PrepareHostCall();
        answer = ACAPI_Interface(acapi::kInputLine, &record, RubberBandArgument());
    } while (currentPointSet_);
    if (answer != acapi::kNoError) {
        CancelInput();
        return false;
    }
    auto vertex = std::make_unique<PolyPoint>(MorPoint(record.end), 0.0, 0);
    if (tangent)
        vertex->SetArcAngleFromTangent(Line(referencePoint_, *arcStart_));
    push_back(vertex.release());
    OnPointAdded();
    return true;
}

bool UserPath::GetArc()
{
    InputScope scope(*this);
    if (!scope.IsEntered())
        return false;
    BeginInput(false, true);

    if (GetSize() < 2 && !GetNextPoint(false))
        return false;
    BeginInput(false, true);
    arcStart_ = GetVertex(GetSize() - 1);
    referencePoint_ = *GetVertex(GetSize() - 2);

    acapi::ArcInputRecord record{};
    PolyPoint centre;
    GSErrCode answer = acapi::kNoError;
    do {
        record = acapi::ArcInputRecord{};
        PreparePrompt(record, arcPrompt_);
        record.startGiven = 1;
        centre = GetResolvedVertex(GetSize() - 2, arcStart_);
        record.centre = centre.GetCoord3D();
        record.start = GetInputStartPoint().GetCoord3D();
        PrepareHostCall();
        answer = ACAPI_Interface(acapi::kInputArc, &record, RubberBandArgument());
    } while (currentPointSet_);
    if (answer != acapi::kNoError) {
        CancelInput();
        return false;
    }
    auto vertex = std::make_unique<PolyPoint>(MorPoint(record.wholeCircle != 0 ? record.start : record.end), 0.0, 0);
    vertex->SetArcAngleFromCentre(Line(centre, *arcStart_));
    push_back(vertex.release());
    OnPointAdded();
    return true;
}

bool UserPath::GetPolygon(bool hostPolygon, bool closed)
{
    InputScope scope(*this);
    if (!scope.IsEntered())
        return false;
    BeginInput(false, false);

    if (GetSize() == 0 && !AskFirstPoint()) {
        CancelInput();
        return false;
    }

    PolygonAnswer polygon;
    acapi::PolygonInputRecord& record = polygon.Get();
    GSErrCode answer = acapi::kNoError;
    do {
        polygon.Reset();
        PreparePrompt(record, nextPrompt_);
        record.start = GetInputStartPoint().GetCoord3D();
        if (hostPolygon) {
            record.polygonKind = closed ? acapi::kClosedPolygon : acapi::kOpenPolygon;
            record.hostPolygon = 1;
        }
        PrepareHostCall();
        answer = ACAPI_Interface(acapi::kInputPolygon, &record, hostPolygon ? nullptr : PolygonCallbacksArgument());
    } while (currentPointSet_);

    if (!hostPolygon) {
        if (answer != acapi::kNoError) {
            CancelInput();
            return false;
        }
        OnPointAdded();
        return true;
    }
    if (answer != acapi::kNoError)
        return false;

    // The host's polygon begins with the start vertex, which it replaces. Nothing is read beyond what
    // the handles hold, whatever the counts say.
    RemoveLastPoint();
    const int64_t pairsHeld = static_cast<int64_t>(GetHandleSize(record.coordinates) / sizeof(API_Coord));
    const int64_t arcsHeld = static_cast<int64_t>(GetHandleSize(record.arcs) / sizeof(acapi::PolygonArc));
    const int64_t count = std::min<int64_t>(record.coordinateCount - (closed ? 1 : 0), pairsHeld - 1);
    const int64_t arcCount = std::min<int64_t>(record.arcCount, arcsHeld);
    const auto* pairs = pairsHeld > 0 ? reinterpret_cast<const API_Coord*>(*record.coordinates) : nullptr;
    const auto* arcs = arcCount > 0 ? reinterpret_cast<const acapi::PolygonArc*>(*record.arcs) : nullptr;
    // A vertex's arc is the edge that ends at it (the last entry naming it). A closed polygon repeats its
    // first point at the end, so the closing edge's entry ends there; it belongs to vertex 1 when no
    // entry ends at 1 itself.
    const auto arcEndingAt = [arcs, arcCount](int64_t index, double none) {
        double arcAngle = none;
        for (int64_t j = 0; j < arcCount; ++j)
            if (arcs[j].endIndex == index)
                arcAngle = arcs[j].arcAngle;
        return arcAngle;
    };
    for (int64_t i = 1; i <= count; ++i) {
        const double none = i == 1 && closed ? arcEndingAt(record.coordinateCount, 0.0) : 0.0;
        const double arcAngle = arcEndingAt(i, none);
        push_back(new PolyPoint(pairs[i], arcAngle, static_cast<uint32_t>(i)));
    }
    return true;
}

std::unique_ptr<UserPoint> UserPath::MakeUserPoint(const PolyPoint& point)
{
    static_cast<PolyPoint&>(*prototype_) = point;
    return std::unique_ptr<UserPoint>(prototype_->Clone());
}

void UserPath::Track(PolyPoint& cursor, bool changed)
{
    if (tangentMode_ && arcStart_ != nullptr) {
        cursor.SetArcAngleFromTangent(Line(referencePoint_, *arcStart_));
    } else if (arcMode_ && arcStart_ != nullptr) {
        // The cursor's direction from the centre, at the arc's radius.
        MorPoint onCircle = referencePoint_;
        onCircle.MovePolar(referencePoint_.GetDistance2D(*arcStart_), referencePoint_.GetAngle(cursor));
        cursor = PolyPoint(onCircle, 0.0, 0);
        cursor.SetArcAngleFromCentre(Line(referencePoint_, *arcStart_));
    }

    std::unique_ptr<UserPoint> candidate = MakeUserPoint(cursor);
    if (candidate == nullptr)
        return;
    bool accepted = true;
    PolyPoint previous;
    if (GetSize() > 0) {
        const PolyPoint before = GetResolvedVertex(kLastVertex, candidate.get());
        accepted = ApplyGuide(candidate);
        previous = GetResolvedVertex(kLastVertex, candidate.get());
        // The last vertex resolved from the new candidate moved: the guide sees the candidate again
        // against it.
        if (before.GetDistance(previous) > kGeometryTolerance)
            accepted = ApplyGuide(candidate);
    }
    rubberBander_->Draw(previous, *candidate, changed, accepted);
    cursor = PolyPoint(*candidate);
}

bool UserPath::ApplyGuide(std::unique_ptr<UserPoint>& candidate)
{
    guide_->Prepare(*candidate);
    if (GetSize() == 0)
        return true;
    bool offered = false;
    for (int32_t index = 0;; ++index) {
        std::unique_ptr<UserPoint> alternative = candidate->GetAlternative(index);
        if (alternative == nullptr)
            break;
        offered = true;
        if (guide_->Accept(*alternative)) {
            candidate = std::move(alternative);
            return true;
        }
    }
    return !offered;
}

void UserPath::AddPoint(std::unique_ptr<UserPoint> point)
{
    if (point == nullptr)
        return;
    ApplyGuide(point);
    push_back(point.release());
}

void UserPath::RemoveLastPoint()
{
    if (GetSize() > 0)
        pop_back();
}

void UserPath::OnPointAdded() {}

void UserPath::CancelInput()
{
    while (GetSize() > inputStart_)
        RemoveLastPoint();
    inputStart_ = GetSize();
}

void UserPath::SetInputStart(int32_t vertexCount) { inputStart_ = vertexCount; }

}  // namespace morvaine
