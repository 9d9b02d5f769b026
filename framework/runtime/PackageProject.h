// The project as the runtime knows it before the project layer installs its own: it has no databases
// and no users of its own.
#pragma once

#include "framework/runtime/ProjectServices.h"

namespace morvaine {

class PackageProject : public ProjectServices {
public:
    PackageProject();
    ~PackageProject() override;

    // Nothing is cached.
    void Reset() override;
    uint32_t GetUserCount() override { return 0; }
    const User* GetUser(uint32_t) override { return nullptr; }
    Drawing* GetCurrentDatabase() override { return nullptr; }
    Drawing* GetFrontWindowDatabase() override { return nullptr; }
    // No drawing is known: false (true for null, which is the current "no database" already).
    bool SetCurrentDatabase(Drawing* drawing) override { return drawing == nullptr; }
    void ChangeWindow(Drawing*) override {}
    Drawing* GetPlanDrawing() override { return nullptr; }
    Plan* GetPlan() override { return nullptr; }
    Specification* GetSpecification() override { return nullptr; }
    Library* GetLibrary() override { return nullptr; }
    Navigator* GetNavigator() override { return nullptr; }
    Drawing* GetDatabase(const DatabaseKey&) override { return nullptr; }
    DatabaseKey GetDatabaseKey(const Drawing*) override { return DatabaseKey(); }
};

}  // namespace morvaine
