// What the add-on needs of the preset layer to load the starter presets of its library: whether the
// project's preset package is a preset database still to be filled, and letting that database add itself
// to a collection read from a preset file. The preset layer installs its services; until then no starter
// presets are loaded.
#pragma once

#include "framework/runtime/Forward.h"
#include "framework/foundation/Forward.h"

namespace morvaine {

class PresetServices {
public:
    virtual ~PresetServices();

    // The package is a preset database that has not been filled yet.
    virtual bool NeedsStarterPresets(Package& package) = 0;
    // The preset database adds itself to the collection, which then reads into it.
    virtual void AddToCollection(Package& database, UserDatabaseCollection& collection) = 0;
};

// The installed services, or null.
PresetServices* GetPresetServices();
// Installs the services (not owned; they must outlive their installation; null: none) and answers the
// services installed before.
PresetServices* InstallPresetServices(PresetServices* services);

}  // namespace morvaine
