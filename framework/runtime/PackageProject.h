// The project as the runtime knows it before the project layer installs its own: a store of data
// packages, and no databases or users of its own.
#pragma once

#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/PackageStore.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class PackageProject : public ProjectServices {
public:
    PackageProject();
    ~PackageProject() override;

    PackageStore& GetPackageStore() override { return store_; }
    Package* GetPackage(uint32_t id) override;
    void SetPackageCopy(const Package& package, bool notify) override;
    void SetPackage(std::unique_ptr<Package> package, bool notify) override;
    void ResetPackages() override;
    // Nothing is cached.
    void Reset() override;
    uint32_t GetUserCount() override { return 0; }
    const User* GetUser(uint32_t) override { return nullptr; }
    Drawing* GetCurrentDatabase() override { return nullptr; }
    Drawing* GetFrontWindowDatabase() override { return nullptr; }
    // No drawing is known: false (true for null, which is the current "no database" already).
    bool SetCurrentDatabase(Drawing* drawing) override { return drawing == nullptr; }
    bool ChangeWindow(Drawing*) override { return false; }
    Drawing* GetPlanDrawing() override { return nullptr; }
    Plan* GetPlan() override { return nullptr; }
    Specification* GetSpecification() override { return nullptr; }
    Library* GetLibrary() override { return nullptr; }
    Navigator* GetNavigator() override { return nullptr; }
    Drawing* GetDatabase(const DatabaseKey&) override { return nullptr; }
    DatabaseKey GetDatabaseKey(Drawing*) override { return DatabaseKey(); }
    Storey* GetStorey(AttributeIndex) override { return nullptr; }
    AttributeIndex GetStoreyIndex(const Storey&) override { return AttributeIndex(); }
    // No element is known.
    bool GetElementInfo(Drawing*, const Guid&, ElementVuve&, Storey** storey) override;

private:
    PackageStore store_;
};

}  // namespace morvaine
