/*
 * Carries the two package stores of a module-data merge together with the host's record to fill.
 * The event owns its stores, taking them by move and cloning them on copy, while the destination
 * stays a plain pointer to a record it never deletes. One constructor fixes the merge code, the
 * other takes the code and a value but no destination.
 */
#include "framework/runtime/ModuleEvent.h"

#include <utility>

namespace morvaine {
namespace {

std::unique_ptr<PackageStore> CopyOf(const std::unique_ptr<PackageStore>& store)
{
    // A missing store stays missing in the copy, so null keeps its meaning for the receiver.
    return store != nullptr ? store->Clone() : nullptr;
}

}  // namespace

ModuleEvent::ModuleEvent(std::unique_ptr<PackageStore> own, std::unique_ptr<PackageStore> incoming,
                         uint32_t mergeMode, API_ModulData* destination)
    : HostEvent(kModuleKind, kMerge),
      own_(std::move(own)),
      incoming_(std::move(incoming)),
      mergeMode_(mergeMode),
      destination_(destination),
      value_(0)
{
}

ModuleEvent::ModuleEvent(uint32_t code, std::unique_ptr<PackageStore> own, std::unique_ptr<PackageStore> incoming,
                         uint32_t mergeMode, uint16_t value)
    : HostEvent(kModuleKind, code),
      own_(std::move(own)),
      incoming_(std::move(incoming)),
      mergeMode_(mergeMode),
      destination_(nullptr),
      value_(value)
{
}

ModuleEvent::ModuleEvent(const ModuleEvent& other)
    : HostEvent(other),
      own_(CopyOf(other.own_)),
      incoming_(CopyOf(other.incoming_)),
      mergeMode_(other.mergeMode_),
      destination_(other.destination_),
      value_(other.value_)
{
}

ModuleEvent& ModuleEvent::operator=(const ModuleEvent& other)
{
    // Self-assignment would otherwise clone both stores only to replace them with equal ones.
    if (this == &other)
        return *this;
    HostEvent::operator=(other);
    own_ = CopyOf(other.own_);
    incoming_ = CopyOf(other.incoming_);
    mergeMode_ = other.mergeMode_;
    // Only the pointer is copied: both events then refer to the same host record, which must
    // outlive them.
    destination_ = other.destination_;
    value_ = other.value_;
    return *this;
}

ModuleEvent::~ModuleEvent() = default;

}  // namespace morvaine
