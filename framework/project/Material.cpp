/*
 * Works on the single record that GetKindRecord returns by reference. Getters wrap the indexes
 * found there in new attribute objects, and setters store an index in the same record, so a later
 * getter sees the change.
 */
#include "framework/project/Material.h"

#include "framework/runtime/HostEnvironment.h"

namespace morvaine {

Material Material::OfIndex(int16_t index) { return Material(AttributeIndex(index)); }

// The Material is a temporary; the Fill is returned by value and built from an index, so it
// outlives it.
Fill Material::FillOf(int16_t index) { return OfIndex(index).GetFill(); }

Material::Material() : AttributeKind(AttributeVuve()) { ResetRecord(); }

Material::Material(AttributeIndex index)
    : AttributeKind(AttributeVuve(index, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
}

Material::Material(const String& name)
    : AttributeKind(AttributeVuve(name, kTypeCode, HostEnvironment::Get().GetSpecification()))
{
    NameWhenNew(name);
}

Material::Material(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

Material::Material(const API_BuildingMaterialType& record) : AttributeKind(record, AttributeVuve(record.head, nullptr))
{
}

Material::~Material() = default;

Fill Material::GetFill() { return Fill(AttributeVuve(GetKindRecord().cutFill, Fill::kTypeCode, nullptr)); }

Pen Material::GetFillPen() { return Pen(AttributeVuve(GetKindRecord().cutFillPen, Pen::kTypeCode, nullptr)); }

Pen Material::GetFillBackgroundPen()
{
    return Pen(AttributeVuve(GetKindRecord().cutFillBackgroundPen, Pen::kTypeCode, nullptr));
}

Finish Material::GetFinish() { return Finish(AttributeIndex(GetKindRecord().surface)); }

void Material::SetFill(const Attribute& fill) { GetKindRecord().cutFill = fill.GetIndex().GetIndex(); }

void Material::SetFinish(const Attribute& finish) { GetKindRecord().surface = finish.GetIndex().GetIndex(); }

// Takes the index from the pen's link, whereas SetFill asks GetIndex, which a kind may override: a
// LayerCombination with link index 3 answers -3 there, but its link still says 3.
void Material::SetFillPen(const Pen& pen) { GetKindRecord().cutFillPen = pen.GetVuve().GetIndex().GetIndex(); }

void Material::SetFillBackgroundPen(const Pen& pen)
{
    GetKindRecord().cutFillBackgroundPen = pen.GetVuve().GetIndex().GetIndex();
}

}  // namespace morvaine
