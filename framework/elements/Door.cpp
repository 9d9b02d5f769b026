/*
 * Builds a door from a stored record, a part, a part name or the door tool's defaults, and leaves
 * the record and part handling to its base classes.
 */
#include "framework/elements/Door.h"

namespace morvaine {

Door::Door(const API_Element& record, const ElementVuve& link)
    : ElementKind(record, link, ComponentVuve(static_cast<int32_t>(record.door.opening.libInd), kPartType,
                                              link.GetLibrary()))
{
}

Door::Door(const ComponentVuve& part) : ElementKind(NewLink(), part) { ApplyDefaults(); }

Door::Door(const String& partName, Library* library) : Door(ComponentVuve(partName, kPartType, library)) {}

// The part is empty at first because the tool's defaults name it.
Door::Door() : ElementKind(NewLink(), ComponentVuve()) { TakeToolDefaults(kPartType); }

Door::~Door() = default;

void Door::SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters)
{
    SetKindComponentVuve(part, kPartType, resetSizes, resetParameters);
}

void Door::ApplyDefaults() { TakeDefaultRecord(); }

}  // namespace morvaine
