/*
 * Turns a host attribute record into a framework object by trying creator functions filed under
 * the record's type code. Two multimaps hold them, the add-on's and the built-in one, and
 * CreateRegisteredAttribute searches them in that order until a creator answers an object. The
 * registries are file-wide state: they are filled by the registration calls and emptied by
 * ReleaseAttributeCreators.
 */
#include "framework/project/AttributeCreators.h"

#include "framework/project/Attribute.h"
#include "framework/project/City.h"
#include "framework/project/ComplexProfile.h"
#include "framework/project/Composite.h"
#include "framework/project/Fill.h"
#include "framework/project/Finish.h"
#include "framework/project/Font.h"
#include "framework/project/Layer.h"
#include "framework/project/LayerCombination.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Material.h"
#include "framework/project/Pen.h"
#include "host/acapi/Attributes.h"

#include <map>
#include <utility>

namespace morvaine {
namespace {

using CreatorList = std::multimap<uint8_t, AttributeCreator>;

std::unique_ptr<CreatorList> gBuiltIn;
std::unique_ptr<CreatorList> gOverriding;
// Kept outside both registries, so ReleaseAttributeCreators leaves it in place for the next start.
AttributeCreator gZoneCategoryCreator = nullptr;

std::unique_ptr<Attribute> Search(const CreatorList* creators, const API_Attribute& record, const AttributeVuve& link)
{
    // A registry is null until it is first filled and again after its release.
    if (creators == nullptr)
        return nullptr;
    // Equal keys of a multimap keep their insertion order. With two creators under one type, the
    // second is asked only when the first answers null.
    auto [first, last] = creators->equal_range(static_cast<uint8_t>(record.header.typeID));
    for (auto creator = first; creator != last; ++creator)
        if (std::unique_ptr<Attribute> attribute = creator->second(record, link))
            return attribute;
    return nullptr;
}

}  // namespace

int32_t RegisterBuiltInAttributeCreators()
{
    // The fresh list replaces the earlier one, so a second call does not double the entries; the
    // overriding list stays as it is.
    gBuiltIn = std::make_unique<CreatorList>();
    // In this order, which only decides anything within one type code: locations, composites, fills,
    // fonts, layers, layer combinations, line types, surfaces, building materials, pens, zone
    // categories, profiles.
    gBuiltIn->emplace(City::kTypeCode, &City::Create);
    gBuiltIn->emplace(Composite::kTypeCode, &Composite::Create);
    gBuiltIn->emplace(Fill::kTypeCode, &Fill::Create);
    gBuiltIn->emplace(Font::kTypeCode, &Font::Create);
    gBuiltIn->emplace(Layer::kTypeCode, &Layer::Create);
    gBuiltIn->emplace(LayerCombination::kTypeCode, &LayerCombination::Create);
    gBuiltIn->emplace(LineStyle::kTypeCode, &LineStyle::Create);
    gBuiltIn->emplace(Finish::kTypeCode, &Finish::Create);
    gBuiltIn->emplace(Material::kTypeCode, &Material::Create);
    gBuiltIn->emplace(Pen::kTypeCode, &Pen::Create);
    // The pointer is read only here, so a creator installed later waits for the next call of this
    // function.
    if (gZoneCategoryCreator != nullptr)
        gBuiltIn->emplace(static_cast<uint8_t>(acapi::kAttrZoneCategory), gZoneCategoryCreator);
    gBuiltIn->emplace(ComplexProfile::kTypeCode, &ComplexProfile::Create);
    return 0;
}

AttributeCreator InstallZoneCategoryCreator(AttributeCreator creator)
{
    return std::exchange(gZoneCategoryCreator, creator);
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
    // Null from the add-on's creators falls through to the built-in ones, so an add-on can take
    // over just some records of a type.
    if (std::unique_ptr<Attribute> attribute = Search(gOverriding.get(), record, link))
        return attribute;
    return Search(gBuiltIn.get(), record, link);
}

}  // namespace morvaine
