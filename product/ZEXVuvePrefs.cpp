/*
 * Exposes the project's preferences item by item: an item number leads to a tag and to a proxy
 * bound to the member itself, so a value read through the proxy lands in the object. Lookup by
 * name goes over the same tag table. The Annotator's path and its found flag have no item and so
 * stay out of what is stored.
 */
#include "product/ZEXVuvePrefs.h"

#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <cstring>

namespace zexlink {

using morvaine::String;

namespace {

// The tags of the items, by item number.
constexpr const char* kPrefsItemTags[ZEXVuvePrefs::kItemCount] = {
    "isSpecification",        "specificationPath",  "isUpdateSelectedWarned", "isUpdateAllWarned",
    "isReplaceSelectedWarned", "isReplaceAllWarned", "isAcceptSelectedWarned", "isAcceptAllWarned",
};

}  // namespace

ZEXVuvePrefs::ZEXVuvePrefs() = default;

ZEXVuvePrefs::ZEXVuvePrefs(const ZEXVuvePrefs& other) = default;

ZEXVuvePrefs& ZEXVuvePrefs::operator=(const ZEXVuvePrefs& other) = default;

ZEXVuvePrefs::~ZEXVuvePrefs() = default;

ZEXVuvePrefs* ZEXVuvePrefs::Find()
{
    // The cast turns both a missing package and one of another class into null, so callers have
    // one test to make.
    return dynamic_cast<ZEXVuvePrefs*>(morvaine::HostEnvironment::Get().GetProject().GetPackage(kType));
}

std::unique_ptr<morvaine::Package> ZEXVuvePrefs::Clone() const { return std::make_unique<ZEXVuvePrefs>(*this); }

uint32_t ZEXVuvePrefs::GetType() const { return kType; }

bool ZEXVuvePrefs::SurvivesReset() const { return false; }

const char* ZEXVuvePrefs::GetTagName() const { return kTagName; }

uint32_t ZEXVuvePrefs::GetItemCount() const { return kItemCount; }

std::unique_ptr<morvaine::Shipping> ZEXVuvePrefs::GetItem(uint32_t index, bool)
{
    using morvaine::XMLTypeProxy;
    bool* flag = nullptr;
    // The index picks the member here and the tag below, so cases and tag table must agree: index
    // 2 binds isUpdateSelectedWarned under the tag of that name.
    switch (index) {
    case kIsSpecification:
        flag = &isSpecification;
        break;
    case kSpecificationPath:
        // The path needs a proxy of its own, which also gets storedPath_, where the text is kept
        // as stored when the code page cannot hold it.
        return std::make_unique<morvaine::XMLKeptTextProxy>(&specificationPath, &storedPath_, kPrefsItemTags[index]);
    case kIsUpdateSelectedWarned:
        flag = &isUpdateSelectedWarned;
        break;
    case kIsUpdateAllWarned:
        flag = &isUpdateAllWarned;
        break;
    case kIsReplaceSelectedWarned:
        flag = &isReplaceSelectedWarned;
        break;
    case kIsReplaceAllWarned:
        flag = &isReplaceAllWarned;
        break;
    case kIsAcceptSelectedWarned:
        flag = &isAcceptSelectedWarned;
        break;
    case kIsAcceptAllWarned:
        flag = &isAcceptAllWarned;
        break;
    // From index 8 on there is no member and no tag; leaving here keeps the table from being read
    // past its end.
    default:
        return nullptr;
    }
    return std::make_unique<XMLTypeProxy<bool>>(flag, kPrefsItemTags[index]);
}

std::unique_ptr<morvaine::Shipping> ZEXVuvePrefs::GetItemByName(const String& name, const String&)
{
    if (std::unique_ptr<morvaine::Shipping> item = GetItemFromTable(name, kPrefsItemTags))
        return item;
    if (std::strcmp(name.GetCString(), kTagName) == 0)
        return std::make_unique<morvaine::XMLAssemblyProxy>(*this);
    return nullptr;
}

void ZEXVuvePrefs::SetDefault()
{
    specificationPath = String();
    // Cleared together with the path it belongs to, so no stored original outlives the shown text.
    storedPath_.Clear();
    annotatorPath = String();
    isSpecification = false;
    annotatorFound = false;
    isUpdateSelectedWarned = true;
    isUpdateAllWarned = true;
    isReplaceSelectedWarned = true;
    isReplaceAllWarned = true;
    isAcceptSelectedWarned = true;
    isAcceptAllWarned = true;
}

}  // namespace zexlink
