#include "framework/runtime/AddonPublisher.h"

#include "framework/runtime/Event.h"
#include "framework/runtime/Publisher.h"
#include "framework/foundation/PackageStore.h"

namespace morvaine {
namespace {

Publisher* gAddonPublisher = nullptr;

}  // namespace

Publisher* GetAddonPublisher() { return gAddonPublisher; }

void InstallAddonPublisher(Publisher* publisher)
{
    gAddonPublisher = publisher;
    SetPackagePublishHook(publisher != nullptr ? &PublishPackageEvent : nullptr);
}

bool PublishPackageEvent(uint32_t packageId)
{
    if (gAddonPublisher == nullptr)
        return false;
    Event event(EventKey(packageId, 0));
    return gAddonPublisher->Publish(event);
}

}  // namespace morvaine
