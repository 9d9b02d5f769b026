/*
 * Reads and writes a skylight's host record and links it to its library part and its owner roof.
 * The record keeps the owner as a bare Guid, which is joined with the skylight's own drawing
 * whenever a link or the roof itself is wanted. Areas and volume are asked of the host by the
 * skylight's link, not worked out from the record.
 */
#include "framework/elements/Skylight.h"

#include "framework/elements/KindRecord.h"
#include "framework/elements/Shelter.h"
#include "framework/element/QuantityQuery.h"
#include "framework/project/Drawing.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Quantities.h"

namespace morvaine {
namespace {

double SkylightQuantity(const ElementVuve& link, double API_SkylightQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::skylight, field);
}

}  // namespace

// The record holds just the part's index, so the link must carry the library that index belongs
// to.
Skylight::Skylight(const API_Element& record, const ElementVuve& link)
    : ElementKind(record, link,
                  ComponentVuve(static_cast<int32_t>(record.skylight.opening.libInd), kPartType, link.GetLibrary()))
{
}

Skylight::Skylight(const ElementVuve& link, const ComponentVuve& part) : ElementKind(kNewElement, link, part) {}

Skylight::~Skylight() = default;

ElementVuve Skylight::GetOwner() const { return GetOwnerVuve(); }

double Skylight::GetQuantity14() { return SkylightQuantity(GetVuve(), &API_SkylightQuantity::surface); }

double Skylight::GetQuantity15() { return GetQuantity14(); }

double Skylight::GetQuantity18() { return SkylightQuantity(GetVuve(), &API_SkylightQuantity::volume); }

const API_OpeningPart& Skylight::GetOpeningPart() const { return Record().opening; }

// Hands out the record's own opening part, so an edit takes effect at once; the reference is good
// only while the skylight lives.
API_OpeningPart& Skylight::EditOpeningPart() { return Record().opening; }

// Does not check the Guid, so a skylight without an owner gives a link with an invalid one.
ElementVuve Skylight::GetOwnerVuve() const { return ElementVuve(Guid(Record().owner), GetDrawing()); }

std::unique_ptr<Shelter> Skylight::GetOwnerRoof() const
{
    // An unset owner ends here, before the drawing is searched.
    if (!Guid(Record().owner).IsValid())
        return nullptr;
    return ElementOfKind<Shelter>(GetDrawing(), GetOwnerVuve());
}

uint32_t Skylight::GetSkylightValue1() const { return Record().skylightValue1; }

uint32_t Skylight::GetSkylightValue2() const { return Record().skylightValue2; }

uint32_t Skylight::GetSkylightValue3() const { return Record().skylightValue3; }

MorPoint Skylight::GetSkylightPoint() const { return MorPoint(Record().anchor.x, Record().anchor.y, Record().anchor.z); }

double Skylight::GetSkylightValue4() const { return Record().skylightValue4; }

double Skylight::GetSkylightValue5() const { return Record().skylightValue5; }

// Only the Guid is kept. The link's drawing is dropped, and GetOwnerVuve later puts the skylight's
// drawing in its place, so the owner has to be found there.
void Skylight::SetOwnerVuve(const ElementVuve& link) { Record().owner = link.GetGuid().GetHostGuid(); }

void Skylight::SetSkylightValue1(uint32_t value) { Record().skylightValue1 = value; }

void Skylight::SetSkylightValue2(uint32_t value) { Record().skylightValue2 = value; }

void Skylight::SetSkylightValue3(uint32_t value) { Record().skylightValue3 = value; }

// Writes the anchor alone; the opening part and the owner stay as they are.
void Skylight::SetSkylightPoint(const MorPoint& point)
{
    Record().anchor = API_Coord3D{point.GetX(), point.GetY(), point.GetZ()};
}

void Skylight::SetSkylightValue4(double value) { Record().skylightValue4 = value; }

void Skylight::SetSkylightValue5(double value) { Record().skylightValue5 = value; }

}  // namespace morvaine
