#include "framework/foundation/MemoryBlock.h"

#include "framework/foundation/HostMemory.h"
#include "standin/libs/MemoryControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace morvaine {
namespace {

// Every test checks that what it allocated is freed again, exactly once.
class MemoryBlockTest : public ::testing::Test {
protected:
    void SetUp() override { liveBlocks_ = standin::LiveMemoryBlocks(); }
    void TearDown() override { EXPECT_EQ(standin::LiveMemoryBlocks(), liveBlocks_); }

    int64_t NewBlocks() const { return standin::LiveMemoryBlocks() - liveBlocks_; }

    static std::string BytesOf(const MemoryBlock& block)
    {
        if (block.GetHandle() == nullptr)
            return "<none>";
        return std::string(*block.GetHandle(), static_cast<size_t>(block.GetSize()));
    }

private:
    int64_t liveBlocks_ = 0;
};

TEST_F(MemoryBlockTest, HoldsAHandleOnlyForBytes)
{
    EXPECT_EQ(MemoryBlock(0).GetHandle(), nullptr);
    EXPECT_EQ(MemoryBlock(nullptr, 10).GetHandle(), nullptr);
    EXPECT_EQ(MemoryBlock("abc", 0).GetSize(), 0);
    MemoryBlock zeros(4);
    EXPECT_EQ(BytesOf(zeros), std::string(4, '\0'));
    MemoryBlock bytes("abc", 3);
    EXPECT_EQ(BytesOf(bytes), "abc");
    EXPECT_EQ(BytesOf(bytes.Resize(5)), std::string("abc\0\0", 5));
    EXPECT_EQ(BytesOf(bytes.Resize(2)), "ab");
}

TEST_F(MemoryBlockTest, CopiesNeverShareAHandle)
{
    MemoryBlock original("abc", 3);
    MemoryBlock copy(original);
    EXPECT_NE(copy.GetHandle(), original.GetHandle());
    EXPECT_EQ(BytesOf(copy), "abc");
    std::unique_ptr<MemoryBlock> clone(original.Clone());
    EXPECT_NE(clone->GetHandle(), original.GetHandle());
    EXPECT_EQ(BytesOf(*clone), "abc");

    MemoryBlock target("xy", 2);
    target = original;
    EXPECT_EQ(BytesOf(target), "abc");
    EXPECT_NE(target.GetHandle(), original.GetHandle());
    target = target;
    EXPECT_EQ(BytesOf(target), "abc");
    target = MemoryBlock();
    EXPECT_EQ(target.GetHandle(), nullptr) << "a block without bytes leaves the target without a handle";
    EXPECT_EQ(MemoryBlock(MemoryBlock(0)).GetHandle(), nullptr);
}

TEST_F(MemoryBlockTest, AttachResetAndDetachHandOverOwnership)
{
    MemoryBlock block("abc", 3);
    GSHandle own = block.GetHandle();
    block.Attach(&own);
    EXPECT_EQ(block.GetHandle(), own) << "attaching the handle held changes nothing";
    EXPECT_EQ(NewBlocks(), 1);

    GSHandle other = AllocateHandle(2);
    block.Attach(&other);
    EXPECT_EQ(block.GetHandle(), other);
    EXPECT_NE(other, nullptr) << "the caller's variable keeps its value";
    EXPECT_EQ(NewBlocks(), 1) << "the handle held before is freed";

    block.Reset(block.GetHandle());
    EXPECT_EQ(NewBlocks(), 1) << "resetting to the handle held must not free it";
    EXPECT_EQ(block.GetSize(), 2);

    auto owner = std::make_unique<MemoryBlock>(std::move(block));
    GSHandle detached = owner->Detach();
    EXPECT_EQ(owner->GetHandle(), nullptr);
    owner.reset();
    EXPECT_EQ(NewBlocks(), 2) << "a detached handle is the caller's";
    KillHandle(&detached);
    block.Reset(nullptr);
    EXPECT_EQ(NewBlocks(), 0);
}

TEST_F(MemoryBlockTest, AppendGrowsTheBlockAtItsEnd)
{
    MemoryBlock block;
    block.Append("abc", 3);
    EXPECT_EQ(BytesOf(block), "abc");
    block.Append("de", 2).Append("f", 0);
    EXPECT_EQ(BytesOf(block), "abcde");
    EXPECT_THROW(block.Append(nullptr, 2), BadAllocation);
    EXPECT_EQ(BytesOf(block), "abcde") << "a refused append leaves the block as it was";
}

// Growing the block may move it: bytes of its own are read where they are after the move.
TEST_F(MemoryBlockTest, AppendTakesBytesOfTheBlockItself)
{
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
    MemoryBlock block(text.data(), static_cast<GSSize>(text.size()));
    MemoryBlock after("next", 4);  // in the way of growing where it stands
    block.Append(*block.GetHandle(), block.GetSize());
    EXPECT_EQ(BytesOf(block), text + text);

    MemoryBlock small("abc", 3);
    small.Append(*small.GetHandle() + 1, 2);
    EXPECT_EQ(BytesOf(small), "abcbc");
    EXPECT_EQ(BytesOf(after), "next");
}

// Module data is written into a block one stage at a time. If every append moved the bytes written
// before it, writing n stages would move n * n / 2 stages' worth of bytes.
TEST_F(MemoryBlockTest, AppendingInStepsMovesTheBytesOnlyNowAndThen)
{
    constexpr int kSteps = 2000;
    const std::string step(100, 'x');
    MemoryBlock block;
    int moves = 0;
    const char* bytes = nullptr;
    for (int index = 0; index < kSteps; ++index) {
        block.Append(step.data(), static_cast<GSSize>(step.size()));
        if (*block.GetHandle() != bytes)
            ++moves;
        bytes = *block.GetHandle();
    }
    EXPECT_EQ(block.GetSize(), static_cast<GSSize>(kSteps * step.size()));
    EXPECT_EQ(BytesOf(block), std::string(kSteps * step.size(), 'x'));
    EXPECT_LE(moves, 20);

    // A shrunken block reads as its new size, and what it grows back into is zero.
    block.Resize(2);
    block.Resize(4);
    EXPECT_EQ(BytesOf(block), std::string("xx\0\0", 4));
}

// A locked handle cannot move; resizing it replaces it with a new handle holding its bytes.
TEST_F(MemoryBlockTest, ALockedBlockIsResizedIntoANewHandle)
{
    MemoryBlock block("abc", 3);
    GSHandle locked = block.GetHandle();
    LockHandle(locked);
    block.Resize(100000);
    EXPECT_NE(block.GetHandle(), locked);
    EXPECT_EQ(BytesOf(block), std::string("abc") + std::string(100000 - 3, '\0'));
}

}  // namespace
}  // namespace morvaine
