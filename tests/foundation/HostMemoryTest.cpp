/*
 * Checks the functions that allocate, resize, copy and free the host's two kinds of memory: plain
 * pointer blocks, and handles, which point to a pointer to the bytes. Functions that free or
 * replace memory take the address of the caller's variable, so they can update it. Host failures
 * surface as BadAllocation, and the tests provoke some of them with FailAllocations. The fixture
 * compares the number of live blocks before and after each test, so a test must free all it
 * allocates, including after an expected exception.
 */
#include "framework/foundation/HostMemory.h"

#include "framework/foundation/String.h"
#include "standin/libs/MemoryControl.h"
#include "host/gs/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace morvaine {
namespace {

// Every test checks that what it allocated is freed again.
class HostMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { liveBlocks_ = standin::LiveMemoryBlocks(); }
    // The failure setting goes back to 0 so that one ordered by a test cannot carry over into the
    // next.
    void TearDown() override
    {
        standin::FailAllocations(0);
        EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_);
    }

    // The block holds exactly the given bytes with no terminator, so it must be read by size and
    // not as a C string.
    static GSPtr PtrHolding(const std::string& bytes)
    {
        GSPtr ptr = AllocatePtr(static_cast<GSSize>(bytes.size()));
        std::memcpy(ptr, bytes.data(), bytes.size());
        return ptr;
    }
    // Needs a handle that is not null. The result is a copy of the bytes, so it stays good when
    // the handle is later resized or freed.
    static std::string BytesOf(GSConstHandle handle)
    {
        return std::string(*handle, static_cast<size_t>(GetHandleSize(handle)));
    }

private:
    // The count is compared with this starting value and not with zero, as blocks from outside the
    // test may be alive.
    int64_t liveBlocks_ = 0;
};

// Runs the call and expects it to throw BadAllocation whose text is "bad allocation".
template <typename Call>
void ExpectBadAllocation(Call call)
{
    try {
        call();
        // Reached only if the call returned normally. An exception of another type is not caught
        // here and fails the test through GoogleTest.
        ADD_FAILURE() << "no exception";
    } catch (const std::bad_alloc& error) {
        EXPECT_STREQ(error.what(), "bad allocation");
    }
}

TEST_F(HostMemoryTest, NewPointerBlocksAreZeroFilled)
{
    GSPtr ptr = AllocatePtr(8);
    EXPECT_EQ(GetPtrSize(ptr), 8);
    EXPECT_EQ(std::string(ptr, 8), std::string(8, '\0'));
    // Besides freeing the block, KillPtr sets the variable to null, so a second call on it is
    // harmless.
    KillPtr(&ptr);
    EXPECT_EQ(ptr, nullptr);
}

TEST_F(HostMemoryTest, ResizePtrKeepsTheLeadingBytes)
{
    GSPtr ptr = PtrHolding("abcd");
    GSPtr original = ptr;
    ResizePtr(&ptr, 4);
    EXPECT_EQ(ptr, original);  // the same size keeps the block

    ResizePtr(&ptr, 2);
    EXPECT_EQ(GetPtrSize(ptr), 2);
    EXPECT_EQ(std::string(ptr, 2), "ab");

    // Bytes cut off by shrinking do not come back: going from 2 to 5 bytes gives "ab" and three
    // zeros. The expected text needs its length of 5, or it would end at the first zero.
    ResizePtr(&ptr, 5);
    EXPECT_EQ(std::string(ptr, 5), std::string("ab\0\0\0", 5));
    KillPtr(&ptr);

    ResizePtr(&ptr, 3);  // a null pointer gets a new block
    EXPECT_EQ(GetPtrSize(ptr), 3);
    KillPtr(&ptr);
}

TEST_F(HostMemoryTest, FailedResizeKeepsTheOldBlock)
{
    GSPtr ptr = PtrHolding("abcd");
    GSPtr original = ptr;
    // Makes the one allocation needed for growing fail. The variable must then still hold the old
    // block, or the caller could neither use nor free it.
    standin::FailAllocations(1);
    ExpectBadAllocation([&] { ResizePtr(&ptr, 16); });
    EXPECT_EQ(ptr, original);
    EXPECT_EQ(std::string(ptr, 4), "abcd");
    KillPtr(&ptr);
}

TEST_F(HostMemoryTest, ClonePtrCopiesTheBlock)
{
    EXPECT_EQ(ClonePtr(nullptr), nullptr);
    GSPtr ptr = PtrHolding("xyz");
    GSPtr clone = ClonePtr(ptr);
    EXPECT_NE(clone, ptr);
    EXPECT_EQ(GetPtrSize(clone), 3);
    EXPECT_EQ(std::string(clone, 3), "xyz");
    KillPtr(&clone);
    KillPtr(&ptr);
}

TEST_F(HostMemoryTest, NullArgumentsNeverReachTheHost)
{
    EXPECT_EQ(GetPtrSize(nullptr), 0);
    // A handle may itself be non-null and yet point to a null pointer. The size and clone
    // functions must treat this like a null handle.
    char* noBytes = nullptr;
    GSHandle emptyHandle = &noBytes;  // unknown to the host: asking it would fail
    EXPECT_EQ(GetHandleSize(emptyHandle), 0);
    EXPECT_EQ(GetHandleSize(nullptr), 0);
    EXPECT_EQ(CloneHandle(emptyHandle), nullptr);

    GSPtr nullPtr = nullptr;
    KillPtr(&nullPtr);
    KillPtr(nullptr);
    GSHandle nullHandle = nullptr;
    KillHandle(&nullHandle);
    KillHandle(nullptr);
    ZeroBytes(nullptr, 4);
}

TEST_F(HostMemoryTest, HostFailuresThrowBadAllocation)
{
    char bytes[4] = {};
    ExpectBadAllocation([] { AllocatePtr(-1); });
    ExpectBadAllocation([] { AllocateHandle(-1); });
    ExpectBadAllocation([&] { GetPtrSize(bytes); });  // no block of the host
    ExpectBadAllocation([&] { CopyBytes(nullptr, bytes, 4); });
    ExpectBadAllocation([&] { CopyBytes(bytes, nullptr, 4); });
    ExpectBadAllocation([] { CopyHandle(nullptr, nullptr); });
    // The setting is used up by one failed allocation, which is why it is made again before the
    // handle call.
    standin::FailAllocations(1);
    ExpectBadAllocation([] { AllocatePtr(4); });
    standin::FailAllocations(1);
    ExpectBadAllocation([] { AllocateHandle(4); });
}

TEST_F(HostMemoryTest, ResizeHandleKeepsTheLeadingBytes)
{
    GSHandle handle = nullptr;
    ResizeHandle(&handle, 4);  // a null handle gets a new one
    std::memcpy(*handle, "abcd", 4);
    ResizeHandle(&handle, 2);
    EXPECT_EQ(BytesOf(handle), "ab");
    ResizeHandle(&handle, 3);
    EXPECT_EQ(BytesOf(handle), std::string("ab\0", 3));
    // Resizing to 0 keeps a handle without bytes rather than freeing it, and it can grow again.
    // The byte gained next is zero, not the old "a".
    ResizeHandle(&handle, 0);
    EXPECT_EQ(GetHandleSize(handle), 0);
    ResizeHandle(&handle, 1);
    EXPECT_EQ(BytesOf(handle), std::string(1, '\0'));
    KillHandle(&handle);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(HostMemoryTest, CloneAndCopyHandles)
{
    GSHandle source = nullptr;
    StringToHandle("data", &source);
    GSHandle clone = CloneHandle(source);
    EXPECT_NE(clone, source);
    // StringToHandle stores the terminator as well, so four characters take 5 bytes.
    EXPECT_EQ(BytesOf(clone), std::string("data", 5));

    GSHandle copy = nullptr;
    CopyHandle(source, &copy);
    EXPECT_EQ(BytesOf(copy), std::string("data", 5));

    // An empty source still gives a handle, of 0 bytes.
    GSHandle empty = AllocateHandle(0);
    GSHandle emptyCopy = nullptr;
    CopyHandle(empty, &emptyCopy);
    ASSERT_NE(emptyCopy, nullptr);
    EXPECT_EQ(GetHandleSize(emptyCopy), 0);

    // The list holds the addresses of the variables because KillHandle needs them.
    for (GSHandle* handle : {&source, &clone, &copy, &empty, &emptyCopy}) {
        KillHandle(handle);
    }
}

// Only whole entries count: the bytes of a short last entry are not one, and neither is a place before
// the first or past the last.
TEST_F(HostMemoryTest, EntriesOfAHandleArray)
{
    // The handle has 2 * 4 + 2 = 10 bytes. Dividing by 4 gives two whole entries; entry 2 would
    // begin at byte 8 with only 2 bytes left, so asking for it gives null.
    GSHandle entries = AllocateHandle(static_cast<GSSize>(2 * sizeof(int32_t) + 2));
    reinterpret_cast<int32_t*>(*entries)[1] = 7;
    EXPECT_EQ(GetHandleEntryCount<int32_t>(entries), 2);
    ASSERT_NE(GetHandleEntry<int32_t>(entries, 1), nullptr);
    EXPECT_EQ(*GetHandleEntry<int32_t>(entries, 1), 7);
    EXPECT_EQ(GetHandleEntry<int32_t>(entries, 0), reinterpret_cast<int32_t*>(*entries));
    EXPECT_EQ(GetHandleEntry<int32_t>(entries, 2), nullptr);
    EXPECT_EQ(GetHandleEntry<int32_t>(entries, -1), nullptr);

    GSHandle empty = AllocateHandle(0);
    // A null handle and one of 0 bytes both count as an array without entries.
    for (GSHandle handle : {GSHandle{nullptr}, empty}) {
        EXPECT_EQ(GetHandleEntryCount<int32_t>(handle), 0);
        EXPECT_EQ(GetHandleEntry<int32_t>(handle, 0), nullptr);
    }
    KillHandle(&empty);
    KillHandle(&entries);
}

TEST_F(HostMemoryTest, AppendingToHandles)
{
    GSHandle target = AllocateHandle(0);
    GSHandle source = nullptr;
    StringToHandle("ab", &source);  // "ab" and its terminator
    // Handles are joined as bytes, not as texts: the terminator of the first copy stays in the
    // middle, and 3 + 3 bytes give 6.
    AppendHandle(source, target);
    AppendHandle(source, target);
    EXPECT_EQ(BytesOf(target), std::string("ab\0ab\0", 6));

    GSPtr ptr = PtrHolding("xyz");
    // The last argument is the number of bytes to take from the block. Here 2 are added to the 6;
    // 0 and -1 add nothing.
    AppendPtrToHandle(ptr, target, 2);
    AppendPtrToHandle(ptr, target, 0);
    AppendPtrToHandle(ptr, target, -1);
    EXPECT_EQ(BytesOf(target), std::string("ab\0ab\0xy", 8));
    // The block has only 3 bytes, so taking 4 is refused, and the target keeps its 8 bytes.
    ExpectBadAllocation([&] { AppendPtrToHandle(ptr, target, 4); });
    EXPECT_EQ(GetHandleSize(target), 8);

    KillPtr(&ptr);
    KillHandle(&source);
    KillHandle(&target);
}

TEST_F(HostMemoryTest, PtrToHandle)
{
    GSPtr ptr = PtrHolding("abcd");
    GSHandle handle = nullptr;
    PtrToHandle(ptr, &handle, 0);  // 0: the whole block
    EXPECT_EQ(BytesOf(handle), "abcd");
    KillHandle(&handle);

    PtrToHandle(ptr, &handle, 2);
    EXPECT_EQ(BytesOf(handle), "ab");
    KillHandle(&handle);

    // One byte more than the block has. The variable, null since the KillHandle above, must stay
    // null.
    ExpectBadAllocation([&] { PtrToHandle(ptr, &handle, 5); });
    EXPECT_EQ(handle, nullptr);

    // With a null source the count of 4 is ignored and the caller still gets a handle, of 0 bytes.
    PtrToHandle(nullptr, &handle, 4);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(GetHandleSize(handle), 0);
    KillHandle(&handle);
    KillPtr(&ptr);
}

TEST_F(HostMemoryTest, TextsInHandles)
{
    GSHandle handle = nullptr;
    StringToHandle(String(), &handle);
    EXPECT_EQ(BytesOf(handle), std::string(1, '\0'));
    // Filled beforehand, so that an empty result proves HandleToString replaces the text.
    String text("left over");
    HandleToString(&handle, text);
    EXPECT_TRUE(text.IsEmpty());

    StringToHandle("abc", &handle);  // replaces (and frees) the old handle
    EXPECT_EQ(BytesOf(handle), std::string("abc", 4));
    HandleToString(&handle, text);
    EXPECT_EQ(text, "abc");
    KillHandle(&handle);

    // Without a terminator the text ends with the handle.
    handle = AllocateHandle(3);
    std::memcpy(*handle, "xyz", 3);
    HandleToString(&handle, text);
    EXPECT_EQ(text, "xyz");
    // The text ends at the first zero byte.
    (*handle)[1] = '\0';
    HandleToString(&handle, text);
    EXPECT_EQ(text, "x");
    KillHandle(&handle);

    HandleToString(nullptr, text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(HostMemoryTest, LockAndUnlockHandle)
{
    GSHandle handle = AllocateHandle(4);
    LockHandle(handle);
    // A locked handle cannot move, so growing it fails at the host.
    EXPECT_NE(BMReallocHandle(handle, 64, 0, 0), 0);
    EXPECT_EQ(UnlockHandle(handle), 0);
    // The same request succeeds after unlocking, so the lock alone was in the way.
    EXPECT_EQ(BMReallocHandle(handle, 64, 0, 0), 0);
    KillHandle(&handle);
    // For a null handle the failure comes back as a non-zero result, not as an exception.
    EXPECT_NE(UnlockHandle(nullptr), 0);
}

TEST_F(HostMemoryTest, ByteOrderReversal)
{
    uint32_t value32 = 0;
    // Copying raw bytes and comparing raw bytes keeps this check independent of the machine's own
    // byte order.
    std::memcpy(&value32, "\x11\x22\x33\x44", 4);
    ReverseByteOrder32(&value32);
    EXPECT_EQ(std::memcmp(&value32, "\x44\x33\x22\x11", 4), 0);

    int32_t signed32 = 0x11223344;
    ReverseByteOrder32(&signed32);
    EXPECT_EQ(static_cast<uint32_t>(signed32), 0x44332211u);

    uint16_t value16 = 0x1234;
    ReverseByteOrder16(&value16);
    EXPECT_EQ(value16, 0x3412);
    // Reversing twice restores the value, so one function serves both directions.
    ReverseByteOrder16(&value16);
    EXPECT_EQ(value16, 0x1234);

    int16_t signed16 = -2;  // FF FE
    ReverseByteOrder16(&signed16);
    // The cast compares the bit pattern: FF FE reversed is FE FF, which as a signed number would
    // be negative and never equal 0xFEFF.
    EXPECT_EQ(static_cast<uint16_t>(signed16), 0xFEFF);

    uint64_t value64 = 0x0102030405060708ull;
    ReverseByteOrder64(&value64);
    EXPECT_EQ(value64, 0x0807060504030201ull);
}

}  // namespace
}  // namespace morvaine
