/*
 * Checks that a DataBufferOut collects bytes in a stage and passes them to its target when the
 * stage is full, on Flush, on a change of target and on destruction. The tests aim it at a file, a
 * pointer block, a memory block, a string or nothing, then read the target back by other means. A
 * target has to be looked at after one of those events, since until then the newest bytes sit in
 * the stream alone.
 */
#include "framework/foundation/DataBufferOut.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/String.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace morvaine {
namespace {

namespace fs = std::filesystem;

class DataBufferOutTest : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        fs::create_directories(root_ / "drive_c" / "out");
    }

    fs::path Real(const std::string& name) const { return root_ / "drive_c" / "out" / name; }
    std::string Contents(const std::string& name) const
    {
        std::ifstream in(Real(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string Bytes(const MemoryBlock& block)
    {
        // An empty block is answered before its handle is dereferenced. The explicit size keeps
        // zero bytes in the result.
        return block.GetSize() == 0 ? std::string() : std::string(*block.GetHandle(), block.GetSize());
    }
};

TEST_F(DataBufferOutTest, AFileTargetGetsFullStagesAndTheRestOnFlush)
{
    std::ofstream(Real("data.txt"), std::ios::binary) << "head:";
    DataFile file("C:\\out\\data.txt", DataFile::kDefaultMode, false);
    // One byte more than a stage: the full stage goes to the file behind the 5 bytes of "head:",
    // and a single byte stays staged.
    const std::string bytes(DataBufferOut::kStageSize + 1, 'x');
    {
        DataBufferOut out(file);
        out.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
        // Flushes the file, not the stream, so the size on disk is current while the last byte is
        // still staged.
        file.Flush();
        EXPECT_EQ(fs::file_size(Real("data.txt")), 5u + DataBufferOut::kStageSize) << "one full stage went out";
        EXPECT_EQ(out.GetStagedCount(), 1u);
        out << "!" << 'y';
        EXPECT_EQ(out.GetStagedCount(), 3u);
    }
    // The inner scope has ended the stream by now, so its last 3 bytes reached the file before
    // this close.
    file.Close();
    EXPECT_EQ(Contents("data.txt"), "head:" + bytes + "!y") << "appended, the rest flushed by destruction";
}

TEST_F(DataBufferOutTest, APointerBlockGrowsToExactlyTheBytesWrittenKeepingTheFirst)
{
    GSPtr block = nullptr;
    DataBufferOut out(block);
    out << "first";
    out.Flush();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GetPtrSize(block), 5);
    EXPECT_EQ(std::string(block, 5), "first");
    out << ", second";
    out.Flush();
    // The second flush appends: 5 bytes plus the 8 of ", second" make 13.
    EXPECT_EQ(GetPtrSize(block), 13);
    EXPECT_EQ(std::string(block, 13), "first, second");

    const std::string large(DataBufferOut::kStageSize + 10, 'z');
    out.Write(large.data(), static_cast<int32_t>(large.size()));
    out.Flush();
    ASSERT_EQ(GetPtrSize(block), static_cast<GSSize>(13 + large.size()));
    EXPECT_EQ(std::string(block, 13), "first, second");
    EXPECT_EQ(std::string(block + 13, large.size()), large);
    KillPtr(&block);
}

TEST_F(DataBufferOutTest, MemoryBlocksKeepEveryByteAndStringsStopAtAZeroByte)
{
    const char bytes[] = {'a', 0, 'b'};
    MemoryBlock block;
    String text("pre-");
    {
        DataBufferOut toBlock(block);
        toBlock.Write(bytes, 3);
        DataBufferOut toText(text);
        toText.Write(bytes, 3);
    }
    // The length is given because a string built from the bare literal would stop at the zero
    // byte, as the text target does after "pre-a".
    EXPECT_EQ(Bytes(block), std::string("a\0b", 3));
    EXPECT_EQ(text, "pre-a");
}

TEST_F(DataBufferOutTest, ValuesAreWrittenAsText)
{
    String text;
    {
        DataBufferOut out(text);
        out << true << ' ' << false << ' ';
        // The option acts on values written after it: the same pair gives "1 0" before and "true
        // false" after.
        out.SetOptions(MorIO::kBooleanWords);
        out << true << ' ' << false << ' ';
        // Doubles keep six significant digits, and the exponent has three: 1234567.0 becomes
        // 1.23457e+006, while 2.5 stays short.
        out << 1234567.0 << ' ' << 2.5 << ' ' << int32_t{-42} << ' ' << uint32_t{4000000000u} << ' ' << int16_t{-7}
            << ' ' << uint16_t{65535} << ' ' << String("text") << ' ' << "literal";
    }
    EXPECT_EQ(text, "1 0 true false 1.23457e+006 2.5 -42 4000000000 -7 65535 text literal");
}

TEST_F(DataBufferOutTest, RetargetingFlushesToTheOldTargetFirst)
{
    String first;
    String second;
    DataBufferOut out(first);
    out << "one";
    // No Flush precedes this, so the change of target itself must deliver "one".
    out.SetString(second);
    EXPECT_EQ(first, "one");
    out << "two";
    out.Flush();
    EXPECT_EQ(second, "two");

    // Without a target the bytes are discarded on flush, which does not count as a failure.
    DataBufferOut nowhere;
    nowhere << "dropped";
    nowhere.Flush();
    EXPECT_EQ(nowhere.GetStatus(), 0);
    EXPECT_EQ(nowhere.GetStagedCount(), 0u);
}

TEST_F(DataBufferOutTest, AFailedFileWriteStopsTheStreamUntilItIsRetargeted)
{
    std::ofstream(Real("locked.txt"), std::ios::binary) << "kept";
    DataFile readOnly("C:\\out\\locked.txt", DataFile::kReadMode, false);
    String text;
    DataBufferOut out(readOnly);
    // Staging succeeds even for a read-only file; the failure shows when the flush tries to write.
    out << "lost";
    out.Flush();
    EXPECT_EQ(out.GetStatus(), MorIO::kFailure);
    EXPECT_NE(out.GetError(), 0) << "the file's own status";
    EXPECT_EQ(out.GetStagedCount(), 0u) << "the staged bytes are dropped";
    out << "ignored";
    EXPECT_EQ(out.GetStagedCount(), 0u);
    out.SetString(text);
    EXPECT_EQ(out.GetStatus(), 0);
    out << "after";
    out.Flush();
    EXPECT_EQ(text, "after");
    readOnly.Close();
    EXPECT_EQ(Contents("locked.txt"), "kept");
}

}  // namespace
}  // namespace morvaine
