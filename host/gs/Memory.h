// GSRoot's memory manager: pointer blocks and relocatable handles. Every call records its outcome,
// which BMError answers until the next call.
#pragma once

#include "host/gs/Types.h"

// Starts and stops the manager. Blocks may be allocated before BMInit; BMExit does not free them.
GSErrCode BMInit(void* options, int32_t value);
void BMExit();

// The error of the most recent memory-manager call, 0 after a success.
GSErrCode BMError();

// Flags: kBMClear (2) zero-fills the new bytes.
constexpr int32_t kBMClear = 2;

// Pointer blocks. A block remembers its size. Null results and error codes report failures
// (a negative size, no memory, an address that is no live block).
GSPtr BMAllocatePtr(GSSize size, int32_t flags, GSSize reserved);
GSSize BMGetPtrSize(GSConstPtr ptr);
GSErrCode BMKillPtr(GSPtr* ptr);

// Handles: a pointer to a master pointer to the bytes. A handle of size 0 has a null master pointer.
GSHandle BMAllocateHandle(GSSize size, int32_t flags, GSSize reserved);
GSSize BMGetHandleSize(GSConstHandle handle);
GSErrCode BMKillHandle(GSHandle* handle);
// Changes the size in place; the bytes may move unless the handle is locked, and the leading bytes
// are kept. A locked handle that must move fails.
GSErrCode BMReallocHandle(GSHandle handle, GSSize size, int32_t flags, GSSize reserved);

// Handle states: lock (1) keeps the bytes at a stable address, unlock (3) lets them move again.
constexpr int32_t kBMLock = 1;
constexpr int32_t kBMUnlock = 3;
GSErrCode BMModifyHandleState(GSHandle handle, int32_t state, int32_t* previousState);

// A new handle holding a copy of the source's bytes, stored in *target.
GSErrCode BMHandleToHandle(GSConstHandle source, GSHandle* target);
// Appends the source's bytes to the target.
GSErrCode BMHandleAndHandle(GSConstHandle source, GSHandle target);
// A new handle of the first size bytes of a pointer block, stored in *target.
GSErrCode BMPtrToHandle(GSConstPtr source, GSHandle* target, GSSize size);
// Appends the first size bytes of a pointer block to the handle.
GSErrCode BMPtrAndHandle(GSConstPtr source, GSHandle target, GSSize size);

void BNCopyMemory(void* target, const void* source, GSSize size);
void BNFillMemory(void* target, GSSize size, int32_t value);
