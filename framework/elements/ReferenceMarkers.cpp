#include "framework/elements/ReferenceMarkers.h"

#include "framework/elements/KindRecord.h"

namespace morvaine {

// ---- Section markers ----------------------------------------------------------------------------------------

std::unique_ptr<Element> SectionReference::Create(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kType)
        return nullptr;
    return std::make_unique<SectionReference>(record, link);
}

SectionReference::SectionReference(const API_Element& record, const ElementVuve& link)
    : CutPlaneReference(record, link)
{
}

SectionReference::SectionReference(const ElementVuve& link) : CutPlaneReference(link) { ApplyDefaults(); }

SectionReference::SectionReference(const SectionReference& other) = default;

SectionReference::~SectionReference() = default;

Element* SectionReference::Clone() const { return new SectionReference(*this); }

void SectionReference::ApplyDefaults() { TakeHostDefaults(*this, GetHostRecord(), true); }

// ---- Elevation markers --------------------------------------------------------------------------------------

std::unique_ptr<Element> ElevationReference::Create(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kType)
        return nullptr;
    return std::make_unique<ElevationReference>(record, link);
}

ElevationReference::ElevationReference(const API_Element& record, const ElementVuve& link)
    : CutPlaneReference(record, link)
{
}

ElevationReference::ElevationReference(const ElementVuve& link) : CutPlaneReference(link) { ApplyDefaults(); }

ElevationReference::ElevationReference(const ElevationReference& other) = default;

ElevationReference::~ElevationReference() = default;

Element* ElevationReference::Clone() const { return new ElevationReference(*this); }

void ElevationReference::ApplyDefaults() { TakeHostDefaults(*this, GetHostRecord(), true); }

}  // namespace morvaine
