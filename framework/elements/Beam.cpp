/*
 * Presents a host beam record as an element with pens, surfaces, a profile, two end points and an
 * elevation. Attributes and geometry are read from and written to the record, while most
 * quantities are asked of the host through the element's link. Part numbers select a pen, line
 * style or surface, and the tables and the switch at the top map them to record fields. Both end
 * points share the record's one level, so setting either of them moves the whole beam in height.
 * The gables are the one memo part, loaded and written through matching part lists.
 */
#include "framework/elements/Beam.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/elements/ShapeAttributes.h"
#include "framework/element/QuantityQuery.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Storey.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "host/acapi/Quantities.h"

#include <array>
#include <cmath>

namespace morvaine {
namespace {

// The member pointer picks the field and fixes the result type. Only the link is passed on, so
// values changed in this object's record are not part of the question put to the host.
template <typename Value>
Value BeamQuantity(const ElementVuve& link, Value API_BeamQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::beam, field);
}

// The pens of the record by part: the whole beam sets all but the fourth; the cut fill's pens are set
// under parts 6 and 8 as well.
std::array<PartPen, 8> BeamPens(API_BeamType& beam)
{
    // The last two entries point to the same fields as the two before them: a pen set under part 6
    // lands in the field of kCutFillPenPart. All the pointers lead into the record passed in, so
    // the table is for use while that record lives.
    return {{{1, &beam.contPen, true},
             {2, &beam.secondPen, true},
             {4, &beam.fourthPen, false},
             {10, &beam.thirdPen, true},
             {kCutFillPenPart, &beam.cutFillPen, true},
             {kCutFillBackgroundPenPart, &beam.cutFillBackgroundPen, true},
             {6, &beam.cutFillPen, false, true},
             {8, &beam.cutFillBackgroundPen, false, true}}};
}

// Which of the five surfaces a part names: the record keeps those of parts 2, 0 and 1, 3, 7 and 5 in
// that order; none (-1) for any other part.
int BeamSurfaceOfPart(int32_t part)
{
    // The result is an index into the record's surfaces, not a part: part 7 gives 3 and part 5
    // gives 4. A caller that indexes the array itself must rule out -1 first, as SetFinish does.
    switch (part) {
    case 2:
        return 0;
    case 0:
    case 1:
        return 1;
    case 3:
        return 2;
    case 7:
        return 3;
    case 5:
        return 4;
    default:
        return -1;
    }
}

// The part whose surface setting stands for the surface of parts 0 and 1.
constexpr int32_t kMainSurfaceAlias = 6;

}  // namespace

// The defaults are taken in the constructor body, where the call reaches Beam's own ApplyDefaults
// even for a derived object.
Beam::Beam() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

Beam::~Beam() = default;

String Beam::GetRecordText() const { return ReadRecordText(Record().recordText); }

void Beam::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

// ---- Quantities ------------------------------------------------------------------------------------------

double Beam::GetQuantity14() { return BeamQuantity(GetVuve(), &API_BeamQuantity::rightSurface); }

double Beam::GetQuantity15() { return BeamQuantity(GetVuve(), &API_BeamQuantity::leftSurface); }

double Beam::GetQuantity16() { return BeamQuantity(GetVuve(), &API_BeamQuantity::endSurface); }

double Beam::GetQuantity18() { return BeamQuantity(GetVuve(), &API_BeamQuantity::volume); }

double Beam::GetQuantity23() { return BeamQuantity(GetVuve(), &API_BeamQuantity::holesSurface); }

double Beam::GetQuantity24() { return BeamQuantity(GetVuve(), &API_BeamQuantity::crossSection); }

int32_t Beam::GetHoleCount() { return 0; }

double Beam::GetQuantity25() { return 0.0; }

double Beam::GetBeamQuantity1() { return BeamQuantity(GetVuve(), &API_BeamQuantity::rightLength); }

double Beam::GetBeamQuantity2() { return BeamQuantity(GetVuve(), &API_BeamQuantity::leftLength); }

// Left comes before right here, the reverse of the two lengths above: this one is the left surface
// and the next the right.
double Beam::GetBeamQuantity3() { return GetQuantity15(); }

double Beam::GetBeamQuantity4() { return GetQuantity14(); }

double Beam::GetBeamQuantity5() { return BeamQuantity(GetVuve(), &API_BeamQuantity::topSurface); }

double Beam::GetBeamQuantity6() { return BeamQuantity(GetVuve(), &API_BeamQuantity::bottomSurface); }

// ---- Attributes ------------------------------------------------------------------------------------------

Pen Beam::GetPen(int32_t part)
{
    return GetRecordPartPen(BeamPens(Record()), Record(), part);
}

int16_t Beam::SetPen(const Pen& pen, int32_t part) { return SetPartPen(BeamPens(Record()), pen, part); }

LineStyle Beam::GetLineStyle(int32_t part)
{
    // The record keeps line types as unsigned 16-bit values while the index is signed, hence the
    // casts here and in SetLineStyle. A part that is neither the main one nor 2 reads as index 0,
    // and SetLineStyle ignores it.
    if (IsMainPart(part))
        return LineStyleOfIndex(static_cast<int16_t>(Record().contLineType));
    return LineStyleOfIndex(part == 2 ? static_cast<int16_t>(Record().secondLineType) : int16_t{0});
}

void Beam::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().contLineType = static_cast<uint16_t>(IndexOf(lineStyle));
    else if (part == 2)
        Record().secondLineType = static_cast<uint16_t>(IndexOf(lineStyle));
}

Finish Beam::GetFinish(int32_t part)
{
    // A part without a surface is passed on as -1, and part 6 is one of these here, since only
    // SetFinish translates it.
    return GetRecordFinish(Record(), BeamSurfaceOfPart(part));
}

void Beam::SetFinish(const Finish& finish, int32_t part)
{
    // The main part sets every surface at once, so it cannot address the main surface alone. Part
    // 6 does that: it is turned into part 1 before the lookup and so changes only surfaces[1].
    // Parts 2, 3, 7 and 5 change one surface each, and any other part changes nothing.
    if (IsMainPart(part)) {
        for (API_OverriddenSurface& surface : Record().surfaces)
            SetOverriddenFinish(surface, finish);
        return;
    }
    const int surface = BeamSurfaceOfPart(part == kMainSurfaceAlias ? 1 : part);
    if (surface >= 0)
        SetOverriddenFinish(Record().surfaces[surface], finish);
}

std::unique_ptr<Pattern> Beam::GetFill(int32_t part)
{
    // Every part up to the main one reads the material's fill as the main part does.
    return GetMaterialFill(part <= 1 ? 1 : part, Record().material);
}

// GetFill takes the fill from the material the record names, so a fill given here is not stored.
void Beam::SetFill(const Pattern& /*fill*/, int32_t /*part*/) {}

ComplexProfile Beam::GetComplexProfile()
{
    // The record holds only the profile's index; it is paired with the specification current at
    // the time of the call, not one remembered by the beam.
    return ComplexProfile(
        AttributeVuve(Record().profile, ComplexProfile::kTypeCode, HostEnvironment::Get().GetSpecification()));
}

void Beam::SetComplexProfile(const ComplexProfile& profile) { Record().profile = IndexOf(profile); }

// ---- Geometry --------------------------------------------------------------------------------------------

MorPoint Beam::GetReferencePoint() { return MorPoint(Record().begC, GetElevation(true)); }

// The level is stored relative to the storey. A level of 2.7 on a storey at 3.0 gives 2.7 when
// relative and 5.7 when absolute.
double Beam::GetElevation(bool absolute) { return Record().level + (absolute ? GetStoreyLevel(true) : 0.0); }

double Beam::GetHeight() { return Record().height; }

// This is the straight distance in plan: from (0, 0) to (3, 4) it is 5, whatever the level.
double Beam::GetLength() { return std::hypot(Record().endC.x - Record().begC.x, Record().endC.y - Record().begC.y); }

std::unique_ptr<MorPolygon> Beam::GetPolygon() { return nullptr; }

void Beam::SetReferencePoint(const MorPoint& point)
{
    // Only the start moves in plan; the end stays, so the beam's length and direction can change.
    // To shift the whole beam, set the end point too.
    Record().begC = point.GetCoord();
    SetElevation(point.GetZ(), true);
}

void Beam::SetElevation(double elevation, bool absolute)
{
    SetStoreyElevation(Record().level, elevation, absolute, true);
}

// ---- Host records and memos ------------------------------------------------------------------------------

void Beam::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // The base reference selects the gable part of this object, whose mask and loading are its
    // own. This part list must stay the same as the one in CreateHostMemo, or a part could be
    // loaded and not written back.
    GableMemo& gables = *this;
    const KindMemoPart parts[] = {{&gables, gables.GetMemoMask(), &HoldsGables}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr Beam::CreateHostMemo(uint32_t& mask)
{
    GableMemo& gables = *this;
    const KindMemoPart parts[] = {{&gables, gables.GetMemoMask(), &HoldsGables}};
    return CreateKindMemo(parts, mask);
}

int16_t Beam::GetProfileField() const { return Record().profileFlag; }

// ---- The beam's own --------------------------------------------------------------------------------------

double Beam::GetBeamValue1() const { return Record().beamValue1; }

MorPoint Beam::GetEndPoint() { return MorPoint(Record().endC, GetElevation(true)); }

// Both ends take the same absolute elevation, so the edge is level.
PolyEdge Beam::GetReferenceEdge() { return PolyEdge(GetReferencePoint(), PolyPoint(GetEndPoint(), 0.0, 0)); }

void Beam::SetBeamValue1(double value) { Record().beamValue1 = value; }

void Beam::SetEndPoint(const MorPoint& point)
{
    Record().endC = point.GetCoord();
    // The point's z replaces the level of the whole beam, the start included. If SetReferencePoint
    // is given z 3.0 and this then gets 3.5, both ends lie at 3.5: the last call decides.
    SetElevation(point.GetZ(), true);
}

void Beam::SetHeight(double height) { Record().height = height; }

void Beam::ApplyDefaults() { TakeDefaults(true); }

}  // namespace morvaine
