/*
 * Owns the added items and hands out proxies on them, so reading fills objects that already exist
 * and NewItem only looks one up. Packages added with the items gather in a store made on demand,
 * from which StorePackages passes each to the installed hook and DetachPackage gives one away.
 */
#include "framework/foundation/UserDatabaseCollection.h"

#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLMap.h"
#include "framework/foundation/XMLMapProxy.h"

#include <cstring>
#include <utility>

namespace morvaine {
namespace {

PackageCopyHook gPackageCopyHook = nullptr;

}  // namespace

PackageCopyHook GetPackageCopyHook() { return gPackageCopyHook; }

// Returning the previous hook lets a caller put it back later.
PackageCopyHook InstallPackageCopyHook(PackageCopyHook hook) { return std::exchange(gPackageCopyHook, hook); }

std::unique_ptr<Shipping> UserDatabaseCollection::GetItem(uint32_t index, bool)
{
    if (index >= items_.size())
        return nullptr;
    XMLShipping* item = items_[index].get();
    // The order of the casts decides the proxy when an item fits more than one of these types. A
    // null item fails all three and ends in the null answer below.
    if (auto* assembly = dynamic_cast<XMLAssembly*>(item))
        return std::make_unique<XMLAssemblyProxy>(*assembly);
    if (auto* map = dynamic_cast<XMLMap*>(item))
        return std::make_unique<XMLMapProxy>(*map);
    if (auto* array = dynamic_cast<XMLArray*>(item))
        return std::make_unique<XMLArrayProxy>(*array);
    return nullptr;
}

std::unique_ptr<Shipping> UserDatabaseCollection::NewItem(const String& name, const String&)
{
    for (uint32_t index = 0; index < items_.size(); ++index) {
        // AddItem accepts null items, hence the null test. Tags must match exactly, letter case
        // included, and the first match ends the search even if GetItem has no proxy for it.
        if (items_[index] != nullptr && std::strcmp(items_[index]->GetTagName(), name.GetCString()) == 0)
            return GetItem(index, false);
    }
    return nullptr;
}

void UserDatabaseCollection::AddItem(std::unique_ptr<XMLShipping> item, std::unique_ptr<Package> package)
{
    items_.push_back(std::move(item));
    if (package == nullptr)
        return;
    // A null store therefore means that no package was ever added, which the methods below test
    // for.
    if (packageStore_ == nullptr)
        packageStore_ = std::make_shared<PackageStore>();
    packageStore_->SetPackage(std::move(package), false);
}

bool UserDatabaseCollection::StorePackages()
{
    if (packageStore_ == nullptr || gPackageCopyHook == nullptr)
        return true;
    // The ids are gathered before the first hook call, so the hook never runs in the middle of a
    // walk through the store.
    std::vector<uint32_t> ids;
    packageStore_->GetPackageIds(ids);
    for (uint32_t id : ids)
        if (const Package* package = packageStore_->FindPackage(id, false))
            gPackageCopyHook(*package);
    return true;
}

Package* UserDatabaseCollection::FindPackage(uint32_t id) const
{
    return packageStore_ != nullptr ? packageStore_->FindPackage(id, false) : nullptr;
}

std::unique_ptr<Package> UserDatabaseCollection::DetachPackage(uint32_t id)
{
    return packageStore_ != nullptr ? packageStore_->DetachPackage(id) : nullptr;
}

}  // namespace morvaine
