/*
 * Represents a phase by its index alone and looks its name up from that index on request. The host
 * creation hooks return null, so a phase supplies no record or definition to store.
 */
#include "framework/project/Phase.h"

#include "framework/runtime/ResourceText.h"

namespace morvaine {
namespace {

// The items of the framework's texts that name the phases 1, 3 and 2.
constexpr int16_t kExistingItem = 23;
// These items follow the order 1, 3, 2, so an item cannot be computed as index plus 22: index 3
// takes item 24, not 25.
constexpr int16_t kDemolishedItem = 24;
constexpr int16_t kProposedItem = 25;

}  // namespace

Phase::Phase() : Attribute(AttributeVuve(), kTypeCode) {}

Phase::Phase(const AttributeVuve& link) : Attribute(link, kTypeCode) {}

Phase::Phase(int16_t index) : Attribute(AttributeVuve(index, kTypeCode, nullptr), kTypeCode) {}

Phase::~Phase() = default;

Phase Phase::Existing() { return Phase(int16_t{1}); }

Phase Phase::Demolished() { return Phase(int16_t{3}); }

Phase Phase::Proposed() { return Phase(int16_t{2}); }

// The copy is allocated with new, and the caller must delete it.
Attribute* Phase::Clone() const { return new Phase(*this); }

String Phase::GetName()
{
    int16_t item = 0;
    switch (GetIndex().GetIndex()) {
    case 1:
        item = kExistingItem;
        break;
    case 3:
        item = kDemolishedItem;
        break;
    case 2:
        item = kProposedItem;
        break;
    default:
        return String();
    }
    return FrameworkText(item);
}

void Phase::SetName(const String&) {}

std::unique_ptr<API_Attribute> Phase::CreateHostRecord() { return nullptr; }

AttributeDefinition Phase::CreateHostDefinition() { return nullptr; }

}  // namespace morvaine
