/*
 * Manages the lifetime of one host memory handle and the bytes in it. Copying makes a second
 * handle, Attach and Reset take one over from the caller, and Detach gives it away. handle_ is the
 * whole state, so the size is asked of the handle each time.
 */
#include "framework/foundation/MemoryBlock.h"

#include "framework/foundation/HostMemory.h"

#include <cstdint>

namespace morvaine {

MemoryBlock::MemoryBlock(GSSize size)
{
    if (size > 0)
        handle_ = AllocateHandle(size);
}

MemoryBlock::MemoryBlock(const void* bytes, GSSize size)
{
    if (bytes == nullptr || size < 1)
        return;
    handle_ = AllocateHandle(size);
    try {
        CopyBytes(*handle_, bytes, size);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the new handle
        // must be freed here.
        KillHandle(&handle_);
        throw;
    }
}

MemoryBlock::MemoryBlock(const MemoryBlock& other) : handle_(CloneHandle(other.handle_)) {}

MemoryBlock::~MemoryBlock() { KillHandle(&handle_); }

MemoryBlock* MemoryBlock::Clone() const { return new MemoryBlock(*this); }

MemoryBlock& MemoryBlock::operator=(const MemoryBlock& other)
{
    // The old bytes are freed before the copy is made, so assigning a block to itself would lose
    // its contents without this test.
    if (this == &other)
        return *this;
    KillHandle(&handle_);
    if (GetHandleSize(other.handle_) > 0)
        CopyHandle(other.handle_, &handle_);
    return *this;
}

void MemoryBlock::Attach(GSHandle* handle)
{
    if (handle == nullptr || *handle == handle_)
        return;
    KillHandle(&handle_);
    handle_ = *handle;
}

void MemoryBlock::Reset(GSHandle handle)
{
    // Freeing the handle that is about to be taken would leave the block holding freed memory.
    if (handle == handle_)
        return;
    KillHandle(&handle_);
    handle_ = handle;
}

GSHandle MemoryBlock::Detach()
{
    GSHandle handle = handle_;
    // Without this the destructor would free a handle that now belongs to the caller.
    handle_ = nullptr;
    return handle;
}

MemoryBlock& MemoryBlock::Resize(GSSize n)
{
    ResizeHandle(&handle_, n);
    return *this;
}

GSSize MemoryBlock::GetSize() const { return GetHandleSize(handle_); }

MemoryBlock& MemoryBlock::Append(const void* bytes, GSSize n)
{
    if (n <= 0)
        return *this;
    // Tested before the resize, so the block is unchanged when this throws; a null source with n
    // of 0 or less has already been accepted above.
    if (bytes == nullptr)
        throw BadAllocation();
    const GSSize oldSize = GetSize();
    // Bytes of the block itself move with it when the handle is resized: they are found again at
    // their offset.
    const auto address = reinterpret_cast<uintptr_t>(bytes);
    const auto start = oldSize > 0 ? reinterpret_cast<uintptr_t>(*handle_) : 0;
    const bool own = oldSize > 0 && address >= start && address - start < static_cast<uintptr_t>(oldSize);
    const uintptr_t offset = own ? address - start : 0;
    ResizeHandle(&handle_, oldSize + n);
    // *handle_ is read again because the resize may have moved the bytes. Appending 20 bytes from
    // offset 30 of a 100-byte block copies from the new start + 30 to the new start + 100.
    CopyBytes(*handle_ + oldSize, own ? *handle_ + offset : bytes, n);
    return *this;
}

}  // namespace morvaine
