// A host handle of library-part parameter records, owned: it goes back through the host's disposal of
// parameter handles, which frees the value handles of array records with it.
#pragma once

#include "host/gs/Types.h"

#include <utility>

namespace morvaine {

class ParameterHandle {
public:
    ParameterHandle() = default;
    // Takes the handle; null is allowed.
    explicit ParameterHandle(GSHandle handle) : handle_(handle) {}
    ParameterHandle(const ParameterHandle&) = delete;
    ParameterHandle& operator=(const ParameterHandle&) = delete;
    ParameterHandle(ParameterHandle&& other) noexcept : handle_(other.Release()) {}
    ParameterHandle& operator=(ParameterHandle&& other) noexcept
    {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    ~ParameterHandle() { Reset(); }

    GSHandle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    // Where a host call that answers a new handle writes it; a handle held before goes back first.
    GSHandle* Slot()
    {
        Reset();
        return &handle_;
    }
    // The caller owns the handle from now on.
    GSHandle Release() { return std::exchange(handle_, nullptr); }
    // Gives the handle held back to the host and holds the given one.
    void Reset(GSHandle handle = nullptr) noexcept;

    // Gives back the parameter handle in the variable and sets it null; nothing for null.
    static void Dispose(GSHandle* handle) noexcept;

private:
    GSHandle handle_ = nullptr;
};

}  // namespace morvaine
