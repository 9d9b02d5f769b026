/*
 * Picks the class for a library-part record by running creator functions found under a part type.
 * CreateRegisteredSource searches the overriding registry and then the built-in one, so an
 * add-on's creator can replace a standard kind or decline by returning null. Both registries start
 * as null pointers and are made by their registration functions; a lookup before that finds
 * nothing.
 */
#include "framework/library/ComponentSourceCreators.h"

#include "framework/library/DoorSource.h"
#include "framework/library/LabelSource.h"
#include "framework/library/LampSource.h"
#include "framework/library/MacroSource.h"
#include "framework/library/ObjectSource.h"
#include "framework/library/PictureSource.h"
#include "framework/library/PropertySource.h"
#include "framework/library/SkylightSource.h"
#include "framework/library/WindowSource.h"
#include "framework/library/ZoneSource.h"
#include "host/acapi/Library.h"

#include <map>

namespace morvaine {
namespace {

using CreatorList = std::multimap<int32_t, ComponentSourceCreator>;

std::unique_ptr<CreatorList> gBuiltIn;
std::unique_ptr<CreatorList> gOverriding;

// Each instantiation is a plain function matching ComponentSourceCreator, so one template serves
// all the built-in kinds.
template <typename Source, int32_t kType>
std::unique_ptr<ComponentSource> Create(const API_LibPart& record, const ComponentVuve& link)
{
    // The search key and the record are separate arguments, so they can disagree; the record's own
    // type decides, and a mismatch gives null instead of a source of the wrong class.
    if (record.typeID != kType)
        return nullptr;
    return std::make_unique<Source>(record, link);
}

std::unique_ptr<ComponentSource> Search(const CreatorList* creators, int32_t partType, const API_LibPart& record,
                                        const ComponentVuve& link)
{
    // A missing registry is an ordinary case: no add-on has registered a creator, or the
    // registries were cleared.
    if (creators == nullptr)
        return nullptr;
    // A multimap keeps equal keys in the order of insertion. With two creators under one type, the
    // second runs only if the first returns null.
    auto [first, last] = creators->equal_range(partType);
    for (auto creator = first; creator != last; ++creator)
        if (std::unique_ptr<ComponentSource> source = creator->second(record, link))
            return source;
    return nullptr;
}

}  // namespace

int32_t RegisterComponentSourceCreators()
{
    // Starting from a new map keeps a repeated call from entering each creator twice. The
    // overriding registry is not touched.
    gBuiltIn = std::make_unique<CreatorList>();
    gBuiltIn->emplace(acapi::kLibPartDoor, &Create<DoorSource, acapi::kLibPartDoor>);
    gBuiltIn->emplace(acapi::kLibPartLabel, &Create<LabelSource, acapi::kLibPartLabel>);
    gBuiltIn->emplace(acapi::kLibPartLamp, &Create<LampSource, acapi::kLibPartLamp>);
    gBuiltIn->emplace(acapi::kLibPartMacro, &Create<MacroSource, acapi::kLibPartMacro>);
    gBuiltIn->emplace(acapi::kLibPartPicture, &Create<PictureSource, acapi::kLibPartPicture>);
    gBuiltIn->emplace(acapi::kLibPartObject, &Create<ObjectSource, acapi::kLibPartObject>);
    gBuiltIn->emplace(acapi::kLibPartProperty, &Create<PropertySource, acapi::kLibPartProperty>);
    gBuiltIn->emplace(acapi::kLibPartZoneStamp, &Create<ZoneSource, acapi::kLibPartZoneStamp>);
    gBuiltIn->emplace(acapi::kLibPartWindow, &Create<WindowSource, acapi::kLibPartWindow>);
    gBuiltIn->emplace(acapi::kLibPartSkylight, &Create<SkylightSource, acapi::kLibPartSkylight>);
    return 0;
}

void RegisterComponentSourceCreator(int32_t partType, ComponentSourceCreator creator)
{
    // Made on demand, so creators can be added before or after the built-in registry is filled.
    if (gOverriding == nullptr)
        gOverriding = std::make_unique<CreatorList>();
    gOverriding->emplace(partType, creator);
}

void ClearComponentSourceCreators()
{
    gBuiltIn.reset();
    gOverriding.reset();
}

std::unique_ptr<ComponentSource> CreateRegisteredSource(int32_t partType, const API_LibPart& record,
                                                        const ComponentVuve& link)
{
    if (std::unique_ptr<ComponentSource> source = Search(gOverriding.get(), partType, record, link))
        return source;
    return Search(gBuiltIn.get(), partType, record, link);
}

}  // namespace morvaine
