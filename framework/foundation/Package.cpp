/*
 * Defaults for package kinds: an empty package is a cleared Clone, and merging changes nothing.
 */
#include "framework/foundation/Package.h"

namespace morvaine {

std::unique_ptr<Package> Package::CreateEmpty() const
{
    std::unique_ptr<Package> copy = Clone();
    if (copy != nullptr)
        copy->Clear();
    return copy;
}

void Package::Merge(const Package&, uint32_t, PackageStore&) {}

}  // namespace morvaine
