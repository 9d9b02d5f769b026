// The root of a preset file: the user databases that one file holds, read or written together, and
// the packages that came with them. A database adds itself before reading, since the collection reads
// only into items it holds.
#pragma once

#include "framework/foundation/Package.h"
#include "framework/foundation/PackageStore.h"
#include "framework/foundation/XMLArray.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

// Stores a copy of the package in the project's packages without notification.
using PackageCopyHook = void (*)(const Package& package);
PackageCopyHook GetPackageCopyHook();
// Installs the hook (null: none) and answers the one installed before.
PackageCopyHook InstallPackageCopyHook(PackageCopyHook hook);

class UserDatabaseCollection : public XMLArray {
public:
    static constexpr const char* kDefaultTagName = "collection";

    // A null tag name means "collection".
    explicit UserDatabaseCollection(const char* tagName = nullptr) : tagName_(tagName) {}
    UserDatabaseCollection(const UserDatabaseCollection&) = delete;
    UserDatabaseCollection& operator=(const UserDatabaseCollection&) = delete;

    const char* GetTagName() const override { return tagName_ != nullptr ? tagName_ : kDefaultTagName; }
    void SetTagName(const char* name) override { tagName_ = name; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(items_.size()); }
    // A proxy on the held item that keeps the item's own tag: an assembly, a map or another list; null
    // past the end or for an item of another kind.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override;
    // The first held item whose tag name is name; null when none holds it.
    std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) override;

    // Appends the item (the collection owns it); a package given with it goes into the collection's
    // package store, made on the first package.
    virtual void AddItem(std::unique_ptr<XMLShipping> item, std::unique_ptr<Package> package = nullptr);
    // Stores a copy of every package of the collection's store, in the order of their ids, into the
    // project's packages without notification (through the installed package copy hook; nothing without
    // one). Always true, also without packages.
    virtual bool StorePackages();

    // The package of that id in the collection's store (no filter); null when there is none or no
    // store. The store keeps it.
    Package* FindPackage(uint32_t id) const;
    // The same, handing the package over.
    std::unique_ptr<Package> DetachPackage(uint32_t id);

private:
    std::vector<std::unique_ptr<XMLShipping>> items_;
    std::shared_ptr<PackageStore> packageStore_;
    const char* tagName_;
};

}  // namespace morvaine
