// Which creator of an element kind the element creator registry holds under which host element type, and
// in which order they are registered. Three tables, one per group of kinds, list every kind of the host
// in its place; a row whose kind is still to come has no creator yet and is passed over. Where several
// kinds share a type (shells, roofs) their creators test the record's class and are tried in table order.
#pragma once

#include "framework/elements/Forward.h"
#include "framework/project/ElementCreators.h"

#include <cstdint>
#include <span>

namespace morvaine {

struct ElementKindRow {
    uint8_t type;  // the host's element type
    ElementCreator creator;  // null while the kind is not built
    const char* kind;  // the class its creator makes
};

// The rows of each group, in registration order.
std::span<const ElementKindRow> GetDraftingElementKinds();
std::span<const ElementKindRow> GetModelElementKinds();
std::span<const ElementKindRow> GetCurtainWallElementKinds();

// Each registers the creators of its group's rows with the built-in registry (variation 0, so that each
// answers for every variation of its type), in row order. A creator registered already is not added
// again, so running a registration twice leaves the registry as it was.
void RegisterDraftingElementCreators();
void RegisterModelElementCreators();
void RegisterCurtainWallElementCreators();
// The drafting, model and curtain-wall creators, in that order.
void RegisterElementClasses();
// The kinds the framework wraps by itself, before any add-on registers its own: the section marker, the
// elevation marker and the object (the section element, the fourth, is the project layer's). A second
// run adds nothing.
void RegisterBuiltInElementKinds();

}  // namespace morvaine
