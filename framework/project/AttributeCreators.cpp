#include "framework/project/AttributeCreators.h"

#include "framework/project/Attribute.h"
#include "framework/project/Layer.h"
#include "host/acapi/Attributes.h"

#include <map>

namespace morvaine {
namespace {

using CreatorList = std::multimap<uint8_t, AttributeCreator>;

std::unique_ptr<CreatorList> gBuiltIn;
std::unique_ptr<CreatorList> gOverriding;

std::unique_ptr<Attribute> Search(const CreatorList* creators, const API_Attribute& record, const AttributeVuve& link)
{
    if (creators == nullptr)
        return nullptr;
    auto [first, last] = creators->equal_range(static_cast<uint8_t>(record.header.typeID));
    for (auto creator = first; creator != last; ++creator)
        if (std::unique_ptr<Attribute> attribute = creator->second(record, link))
            return attribute;
    return nullptr;
}

}  // namespace

int32_t RegisterBuiltInAttributeCreators()
{
    gBuiltIn = std::make_unique<CreatorList>();
    // The other kinds join in this order as their classes come: locations, composites, fills, fonts,
    // layers, layer combinations, line types, surfaces, building materials, pens, zone categories,
    // profiles. Only the order within one type code decides anything.
    gBuiltIn->emplace(Layer::kTypeCode, &Layer::Create);
    return 0;
}

void RegisterAttributeCreator(uint8_t type, AttributeCreator creator)
{
    if (gOverriding == nullptr)
        gOverriding = std::make_unique<CreatorList>();
    gOverriding->emplace(type, creator);
}

void ReleaseAttributeCreators()
{
    gBuiltIn.reset();
    gOverriding.reset();
}

std::unique_ptr<Attribute> CreateRegisteredAttribute(const API_Attribute& record, const AttributeVuve& link)
{
    if (std::unique_ptr<Attribute> attribute = Search(gOverriding.get(), record, link))
        return attribute;
    return Search(gBuiltIn.get(), record, link);
}

}  // namespace morvaine
