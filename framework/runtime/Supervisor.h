// What add-ons of this framework loaded into one host can share: a store of packages and the list of
// the add-ons that take part. Each add-on hands out its supervisor through the command 'GSUP' version 1
// (SupervisorVuve), so that another add-on can join it; an event that no subscriber of one add-on takes
// is offered to the other add-ons of its supervisor (Addon::Publish).
#pragma once

#include "framework/runtime/Forward.h"

#include <memory>
#include <vector>

namespace morvaine {

class Addon;

class Supervisor {
public:
    // A new store ("frameworkPreferenceStore") and a list holding the add-on.
    explicit Supervisor(Addon* addon);
    Supervisor(const Supervisor&) = delete;
    Supervisor& operator=(const Supervisor&) = delete;
    // Deletes the store; the add-ons are not the supervisor's.
    ~Supervisor();

    // Appends the add-on to the list.
    void AddAddon(Addon* addon);
    // Takes the add-on off the list (an add-on that ends or leaves).
    void RemoveAddon(const Addon* addon);

    PackageStore& GetStore() { return *store_; }
    // In joining order.
    const std::vector<Addon*>& GetAddons() const { return addons_; }

private:
    std::unique_ptr<PackageStore> store_;
    std::vector<Addon*> addons_;
};

}  // namespace morvaine
