/*
 * Keeps creator functions by element type in two registries and turns a record into an element by
 * asking them in turn until one answers. A registry is made by its first registration, and a
 * lookup asks the overriding one before the built-in one. Releasing drops both, after which
 * lookups give null until something is registered again.
 */
#include "framework/project/ElementCreators.h"

#include "framework/project/Element.h"
#include "framework/project/ProxyElem.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"

#include <algorithm>
#include <map>
#include <vector>

namespace morvaine {
namespace {

// The variation serves to spot repeated registrations; Search does not look at it.
struct Registration {
    uint8_t variation;
    ElementCreator creator;
};

// The creators of each element type in the order registered. Keyed on the type alone: a key that took
// variation 0 as equal to every variation of its type would not order keys strictly, and a map ordered
// by it would lose and misorder creators.
using CreatorList = std::map<uint8_t, std::vector<Registration>>;

std::unique_ptr<CreatorList> gBuiltIn;
std::unique_ptr<CreatorList> gOverriding;

// This is not transitive: 0 matches both 1 and 2, yet 1 does not match 2.
bool SameVariation(uint8_t a, uint8_t b) { return a == 0 || b == 0 || a == b; }

std::unique_ptr<Element> Search(const CreatorList* creators, const API_Element& record, const ElementVuve& link)
{
    if (creators == nullptr)
        return nullptr;
    // The low eight bits of the type form the key, so 0x0105 is looked up as 5.
    const auto found = creators->find(static_cast<uint8_t>(record.header.typeID & 0xFF));
    if (found == creators->end())
        return nullptr;
    // A null answer passes the record on to the next creator, so registration order decides
    // between two that would both accept it.
    for (const Registration& registration : found->second)
        if (std::unique_ptr<Element> element = registration.creator(record, link))
            return element;
    return nullptr;
}

}  // namespace

void RegisterElementCreator(element_id id, ElementCreator creator, bool overriding)
{
    std::unique_ptr<CreatorList>& registry = overriding ? gOverriding : gBuiltIn;
    if (registry == nullptr)
        registry = std::make_unique<CreatorList>();
    std::vector<Registration>& creators = (*registry)[id.GetType()];
    // One creator registered with variations 1 and 2 is held twice; registering it with 0
    // afterwards adds nothing. Had 0 come first, neither 1 nor 2 would be added.
    const bool known = std::any_of(creators.begin(), creators.end(), [&](const Registration& registration) {
        return registration.creator == creator && SameVariation(registration.variation, id.GetVariation());
    });
    if (!known)
        creators.push_back(Registration{id.GetVariation(), creator});
}

int32_t RegisterBuiltInElementCreators()
{
    RegisterElementCreator(element_id(static_cast<uint8_t>(ProxyElem::kType), 0), &ProxyElem::Create, false);
    return 0;
}

void ReleaseElementCreators()
{
    gBuiltIn.reset();
    gOverriding.reset();
}

std::unique_ptr<Element> CreateRegisteredElement(const API_Element& record, const ElementVuve& link)
{
    // An overriding creator that answers null does not block the type, as the built-in creators
    // are still asked.
    if (std::unique_ptr<Element> element = Search(gOverriding.get(), record, link))
        return element;
    return Search(gBuiltIn.get(), record, link);
}

size_t CountElementCreators()
{
    size_t count = 0;
    // A creator held in both registries counts twice.
    for (const CreatorList* registry : {gBuiltIn.get(), gOverriding.get()})
        if (registry != nullptr)
            for (const auto& [type, creators] : *registry)
                count += creators.size();
    return count;
}

}  // namespace morvaine
