#include "framework/elements/LinearDimension.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/project/MemoStore.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/LinearEquation.h"
#include "framework/geometry/Vector3.h"
#include "framework/geometry/ZRotater.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace morvaine {
namespace {

// The pens of the record by part: the dimension line's, the witness lines', the markers', the text's
// and the arrows'; the whole dimension sets the line's, the text's and the arrows'.
std::array<PartPen, 5> LinearDimensionPens(API_DimensionType& record)
{
    return {{{1, &record.linPen, true},
             {LinearDimension::kWitnessPart, &record.witnessPen, false},
             {LinearDimension::kMarkerPart, &record.markerPen, false},
             {LinearDimension::kTextPart, &record.textStyle.pen, true},
             {LinearDimension::kArrowPart, &record.arrow.arrowPen, true}}};
}

bool HoldsDimensionElements(const MemoStore& store)
{
    return store.GetHandle(MemoPart::kDimensionElements) != nullptr;
}

// -1, 0 or 1 by the value's sign, 0 within the tolerance of 0.
double SignWithin(double value, double tolerance)
{
    if (std::fabs(value) <= tolerance)
        return 0.0;
    return value < 0.0 ? -1.0 : 1.0;
}

}  // namespace

LinearDimension::LinearDimension() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

LinearDimension::LinearDimension(const LinearDimension& other) = default;

LinearDimension& LinearDimension::operator=(const LinearDimension& other) = default;

LinearDimension::~LinearDimension() = default;

Pen LinearDimension::GetPen(int32_t part) { return GetPartPen(LinearDimensionPens(Record()), part); }

std::unique_ptr<TextStyle> LinearDimension::GetTextStyle(int32_t part)
{
    return GetTextSettings(Record().textStyle, part);
}

std::unique_ptr<ArrowStyle> LinearDimension::GetArrowStyle(int32_t part)
{
    if (!IsMainPart(part))
        return nullptr;
    auto style = std::make_unique<ArrowStyle>(Record().arrow);
    style->SetValue(Record().arrowValue);
    style->SetFlag1(Record().arrowFlag1 != 0);
    style->SetFlag2(Record().arrowFlag2 != 0);
    return style;
}

int16_t LinearDimension::SetPen(const Pen& pen, int32_t part)
{
    return SetPartPen(LinearDimensionPens(Record()), pen, part);
}

void LinearDimension::SetTextStyle(const TextStyle& style, int32_t part)
{
    SetTextSettings(Record().textStyle, style, part);
}

void LinearDimension::SetArrowStyle(const ArrowStyle& arrow, int32_t part)
{
    if (!IsMainPart(part))
        return;
    arrow.WriteTo(Record().arrow);
    Record().arrowValue = arrow.GetValue();
    Record().arrowFlag1 = arrow.GetFlag1() ? 1 : 0;
    Record().arrowFlag2 = arrow.GetFlag2() ? 1 : 0;
}

MorPoint LinearDimension::GetReferencePoint() { return MorPoint(Record().refC); }

void LinearDimension::SetReferencePoint(const MorPoint& point)
{
    // The reference point is where the ordered chain starts: a chain that cannot be read changes nothing.
    if (LoadChain())
        Record().refC = OrderPoints(point).GetCoord();
}

void LinearDimension::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsDimensionElements}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr LinearDimension::CreateHostMemo(uint32_t& mask)
{
    const KindMemoPart parts[] = {{this, GetMemoMask(), &HoldsDimensionElements}};
    return CreateKindMemo(parts, mask);
}

// ---- The chain ----

bool LinearDimension::SetPoint(std::unique_ptr<DimensionPoint> point, uint32_t index)
{
    return Reordered(DimensionMemo::SetPoint(std::move(point), index));
}

bool LinearDimension::InsertPoint(std::unique_ptr<DimensionPoint> point, uint32_t index)
{
    return Reordered(DimensionMemo::InsertPoint(std::move(point), index));
}

bool LinearDimension::ReleasePoints()
{
    if (!DimensionMemo::ReleasePoints())
        return false;
    Record().nDimElem = 0;
    return true;
}

bool LinearDimension::RemovePoint(uint32_t index) { return Reordered(DimensionMemo::RemovePoint(index)); }

bool LinearDimension::DeleteAll() { return Reordered(DimensionMemo::DeleteAll()); }

// ---- The record's fields ----

Font LinearDimension::GetFont() const { return GetTextFont(Record().textStyle); }

Pen LinearDimension::GetTextPen() const { return PenOfIndex(Record().textStyle.pen); }

int32_t LinearDimension::GetOrientation() const { return Record().orientation; }

int32_t LinearDimension::GetMode1() const { return Record().mode1; }

double LinearDimension::GetTextSize() const { return Record().textStyle.size; }

int32_t LinearDimension::GetMode2() const { return Record().mode2; }

bool LinearDimension::GetOption1() const { return Record().option1; }

bool LinearDimension::GetOption2() const { return Record().option2; }

bool LinearDimension::GetOption3() const { return Record().option3; }

bool LinearDimension::GetOption4() const { return Record().option4; }

bool LinearDimension::GetOption5() const { return Record().option5; }

bool LinearDimension::GetOption6() const { return Record().option6; }

bool LinearDimension::GetOption7() const { return Record().option7; }

int32_t LinearDimension::GetWitnessForm() const { return Record().witnessForm; }

double LinearDimension::GetWitnessValue() const { return Record().witnessVal; }

int32_t LinearDimension::GetArrowType() const { return Record().arrow.arrowType; }

Pen LinearDimension::GetArrowPen() const { return PenOfIndex(Record().arrow.arrowPen); }

double LinearDimension::GetArrowSize() const { return Record().arrow.arrowSize; }

void LinearDimension::SetFont(AttributeIndex font) { Record().textStyle.font = font.GetIndex(); }

void LinearDimension::SetTextPen(AttributeIndex pen) { Record().textStyle.pen = pen.GetIndex(); }

void LinearDimension::SetOrientation(int32_t orientation) { Record().orientation = orientation; }

void LinearDimension::SetMode1(int32_t mode) { Record().mode1 = mode; }

void LinearDimension::SetTextSize(double size) { Record().textStyle.size = size; }

void LinearDimension::SetMode2(int32_t mode) { Record().mode2 = mode; }

void LinearDimension::SetOption1(bool option) { Record().option1 = option; }

void LinearDimension::SetOption2(bool option) { Record().option2 = option; }

void LinearDimension::SetOption3(bool option) { Record().option3 = option; }

void LinearDimension::SetOption4(bool option) { Record().option4 = option; }

void LinearDimension::SetOption5(bool option) { Record().option5 = option; }

void LinearDimension::SetOption6(bool option) { Record().option6 = option; }

void LinearDimension::SetOption7(bool option) { Record().option7 = option; }

void LinearDimension::SetWitnessForm(int32_t form) { Record().witnessForm = form; }

void LinearDimension::SetWitnessValue(const double& value) { Record().witnessVal = value; }

void LinearDimension::SetArrowType(int32_t type) { Record().arrow.arrowType = type; }

void LinearDimension::SetArrowPen(AttributeIndex pen) { Record().arrow.arrowPen = pen.GetIndex(); }

void LinearDimension::SetArrowSize(double size) { Record().arrow.arrowSize = size; }

// ---- Direction and points ----

void LinearDimension::SetDirection(const Vector3& direction, bool snap, double tolerance)
{
    const MorPoint vector(direction.GetX(), direction.GetY(), 0.0);
    // The points are ordered along the direction: a chain that cannot be read changes nothing.
    if (vector.IsEqual2D(MorPoint(), tolerance) || !LoadChain())
        return;
    int32_t orientation = kFree;
    API_Coord taken{direction.GetX(), direction.GetY()};
    if (snap) {
        const double angle = std::fmod(MorPoint().GetAngle(vector), kPi);
        if (std::fabs(angle - kPi / 2.0) <= tolerance) {
            orientation = kVertical;
            taken = API_Coord{0.0, SignWithin(direction.GetY(), tolerance)};
        } else if (std::fabs(std::fmod(angle + kPi / 2.0, kPi) - kPi / 2.0) <= tolerance) {
            orientation = kHorizontal;
            taken = API_Coord{SignWithin(direction.GetX(), tolerance), 0.0};
        }
    }
    Record().orientation = orientation;
    Record().direction = taken;
    Reorder();
}

std::unique_ptr<DimensionPoint> LinearDimension::AddPoint(std::unique_ptr<DimensionPoint> point, bool applyDefaults)
{
    // A chain that cannot be read takes no point: it is given back.
    if (point == nullptr || !point->IsValid() || !LoadChain())
        return point;
    if (applyDefaults) {
        point->GetRecord().witnessForm = Record().witnessForm;
        point->GetRecord().witnessVal = Record().witnessVal;
    }
    DimensionMemo::AddPoint(std::move(point));
    Reorder();
    return nullptr;
}

void LinearDimension::ApplyDefaults() { TakeDefaults(true); }

MorPoint LinearDimension::OrderPoints(const MorPoint& through)
{
    // A dimension read from the project has not read its chain yet: ordering the empty list would leave
    // the host's points in their old order and make the origin the reference point. The load does
    // nothing once the chain was read, so the points collected since are never read over. A chain the
    // host refuses is not known to be empty: nothing changes.
    if (!LoadChain())
        return GetReferencePoint();
    PointList& points = Points();
    // No points: none to count, and nothing to put the reference point elsewhere than through.
    if (points.empty()) {
        Record().nDimElem = 0;
        return MorPoint(through.GetX(), through.GetY(), 0.0);
    }
    const double angle = MorPoint().GetAngle(MorPoint(Record().direction));
    const LinearEquation line(angle, through);
    ZRotater toAxis;
    toAxis.SetAngle(-angle, kLineTolerance);
    std::vector<std::pair<double, DimensionPoint*>> keyed;
    keyed.reserve(points.size());
    for (DimensionPoint* point : points) {
        const MorPoint position = line.Project(point->GetLocation());
        point->SetPosition(position);
        MorPoint key = position;
        toAxis.Rotate(key);
        keyed.emplace_back(key.GetX(), point);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& one, const auto& other) { return one.first < other.first; });
    // The same points in their new order: the list lets them go and takes them back, deleting none.
    PointList ordered;
    ordered.reserve(points.size());
    while (!points.empty())
        static_cast<void>(points.Release(points.begin()));
    for (const auto& [key, point] : keyed)
        ordered.push_back(point);
    points.swap(ordered);
    Record().nDimElem = static_cast<int32_t>(points.size());
    Record().refC = points.front()->GetPosition().GetCoord();
    return MorPoint(Record().refC);
}

void LinearDimension::Reorder() { Record().refC = OrderPoints(GetReferencePoint()).GetCoord(); }

bool LinearDimension::Reordered(bool changed)
{
    // The chain read and left as it was is ordered all the same, as the host's points may not be yet.
    if (GetLoadedFlag())
        Reorder();
    return changed;
}

}  // namespace morvaine
