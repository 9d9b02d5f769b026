// The stand-in memory manager. Every live block is registered, so that a call with an address that is
// no live block answers an error instead of touching stray memory. A handle keeps spare room so that
// appending in steps stays linear; an unlocked handle that grows past its room is reallocated, which
// under the address sanitizer always moves its bytes, so that a stale pointer shows up there. Every new
// block and every byte a handle grows by is zero-filled, whether or not the caller asked for it.

#include "host/gs/Memory.h"

#include "standin/libs/MemoryControl.h"
#include "host/acapi/Errors.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr GSErrCode kErrNoMemory = acapi::Code(0x81060010);
constexpr GSErrCode kErrBadBlock = acapi::Code(0x81060011);
constexpr GSErrCode kErrLocked = acapi::Code(0x81060012);

struct HandleBlock {
    char* master = nullptr;  // must stay the first member: a handle is its address
    GSSize size = 0;
    GSSize capacity = 0;  // bytes allocated; the ones past size are undefined until the handle grows
    int32_t lockCount = 0;
};

// The live blocks by address, each with a number (a pointer block's size). Every call of the manager
// looks its block up here, and a module holds hundreds of thousands of blocks in a large project: the
// table is open-addressed in one array, so that a lookup reads one or two cache lines and registering a
// block allocates nothing.
class AddressTable {
public:
    AddressTable() : slots_(kFirstCapacity) {}

    // The number registered with the address; null when it is no live block.
    GSSize* Find(const void* address)
    {
        if (address == nullptr)
            return nullptr;
        for (size_t index = Home(address);; index = Next(index)) {
            Slot& slot = slots_[index];
            if (slot.address == address)
                return &slot.value;
            if (slot.address == nullptr)
                return nullptr;
        }
    }

    // Registers an address that is not registered yet.
    void Insert(const void* address, GSSize value)
    {
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        Place(Slot{address, value});
        ++count_;
    }

    // False when the address is no live block.
    bool Erase(const void* address)
    {
        if (address == nullptr)
            return false;
        size_t hole = Home(address);
        while (slots_[hole].address != address) {
            if (slots_[hole].address == nullptr)
                return false;
            hole = Next(hole);
        }
        // Linear probing without tombstones: every later entry of the run that may move into the hole
        // (its home is not between the hole and itself) moves back, so that no lookup stops early.
        for (size_t index = Next(hole); slots_[index].address != nullptr; index = Next(index)) {
            const size_t home = Home(slots_[index].address);
            const bool staysPut = hole < index ? (home > hole && home <= index) : (home > hole || home <= index);
            if (staysPut)
                continue;
            slots_[hole] = slots_[index];
            hole = index;
        }
        slots_[hole] = Slot{};
        --count_;
        // A table that held many blocks once keeps no more room than a quarter more of them would need:
        // a sparse table costs a cache miss on every lookup.
        if (slots_.size() > kFirstCapacity && count_ * 8 < slots_.size())
            Rebuild(slots_.size() / 2);
        return true;
    }

    size_t Size() const { return count_; }

private:
    struct Slot {
        const void* address = nullptr;
        GSSize value = 0;
    };
    static constexpr size_t kFirstCapacity = 1024;  // a power of two

    // Blocks are at least 16-byte aligned. Within a window of 16 MB a block's slot follows its address,
    // so that blocks made one after another (which the allocator mostly places one after another) sit in
    // neighbouring slots and a walk over them reads the table in order rather than a cache line a block;
    // each window starts at a place of its own (Fibonacci hashing of the window's number), so that the
    // allocator's regions, whose bases share their low bits, do not pile up on the same slots.
    size_t Home(const void* address) const
    {
        const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address));
        const uint64_t window = ((bits >> 24) * 0x9E3779B97F4A7C15ull) >> 32;
        return static_cast<size_t>(((bits >> 4) + window) & (slots_.size() - 1));
    }
    size_t Next(size_t index) const { return (index + 1) & (slots_.size() - 1); }

    void Place(const Slot& entry)
    {
        size_t index = Home(entry.address);
        while (slots_[index].address != nullptr)
            index = Next(index);
        slots_[index] = entry;
    }

    void Grow() { Rebuild(slots_.size() * 2); }

    void Rebuild(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (const Slot& entry : old)
            if (entry.address != nullptr)
                Place(entry);
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

struct MemoryState {
    AddressTable pointers;  // the value is the block's size
    AddressTable handles;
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

// Zero-filled bytes, or null when memory runs out (size 0 gives a valid one-byte allocation). Cleared
// here rather than by calloc, which in glibc never takes a block from the per-thread cache of freed
// blocks: a module that makes and frees blocks all the time (a string's text, an element's user data)
// would send each of them down the allocator's slow path, which gets slower the more the module keeps.
// The size and the extra byte are cleared apart, or the compiler makes the pair a calloc again.
char* NewBytes(GSSize size)
{
    if (size < 0 || ShouldFail())
        return nullptr;
    auto* block = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (block != nullptr) {
        std::memset(block, 0, static_cast<size_t>(size));
        block[size] = '\0';
    }
    return block;
}

HandleBlock* FindHandle(GSConstHandle handle)
{
    auto* block = reinterpret_cast<HandleBlock*>(const_cast<GSHandle>(handle));
    return State().handles.Find(block) != nullptr ? block : nullptr;
}

// Gives the handle exactly size bytes, keeping the leading ones and zeroing the ones it gains; moves
// unless locked. Growing past the room reallocates the bytes instead of copying them into fresh memory:
// the allocator can then extend them where they stand or remap their pages, so that the bytes of a
// large block written once are neither copied nor faulted in again at every doubling.
GSErrCode SetHandleSize(HandleBlock* block, GSSize size)
{
    if (size < 0)
        return kErrBadBlock;
    if (size > block->capacity) {
        if (block->lockCount > 0)
            return kErrLocked;
        const GSSize capacity = std::max(size, std::min<GSSize>(block->capacity * 2, 0x3FFFFFFF));
        if (ShouldFail())
            return kErrNoMemory;
        // One byte more, as every block has, so that a block of size 0 is a valid allocation too.
        auto* bytes = static_cast<char*>(std::realloc(block->master, static_cast<size_t>(capacity) + 1));
        if (bytes == nullptr)
            return kErrNoMemory;
        block->master = bytes;
        block->capacity = capacity;
    }
    if (size > block->size)
        std::memset(block->master + block->size, 0, static_cast<size_t>(size - block->size));
    block->size = size;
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
    State().handles.Insert(block, 0);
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
    return static_cast<int64_t>(State().pointers.Size() + State().handles.Size());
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
    State().pointers.Insert(bytes, size);
    Report(0);
    return bytes;
}

GSSize BMGetPtrSize(GSConstPtr ptr)
{
    const GSSize* size = State().pointers.Find(ptr);
    if (size == nullptr) {
        Report(kErrBadBlock);
        return 0;
    }
    Report(0);
    return *size;
}

GSErrCode BMKillPtr(GSPtr* ptr)
{
    if (ptr == nullptr || *ptr == nullptr)
        return Report(0);
    if (!State().pointers.Erase(*ptr))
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
    State().handles.Erase(block);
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
