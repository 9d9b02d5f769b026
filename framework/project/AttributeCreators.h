// The registries that turn a host attribute record into the Attribute of its kind, keyed by type code:
// the built-in one, filled at framework start with one creator per kind, and an overriding one of the
// add-on's own creators, made by its first registration and asked first.
#pragma once

#include "framework/project/Forward.h"

#include <cstdint>
#include <memory>

union API_Attribute;

namespace morvaine {

class Attribute;
class AttributeVuve;

// Makes the attribute of the record, or null when the creator does not take the record (every creator
// of the framework takes only records of its own kind's type).
using AttributeCreator = std::unique_ptr<Attribute> (*)(const API_Attribute& record, const AttributeVuve& link);

// Framework start: makes and fills the built-in registry (a second call starts it afresh). Answers 0.
int32_t RegisterBuiltInAttributeCreators();
// The creator of zone categories, a kind that stands on the library layer's parameter memo: the library
// layer installs it before the framework starts, and the built-in registry takes it at its place. Null
// (the start) leaves zone categories out. Answers the creator installed before.
AttributeCreator InstallZoneCategoryCreator(AttributeCreator creator);
// Adds a creator of the add-on's own under the type code, after those registered under it before.
void RegisterAttributeCreator(uint8_t type, AttributeCreator creator);
// Framework stop: deletes both registries.
void ReleaseAttributeCreators();
// The first attribute a creator under the record's type makes: the add-on's creators first, then the
// built-in ones, each in the order registered. Null when none makes one.
std::unique_ptr<Attribute> CreateRegisteredAttribute(const API_Attribute& record, const AttributeVuve& link);

}  // namespace morvaine
