/*
 * Keeps packages in a map ordered by id and carries them to and from UTF-8 XML. Packages enter a
 * live store through Store, which resets the cursor and, on request, publishes the id through one
 * hook shared by all stores. Reading resets the packages and lets the XML reader fill them in
 * place, so a store must already hold a package of a kind before it can receive that kind's data.
 * The XML layer's look-ups obey the filter, while writing takes the packages directly.
 */
#include "framework/foundation/PackageStore.h"

#include "framework/foundation/CodePage.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLWriter.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace morvaine {
namespace {

PackagePublishHook publishHook = nullptr;

// The null test comes first, so without a hook nothing is called and the answer is false.
bool Publish(uint32_t id) { return publishHook != nullptr && publishHook(id); }

}  // namespace

PackagePublishHook GetPackagePublishHook() { return publishHook; }

// Handing back the previous hook lets a caller reinstate it later.
PackagePublishHook InstallPackagePublishHook(PackagePublishHook hook) { return std::exchange(publishHook, hook); }

// Only the pointer is kept, so the tag text must outlive this store and every store copied from
// it.
PackageStore::PackageStore(const char* tagName) : timeStamp_(true), tagName_(tagName) {}

// The cursor and filter start fresh: a copied cursor could point into the other store's map, and
// the filter has a single owner.
PackageStore::PackageStore(const PackageStore& other)
    : Shipping(other), XMLShipping(other), XMLAssembly(other), timeStamp_(true), tagName_(other.tagName_)
{
    for (const auto& [id, package] : other.packages_)
        packages_.emplace(id, package->Clone());
}

PackageStore::~PackageStore()
{
    // The filter goes first, so its destructor still finds the packages alive.
    filter_.reset();
    packages_.clear();
}

std::unique_ptr<Shipping> PackageStore::GetItemByName(const String& name, const String&)
{
    for (const auto& [id, package] : packages_) {
        // The comparison is exact, including case. A rejected package does not end the search, so
        // a later one with the same tag can still be found.
        if (std::strcmp(package->GetTagName(), name.GetCString()) == 0 && Accepts(*package))
            return std::make_unique<XMLAssemblyProxy>(*package);
    }
    return nullptr;
}

std::unique_ptr<PackageStore> PackageStore::Clone() const
{
    // The result is a plain PackageStore, so a derived store that must keep its own type has to
    // override this. Unlike the copy constructor, it carries the time stamp over.
    auto copy = std::make_unique<PackageStore>(tagName_);
    copy->timeStamp_ = timeStamp_;
    for (const auto& [id, package] : packages_)
        copy->packages_.emplace(id, package->Copy());
    return copy;
}

std::unique_ptr<PackageStore> PackageStore::CloneEmpty() const
{
    auto copy = std::make_unique<PackageStore>(tagName_);
    copy->timeStamp_ = timeStamp_;
    for (const auto& [id, package] : packages_)
        copy->packages_.emplace(id, package->CreateEmpty());
    return copy;
}

bool PackageStore::HasStoredPackages() const
{
    for (const auto& entry : packages_) {
        if (IsPackageSet(entry.first))
            return true;
    }
    return false;
}

bool PackageStore::IsPackageSet(uint32_t id) const
{
    const Package* package = FindPackage(id, true);
    return package != nullptr && package->IsStored();
}

std::unique_ptr<Shipping> PackageStore::GetItem(uint32_t index, bool)
{
    if (index >= packages_.size())
        return nullptr;
    Package& package = *cursor_.Reach(packages_.begin(), index, packages_.size())->second;
    // GetItemCount counts rejected packages too, so a rejected one answers null instead of
    // shifting those after it. With three packages and the second rejected, index 1 gives null and
    // index 2 still gives the third.
    if (!Accepts(package))
        return nullptr;
    return std::make_unique<XMLAssemblyProxy>(package);
}

void PackageStore::SetDefault()
{
    for (const auto& entry : packages_)
        entry.second->Clear();
    // ClearPackages resets packages without touching the time stamp; only this method renews it.
    timeStamp_.SetToNow();
}

void PackageStore::SetFilter(std::unique_ptr<Filter> filter) { filter_ = std::move(filter); }

Package* PackageStore::FindPackage(uint32_t id, bool useFilter) const
{
    const auto found = packages_.find(id);
    if (found == packages_.end())
        return nullptr;
    Package* package = found->second.get();
    if (useFilter && !Accepts(*package))
        return nullptr;
    return package;
}

void PackageStore::Store(std::unique_ptr<Package> package, bool notify)
{
    // The id is read now because the move below leaves package null.
    const uint32_t id = package->GetType();
    // The next line may add a map entry and shift later positions, so the cursor must forget its
    // place.
    cursor_.Reset();
    std::unique_ptr<Package>& slot = packages_[id];
    if (slot.get() == package.get())
        package.release();  // the very package stored already: the store owns it once
    else
        slot = std::move(package);
    // Publishing comes last, so a subscriber that looks up the id finds the new package.
    if (notify)
        Publish(id);
}

void PackageStore::SetPackageCopy(const Package& package, bool notify)
{
    // The comparison is by address. Cloning the stored package over itself would delete the object
    // that the caller's reference names.
    if (FindPackage(package.GetType()) == &package) {
        if (notify)
            Publish(package.GetType());
        return;
    }
    Store(package.Clone(), notify);
}

void PackageStore::SetPackage(std::unique_ptr<Package> package, bool notify)
{
    // Store asks the package for its type at once, so null has to stop here.
    if (package != nullptr)
        Store(std::move(package), notify);
}

std::unique_ptr<Package> PackageStore::DetachPackage(uint32_t id)
{
    const auto found = packages_.find(id);
    if (found == packages_.end())
        return nullptr;
    // Ownership leaves the map before the erase, which would otherwise delete the package.
    std::unique_ptr<Package> package = std::move(found->second);
    cursor_.Reset();
    packages_.erase(found);
    return package;
}

std::vector<std::unique_ptr<Package>> PackageStore::DetachAll()
{
    std::vector<std::unique_ptr<Package>> packages;
    for (auto& entry : packages_)
        packages.push_back(std::move(entry.second));
    // The map holds only null pointers at this point, so it must be emptied before anything else
    // walks it.
    cursor_.Reset();
    packages_.clear();
    return packages;
}

void PackageStore::GetPackageIds(std::vector<uint32_t>& ids) const
{
    for (const auto& entry : packages_)
        ids.push_back(entry.first);
}

void PackageStore::ClearPackages(bool keepSurvivors)
{
    for (const auto& entry : packages_) {
        // With keepSurvivors false every package is cleared and SurvivesReset is not even asked.
        if (!keepSurvivors || !entry.second->SurvivesReset())
            entry.second->Clear();
    }
}

void PackageStore::NotifyPackages()
{
    for (const auto& entry : packages_)
        entry.second->OnClose();
}

void PackageStore::MergeFrom(const PackageStore& other)
{
    // A package's Merge may change this store, so the other's packages are listed first.
    std::vector<uint32_t> ids;
    other.GetPackageIds(ids);
    for (uint32_t id : ids) {
        // Each id is looked up afresh, so a package that disappeared after the listing is passed
        // over.
        const Package* incoming = other.FindPackage(id);
        if (incoming == nullptr)
            continue;
        if (Package* own = FindPackage(id))
            own->Merge(*incoming, id, *this);
        else
            SetPackageCopy(*incoming, false);
    }
}

bool PackageStore::ReadFrom(const MemoryBlock& block, bool publish)
{
    if (block.GetSize() == 0) {
        SetDefault();
        return true;
    }
    // Packages that the block does not mention end at their defaults instead of keeping older
    // values.
    ClearPackages(false);
    DataBufferIn input(block, CodePage::kUTF8);
    XMLReader reader(&input);
    const bool read = reader.Read(*this);
    if (!read)
        SetDefault();  // never a mixture of stored and read values
    // Events go out after a failed read as well, because the packages were then reset and
    // subscribers need to know.
    if (publish)
        PublishAll();
    return read;
}

std::unique_ptr<MemoryBlock> PackageStore::WritePackages(const std::vector<Package*>& packages) const
{
    auto block = std::make_unique<MemoryBlock>();
    DataBufferOut output(*block);
    XMLWriter writer(&output);
    for (Package* package : packages)
        writer.Write(*package, false, false, false, false);
    return block;
}

std::unique_ptr<MemoryBlock> PackageStore::WriteTo() const
{
    std::vector<Package*> packages;
    for (const auto& entry : packages_)
        packages.push_back(entry.second.get());
    return WritePackages(packages);
}

std::unique_ptr<MemoryBlock> PackageStore::WriteTo(std::span<const uint32_t> ids) const
{
    std::vector<Package*> packages;
    for (uint32_t id : ids) {
        // An id listed twice is written twice, since only absent ids are dropped.
        if (Package* package = FindPackage(id))
            packages.push_back(package);
    }
    return WritePackages(packages);
}

void PackageStore::PublishAll() const
{
    // A subscriber may change the store while it handles an event.
    std::vector<uint32_t> ids;
    GetPackageIds(ids);
    // Only the id is passed on, so an id is still published when an earlier subscriber removed its
    // package.
    for (uint32_t id : ids)
        Publish(id);
}

bool PackageStore::PublishPackage(uint32_t id) const { return Publish(id); }

std::unique_ptr<PackageStore> PackageStore::CloneForStorage() const
{
    // The time stamp is the moment of this call, not the one of the source store.
    auto copy = std::make_unique<PackageStore>(tagName_);
    for (const auto& [id, package] : packages_) {
        if (!package->IsStored() || !Accepts(*package))
            continue;
        // CreateStoredCopy answers null by default, so a kind that does not override it is left
        // out. The copy is filed under its own GetType, not under the id of its source.
        if (std::unique_ptr<Package> stored = package->CreateStoredCopy())
            copy->SetPackage(std::move(stored), false);
    }
    return copy;
}

}  // namespace morvaine
