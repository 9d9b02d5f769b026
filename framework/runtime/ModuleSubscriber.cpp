#include "framework/runtime/ModuleSubscriber.h"

#include "framework/runtime/Addon.h"
#include "framework/runtime/HostGuard.h"
#include "framework/runtime/ModuleEvent.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/PackageStore.h"
#include "host/acapi/Errors.h"
#include "host/acapi/ModuleData.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace morvaine {
namespace {

// The calls made so far, for the whole module; never reset while the module is loaded.
int16_t gRegistrations = 0;
int16_t gInstallations = 0;

// Counts a call; true for the first (the counter not above 0 before it). The counter stops at its
// largest value, so that it never wraps round to a first call again.
bool CountCall(int16_t& counter)
{
    const bool first = counter <= 0;
    if (counter < INT16_MAX)
        ++counter;
    return first;
}

// A store of the add-on's project packages (empty copies when asked), read from the data when they
// are given. Null when the data are given but cannot be read.
std::unique_ptr<PackageStore> CollectProjectPackages(Addon& addon, bool emptyCopies, const API_ModulData* data)
{
    auto store = std::make_unique<PackageStore>("frameworkPreferenceStore");
    addon.CollectPackages(*store, Addon::kProjectStorage, emptyCopies);
    if (data == nullptr)
        return store;
    // The handle stays the host's: the store reads a copy of its bytes.
    MemoryBlock block;
    if (data->dataHdl != nullptr)
        block = MemoryBlock(*data->dataHdl, GetHandleSize(data->dataHdl));
    return store->ReadFrom(block, false) ? std::move(store) : nullptr;
}

}  // namespace

ModuleSubscriber::ModuleSubscriber() = default;

ModuleSubscriber::~ModuleSubscriber() = default;

void ModuleSubscriber::GetEventKeys(std::vector<EventKey>& keys) const { keys.emplace_back(kHostFamily, kModuleKind); }

bool ModuleSubscriber::Receive(Event& event)
{
    auto* module = dynamic_cast<ModuleEvent*>(&event);
    return module != nullptr && Handle(*module);
}

bool ModuleSubscriber::RegisterInterface()
{
    if (!CountCall(gRegistrations))
        return true;
    return ACAPI_Register_ModulDataHandler() == acapi::kNoError;
}

bool ModuleSubscriber::Initialize()
{
    if (!CountCall(gInstallations))
        return true;
    return ACAPI_Install_ModulDataMergeHandler(&HandleModuleDataMerge) == acapi::kNoError;
}

void ModuleSubscriber::ForgetCalls()
{
    gRegistrations = 0;
    gInstallations = 0;
}

GSErrCode ModuleSubscriber::HandleModuleDataMerge(int32_t mode, const GS::UniString&, const API_ModulData* own,
                                                  const API_ModulData* incoming, API_ModulData* destination)
{
    if (destination == nullptr)
        return acapi::kErrNoDestination;
    return RunGuarded(acapi::kNoError, [&] {
        Addon* addon = GetAddon();
        if (addon == nullptr)
            return acapi::kNoError;
        std::unique_ptr<PackageStore> ownStore = CollectProjectPackages(*addon, false, own);
        std::unique_ptr<PackageStore> incomingStore = CollectProjectPackages(*addon, true, incoming);
        if (incomingStore == nullptr) {
            // Incoming data that cannot be read bring nothing: their packages stay at their defaults.
            incomingStore = std::make_unique<PackageStore>("frameworkPreferenceStore");
            addon->CollectPackages(*incomingStore, Addon::kProjectStorage, true);
        }
        ModuleEvent event(std::move(ownStore), std::move(incomingStore), static_cast<uint32_t>(mode), destination);
        addon->PostEvent(event, true);
        return acapi::kNoError;
    });
}

}  // namespace morvaine
