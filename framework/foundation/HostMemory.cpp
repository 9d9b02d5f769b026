/*
 * Wraps the host memory manager so that callers get a usable block or a BadAllocation instead of
 * an error code. Allocation, sizing, copying and freeing are the base on which resizing, cloning
 * and the text conversions are built. Blocks returned or stored through a target belong to the
 * caller. Locking and GetMemoryError stand apart: they pass on or drop the host's answer and do
 * not throw.
 */
#include "framework/foundation/HostMemory.h"

#include "framework/foundation/HostOwners.h"
#include "framework/foundation/String.h"
#include "host/gs/Memory.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace morvaine {

namespace {

// A host call succeeded only when it answered no error and the manager records none.
void ThrowOnHostError(GSErrCode result = 0)
{
    if (result != 0 || BMError() != 0) {
        throw BadAllocation();
    }
}

template <typename T>
void ReverseBytes(T* value)
{
    // Going through a byte array with memcpy keeps the swap within the aliasing rules for any
    // plain value type. A 32-bit 0x11223344 becomes 0x44332211, and a second call restores it.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, value, sizeof(T));
    std::reverse(bytes, bytes + sizeof(T));
    std::memcpy(value, bytes, sizeof(T));
}

}  // namespace

GSPtr AllocatePtr(GSSize size)
{
    GSPtr ptr = BMAllocatePtr(size, kBMClear, 0);
    if (ptr == nullptr) {
        throw BadAllocation();
    }
    ThrowOnHostError();
    return ptr;
}

GSSize GetPtrSize(GSConstPtr ptr)
{
    if (ptr == nullptr) {
        return 0;
    }
    GSSize size = BMGetPtrSize(ptr);
    ThrowOnHostError();
    return size;
}

void KillPtr(GSPtr* ptr)
{
    if (ptr == nullptr || *ptr == nullptr) {
        return;
    }
    // The null is stored only once the host has reported success, and it makes a repeated KillPtr
    // on the same variable do nothing.
    ThrowOnHostError(BMKillPtr(ptr));
    *ptr = nullptr;
}

void ResizePtr(GSPtr* ptr, GSSize size)
{
    if (*ptr == nullptr) {
        *ptr = AllocatePtr(size);
        return;
    }
    GSSize oldSize = GetPtrSize(*ptr);
    if (oldSize == size) {
        return;
    }
    // Allocating before touching the old block means that a failure here leaves *ptr as it was.
    GSPtr resized = AllocatePtr(size);
    try {
        // Growing from 8 to 24 bytes copies 8, and the other 16 are zero from AllocatePtr;
        // shrinking from 24 to 8 copies only the first 8.
        CopyBytes(resized, *ptr, std::min(size, oldSize));
        KillPtr(ptr);
    } catch (...) {
        KillPtr(&resized);
        throw;
    }
    *ptr = resized;
}

// A null pointer clones to null; any other result is a separate block of the same size, which the
// caller must free.
GSPtr ClonePtr(GSConstPtr ptr)
{
    if (ptr == nullptr) {
        return nullptr;
    }
    GSSize size = GetPtrSize(ptr);
    GSPtr clone = AllocatePtr(size);
    CopyBytes(clone, ptr, size);
    return clone;
}

void* CopyBytes(void* target, const void* source, GSSize size)
{
    if (target == nullptr || source == nullptr) {
        throw BadAllocation();
    }
    BNCopyMemory(target, source, size);
    return target;
}

// Unlike CopyBytes, a null target or a size of 0 or less is quietly ignored.
void ZeroBytes(void* target, GSSize size)
{
    if (target == nullptr || size <= 0) {
        return;
    }
    BNFillMemory(target, size, 0);
}

GSHandle AllocateHandle(GSSize size)
{
    GSHandle handle = BMAllocateHandle(size, kBMClear, 0);
    if (handle == nullptr) {
        throw BadAllocation();
    }
    ThrowOnHostError();
    return handle;
}

GSSize GetHandleSize(GSConstHandle handle)
{
    if (handle == nullptr || *handle == nullptr) {
        return 0;
    }
    GSSize size = BMGetHandleSize(handle);
    ThrowOnHostError();
    return size;
}

void KillHandle(GSHandle* handle)
{
    if (handle == nullptr || *handle == nullptr) {
        return;
    }
    ThrowOnHostError(BMKillHandle(handle));
    *handle = nullptr;
}

void LockHandle(GSHandle handle)
{
    int32_t previousState = 0;
    BMModifyHandleState(handle, kBMLock, &previousState);
}

GSErrCode UnlockHandle(GSHandle handle)
{
    // The earlier state is dropped by both functions, so this asks for an unlocked handle rather
    // than restoring what LockHandle found.
    int32_t previousState = 0;
    return BMModifyHandleState(handle, kBMUnlock, &previousState);
}

void ResizeHandle(GSHandle* handle, GSSize size)
{
    if (*handle == nullptr) {
        *handle = AllocateHandle(size);
        return;
    }
    GSSize oldSize = GetHandleSize(*handle);
    if (oldSize == size) {
        return;
    }
    // The host resizes a handle where it stands and keeps spare room as it grows, so a block that grows
    // in steps (module data written flush by flush) is not copied whole at every step.
    if (BMReallocHandle(*handle, size, kBMClear, 0) == 0) {
        return;
    }
    // A locked handle cannot move: it is replaced by a new one that holds its leading bytes.
    GSHandle resized = AllocateHandle(size);
    try {
        GSSize kept = std::min(size, oldSize);
        // An empty handle may have a null master pointer, which CopyBytes would reject with an
        // exception, so nothing is copied when no bytes are kept.
        if (kept > 0) {
            // Both blocks must stay put while their raw addresses are in use. The locks end with
            // this inner scope, before KillHandle frees the old handle.
            HandleLock sourceLock(*handle);
            HandleLock targetLock(resized);
            CopyBytes(*resized, **handle, kept);
        }
        KillHandle(handle);
    } catch (...) {
        KillHandle(&resized);
        throw;
    }
    *handle = resized;
}

GSHandle CloneHandle(GSConstHandle handle)
{
    if (GetHandleSize(handle) == 0) {
        return nullptr;
    }
    GSHandle clone = nullptr;
    GSErrCode result = BMHandleToHandle(handle, &clone);
    if (clone == nullptr) {
        throw BadAllocation();
    }
    ThrowOnHostError(result);
    return clone;
}

void CopyHandle(GSConstHandle source, GSHandle* target)
{
    if (target == nullptr) {
        throw BadAllocation();
    }
    if (GetHandleSize(source) == 0) {
        *target = AllocateHandle(0);
        return;
    }
    // The copy is built in a local and stored last, so an exception leaves *target unchanged.
    GSHandle copy = nullptr;
    GSErrCode result = BMHandleToHandle(source, &copy);
    if (copy == nullptr) {
        throw BadAllocation();
    }
    ThrowOnHostError(result);
    *target = copy;
}

void AppendHandle(GSConstHandle source, GSHandle target)
{
    ThrowOnHostError(BMHandleAndHandle(source, target));
}

void PtrToHandle(GSConstPtr source, GSHandle* target, GSSize size)
{
    if (source == nullptr) {
        *target = AllocateHandle(0);
        return;
    }
    GSSize available = GetPtrSize(source);
    // For a block of 100 bytes, a size of 0 copies all 100, 40 copies the first 40, and 101
    // throws.
    if (size == 0) {
        size = available;
    } else if (size > available) {
        throw BadAllocation();
    }
    GSHandle handle = nullptr;
    GSErrCode result = BMPtrToHandle(source, &handle, size);
    if (handle == nullptr) {
        throw BadAllocation();
    }
    ThrowOnHostError(result);
    *target = handle;
}

void AppendPtrToHandle(GSConstPtr source, GSHandle target, GSSize size)
{
    if (size <= 0) {
        return;
    }
    // A null source measures 0 bytes, so it throws here for any positive size.
    if (size > GetPtrSize(source)) {
        throw BadAllocation();
    }
    ThrowOnHostError(BMPtrAndHandle(source, target, size));
}

GSErrCode GetMemoryError()
{
    return BMError();
}

void HandleToString(const GSHandle* handle, String& text)
{
    text.Clear();
    if (handle == nullptr) {
        return;
    }
    GSSize size = GetHandleSize(*handle);
    if (size <= 0) {
        return;
    }
    // The handle need not hold a terminator: read no further than its size.
    std::string bytes;
    {
        HandleLock lock(*handle);
        // A handle of the 5 bytes "ab", zero, "cd" yields "ab". The bytes are copied out under the
        // lock, so the String is built after the handle is free to move again.
        bytes.assign(**handle, strnlen(**handle, static_cast<size_t>(size)));
    }
    text = bytes.c_str();
}

void StringToHandle(const String& text, GSHandle* handle)
{
    // The old handle goes first and *handle becomes null, so if the allocation below throws, the
    // caller is left with null and not with a freed handle.
    KillHandle(handle);
    // The size counts bytes, not characters, which differ in a multibyte text; a text of 3 bytes
    // takes 4 with its terminator.
    GSSize size = static_cast<GSSize>(text.GetByteLength()) + 1;
    GSHandle result = AllocateHandle(size);
    {
        HandleLock lock(result);
        CopyBytes(*result, text.GetCString(), size);
    }
    *handle = result;
}

void ReverseByteOrder16(int16_t* value) { ReverseBytes(value); }
void ReverseByteOrder16(uint16_t* value) { ReverseBytes(value); }
void ReverseByteOrder32(int32_t* value) { ReverseBytes(value); }
void ReverseByteOrder32(uint32_t* value) { ReverseBytes(value); }
void ReverseByteOrder64(uint64_t* value) { ReverseBytes(value); }

}  // namespace morvaine
