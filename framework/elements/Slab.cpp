/*
 * Implements the slab over its held host record, a contour kept by BorderedPolygonMemo, and
 * quantities asked of the host by link. Attributes, flags, level and thickness are read and
 * written in the record. For storing, CreateHostRecord puts the contour's counts into the outgoing
 * record and CreateHostMemo builds the matching memo, limited to the parts a slab writes. A new
 * slab starts from the host's defaults.
 */
#include "framework/elements/Slab.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/element/QuantityQuery.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Tolerances.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Quantities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace morvaine {
namespace {

// Gets the link and a field rather than the held record, so edits made here are not part of the
// query.
double SlabQuantity(const ElementVuve& link, double API_SlabQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::slab, field);
}

// The pens of the record by part: the whole slab sets the contour's, the tenth and both cut-fill pens,
// not those of parts 6 and 8.
std::array<PartPen, 6> SlabPens(API_SlabType& slab)
{
    // Each entry points into the given record, which must outlive the table. There is no entry for
    // part 5, unlike a roof.
    return {{{1, &slab.contPen, true},
             {6, &slab.pen6, false},
             {8, &slab.pen8, false},
             {10, &slab.pen10, true},
             {kCutFillPenPart, &slab.cutFillPen, true},
             {kCutFillBackgroundPenPart, &slab.cutFillBackgroundPen, true}}};
}

// The memo parts a slab writes: its contour, the edge trims and the side surfaces.
constexpr uint32_t kSlabMemoParts = acapi::kMemoPolygon | acapi::kMemoEdgeTrims | acapi::kMemoSideSurfaces;

}  // namespace

// The base sets up the record and link first; the body then fills that record from the defaults.
Slab::Slab() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

Slab::~Slab() = default;

String Slab::GetRecordText() const { return ReadRecordText(Record().recordText); }

void Slab::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

// Here the numbered getters 14 to 16 forward to the slab's own quantities, the reverse of a roof,
// where the roof's own ones forward to them.
double Slab::GetQuantity14() { return GetSlabQuantity1(); }

double Slab::GetQuantity15() { return GetSlabQuantity2(); }

double Slab::GetQuantity16() { return GetSlabQuantity3(); }

double Slab::GetQuantity18() { return SlabQuantity(GetVuve(), &API_SlabQuantity::volume); }

double Slab::GetQuantity19() { return SlabQuantity(GetVuve(), &API_SlabQuantity::value14); }

double Slab::GetQuantity23() { return SlabQuantity(GetVuve(), &API_SlabQuantity::holesSurface); }

double Slab::GetQuantity25() { return SlabQuantity(GetVuve(), &API_SlabQuantity::holesPerimeter); }

int32_t Slab::GetHoleCount() { return GetContourHoleCount(BorderedPolygonMemo::GetPolygon()); }

Pen Slab::GetPen(int32_t part)
{
    return GetRecordPartPen(SlabPens(Record()), Record(), part);
}

LineStyle Slab::GetLineStyle(int32_t part)
{
    return GetContourLineStyle(Record(), part);
}

// The true given to GetSurfaceOfPart must match the one in SetFinish, or a part would be read from
// another surface than the one written.
Finish Slab::GetFinish(int32_t part)
{
    return GetRecordFinish(Record(), GetSurfaceOfPart(part, true));
}

std::unique_ptr<Pattern> Slab::GetFill(int32_t part)
{
    return GetRecordStructureFill(Record(), part);
}

Material Slab::GetMaterial() { return Material(AttributeIndex(Record().material)); }

int32_t Slab::GetStructureType() { return static_cast<int32_t>(Record().structureType); }

int16_t Slab::SetPen(const Pen& pen, int32_t part) { return SetPartPen(SlabPens(Record()), pen, part); }

void Slab::SetFill(const Pattern& fill, int32_t part)
{
    SetRecordStructureFill(Record(), fill, part);
}

void Slab::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    SetContourLineStyle(Record(), lineStyle, part);
}

void Slab::SetFinish(const Finish& finish, int32_t part)
{
    SetRecordFinish(Record(), finish, GetSurfaceOfPart(part, true));
}

// Changes the type only; the record's material and fill fields are not adjusted to it.
void Slab::SetStructureType(int32_t type) { Record().structureType = static_cast<uint32_t>(type); }

// The x and y come from the contour and the z from the record's level plus the storey's, so the
// point is absolute in height.
MorPoint Slab::GetReferencePoint()
{
    return GetContourReferencePoint(BorderedPolygonMemo::GetPolygon(), GetElevation(true));
}

double Slab::GetElevation(bool absolute) { return Record().level + (absolute ? GetStoreyLevel() : 0.0); }

double Slab::GetLength() { return GetPerimeter(); }

// The length is the host's figure for the slab, not a sum over the contour held here.
double Slab::GetPerimeter() { return SlabQuantity(GetVuve(), &API_SlabQuantity::perimeter); }

std::unique_ptr<MorPolygon> Slab::GetPolygon() { return CloneContour(BorderedPolygonMemo::GetPolygon()); }

void Slab::SetReferencePoint(const MorPoint& point)
{
    // When the contour cannot be moved, the level is left alone too, so a slab is not raised
    // without being shifted.
    if (!BorderedPolygonMemo::MovePolygonTo(point, Record().poly))
        return;
    SetElevation(point.GetZ(), true);
}

// Undoes what GetElevation adds: with the storey at 3.0, an absolute 2.8 is stored as a level of
// -0.2.
void Slab::SetElevation(double elevation, bool absolute)
{
    SetStoreyElevation(Record().level, elevation, absolute);
}

std::unique_ptr<API_Element> Slab::CreateHostRecord()
{
    // The qualified call builds the base's record; unqualified it would call this method again.
    std::unique_ptr<API_Element> record = KindRecord::CreateHostRecord();
    // The host reads the memo's arrays by the record's counts, so the counts must describe the
    // contour as it is now. They are written into the outgoing record, not into the held one.
    GetPolygonCounts(record->slab.poly);
    return record;
}

void Slab::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    const KindMemoPart parts[] = {{static_cast<BorderedPolygonMemo*>(this), BorderedPolygonMemo::GetMemoMask(), nullptr}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr Slab::CreateHostMemo(uint32_t& mask)
{
    ElementMemoPtr memo = CreateContourMemo(mask);
    // Narrowed after CreateContourMemo, which takes the mask by reference, so bits it may set are
    // filtered too. Any bit outside the contour, the edge trims and the side surfaces is cleared,
    // and the memo itself is not changed.
    mask &= kSlabMemoParts;
    return memo;
}

void Slab::SetPolygon(std::unique_ptr<MorPolygon> polygon)
{
    // A null polygon is handed on unclosed and unchanged.
    if (polygon != nullptr)
        polygon->SetClosed(true);
    BorderedPolygonMemo::SetPolygon(std::move(polygon));
}

// Reading goes by the counts of the held record, which describe the contour as the host gave it;
// the store is not needed for that.
const API_Polygon& Slab::GetReadCounts(MemoStore& /*store*/) { return Record().poly; }

bool Slab::HasEdgeTypes() const { return false; }

bool Slab::GetFlag1() const { return Record().ownCutFillPens != 0; }

bool Slab::GetFlag2() const { return Record().slabFlag2 != 0; }

bool Slab::IsFlagTripleSet(int32_t part) const { return Triples().IsSet(part); }

uint8_t Slab::GetTripleFlag2(int32_t part) const { return Triples().Get(part, 1); }

uint8_t Slab::GetTripleFlag3(int32_t part) const { return Triples().Get(part, 2); }

bool Slab::GetOption(int32_t& value) const
{
    // With the flag at 0 the caller's value is not written, so it keeps whatever it held before
    // the call.
    if (Record().optionFlag == 0)
        return false;
    value = Record().optionValue;
    return true;
}

void Slab::SetFlag1(bool value) { Record().ownCutFillPens = value ? 1 : 0; }

void Slab::SetFlag2(bool value) { Record().slabFlag2 = value ? 1 : 0; }

// Acts on a temporary from Triples, so the change lasts only if that object refers to the record's
// bytes.
void Slab::SetFlagTriple(uint8_t value, int32_t part) { Triples().SetAll(value, part); }

void Slab::SetTripleFlag2(uint8_t value, int32_t part) { Triples().Set(value, part, 1); }

void Slab::SetTripleFlag3(uint8_t value, int32_t part) { Triples().Set(value, part, 2); }

MorPoint Slab::GetOptionPoint() const
{
    int32_t value = 0;
    // The value itself does not matter here; the call just tests whether the option is on. Without
    // it the result is a default MorPoint.
    if (!GetOption(value))
        return MorPoint();
    return MorPoint(Record().optionPoint.x, Record().optionPoint.y, 0.0);
}

double Slab::GetOptionAngle() const
{
    int32_t value = 0;
    // The cosine is used for option values 0 and 1 only; with any other value, or the option off,
    // the angle is 0. A caller cannot tell that from a real angle of 0, so GetOption has to be
    // asked when the difference matters.
    if (!GetOption(value) || (value != 0 && value != 1))
        return 0.0;
    const double cosine = Record().optionCosine;
    // A cosine a rounding step outside [-1, 1] is taken as its end; one further out is no cosine at all.
    if (cosine < -1.0 - kGeometryTolerance || cosine > 1.0 + kGeometryTolerance)
        return 0.0;
    // std::acos is undefined outside [-1, 1], hence the clamp. The result is in radians from 0 to
    // pi: 0.5 gives about 1.047, -1 gives pi, and a value just above 1 gives 0. A cosine carries
    // no sign of turn, so an angle and its negative read the same.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

double Slab::GetSlabQuantity1() { return SlabQuantity(GetVuve(), &API_SlabQuantity::bottomSurface); }

double Slab::GetSlabQuantity2() { return SlabQuantity(GetVuve(), &API_SlabQuantity::topSurface); }

double Slab::GetSlabQuantity3() { return SlabQuantity(GetVuve(), &API_SlabQuantity::edgeSurface); }

// The order of the fields is not that of the methods: 4 reads value12 and 5 reads value11.
double Slab::GetSlabQuantity4() { return SlabQuantity(GetVuve(), &API_SlabQuantity::value12); }

double Slab::GetSlabQuantity5() { return SlabQuantity(GetVuve(), &API_SlabQuantity::value11); }

double Slab::GetSlabQuantity6() { return SlabQuantity(GetVuve(), &API_SlabQuantity::value13); }

double Slab::GetThickness() const { return Record().thickness; }

void Slab::SetThickness(double value) { Record().thickness = value; }

// Nothing needs correcting after the defaults, since a slab has no class as a roof has.
void Slab::ApplyDefaults() { TakeDefaults(true); }

FlagTriples Slab::Triples() const { return GetRecordTriples(Record()); }

}  // namespace morvaine
