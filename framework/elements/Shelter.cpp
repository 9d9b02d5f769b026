/*
 * Implements what a roof does regardless of its class. Attributes, flags, level and thickness live
 * in the held host record, the contour goes through BorderedPolygonMemo, and quantities are asked
 * of the host by the roof's link. A derived kind supplies the contour's count record through
 * GetContourCounts, which serves both reading and moving the contour. The setters work on the held
 * record and contour, so the getters that read those see a change at once.
 */
#include "framework/elements/Shelter.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/element/QuantityQuery.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Plan.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/MorPolygon.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Quantities.h"

#include <array>
#include <span>
#include <utility>

namespace morvaine {
namespace {

// The query gets the link and one field, not the held record, so a thickness or level changed here
// is not passed along with it.
double RoofQuantity(const ElementVuve& link, double API_RoofQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::roof, field);
}

// The pens of the record by part: the whole roof sets the contour's, the tenth and both cut-fill pens,
// not those of parts 5, 6 and 8.
std::array<PartPen, 7> RoofPens(API_RoofType& roof)
{
    // The entries are addresses inside the given record, so the table is good only while that
    // record lives. GetPen and SetPen both build it anew, and a part added here is reached by
    // both.
    return {{{1, &roof.contPen, true},
             {5, &roof.pen5, false},
             {6, &roof.pen6, false},
             {8, &roof.pen8, false},
             {10, &roof.pen10, true},
             {kCutFillPenPart, &roof.cutFillPen, true},
             {kCutFillBackgroundPenPart, &roof.cutFillBackgroundPen, true}}};
}

}  // namespace

Shelter::Shelter(const API_Element& record, const ElementVuve& link) : KindRecord(record, link) {}

// The cleared record has roofClass 0, which equals kSinglePlane, until TakeRoofDefaults or the
// kind writes another class.
Shelter::Shelter(const ElementVuve& link) : KindRecord(kNewElement, link) {}

Shelter::~Shelter() = default;

// Works on a copy, so the caller's link keeps its own element ID. The class is narrowed to one
// byte, which holds both classes, 0 and 1.
ElementVuve Shelter::RoofVuve(const ElementVuve& link, int32_t roofClass)
{
    ElementVuve copy(link);
    copy.SetElementID(element_id(kType, static_cast<uint8_t>(roofClass)));
    return copy;
}

// The type is tested first because roofClass has a meaning only in a roof's record; for any other
// element the second test is not reached.
bool Shelter::IsRoofOfClass(const API_Element& record, int32_t roofClass)
{
    return record.header.typeID == kType && record.roof.roofClass == roofClass;
}

// The order matters: a class written before TakeDefaults would be replaced by that of the host's
// defaults.
void Shelter::TakeRoofDefaults(int32_t roofClass)
{
    TakeDefaults(true);
    // The host's defaults need not be of the class: a kind's roofs are of its own, or the roof would be
    // stored and read back as the other kind.
    Record().roofClass = roofClass;
}

String Shelter::GetRecordText() const { return ReadRecordText(Record().recordText); }

void Shelter::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

double Shelter::GetQuantity14() { return RoofQuantity(GetVuve(), &API_RoofQuantity::bottomSurface); }

double Shelter::GetQuantity15() { return RoofQuantity(GetVuve(), &API_RoofQuantity::topSurface); }

double Shelter::GetQuantity16() { return RoofQuantity(GetVuve(), &API_RoofQuantity::edgeSurface); }

double Shelter::GetQuantity18() { return RoofQuantity(GetVuve(), &API_RoofQuantity::volume); }

double Shelter::GetQuantity19() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value15); }

double Shelter::GetQuantity23() { return RoofQuantity(GetVuve(), &API_RoofQuantity::holesSurface); }

double Shelter::GetQuantity25() { return RoofQuantity(GetVuve(), &API_RoofQuantity::holesPerimeter); }

// The qualified call asks the memo for its own contour; plain GetPolygon would make a whole copy
// just to count holes.
int32_t Shelter::GetHoleCount() { return GetContourHoleCount(BorderedPolygonMemo::GetPolygon()); }

Pen Shelter::GetPen(int32_t part)
{
    return GetRecordPartPen(RoofPens(Record()), Record(), part);
}

LineStyle Shelter::GetLineStyle(int32_t part)
{
    return GetContourLineStyle(Record(), part);
}

// GetSurfaceOfPart turns the part into a surface with the same false as in SetFinish, so a finish
// is read from the surface it was written to. Slabs pass true in both places.
Finish Shelter::GetFinish(int32_t part)
{
    return GetRecordFinish(Record(), GetSurfaceOfPart(part, false));
}

std::unique_ptr<Pattern> Shelter::GetFill(int32_t part)
{
    return GetRecordStructureFill(Record(), part);
}

Material Shelter::GetMaterial() { return Material(AttributeIndex(Record().material)); }

int32_t Shelter::GetStructureType() { return static_cast<int32_t>(Record().structureType); }

int16_t Shelter::SetPen(const Pen& pen, int32_t part) { return SetPartPen(RoofPens(Record()), pen, part); }

void Shelter::SetFill(const Pattern& fill, int32_t part)
{
    SetRecordStructureFill(Record(), fill, part);
}

void Shelter::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    SetContourLineStyle(Record(), lineStyle, part);
}

void Shelter::SetFinish(const Finish& finish, int32_t part)
{
    SetRecordFinish(Record(), finish, GetSurfaceOfPart(part, false));
}

// Writes the type alone; the material and fill fields of the record stay as they were.
void Shelter::SetStructureType(int32_t type) { Record().structureType = static_cast<uint32_t>(type); }

MorPoint Shelter::GetReferencePoint()
{
    return GetContourReferencePoint(BorderedPolygonMemo::GetPolygon(), GetElevation(true));
}

// The record's level is relative to the home storey. With a level of 2.5 on a storey at 3.0, the
// result is 5.5 when absolute and 2.5 otherwise.
double Shelter::GetElevation(bool absolute)
{
    return Record().level + (absolute ? GetStoreyLevel() : 0.0);
}

// Changes to the returned copy do not reach the roof until it is handed back through SetPolygon.
std::unique_ptr<MorPolygon> Shelter::GetPolygon() { return CloneContour(BorderedPolygonMemo::GetPolygon()); }

void Shelter::SetReferencePoint(const MorPoint& point)
{
    // The contour moves first, and its failure ends the call before the level is touched, so plan
    // position and height change together or not at all. For a first vertex at (2, 3) and a point
    // (5, 3, 4), the contour shifts by (3, 0) and the absolute elevation becomes 4.
    if (!BorderedPolygonMemo::MovePolygonTo(point, GetContourCounts()))
        return;
    SetElevation(point.GetZ(), true);
}

// The inverse of GetElevation: an absolute 5.5 on a storey at 3.0 is stored as a level of 2.5.
void Shelter::SetElevation(double elevation, bool absolute)
{
    SetStoreyElevation(Record().level, elevation, absolute);
}

// The contour is the one part listed, so the IFC data, though also a base of this class, is not
// loaded by this call.
void Shelter::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    const KindMemoPart parts[] = {{static_cast<BorderedPolygonMemo*>(this), BorderedPolygonMemo::GetMemoMask(), nullptr}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

// The mask goes back to the caller as CreateContourMemo leaves it; a slab narrows it further.
ElementMemoPtr Shelter::CreateHostMemo(uint32_t& mask) { return CreateContourMemo(mask); }

void Shelter::SetPolygon(std::unique_ptr<MorPolygon> polygon)
{
    // Null is passed on as it is; only a real contour can be closed.
    if (polygon != nullptr)
        polygon->SetClosed(true);
    // Without the qualifier this would call itself without end. The caller's polygon is moved into
    // the memo and must not be used through the old pointer.
    BorderedPolygonMemo::SetPolygon(std::move(polygon));
}

// The store is not consulted: the counts come from the record, in the place the roof's class keeps
// them.
const API_Polygon& Shelter::GetReadCounts(MemoStore& /*store*/) { return GetContourCounts(); }

bool Shelter::HasEdgeTypes() const { return true; }

bool Shelter::GetFlag1() const { return Record().ownCutFillPens != 0; }

bool Shelter::GetFlag2() const { return Record().roofFlag2 != 0; }

bool Shelter::IsFlagTripleSet(int32_t part) const { return Triples().IsSet(part); }

// The index into a triple starts at 0, so 1 is the second byte here and 2 the third byte below.
uint8_t Shelter::GetTripleFlag2(int32_t part) const { return Triples().Get(part, 1); }

uint8_t Shelter::GetTripleFlag3(int32_t part) const { return Triples().Get(part, 2); }

int32_t Shelter::GetOption() const { return Record().option; }

// Stores exactly 1 or 0, while GetFlag1 takes any nonzero value from the host as set.
void Shelter::SetFlag1(bool value) { Record().ownCutFillPens = value ? 1 : 0; }

void Shelter::SetFlag2(bool value) { Record().roofFlag2 = value ? 1 : 0; }

void Shelter::SetFlagTriple(uint8_t value, int32_t part) { Triples().SetAll(value, part); }

void Shelter::SetTripleFlag2(uint8_t value, int32_t part) { Triples().Set(value, part, 1); }

void Shelter::SetTripleFlag3(uint8_t value, int32_t part) { Triples().Set(value, part, 2); }

void Shelter::SetOption(int32_t value) { Record().option = value; }

void Shelter::GetSkylights(ElementVuveList& list)
{
    GS::Array<API_Guid> skylights;
    // On an error the list is left before anything is appended, so the caller cannot tell a failed
    // call from a roof without skylights.
    if (ACAPI_Element_GetConnectedElements(GetGuid().GetHostGuid(), kSkylightType, &skylights) != acapi::kNoError)
        return;
    list.AppendGuids(std::span<const API_Guid>(skylights.begin(), skylights.end()), HostEnvironment::Get().GetPlan());
}

double Shelter::GetThickness() { return Record().thickness; }

void Shelter::SetThickness(double value) { Record().thickness = value; }

// Goes through the virtual GetQuantity14, so a kind that overrides that one changes this result
// too; the next two work alike.
double Shelter::GetShelterQuantity1() { return GetQuantity14(); }

double Shelter::GetShelterQuantity2() { return GetQuantity15(); }

double Shelter::GetShelterQuantity3() { return GetQuantity16(); }

// Method and field numbers do not run in step here: 4 reads value12, 5 reads value11 and 6 reads
// value13. From 7 on the field is the method's number plus 9, as in 7 and value16.
double Shelter::GetShelterQuantity4() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value12); }

double Shelter::GetShelterQuantity5() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value11); }

double Shelter::GetShelterQuantity6() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value13); }

double Shelter::GetShelterQuantity7() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value16); }

double Shelter::GetShelterQuantity8() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value17); }

double Shelter::GetShelterQuantity9() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value18); }

double Shelter::GetShelterQuantity10() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value19); }

double Shelter::GetShelterQuantity11() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value20); }

double Shelter::GetShelterQuantity12() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value21); }

double Shelter::GetShelterQuantity13() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value22); }

double Shelter::GetShelterQuantity14() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value23); }

double Shelter::GetShelterQuantity15() { return RoofQuantity(GetVuve(), &API_RoofQuantity::value24); }

// The setters call this and drop the result at once, so they rely on FlagTriples referring to the
// record's bytes rather than holding a copy.
FlagTriples Shelter::Triples() const { return GetRecordTriples(Record()); }

}  // namespace morvaine
