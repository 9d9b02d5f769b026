// One named block of add-on data: a record identified by a four-character type code (the product's
// preferences 'ZEXP', the preset database 'PSET'), kept in a PackageStore.
#pragma once

#include "framework/foundation/Forward.h"
#include "framework/foundation/XMLAssembly.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Package : public XMLAssembly {
public:
    // A new heap copy of the same kind.
    virtual std::unique_ptr<Package> Clone() const = 0;
    // The copy a store keeps of this package; Clone unless a kind says otherwise.
    virtual std::unique_ptr<Package> Copy() const { return Clone(); }
    // A package of the same kind with default content.
    virtual std::unique_ptr<Package> CreateEmpty() const;
    // The four-character code under which stores keep the package.
    virtual uint32_t GetType() const = 0;
    // A kind that wants to be written in another form for storage returns that copy; null by default.
    virtual std::unique_ptr<Package> CreateStoredCopy() const { return nullptr; }
    // False keeps the package out of settings files.
    virtual bool IsStored() const { return true; }
    // False lets a reset of the store (ClearPackages with the keep flag) set the package back.
    virtual bool SurvivesReset() const { return true; }
    // One more yes-or-no question a kind may answer for itself; every package answers yes unless its
    // kind says otherwise.
    virtual bool FurtherQuery() const { return true; }
    // Called when a merge brings another package of this id; by default this package keeps its own
    // values.
    virtual void Merge(const Package& other, uint32_t id, PackageStore& store);
    // Called on every package of the add-on's own store when the add-on ends.
    virtual void OnClose() {}
};

}  // namespace morvaine
