#include "framework/elements/Door.h"

#include "framework/runtime/ElementId.h"

namespace morvaine {

std::unique_ptr<Element> Door::Create(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kType)
        return nullptr;
    return std::make_unique<Door>(record, link);
}

Door::Door(const API_Element& record, const ElementVuve& link)
    : Joinery(record, link, ComponentVuve(static_cast<int32_t>(record.door.opening.libInd), kPartType,
                                          link.GetLibrary()))
{
}

Door::Door(const ComponentVuve& part) : Joinery(ElementVuve(element_id(kType, 0), 0), part) { ApplyDefaults(); }

Door::Door(const String& partName, Library* library) : Door(ComponentVuve(partName, kPartType, library)) {}

Door::Door() : Joinery(ElementVuve(element_id(kType, 0), 0), ComponentVuve()) { TakeToolDefaults(kPartType); }

Door::Door(const Door& other) = default;

Door::~Door() = default;

Element* Door::Clone() const { return new Door(*this); }

void Door::SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters)
{
    SetKindComponentVuve(part, kPartType, resetSizes, resetParameters);
}

void Door::ApplyDefaults() { TakeDefaultRecord(); }

}  // namespace morvaine
