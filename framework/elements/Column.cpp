/*
 * Answers questions about a column and edits it through a copy of the host record, with a table of
 * parts deciding which record field a pen belongs to. Volumes, surfaces and the height statistics
 * are asked of the host through the element's link instead, so the record copy is not passed along
 * for them. The one derived value is the plan outline: GetOutline builds it from the record and
 * keeps it, and the hole count, hole areas and GetPolygon read it. Code that writes a record field
 * used by GetOutline must therefore reset outline_, or those answers keep describing the old
 * section.
 */
#include "framework/elements/Column.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/elements/ShapeAttributes.h"
#include "framework/element/QuantityQuery.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Material.h"
#include "framework/project/Storey.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "host/acapi/Quantities.h"

#include <array>
#include <cmath>
#include <numbers>

namespace morvaine {
namespace {

// The member pointer picks a single field, so each call is a request of its own. GetQuantity18
// needs two fields and builds its query itself.
double ColumnQuantity(const ElementVuve& link, double API_ColumnQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::column, field);
}

// The pens of the record by part: the whole column sets all but the fifth; the cut fill's pens are set
// under parts 6 and 8 as well.
std::array<PartPen, 10> ColumnPens(API_ColumnType& column)
{
    // The rows point into the record passed in, so the table must not outlive it. The third value
    // tells whether setting part 0 writes the row; the fourth marks a row that can be set but is
    // passed over when reading. Parts 4 and 10 share secondPen, yet only the row of part 4 belongs
    // to the whole column, so setting part 0 goes through that field once.
    return {{{1, &column.contPen, true},
             {2, &column.thirdPen, true},
             {3, &column.fourthPen, true},
             {4, &column.secondPen, true},
             {10, &column.secondPen, false},
             {5, &column.fifthPen, false},
             {kCutFillPenPart, &column.cutFillPen, true},
             {kCutFillBackgroundPenPart, &column.cutFillBackgroundPen, true},
             {6, &column.cutFillPen, false, true},
             {8, &column.cutFillBackgroundPen, false, true}}};
}

// The part whose pen is the veneer material's background pen.
constexpr int32_t kVeneerBackgroundPenPart = 13;
// The part whose fill is the veneer material's.
constexpr int32_t kVeneerFillPart = 2;

}  // namespace

Column::Column(const API_Element& record, const ElementVuve& link) : ElementKind(record, link) {}

// The record starts out new and is filled by the defaults at once. Called from a constructor,
// ApplyDefaults runs Column's own version, even when a derived class overrides it.
Column::Column() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

// The outline is absent from this list and so starts null. A base or field added to the class has
// to be added here by hand if copies are to carry it.
Column::Column(const Column& other) : ElementKind(other), GableMemo(other), IFCMemo(other), ConstructionProfile(other)
{
}

// Defined here because destroying outline_ needs the complete MorPolygon, which the header only
// declares.
Column::~Column() = default;

String Column::GetRecordText() const { return ReadRecordText(Record().recordText); }

void Column::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

bool Column::IsOnStorey(const Storey& storey, double tolerance)
{
    if (Record().relevantStoreys == 0)
        return Element::IsOnStorey(storey, tolerance);
    const double bottom = GetElevation(true);
    const double level = storey.GetLevel();
    // The height range and the storey must overlap by more than the tolerance at both ends. With
    // bottom 0, height 3.0 and tolerance 0.01, a storey at level 3.0 gives 3.0 - 3.0 = 0 and is
    // not reached; with height 3.2 the overlap of 0.2 counts.
    return bottom + Record().height - level > tolerance && level + storey.GetHeight() - bottom > tolerance;
}

bool Column::IsOnHomeStoreyOnly() const { return Record().relevantStoreys == 0; }

// ---- Quantities ------------------------------------------------------------------------------------------

double Column::GetQuantity14() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::surface); }

double Column::GetQuantity15() { return GetQuantity14(); }

double Column::GetQuantity16() { return GetQuantity14(); }

double Column::GetQuantity18()
{
    QuantityQuery query;
    // Both fields have to be marked before QueryQuantities runs, since the sum below reads them
    // from the same answer. A failed query gives 0, not a partial volume.
    query.SetQuantityMask(&query.GetMask().column.coreVolume);
    query.SetQuantityMask(&query.GetMask().column.veneerVolume);
    if (!query.QueryQuantities(GetVuve()))
        return 0.0;
    return query.GetValues().column.coreVolume + query.GetValues().column.veneerVolume;
}

double Column::GetQuantity19() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::averageHeight); }

double Column::GetQuantity20() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::minHeight); }

double Column::GetQuantity21() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::maxHeight); }

int32_t Column::GetHoleCount() { return GetOutline().GetHoleCount(); }

double Column::GetQuantity23()
{
    // Reads the kept outline by reference without copying it; an outline without holes gives 0.
    const MorPolygon& outline = GetOutline();
    double area = 0.0;
    for (int32_t hole = 0; hole < outline.GetHoleCount(); ++hole)
        area += outline.GetHole(hole)->GetArea(false, false);
    return area;
}

double Column::GetQuantity25()
{
    const std::unique_ptr<MorPolygon> polygon = GetPolygon();
    double perimeter = 0.0;
    for (int32_t hole = 0; hole < polygon->GetHoleCount(); ++hole)
        perimeter += polygon->GetHole(hole)->GetPerimeter2D();
    return perimeter;
}

double Column::GetColumnQuantity1() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::coreVolume); }

double Column::GetColumnQuantity2() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::veneerVolume); }

double Column::GetColumnQuantity3() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::coreSurface); }

double Column::GetColumnQuantity4() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::veneerSurface); }

double Column::GetColumnQuantity5() { return GetQuantity14(); }

double Column::GetColumnQuantity6()
{
    return ColumnQuantity(GetVuve(), &API_ColumnQuantity::veneerBottomSurface);
}

double Column::GetColumnQuantity7() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::value1); }

double Column::GetColumnQuantity8() { return ColumnQuantity(GetVuve(), &API_ColumnQuantity::value2); }

// ---- Attributes ------------------------------------------------------------------------------------------

Pen Column::GetPen(int32_t part)
{
    // This pen has no row in the table because it is read from the veneer's material, not from the
    // record. It has to be answered before the table lookup.
    if (part == kVeneerBackgroundPenPart)
        return Material(AttributeIndex(Record().veneerMaterial)).GetFillBackgroundPen();
    // The flag decides between the record's own cut-fill pens and those of the core material.
    return GetMaterialPartPen(ColumnPens(Record()), part, Record().ownCutFillPens != 0, Record().coreMaterial);
}

int16_t Column::SetPen(const Pen& pen, int32_t part) { return SetPartPen(ColumnPens(Record()), pen, part); }

LineStyle Column::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? static_cast<int16_t>(Record().contLineType) : int16_t{0});
}

void Column::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().contLineType = static_cast<uint16_t>(IndexOf(lineStyle));
}

Finish Column::GetFinish(int32_t part)
{
    // A null surface stands for "no override here", so parts other than the main one fall through
    // to the core material.
    return GetOverriddenFinish(IsMainPart(part) ? &Record().surface : nullptr, Record().coreMaterial);
}

void Column::SetFinish(const Finish& finish, int32_t part)
{
    if (IsMainPart(part))
        SetOverriddenFinish(Record().surface, finish);
}

std::unique_ptr<Pattern> Column::GetFill(int32_t part)
{
    // The veneer's part reads its material's fill as the main part reads the core's.
    if (part == kVeneerFillPart)
        return GetMaterialFill(1, Record().veneerMaterial);
    return GetMaterialFill(part, Record().coreMaterial);
}

void Column::SetFill(const Pattern& /*fill*/, int32_t /*part*/) {}

ComplexProfile Column::GetComplexProfile()
{
    // The record keeps just the profile's index; the type code and the current host specification
    // complete it into an attribute link.
    return ComplexProfile(
        AttributeVuve(Record().profile, ComplexProfile::kTypeCode, HostEnvironment::Get().GetSpecification()));
}

void Column::SetComplexProfile(const ComplexProfile& profile) { Record().profile = IndexOf(profile); }

int32_t Column::GetStructureType() { return static_cast<int32_t>(Record().structureType); }

void Column::SetStructureType(int32_t type) { Record().structureType = static_cast<uint32_t>(type); }

// ---- Geometry --------------------------------------------------------------------------------------------

MorPoint Column::GetReferencePoint() { return MorPoint(Record().origin, GetElevation(true)); }

// The record stores the bottom relative to the column's storey. A bottom of 0.5 on a storey at
// level 3.0 gives 3.5 when absolute and 0.5 otherwise.
double Column::GetElevation(bool absolute) { return Record().bottom + (absolute ? GetStoreyLevel(true) : 0.0); }

double Column::GetHeight() { return Record().height; }

double Column::GetWidth() { return Record().width; }

double Column::GetDepth() { return Record().depth; }

double Column::GetLength() { return Record().height; }

// The clone lets the caller change the polygon without altering the kept outline.
std::unique_ptr<MorPolygon> Column::GetPolygon() { return std::unique_ptr<MorPolygon>(GetOutline().Clone()); }

void Column::SetReferencePoint(const MorPoint& point)
{
    Record().origin = point.GetCoord();
    // Besides storing the bottom, this call drops the outline, which also covers the new origin
    // written just before. Without it the outline would stay at the old place.
    SetElevation(point.GetZ(), true);
}

void Column::SetElevation(double elevation, bool absolute)
{
    SetStoreyElevation(Record().bottom, elevation, absolute, true);
    // The outline is placed at the reference point, whose z comes from the bottom, so a new
    // elevation makes it stale.
    outline_.reset();
}

// The returned reference lasts only until a setter resets the outline, so it must not be held
// across one. GetPolygon gives a copy that can be kept.
const MorPolygon& Column::GetOutline()
{
    if (outline_ != nullptr)
        return *outline_;
    double veneer = Record().veneerThickness;
    double width = Record().width;
    double depth = Record().depth;
    if (IsCircular()) {
        // The square inscribed in the circle: its corners lie on the circle of the width.
        const double inscribed = std::cos(std::numbers::pi / 4.0);
        // The veneer is scaled along with the width so that the corners land on the outer circle.
        // For width 0.4 and veneer 0.05 the half side is 0.1414 + 0.0354 = 0.1768, and the corner
        // lies 0.1768 * sqrt(2) = 0.25 from the centre, which is 0.2 + 0.05. The record's depth is
        // not used for a circle.
        veneer *= inscribed;
        width *= inscribed;
        depth = width;
    }
    const MorPoint corner(width * 0.5 + veneer, depth * 0.5 + veneer, 0.0);
    // The section is built centred on the origin and turned by both angles first, then moved to
    // the reference point. For a circular column each of the four edges becomes a quarter turn of
    // pi / 2, which closes the full circle.
    auto outline = std::make_unique<MorPolygon>(Cube(corner * -1.0, corner), Record().columnValue2 + Record().axisAngle);
    if (IsCircular())
        for (int32_t index = 0; index < outline->GetSize(); ++index)
            outline->GetVertex(index)->SetArcAngle(std::numbers::pi / 2.0);
    *outline += GetReferencePoint();
    outline_ = std::move(outline);
    return *outline_;
}

// ---- Host records and memos ------------------------------------------------------------------------------

void Column::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // The gables are the only entry, so the IFC data is not loaded here. CreateHostMemo uses the
    // same list; a memo part added to one normally belongs in the other.
    GableMemo& gables = *this;
    const KindMemoPart parts[] = {{&gables, gables.GetMemoMask(), &HoldsGables}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr Column::CreateHostMemo(uint32_t& mask)
{
    GableMemo& gables = *this;
    const KindMemoPart parts[] = {{&gables, gables.GetMemoMask(), &HoldsGables}};
    return CreateKindMemo(parts, mask);
}

int16_t Column::GetProfileField() const { return Record().profileFlag; }

// ---- The column's own ------------------------------------------------------------------------------------

bool Column::GetColumnFlag1() const { return Record().columnFlag1 != 0; }

uint16_t Column::GetColumnValue1() const { return Record().columnValue1; }

double Column::GetDiameter() const
{
    // Only a true circle has a diameter: any difference of depth and width makes none.
    return IsCircular() && Record().depth == Record().width ? Record().depth : 0.0;
}

double Column::GetVeneerThickness() const { return Record().veneerThickness; }

double Column::GetOverallWidth() const { return Record().width + 2.0 * Record().veneerThickness; }

double Column::GetOverallDepth() const { return Record().depth + 2.0 * Record().veneerThickness; }

PolyEdge Column::GetAxisEdge(bool across)
{
    // Only the axis angle counts here; columnValue2, which also turns the outline, is left out.
    // With width 0.4 and angle 0 the edge runs from x - 0.2 to x + 0.2, and across it runs along y
    // by half the depth each way.
    const double angle = Record().axisAngle + (across ? std::numbers::pi / 2.0 : 0.0);
    const double half = (across ? Record().depth : Record().width) / 2.0;
    MorPoint start = GetReferencePoint();
    MorPoint end = start;
    start.MovePolar(-half, angle);
    end.MovePolar(half, angle);
    return PolyEdge(start, PolyPoint(end, 0.0, 0));
}

double Column::GetAxisAngle() const { return Record().axisAngle; }

double Column::GetColumnValue2() const { return Record().columnValue2; }

double Column::GetColumnValue3() const { return Record().columnValue3; }

int16_t Column::GetColumnValue4() const { return Record().columnValue4; }

bool Column::IsCircular() const { return Record().circular != 0; }

void Column::SetWidth(double width)
{
    Record().width = width;
    outline_.reset();
}

// A circular outline takes its size from the width alone, but the depth still matters to
// GetDiameter, GetOverallDepth and the across axis.
void Column::SetDepth(double depth)
{
    Record().depth = depth;
    outline_.reset();
}

void Column::SetVeneerThickness(double thickness)
{
    Record().veneerThickness = thickness;
    outline_.reset();
}

void Column::SetAxisAngle(double angle)
{
    Record().axisAngle = angle;
    outline_.reset();
}

void Column::SetColumnValue2(double value)
{
    Record().columnValue2 = value;
    outline_.reset();
}

void Column::SetColumnValue3(double value) { Record().columnValue3 = value; }

// The outline is kept, because the height does not enter the plan section.
void Column::SetHeight(double height) { Record().height = height; }

void Column::SetColumnValue4(int16_t value) { Record().columnValue4 = value; }

// Width and depth stay as they are, so switching back to a rectangular section restores its former
// sizes.
void Column::SetCircular(bool circular)
{
    Record().circular = circular ? 1 : 0;
    outline_.reset();
}

void Column::ApplyDefaults()
{
    TakeDefaults(true);
    // The defaults replace the whole record, including the sizes, angles and origin the outline
    // was made from.
    outline_.reset();
}

}  // namespace morvaine
