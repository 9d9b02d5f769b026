// A merge of the project's module data (key ('HOST', 'MDAT')): the add-on's own packages and the
// incoming ones, each in a store the event owns, the host's merge mode, and the host's module-data
// record that the merge fills.
#pragma once

#include "framework/runtime/HostEvent.h"
#include "framework/foundation/PackageStore.h"

#include <cstdint>
#include <memory>

// The host's module-data record (host/acapi).
struct API_ModulData;

namespace morvaine {

class ModuleEvent : public HostEvent {
public:
    // The code of a module-data merge.
    static constexpr uint32_t kMerge = 1;

    // A merge (code 1) into the destination; either store may be null.
    ModuleEvent(std::unique_ptr<PackageStore> own, std::unique_ptr<PackageStore> incoming, uint32_t mergeMode,
                API_ModulData* destination);
    // Any code, without a destination.
    ModuleEvent(uint32_t code, std::unique_ptr<PackageStore> own, std::unique_ptr<PackageStore> incoming,
                uint32_t mergeMode, uint16_t value);
    // The copy has copies of both stores of its own.
    ModuleEvent(const ModuleEvent& other);
    ModuleEvent& operator=(const ModuleEvent& other);
    ~ModuleEvent() override;

    PackageStore* GetOwnStore() const { return own_.get(); }
    PackageStore* GetIncomingStore() const { return incoming_.get(); }
    uint32_t GetMergeMode() const { return mergeMode_; }
    API_ModulData* GetDestination() const { return destination_; }
    uint16_t GetValue() const { return value_; }

private:
    std::unique_ptr<PackageStore> own_;
    std::unique_ptr<PackageStore> incoming_;
    uint32_t mergeMode_;
    API_ModulData* destination_;
    uint16_t value_;
};

}  // namespace morvaine
