#include "framework/runtime/RuntimeLayer.h"

#include "framework/runtime/AddonPublisher.h"
#include "framework/foundation/PackageStore.h"

namespace morvaine {

void InstallRuntimeLayer() { InstallPackagePublishHook(&PublishPackageEvent); }

}  // namespace morvaine
