/*
 * Holds one module-wide publisher pointer, null until an install; installing swaps it and returns
 * the previous one, which the caller can put back later.
 */
#include "framework/runtime/AddonPublisher.h"

#include "framework/runtime/Event.h"
#include "framework/runtime/Publisher.h"

#include <utility>

namespace morvaine {
namespace {

Publisher* gAddonPublisher = nullptr;

}  // namespace

Publisher* GetAddonPublisher() { return gAddonPublisher; }

Publisher* InstallAddonPublisher(Publisher* publisher) { return std::exchange(gAddonPublisher, publisher); }

bool PublishPackageEvent(uint32_t packageId)
{
    if (gAddonPublisher == nullptr)
        return false;
    // The event is a local, gone once Publish returns.
    Event event(EventKey(packageId, 0));
    return gAddonPublisher->Publish(event);
}

}  // namespace morvaine
