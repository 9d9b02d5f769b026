// The publisher that stands for the add-on: the add-on object installs itself here when it is made, so
// that what the framework publishes of its own (the events of data packages) reaches the add-on's
// subscribers. Tests install a publisher of their own.
#pragma once

#include "framework/runtime/Forward.h"

#include <cstdint>

namespace morvaine {

// The installed publisher, or null.
Publisher* GetAddonPublisher();
// Installs the publisher (not owned; it must be uninstalled before it ends; null: none) and answers the
// publisher installed before.
Publisher* InstallAddonPublisher(Publisher* publisher);
// Publishes the event (id, 0) of a data package through the installed publisher; false when none is
// installed or no subscriber took it. The runtime layer installs it as the package stores' way to
// publish.
bool PublishPackageEvent(uint32_t packageId);

}  // namespace morvaine
