// The registries that turn a host element record into the Element of its kind: the built-in one, which
// the framework's start fills with its own creators and into which the element kinds register theirs,
// and an overriding one, made by its first registration and asked first. Nothing else in the framework
// knows the concrete element classes.
#pragma once

#include "framework/project/Forward.h"
#include "framework/runtime/ElementId.h"

#include <cstddef>
#include <cstdint>
#include <memory>

union API_Element;

namespace morvaine {

class ElementVuve;

// Makes the element of the record, or null when the record is not of the creator's kind (every creator
// checks the record's type first and answers null for any other).
using ElementCreator = std::unique_ptr<Element> (*)(const API_Element& record, const ElementVuve& link);

// Adds the creator under the kind to the overriding registry (overriding set) or the built-in one,
// after the creators registered for that type before. A creator registered again under the same type
// with a variation equal to its earlier one, or 0 on either side, is already there and not added.
void RegisterElementCreator(element_id id, ElementCreator creator, bool overriding);
// Framework start: registers the framework's own creators in the built-in registry (the section
// element, as a ProxyElem; the element layer registers its markers and objects). Answers 0.
int32_t RegisterBuiltInElementCreators();
// Framework stop: deletes the built-in registry, then the overriding one.
void ReleaseElementCreators();
// The first element a creator of the record's type makes, whatever variation it was registered with:
// the overriding registry first, then the built-in one, each in the order registered. Null when none
// makes one.
std::unique_ptr<Element> CreateRegisteredElement(const API_Element& record, const ElementVuve& link);
// The number of registrations both registries hold, for a check that registering again added none.
size_t CountElementCreators();

}  // namespace morvaine
