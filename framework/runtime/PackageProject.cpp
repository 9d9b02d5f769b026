#include "framework/runtime/PackageProject.h"

namespace morvaine {

PackageProject::PackageProject() = default;

PackageProject::~PackageProject() = default;

void PackageProject::Reset() {}

}  // namespace morvaine
