// A host handle of records of one type that the project layer received or made: the foundation's
// HostHandle, read as an array of records.
#pragma once

#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "host/gs/Types.h"

#include <cstdint>

namespace morvaine {

template <typename Record>
class OwnedHandle {
public:
    OwnedHandle() = default;
    // Takes the handle; null is allowed.
    explicit OwnedHandle(Record** handle) : handle_(reinterpret_cast<GSHandle>(handle)) {}

    // Where the host writes a new handle; a handle held before is freed first.
    Record*** Receive() { return reinterpret_cast<Record***>(handle_.Slot()); }
    Record** Get() const { return reinterpret_cast<Record**>(handle_.Get()); }
    // The number of whole records the handle holds; 0 without one.
    uint32_t GetCount() const { return static_cast<uint32_t>(GetHandleEntryCount<Record>(handle_.Get())); }
    Record& operator[](uint32_t index) const { return (*Get())[index]; }

private:
    HostHandle handle_;
};

}  // namespace morvaine
