// What the add-on needs of the preset layer to load the starter presets of its library: whether the
// project's preset package is a preset database still to be filled, and letting that database add itself
// to a collection read from a preset file. The preset layer installs the hooks; until then no starter
// presets are loaded.
#pragma once

#include "framework/runtime/Forward.h"

namespace morvaine {

class UserDatabaseCollection;

struct PresetHooks {
    // The package is a preset database that has not been filled yet.
    bool (*needsStarterPresets)(Package& package) = nullptr;
    // The preset database adds itself to the collection, which then reads into it.
    void (*addToCollection)(Package& database, UserDatabaseCollection& collection) = nullptr;
};

// Replaces the installed hooks.
void InstallPresetHooks(const PresetHooks& hooks);
const PresetHooks& GetPresetHooks();

}  // namespace morvaine
