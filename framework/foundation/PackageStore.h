// The data packages of the add-on or the project, by four-character id. A store is itself a record, so
// a whole set of packages is written into the project's module data or a settings file and read back.
#pragma once

#include "framework/foundation/DateTime.h"
#include "framework/foundation/Forward.h"
#include "framework/foundation/IndexCursor.h"
#include "framework/foundation/Package.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace morvaine {

// Publishes the event (id, 0) of a package through the add-on and answers whether a subscriber took
// it. The runtime installs it; with none installed nothing is published and the answer is false.
using PackagePublishHook = bool (*)(uint32_t packageId);
// The installed hook, or null.
PackagePublishHook GetPackagePublishHook();
// Installs the hook (null: none) and answers the one installed before.
PackagePublishHook InstallPackagePublishHook(PackagePublishHook hook);

class PackageStore : public XMLAssembly {
public:
    // Decides which packages a store shows to the XML layer and to filtered look-ups.
    class Filter {
    public:
        virtual ~Filter() = default;
        virtual bool Accept(const Package& package) const = 0;
    };

    static constexpr const char* kDefaultTagName = "packageStore";

    // No packages, no filter, time stamp now. A null tag name means "packageStore".
    explicit PackageStore(const char* tagName = nullptr);
    // The other's tag name and a Clone of each of its packages; no filter, time stamp now.
    PackageStore(const PackageStore& other);
    PackageStore& operator=(const PackageStore&) = delete;
    ~PackageStore() override;

    // The first package, in id order, whose tag name is name and which the filter accepts, through a
    // proxy; null when none.
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) override;
    // The same tag name and time stamp, a Copy of every package; no filter.
    virtual std::unique_ptr<PackageStore> Clone() const;
    // The same, with CreateEmpty of every package.
    virtual std::unique_ptr<PackageStore> CloneEmpty() const;
    // Whether IsPackageSet holds for at least one package.
    virtual bool HasStoredPackages() const;
    // A package of that id exists, the filter (when any) accepts it and it is stored.
    virtual bool IsPackageSet(uint32_t id) const;

    const char* GetTagName() const override { return tagName_ != nullptr ? tagName_ : kDefaultTagName; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(packages_.size()); }
    // The package at that position in id order through a proxy; null when the filter rejects it.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    // Every package back to its default, and the time stamp now.
    void SetDefault() override;

    const DateTime& GetTimeStamp() const { return timeStamp_; }
    // Replaces (and deletes) the filter held before; null removes it.
    void SetFilter(std::unique_ptr<Filter> filter);
    // The package of that id, or null; with useFilter, also null when the filter rejects it. The store
    // keeps it.
    Package* FindPackage(uint32_t id, bool useFilter = false) const;
    // Stores a Clone under the package's type, deleting a different package stored there; storing the
    // very package that is stored changes nothing. With notify, publishes the package's event.
    void SetPackageCopy(const Package& package, bool notify);
    // The same, taking the package itself; a null package is ignored.
    void SetPackage(std::unique_ptr<Package> package, bool notify);
    // Takes the package of that id out of the store and hands it over; null when there is none.
    std::unique_ptr<Package> DetachPackage(uint32_t id);
    // Takes every package out of the store and hands them over, in id order.
    std::vector<std::unique_ptr<Package>> DetachAll();
    // Appends every id, in id order.
    void GetPackageIds(std::vector<uint32_t>& ids) const;
    // Every package back to its default; with keepSurvivors, those whose SurvivesReset answers true are
    // left alone.
    void ClearPackages(bool keepSurvivors);
    // OnClose on every package.
    void NotifyPackages();
    // For each package of other, in id order: this store's package of that id merges it (Merge), or a
    // copy is stored without notification when this store has none.
    void MergeFrom(const PackageStore& other);

    // Resets every package, then reads the block's XML text into the store: each top-level element
    // fills the package of that tag name (elements no package takes are skipped), and an element named
    // like the store is read as the store itself. An empty block is no failure. A block that cannot be
    // read leaves every package at its default and answers false, so that a caller can refuse to store
    // defaults over the data it came from. With publish, every package's event is published after a
    // non-empty block.
    bool ReadFrom(const MemoryBlock& block, bool publish);
    // The packages' elements one after the other as UTF-8 text, without declaration, line breaks or
    // an enclosing element: all of them in id order, or those of ids in list order (absent ids are
    // skipped). The filter is not consulted.
    std::unique_ptr<MemoryBlock> WriteTo() const;
    std::unique_ptr<MemoryBlock> WriteTo(std::span<const uint32_t> ids) const;

    // Publishes every package's event, in id order.
    void PublishAll() const;
    // Publishes one package's event and answers whether a subscriber took it.
    bool PublishPackage(uint32_t id) const;
    // A store with the same tag name holding, for every stored package that the filter accepts, its
    // CreateStoredCopy when that is not null.
    std::unique_ptr<PackageStore> CloneForStorage() const;

private:
    bool Accepts(const Package& package) const { return filter_ == nullptr || filter_->Accept(package); }
    void Store(std::unique_ptr<Package> package, bool notify);
    std::unique_ptr<MemoryBlock> WritePackages(const std::vector<Package*>& packages) const;

    DateTime timeStamp_;
    std::map<uint32_t, std::unique_ptr<Package>> packages_;
    // GetItem's way through the packages; every change of the map forgets it.
    IndexCursor<std::map<uint32_t, std::unique_ptr<Package>>::iterator> cursor_;
    std::unique_ptr<Filter> filter_;
    const char* tagName_;
};

}  // namespace morvaine
