// A host handle of records that the project layer received or made and must free on every path.
#pragma once

#include "framework/foundation/HostMemory.h"
#include "host/gs/Memory.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <utility>

namespace morvaine {

template <typename Record>
class OwnedHandle {
public:
    OwnedHandle() = default;
    // Takes the handle; null is allowed.
    explicit OwnedHandle(Record** handle) : handle_(handle) {}
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() { Free(); }

    // Where the host writes a new handle; a handle held before is freed first.
    Record*** Receive()
    {
        Free();
        return &handle_;
    }
    Record** Get() const { return handle_; }
    // The number of whole records the handle holds; 0 without one.
    uint32_t GetCount() const
    {
        GSSize size = GetHandleSize(reinterpret_cast<GSConstHandle>(handle_));
        return size > 0 ? static_cast<uint32_t>(size) / static_cast<uint32_t>(sizeof(Record)) : 0;
    }
    Record& operator[](uint32_t index) const { return (*handle_)[index]; }
    void Free()
    {
        // Freeing never throws: it runs on the way out of every path, exceptions included.
        GSHandle handle = reinterpret_cast<GSHandle>(std::exchange(handle_, nullptr));
        if (handle != nullptr)
            BMKillHandle(&handle);
    }

private:
    Record** handle_ = nullptr;
};

}  // namespace morvaine
