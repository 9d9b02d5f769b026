// The thin layer through which the framework allocates, sizes, copies and frees the host memory
// manager's pointer blocks and handles, and reverses byte order. Every host failure surfaces as
// BadAllocation ("bad allocation"); freeing null never throws.
#pragma once

#include <cstdint>
#include <new>

#include "host/gs/Types.h"

namespace morvaine {

class String;

// std::bad_alloc cannot carry a text of its own; this one says "bad allocation".
class BadAllocation : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

GSPtr AllocatePtr(GSSize size);
GSSize GetPtrSize(GSConstPtr ptr);
void KillPtr(GSPtr* ptr);
void ResizePtr(GSPtr* ptr, GSSize size);
GSPtr ClonePtr(GSConstPtr ptr);
void* CopyBytes(void* target, const void* source, GSSize size);
void ZeroBytes(void* target, GSSize size);

GSHandle AllocateHandle(GSSize size);
GSSize GetHandleSize(GSConstHandle handle);
void KillHandle(GSHandle* handle);
void LockHandle(GSHandle handle);
GSErrCode UnlockHandle(GSHandle handle);
void ResizeHandle(GSHandle* handle, GSSize size);
GSHandle CloneHandle(GSConstHandle handle);
void CopyHandle(GSConstHandle source, GSHandle* target);
void AppendHandle(GSConstHandle source, GSHandle target);
void PtrToHandle(GSConstPtr source, GSHandle* target, GSSize size);
void AppendPtrToHandle(GSConstPtr source, GSHandle target, GSSize size);
GSErrCode GetMemoryError();

void HandleToString(GSConstHandle* handle, String& text);
void StringToHandle(const String& text, GSHandle* handle);

void ReverseByteOrder16(int16_t* value);
void ReverseByteOrder16(uint16_t* value);
void ReverseByteOrder32(int32_t* value);
void ReverseByteOrder32(uint32_t* value);
void ReverseByteOrder64(uint64_t* value);

}  // namespace morvaine
