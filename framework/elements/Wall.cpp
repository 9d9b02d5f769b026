// The wall's record, its attributes by part and its place on the storeys.
#include "framework/elements/Wall.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Composite.h"
#include "framework/project/Fill.h"
#include "framework/project/Storey.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/HostEnvironment.h"

#include <array>
#include <cstdlib>

namespace morvaine {
namespace {

// Which of the three surfaces a part names: parts 0, 1 and 4 the first, 2 the second, 3 the third;
// none (-1) for any other part.
int WallSurfaceOfPart(int32_t part)
{
    // The result indexes the record's surfaces array, so callers must test for -1 before using it.
    switch (part) {
    case 0:
    case 1:
    case 4:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return -1;
    }
}

// The pens of the record by part code: the third pen is not one of the whole wall's, and the cut fill's
// pens are set under parts 6 and 8 as well.
std::array<PartPen, 7> WallPens(API_WallType& wall)
{
    // The entries point into the record, so a pen set through the table lands there directly.
    // Parts 11 and 6 share one field, as do 12 and 8: a pen set under 6 is the one stored for 11.
    return {{{1, &wall.contPen, true},
             {5, &wall.thirdPen, false},
             {10, &wall.secondPen, true},
             {11, &wall.cutFillPen, true},
             {12, &wall.cutFillBackgroundPen, true},
             {6, &wall.cutFillPen, false, true},
             {8, &wall.cutFillBackgroundPen, false, true}}};
}

}  // namespace

Wall::Wall() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

// Gables and construction profile are copied, but the polygon part starts from its default
// constructor, so the copy does not take over the other wall's polygon.
Wall::Wall(const Wall& other)
    : ElementKind(other), GableMemo(other), PolygonMemo(), IFCMemo(other), ConstructionProfile(other)
{
}

Wall::~Wall() = default;

String Wall::GetRecordText() const { return ReadRecordText(Record().recordText); }

bool Wall::IsOnStorey(const Storey& storey, double tolerance)
{
    // Zero leaves the decision to the general rule of Element; any other value tests the wall's
    // real vertical extent.
    if (Record().relevantStoreys == 0)
        return Element::IsOnStorey(storey, tolerance);
    const double bottom = GetElevation(true);
    const double level = storey.GetLevel();
    // The two height ranges must overlap by more than the tolerance. A wall from 0 to 3 is not on
    // a storey starting at 3 (3 - 3 = 0), but one reaching 3.5 is, with a tolerance of 0.01.
    return bottom + Record().height - level > tolerance && level + storey.GetHeight() - bottom > tolerance;
}

bool Wall::IsOnHomeStoreyOnly() const { return Record().relevantStoreys == 0; }

void Wall::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

Pen Wall::GetPen(int32_t part)
{
    // The cut fill's pens are the material's until the wall has its own.
    if (!GetFlag1() && part == 11)
        return GetMaterial().GetFillPen();
    if (!GetFlag1() && part == 12)
        return GetMaterial().GetFillBackgroundPen();
    // Once the wall has its own cut-fill pens, parts 11 and 12 are read from the record like the
    // others.
    return GetPartPen(WallPens(Record()), part);
}

LineStyle Wall::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? static_cast<int16_t>(Record().contLineType) : int16_t{0});
}

Finish Wall::GetFinish(int32_t part)
{
    const int surface = WallSurfaceOfPart(part);
    // A surface counts only while its override flag is set; a stored index without the flag is
    // passed over for the material's finish.
    if (surface >= 0 && Record().surfaces[surface].overridden != 0)
        return Finish(AttributeIndex(Record().surfaces[surface].index, Record().surfaces[surface].overridden));
    return GetMaterial().GetFinish();
}

std::unique_ptr<Pattern> Wall::GetFill(int32_t part)
{
    if (part != 0 && part != 1 && part != 3)
        return nullptr;
    if (Record().structureType == 1) {
        // The sign of the stored index is dropped, so -7 and 7 name the same composite. The cast
        // is needed because std::abs returns an int.
        const auto index = static_cast<int16_t>(std::abs(Record().composite));
        if (index == 0)
            return nullptr;
        return std::make_unique<Composite>(
            AttributeVuve(index, Composite::kTypeCode, HostEnvironment::Get().GetSpecification()));
    }
    // Every structure type other than 1 ends here, so the fill is then the material's.
    Fill fill = GetMaterial().GetFill();
    if (fill.GetIndex().GetIndex() == 0)
        return nullptr;
    return std::make_unique<Fill>(fill);
}

ComplexProfile Wall::GetComplexProfile()
{
    // The structure type is not consulted; the profile index is read whatever the wall is built
    // of.
    return ComplexProfile(
        AttributeVuve(Record().profile, ComplexProfile::kTypeCode, HostEnvironment::Get().GetSpecification()));
}

Material Wall::GetMaterial() { return Material(AttributeIndex(Record().material)); }

int32_t Wall::GetStructureType() { return static_cast<int32_t>(Record().structureType); }

// Only the pen fields are written. A pen set for part 11 or 12 shows in GetPen only while GetFlag1
// is true.
int16_t Wall::SetPen(const Pen& pen, int32_t part) { return SetPartPen(WallPens(Record()), pen, part); }

void Wall::SetFill(const Pattern& fill, int32_t part)
{
    if (part != 0 && part != 3)
        return;
    // Structure type and composite change together, because GetFill reads the composite index only
    // for type 1. Any other pattern leaves both alone.
    if (const auto* composite = dynamic_cast<const Composite*>(&fill)) {
        Record().structureType = 1;
        Record().composite = composite->GetIndex().GetIndex();
    }
}

void Wall::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().contLineType = static_cast<uint16_t>(IndexOf(lineStyle));
}

void Wall::SetFinish(const Finish& finish, int32_t part)
{
    const int surface = WallSurfaceOfPart(part);
    if (surface < 0)
        return;
    const AttributeIndex index = finish.GetIndex();
    Record().surfaces[surface].index = index.GetIndex();
    // The flag travels with the index: a finish whose flag is 0 makes GetFinish return the
    // material's again.
    Record().surfaces[surface].overridden = index.GetFlag();
}

// Leaves the structure type as it is, unlike SetFill with a composite; a caller changing both also
// needs SetStructureType.
void Wall::SetComplexProfile(const ComplexProfile& profile) { Record().profile = IndexOf(profile); }

void Wall::SetStructureType(int32_t type) { Record().structureType = static_cast<uint32_t>(type); }

MorPoint Wall::GetReferencePoint() { return MorPoint(Record().begC, GetElevation(true)); }

// The record keeps the bottom relative to the home storey: a bottom of 1.2 on a storey at level
// 3.0 gives 4.2 when absolute, else 1.2.
double Wall::GetElevation(bool absolute) { return Record().bottom + (absolute ? GetStoreyLevel() : 0.0); }

double Wall::GetHeight() { return Record().height; }

void Wall::SetReferencePoint(const MorPoint& point)
{
    Record().begC = point.GetCoord();
    // The point's z is absolute, matching what GetReferencePoint returns.
    SetElevation(point.GetZ(), true);
}

void Wall::SetElevation(double elevation, bool absolute)
{
    SetStoreyElevation(Record().bottom, elevation, absolute);
}

int16_t Wall::GetProfileField() const { return Record().profileFlag; }

bool Wall::GetFlag1() const { return Record().ownCutFillPens != 0; }

bool Wall::GetFlag2() const { return Record().wallFlag != 0; }

void Wall::SetFlag1(bool flag) { Record().ownCutFillPens = flag ? 1 : 0; }

void Wall::SetFlag2(bool flag) { Record().wallFlag = flag ? 1 : 0; }

int32_t Wall::GetStoreyOffsetCode() const
{
    const int32_t code = Record().storeyOffsetCode;
    // Undoes SetStoreyOffsetCode: 4400 / 100 - 42 gives 2. Integer division drops the last two
    // digits, so 4437 also gives 2. Codes below 1 read as offset 0.
    return code >= 1 ? code / 100 - 42 : 0;
}

double Wall::GetThickness() const { return Record().thickness; }

// Only wall type 1 has an end thickness of its own; for other types a value stored by
// SetEndThickness does not show here.
double Wall::GetEndThickness() const { return Record().wallType == 1 ? Record().endThickness : Record().thickness; }

double Wall::GetBodyOffset() const { return Record().bodyOffset; }

double Wall::GetBaseOffset() const { return Record().bodyOffset; }

double Wall::GetWallValue2() const { return Record().wallValue2; }

double Wall::GetArcAngle() const { return Record().arcAngle; }

uint32_t Wall::GetWallType() const { return Record().wallType; }

uint32_t Wall::GetWallValue1() const { return Record().wallValue1; }

uint32_t Wall::GetWallValue3() const { return Record().wallValue3; }

uint32_t Wall::GetWallValue4() const { return Record().wallValue4; }

void Wall::SetWallValue1(uint32_t value) { Record().wallValue1 = value; }

void Wall::SetThickness(double thickness) { Record().thickness = thickness; }

void Wall::SetEndThickness(double thickness) { Record().endThickness = thickness; }

void Wall::SetArcAngle(double angle) { Record().arcAngle = angle; }

void Wall::SetHeight(double height) { Record().height = height; }

void Wall::SetWallValue2(double value) { Record().wallValue2 = value; }

// Offset 2 is stored as (2 + 42) * 100 = 4400, and -1 as 4100. Offsets above -42 give a positive
// code, which the getter needs to read them back.
void Wall::SetStoreyOffsetCode(int32_t offset) { Record().storeyOffsetCode = (offset + 42) * 100; }

void Wall::ApplyDefaults()
{
    TakeDefaults(true);
    // The relations held so far belong to the record just replaced.
    relations_.reset();
}

Storey* Wall::GetTopStorey() const { return StoreyAboveHome(GetVuve(), Record().relativeTopStorey); }

void Wall::SetTopStorey(const Storey& storey)
{
    // Kept relative to the home storey, as GetTopStorey resolves it from there.
    Record().relativeTopStorey = StoreysAboveHome(GetVuve(), storey);
}

bool Wall::IsFlipped() const { return Record().flipped != 0; }

// ---- Memo parts -----------------------------------------------------------------------------------------

void Wall::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // The polygon is the wall relation query's; the element memo holds none of it.
    if ((mask & PolygonMemo::GetMemoMask()) != 0 && !PolygonMemo::IsLoaded())
        LoadPolygon();
    // The wall has two memo parts with methods of the same names, so the reference picks the
    // gables' versions without qualifying each call.
    GableMemo& gables = *this;
    uint32_t gableMask = mask & gables.GetMemoMask();
    // Without loading on demand, gables not yet loaded are read in full, whatever the mask asked
    // for.
    if (!MemoLoadOnDemand && (!gables.GetLoadedFlag() || !gables.IsLoaded()))
        gableMask = gables.GetMemoMask();
    // A mask naming only the polygon can end here, with the store left untouched.
    if (gableMask == 0)
        return;
    const KindMemoPart parts[] = {{&gables, gables.GetMemoMask(), &HoldsGables}};
    LoadKindMemo(GetVuve(), parts, gableMask, store);
}

ElementMemoPtr Wall::CreateHostMemo(uint32_t& mask)
{
    // Only the gables are written; the polygon is not offered as a part because it does not come
    // from the element memo.
    GableMemo& gables = *this;
    const KindMemoPart parts[] = {{&gables, gables.GetMemoMask(), &HoldsGables}};
    return CreateKindMemo(parts, mask);
}

}  // namespace morvaine
