/*
 * Holds one package store and a list of borrowed add-on pointers, which starts with the
 * constructor's own add-on.
 */
#include "framework/runtime/Supervisor.h"

#include "framework/foundation/PackageStore.h"

#include <algorithm>

namespace morvaine {

Supervisor::Supervisor(Addon* addon) : store_(std::make_unique<PackageStore>("frameworkPreferenceStore"))
{
    AddAddon(addon);
}

Supervisor::~Supervisor() = default;

void Supervisor::AddAddon(Addon* addon) { addons_.push_back(addon); }

void Supervisor::RemoveAddon(const Addon* addon)
{
    // Drops every entry equal to the pointer and keeps the others in order; an add-on not listed
    // changes nothing.
    addons_.erase(std::remove(addons_.begin(), addons_.end(), addon), addons_.end());
}

}  // namespace morvaine
