// The stand-in memory manager. Every live block is registered, so that a call with an address that is
// no live block answers an error instead of touching stray memory. A handle keeps spare room so that
// appending in steps stays linear; whenever an unlocked handle grows past its room its bytes move, so
// that a stale pointer shows up under the address sanitizer.

#include "host/gs/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "host/acapi/Errors.h"
#include "standin/libs/MemoryControl.h"

namespace {

constexpr GSErrCode kErrNoMemory = acapi::Code(0x81060010);
constexpr GSErrCode kErrBadBlock = acapi::Code(0x81060011);
constexpr GSErrCode kErrLocked = acapi::Code(0x81060012);

struct HandleBlock {
    char* master = nullptr;  // must stay the first member: a handle is its address
    GSSize size = 0;
    GSSize capacity = 0;  // bytes allocated; the ones past size are zero
    int32_t lockCount = 0;
};

struct MemoryState {
    std::unordered_map<const char*, GSSize> pointers;
    std::unordered_set<const HandleBlock*> handles;
    GSErrCode lastError = 0;
    int32_t failures = 0;
    int32_t allowedBeforeFailures = 0;  // allocations that still succeed before the failures begin
};

MemoryState& State()
{
    static MemoryState* state = new MemoryState;  // never destroyed: blocks may be freed at exit
    return *state;
}

GSErrCode Report(GSErrCode code)
{
    State().lastError = code;
    return code;
}

bool ShouldFail()
{
    MemoryState& state = State();
    if (state.failures > 0 && state.allowedBeforeFailures > 0) {
        --state.allowedBeforeFailures;
        return false;
    }
    if (state.failures > 0) {
        --state.failures;
        return true;
    }
    return false;
}

// Zero-filled bytes, or null when memory runs out (size 0 gives a valid one-byte allocation).
char* NewBytes(GSSize size)
{
    if (size < 0 || ShouldFail())
        return nullptr;
    return static_cast<char*>(std::calloc(static_cast<size_t>(size) + 1, 1));
}

HandleBlock* FindHandle(GSConstHandle handle)
{
    if (handle == nullptr)
        return nullptr;
    auto* block = reinterpret_cast<HandleBlock*>(const_cast<GSHandle>(handle));
    return State().handles.count(block) ? block : nullptr;
}

// Gives the handle exactly size bytes, keeping the leading ones; moves unless locked.
GSErrCode SetHandleSize(HandleBlock* block, GSSize size)
{
    if (size < 0)
        return kErrBadBlock;
    if (size <= block->capacity) {
        if (size < block->size)
            std::memset(block->master + size, 0, static_cast<size_t>(block->size - size));
        block->size = size;
        return 0;
    }
    if (block->lockCount > 0)
        return kErrLocked;
    GSSize capacity = std::max(size, std::min<GSSize>(block->capacity * 2, 0x3FFFFFFF));
    char* bytes = NewBytes(capacity);
    if (bytes == nullptr)
        return kErrNoMemory;
    if (block->master != nullptr)
        std::memcpy(bytes, block->master, static_cast<size_t>(block->size));
    std::free(block->master);
    block->master = bytes;
    block->size = size;
    block->capacity = capacity;
    return 0;
}

HandleBlock* NewHandle(GSSize size)
{
    if (size < 0)
        return nullptr;
    auto* block = new HandleBlock;
    if (size > 0) {
        block->master = NewBytes(size);
        if (block->master == nullptr) {
            delete block;
            return nullptr;
        }
        block->size = size;
        block->capacity = size;
    }
    State().handles.insert(block);
    return block;
}

GSHandle AsHandle(HandleBlock* block) { return &block->master; }

}  // namespace

namespace standin {

void FailAllocations(int32_t count) { FailAllocationsAfter(0, count); }

void FailAllocationsAfter(int32_t allowed, int32_t count)
{
    State().failures = count;
    State().allowedBeforeFailures = allowed;
}

int64_t LiveMemoryBlocks()
{
    return static_cast<int64_t>(State().pointers.size() + State().handles.size());
}

}  // namespace standin

GSErrCode BMInit(void*, int32_t) { return Report(0); }

void BMExit() { Report(0); }

GSErrCode BMError() { return State().lastError; }

GSPtr BMAllocatePtr(GSSize size, int32_t, GSSize)
{
    char* bytes = NewBytes(size);
    if (bytes == nullptr) {
        Report(size < 0 ? kErrBadBlock : kErrNoMemory);
        return nullptr;
    }
    State().pointers.emplace(bytes, size);
    Report(0);
    return bytes;
}

GSSize BMGetPtrSize(GSConstPtr ptr)
{
    auto& pointers = State().pointers;
    auto found = pointers.find(ptr);
    if (found == pointers.end()) {
        Report(kErrBadBlock);
        return 0;
    }
    Report(0);
    return found->second;
}

GSErrCode BMKillPtr(GSPtr* ptr)
{
    if (ptr == nullptr || *ptr == nullptr)
        return Report(0);
    if (State().pointers.erase(*ptr) == 0)
        return Report(kErrBadBlock);
    std::free(*ptr);
    *ptr = nullptr;
    return Report(0);
}

GSHandle BMAllocateHandle(GSSize size, int32_t, GSSize)
{
    HandleBlock* block = NewHandle(size);
    if (block == nullptr) {
        Report(size < 0 ? kErrBadBlock : kErrNoMemory);
        return nullptr;
    }
    Report(0);
    return AsHandle(block);
}

GSSize BMGetHandleSize(GSConstHandle handle)
{
    HandleBlock* block = FindHandle(handle);
    if (block == nullptr) {
        Report(kErrBadBlock);
        return 0;
    }
    Report(0);
    return block->size;
}

GSErrCode BMKillHandle(GSHandle* handle)
{
    if (handle == nullptr || *handle == nullptr)
        return Report(0);
    HandleBlock* block = FindHandle(*handle);
    if (block == nullptr)
        return Report(kErrBadBlock);
    State().handles.erase(block);
    std::free(block->master);
    delete block;
    *handle = nullptr;
    return Report(0);
}

GSErrCode BMReallocHandle(GSHandle handle, GSSize size, int32_t, GSSize)
{
    HandleBlock* block = FindHandle(handle);
    if (block == nullptr)
        return Report(kErrBadBlock);
    return Report(SetHandleSize(block, size));
}

GSErrCode BMModifyHandleState(GSHandle handle, int32_t state, int32_t* previousState)
{
    HandleBlock* block = FindHandle(handle);
    if (block == nullptr)
        return Report(kErrBadBlock);
    if (previousState != nullptr)
        *previousState = block->lockCount > 0 ? kBMLock : kBMUnlock;
    if (state == kBMLock)
        ++block->lockCount;
    else if (state == kBMUnlock && block->lockCount > 0)
        --block->lockCount;
    return Report(0);
}

GSErrCode BMHandleToHandle(GSConstHandle source, GSHandle* target)
{
    HandleBlock* from = FindHandle(source);
    if (from == nullptr || target == nullptr)
        return Report(kErrBadBlock);
    HandleBlock* copy = NewHandle(from->size);
    if (copy == nullptr)
        return Report(kErrNoMemory);
    if (from->size > 0)
        std::memcpy(copy->master, from->master, static_cast<size_t>(from->size));
    *target = AsHandle(copy);
    return Report(0);
}

GSErrCode BMHandleAndHandle(GSConstHandle source, GSHandle target)
{
    HandleBlock* from = FindHandle(source);
    HandleBlock* to = FindHandle(target);
    if (from == nullptr || to == nullptr)
        return Report(kErrBadBlock);
    GSSize fromSize = from->size;
    GSSize oldSize = to->size;
    if (fromSize == 0)
        return Report(0);
    // The source may be the target itself: keep its bytes before the target moves.
    char* bytes = static_cast<char*>(std::malloc(static_cast<size_t>(fromSize)));
    std::memcpy(bytes, from->master, static_cast<size_t>(fromSize));
    GSErrCode error = SetHandleSize(to, oldSize + fromSize);
    if (error == 0)
        std::memcpy(to->master + oldSize, bytes, static_cast<size_t>(fromSize));
    std::free(bytes);
    return Report(error);
}

GSErrCode BMPtrToHandle(GSConstPtr source, GSHandle* target, GSSize size)
{
    if (target == nullptr || size < 0 || (source == nullptr && size > 0))
        return Report(kErrBadBlock);
    HandleBlock* copy = NewHandle(size);
    if (copy == nullptr)
        return Report(kErrNoMemory);
    if (size > 0)
        std::memcpy(copy->master, source, static_cast<size_t>(size));
    *target = AsHandle(copy);
    return Report(0);
}

GSErrCode BMPtrAndHandle(GSConstPtr source, GSHandle target, GSSize size)
{
    HandleBlock* to = FindHandle(target);
    if (to == nullptr || size < 0 || (source == nullptr && size > 0))
        return Report(kErrBadBlock);
    if (size == 0)
        return Report(0);
    GSSize oldSize = to->size;
    GSErrCode error = SetHandleSize(to, oldSize + size);
    if (error == 0)
        std::memcpy(to->master + oldSize, source, static_cast<size_t>(size));
    return Report(error);
}

void BNCopyMemory(void* target, const void* source, GSSize size)
{
    if (target != nullptr && source != nullptr && size > 0)
        std::memmove(target, source, static_cast<size_t>(size));
}

void BNFillMemory(void* target, GSSize size, int32_t value)
{
    if (target != nullptr && size > 0)
        std::memset(target, value, static_cast<size_t>(size));
}
