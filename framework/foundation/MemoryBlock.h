// Raw bytes in exactly one host memory handle, owned and freed by the block. Module data, XML written
// into memory, encoded images and library-part sections travel in it.
#pragma once

#include "host/gs/Types.h"

namespace morvaine {

class MemoryBlock {
public:
    // A new handle of size bytes (zero-filled); no handle when size < 1.
    explicit MemoryBlock(GSSize size = 0);
    // A new handle holding a copy of the bytes; no handle when bytes is null or size < 1.
    MemoryBlock(const void* bytes, GSSize size);
    // Two blocks never share a handle: the copy holds its own, or none when the other holds no bytes.
    MemoryBlock(const MemoryBlock& other);
    virtual ~MemoryBlock();
    virtual MemoryBlock* Clone() const;

    // Frees the own handle, then copies the other's bytes into a new one (none when it holds no bytes).
    MemoryBlock& operator=(const MemoryBlock& other);

    // Takes over the handle stored at the address, freeing the one held before; nothing when it is the
    // handle held already. The caller's variable keeps its value, but the caller must no longer free it.
    void Attach(GSHandle* handle);
    // Frees the held handle and takes the given one (null: none); the handle held already changes
    // nothing.
    void Reset(GSHandle handle);
    // Gives the handle to the caller, who owns it from then on, and holds none.
    GSHandle Detach();

    // The handle held, or null; it stays the block's.
    GSHandle GetHandle() const { return handle_; }
    // n bytes, keeping the contents up to the smaller size.
    MemoryBlock& Resize(GSSize n);
    // 0 without a handle.
    GSSize GetSize() const;
    // Adds n bytes to the end; they may be bytes of the block itself. A null source throws BadAllocation
    // (the block stays as it was).
    MemoryBlock& Append(const void* bytes, GSSize n);

private:
    GSHandle handle_ = nullptr;
};

}  // namespace morvaine
