// The thin layer through which the framework allocates, sizes, copies and frees the host memory
// manager's pointer blocks and handles, and reverses byte order. Every host failure surfaces as
// BadAllocation ("bad allocation"); freeing null never throws.
#pragma once

#include "framework/foundation/Forward.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <new>

namespace morvaine {

// std::bad_alloc cannot carry a text of its own; this one says "bad allocation".
class BadAllocation : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

// New blocks are zero-filled, so a freshly reserved text reads as empty.
GSPtr AllocatePtr(GSSize size);
GSSize GetPtrSize(GSConstPtr ptr);
void KillPtr(GSPtr* ptr);
// A null pointer gets a new block; otherwise a block of another size replaces it, keeping the leading
// bytes. An equal size keeps the block.
void ResizePtr(GSPtr* ptr, GSSize size);
GSPtr ClonePtr(GSConstPtr ptr);
// Throws when either pointer is null.
void* CopyBytes(void* target, const void* source, GSSize size);
void ZeroBytes(void* target, GSSize size);

GSHandle AllocateHandle(GSSize size);
// An empty handle (null master pointer) is 0 without asking the host.
GSSize GetHandleSize(GSConstHandle handle);
// The number of whole entries of the type the handle holds; 0 for a null or empty handle.
template <typename Entry>
int64_t GetHandleEntryCount(GSConstHandle handle)
{
    if (handle == nullptr || *handle == nullptr)
        return 0;
    return static_cast<int64_t>(GetHandleSize(handle)) / static_cast<int64_t>(sizeof(Entry));
}
// The entry of the index in a handle holding an array of the type; null for a null or empty handle and
// for an index outside its whole entries.
template <typename Entry>
Entry* GetHandleEntry(GSHandle handle, int64_t index)
{
    if (index < 0 || index >= GetHandleEntryCount<Entry>(handle))
        return nullptr;
    return reinterpret_cast<Entry*>(*handle) + index;
}
void KillHandle(GSHandle* handle);
void LockHandle(GSHandle handle);
GSErrCode UnlockHandle(GSHandle handle);
// A null handle gets a new one of size bytes; any other keeps its leading bytes, and new bytes are zero.
// The host resizes the handle in place when it can, growing its room geometrically, so growing a handle
// in many small steps costs time in proportion to its final size. A handle the host cannot resize (a
// locked one that would have to move) is replaced by a new handle.
void ResizeHandle(GSHandle* handle, GSSize size);
// Null for a null or empty handle.
GSHandle CloneHandle(GSConstHandle handle);
// Stores a new handle in *target (a previous one there is not freed); an empty source gives a valid
// handle of 0 bytes. Throws when target is null.
void CopyHandle(GSConstHandle source, GSHandle* target);
void AppendHandle(GSConstHandle source, GSHandle target);
// A new handle of the first size bytes of the block (0: all of them) in *target; a null source gives a
// handle of 0 bytes. A size beyond the block throws.
void PtrToHandle(GSConstPtr source, GSHandle* target, GSSize size);
// Appends the first size bytes of the block; nothing for a size of 0 or less, a size beyond the block
// throws.
void AppendPtrToHandle(GSConstPtr source, GSHandle target, GSSize size);
GSErrCode GetMemoryError();

// The text held by the handle: its bytes up to the first zero byte, never past its size. An absent or
// empty handle gives an empty text.
void HandleToString(const GSHandle* handle, String& text);
// Frees the old handle and stores a new one holding the text and its terminator.
void StringToHandle(const String& text, GSHandle* handle);

// Reverse the bytes of a value in place (a four-character code becomes the order the operating
// system's resource functions expect).
void ReverseByteOrder16(int16_t* value);
void ReverseByteOrder16(uint16_t* value);
void ReverseByteOrder32(int32_t* value);
void ReverseByteOrder32(uint32_t* value);
void ReverseByteOrder64(uint64_t* value);

}  // namespace morvaine
