/*
 * Stands in for a project by forwarding package calls to a single store it owns. Queries about
 * elements come back empty, and Reset has nothing to drop.
 */
#include "framework/runtime/PackageProject.h"

#include <utility>

namespace morvaine {

PackageProject::PackageProject() : store_("frameworkPreferenceStore") {}

PackageProject::~PackageProject() = default;

Package* PackageProject::GetPackage(uint32_t id) { return store_.FindPackage(id); }

void PackageProject::SetPackageCopy(const Package& package, bool notify) { store_.SetPackageCopy(package, notify); }

void PackageProject::SetPackage(std::unique_ptr<Package> package, bool notify)
{
    store_.SetPackage(std::move(package), notify);
}

void PackageProject::ResetPackages() { store_.ClearPackages(true); }

void PackageProject::Reset() {}

bool PackageProject::GetElementInfo(Drawing*, const Guid&, ElementVuve&, Storey** storey)
{
    // The caller's pointer is cleared so that it holds no stale storey; the element info is left
    // untouched.
    if (storey != nullptr)
        *storey = nullptr;
    return false;
}

}  // namespace morvaine
