// The publisher that stands for the add-on: the add-on object installs itself here when it is made, so
// that what the framework publishes of its own (the events of data packages) reaches the add-on's
// subscribers. Tests install a publisher of their own.
#pragma once

#include <cstdint>

#include "framework/runtime/Forward.h"

namespace morvaine {

// The installed publisher, or null.
Publisher* GetAddonPublisher();
// Installs the publisher (not owned; it must be uninstalled, with null, before it ends) and routes the
// package stores' events through it; null stops both.
void InstallAddonPublisher(Publisher* publisher);
// Publishes the event (id, 0) of a data package through the installed publisher; false when none is
// installed or no subscriber took it.
bool PublishPackageEvent(uint32_t packageId);

}  // namespace morvaine
