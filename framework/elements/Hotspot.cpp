#include "framework/elements/Hotspot.h"

#include "framework/elements/KindRecord.h"
#include "framework/runtime/ElementId.h"

#include <array>

namespace morvaine {
namespace {

// The one pen of the record, of parts 0 and 1.
std::array<PartPen, 1> HotspotPens(API_HotspotType& record) { return {{{1, &record.pen, true}}}; }

}  // namespace

std::unique_ptr<Element> Hotspot::Create(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kType)
        return nullptr;
    return std::make_unique<Hotspot>(record, link);
}

Hotspot::Hotspot(const API_Element& record, const ElementVuve& link) : Element(link), record_(record) {}

Hotspot::Hotspot() : Element(ElementVuve(element_id(kType, 0), 0))
{
    GetVuve().FillHead(record_.header);
    ApplyDefaults();
}

Hotspot::Hotspot(const Hotspot& other) = default;

Hotspot::~Hotspot() = default;

Element* Hotspot::Clone() const { return new Hotspot(*this); }

Pen Hotspot::GetPen(int32_t part) { return GetPartPen(HotspotPens(Record()), part); }

int16_t Hotspot::SetPen(const Pen& pen, int32_t part) { return SetPartPen(HotspotPens(Record()), pen, part); }

MorPoint Hotspot::GetReferencePoint() { return MorPoint(Record().pos); }

double Hotspot::GetPerimeter() { return 0.0; }

void Hotspot::SetReferencePoint(const MorPoint& point) { Record().pos = point.GetCoord(); }

std::unique_ptr<API_Element> Hotspot::CreateHostRecord() { return CopyHostRecord(record_, GetVuve()); }

ElementMemoPtr Hotspot::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

const API_Element& Hotspot::GetHostRecord() const { return record_; }

API_Element& Hotspot::GetHostRecord() { return record_; }

void Hotspot::ApplyDefaults()
{
    TakeHostDefaults(*this, record_, false);
    Record().pos = API_Coord{0.0, 0.0};
}

}  // namespace morvaine
