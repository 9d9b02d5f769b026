/*
 * Keeps a hotspot's pen and plan position in its copy of the host record. A new hotspot takes the
 * tool's defaults and is then put at the origin.
 */
#include "framework/elements/Hotspot.h"

#include "framework/elements/KindRecord.h"

#include <array>

namespace morvaine {
namespace {

// The one pen of the record, of parts 0 and 1.
std::array<PartPen, 1> HotspotPens(API_HotspotType& record) { return {{{1, &record.pen, true}}}; }

}  // namespace

Hotspot::Hotspot() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

Hotspot::~Hotspot() = default;

Pen Hotspot::GetPen(int32_t part) { return GetPartPen(HotspotPens(Record()), part); }

int16_t Hotspot::SetPen(const Pen& pen, int32_t part) { return SetPartPen(HotspotPens(Record()), pen, part); }

MorPoint Hotspot::GetReferencePoint() { return MorPoint(Record().pos); }

double Hotspot::GetPerimeter() { return 0.0; }

// Only the plan coordinates are kept: a point set at (1, 2, 3) reads back as (1, 2, 0).
void Hotspot::SetReferencePoint(const MorPoint& point) { Record().pos = point.GetCoord(); }

ElementMemoPtr Hotspot::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

void Hotspot::ApplyDefaults()
{
    TakeDefaults(false);
    // This must follow TakeDefaults, which replaces the record and would overwrite a position set
    // earlier.
    Record().pos = API_Coord{0.0, 0.0};
}

}  // namespace morvaine
