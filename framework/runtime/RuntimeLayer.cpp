#include "framework/runtime/RuntimeLayer.h"

#include "framework/runtime/AddonPublisher.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/foundation/PackageStore.h"
#include "framework/foundation/UserDatabaseCollection.h"

namespace morvaine {
namespace {

// A preset file's packages join the project quietly: the file's reader reports what it loaded.
void CopyPackageToProject(const Package& package)
{
    HostEnvironment::Get().GetProject().SetPackageCopy(package, false);
}

}  // namespace

void InstallRuntimeLayer()
{
    InstallPackagePublishHook(&PublishPackageEvent);
    InstallPackageCopyHook(&CopyPackageToProject);
}

}  // namespace morvaine
