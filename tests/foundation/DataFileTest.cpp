/*
 * Exercises DataFile on real files below the fixture's root, where C:\a is the folder drive_c/a.
 * Bytes are planted and checked with standard streams, so the class is not judged by its own reads
 * and writes. The tests cover opening on first use, positions, creation, existence, byte order
 * marks and copying. A changed file is closed before its contents are read back from disk.
 */
#include "framework/foundation/DataFile.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/Directory.h"
#include "framework/foundation/HostMemory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace morvaine {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        fs::create_directories(root_ / "drive_c" / "a");
    }

    fs::path Real(const std::string& name) const { return root_ / "drive_c" / "a" / name; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Real(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(Real(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Reads up to count bytes from the current position. ReadBytes puts the number it really read
    // into count, and the buffer is cut to that, so a short read gives a short string.
    static std::string Next(DataFile& file, uint32_t count)
    {
        std::string bytes(count, '\0');
        file.ReadBytes(bytes.data(), &count);
        bytes.resize(count);
        return bytes;
    }
};

TEST_F(DataFileTest, OpensItselfAndKeepsThePositionAcrossAModeChange)
{
    Write("data.bin", "0123456789");
    // With false as the last argument nothing is created, and the file is not opened either: the
    // first read does that.
    DataFile file("C:\\a\\data.bin", DataFile::kDefaultMode, false);
    EXPECT_TRUE(file.Exists());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Next(file, 4), "0123");
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(Next(file, 2), "45") << "a second read goes on where the first stopped";
    ASSERT_TRUE(file.Open(DataFile::kReadMode));
    EXPECT_EQ(file.GetOpenMode(), DataFile::kReadMode);
    EXPECT_EQ(file.GetPosition(), 6u);
    EXPECT_EQ(Next(file, 2), "67");
    EXPECT_FALSE(file.WriteString("x")) << "read-only now";
    // The refused write left the position at 8, so only 2 of the 10 bytes asked for remain to be
    // skipped.
    EXPECT_EQ(file.Skip(10), 2u);
    EXPECT_EQ(file.GetSize(), 10u);
    ASSERT_TRUE(file.Open(DataFile::kDefaultMode));
    EXPECT_EQ(file.GetPosition(), 10u);
    // Written at the end, these two bytes make the file 12 long.
    EXPECT_TRUE(file.WriteString("AB"));
    EXPECT_TRUE(file.WriteString(""));
    EXPECT_TRUE(file.SetPosition(2));
    String text;
    uint32_t count = 3;
    EXPECT_TRUE(file.ReadString(text, &count));
    EXPECT_EQ(text, "234");
    count = 10;
    // From position 5 only 7 of the 12 bytes are left. The call reports false but still hands over
    // those bytes and their count.
    EXPECT_FALSE(file.ReadString(text, &count)) << "the data ends first";
    EXPECT_EQ(count, 7u);
    EXPECT_EQ(text, "56789AB");
    // Shrinks the file to its first 4 bytes although the position was at the end, far beyond the
    // new size.
    EXPECT_TRUE(file.SetSize(4));
    file.Flush();
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Read("data.bin"), "0123");
}

TEST_F(DataFileTest, MissingFilesAreMadeOnlyWhenAsked)
{
    DataFile missing("C:\\a\\new.txt", DataFile::kDefaultMode, false);
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.GetSize(), 0u);
    // A write opens the file when needed but does not create it, hence the check on disk after it.
    EXPECT_FALSE(missing.WriteString("x"));
    EXPECT_FALSE(fs::exists(Real("new.txt")));
    EXPECT_EQ(DataFile().GetPath(), "");
    EXPECT_FALSE(DataFile().Open(DataFile::kDefaultMode));

    // Create makes the missing file but no missing folder: the same call for C:\none gives null.
    // The caller owns the object returned.
    std::unique_ptr<DataFile> created(DataFile::Create(IO::Location("C:\\a\\new.txt"), DataFile::kDefaultMode));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(fs::is_regular_file(Real("new.txt")));
    EXPECT_EQ(DataFile::Create(IO::Location("C:\\none\\new.txt"), DataFile::kDefaultMode), nullptr);

    // A copy names the same path but has a host file of its own, so the two objects do not share
    // one handle.
    DataFile copy = *created;
    EXPECT_TRUE(copy.Exists());
    EXPECT_TRUE(copy.IsSamePath(*created));
    EXPECT_NE(copy.GetHostFile(), created->GetHostFile());

    EXPECT_TRUE(created->WriteString("x"));
    // The write before this left the file open; Delete has to close it as well as remove it.
    EXPECT_TRUE(created->Delete());
    EXPECT_FALSE(fs::exists(Real("new.txt")));
    EXPECT_FALSE(created->IsOpen());
}

// Whether the file is there, not how the last call on it went: a location query succeeds for a missing
// file and a refused open fails for an existing one.
TEST_F(DataFileTest, ExistsAsksWhetherTheFileIsThereNow)
{
    DataFile missing("C:\\a\\missing.txt", DataFile::kDefaultMode, false);
    EXPECT_EQ(missing.GetPath(), "C:\\a\\missing.txt");
    EXPECT_FALSE(missing.Exists()) << "after a location query";

    Write("there.txt", "data");
    DataFile there("C:\\a\\there.txt", DataFile::kDefaultMode, false);
    EXPECT_FALSE(there.Open(7)) << "no such mode";
    EXPECT_FALSE(there.IsOpen());
    EXPECT_TRUE(there.Exists()) << "after a refused open";

    // Files that come and go behind the object's back.
    fs::remove(Real("there.txt"));
    EXPECT_FALSE(there.Exists());
    Write("missing.txt", "now");
    EXPECT_TRUE(missing.Exists());

    // An open file is there, whatever happens to its name.
    ASSERT_TRUE(missing.Open(DataFile::kReadMode));
    // The host lets an open file lose its name, so the object still has a file to work with.
    fs::remove(Real("missing.txt"));
    EXPECT_TRUE(missing.Exists());
}

TEST_F(DataFileTest, TheParentIsTheFolderOfThePath)
{
    // The caller owns the Directory returned, and its path ends in a backslash. A file without a
    // path has no parent and gives null.
    std::unique_ptr<Directory> parent(DataFile("C:\\a\\b.txt", DataFile::kDefaultMode, false).GetParent());
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetPath(), "C:\\a\\");
    EXPECT_TRUE(parent->Exists());
    EXPECT_EQ(DataFile().GetParent(), nullptr);
}

TEST_F(DataFileTest, ByteOrderMarksTellTheEncoding)
{
    // The encoding is the code DetectByteOrderMark returns, 0 for no mark; the length is the
    // number of bytes the mark takes up.
    struct Case {
        const char* name;
        std::string bytes;
        int32_t encoding;
        uint32_t length;
    };
    // Two rules show in the table. FF FE begins both the UTF-16 and the four-byte little-endian
    // mark, so the longer one must be tried first; with three bytes, FF FE 00, only UTF-16 can
    // match. A file of just two bytes counts as unmarked, even if they are FF FE. Marks with zero
    // bytes need an explicit string length.
    const Case cases[] = {
        {"UTF-8", "\xEF\xBB\xBFxyz", 99, 3},
        {"UTF-16 little-endian", std::string("\xFF\xFE\x41\x00", 4), 100, 2},
        {"UTF-16 big-endian", std::string("\xFE\xFF\x00\x41", 4), 100, 2},
        {"four-byte little-endian", std::string("\xFF\xFE\x00\x00", 4), 101, 4},
        {"four-byte big-endian", std::string("\x00\x00\xFE\xFF", 4), 101, 4},
        {"three bytes of UTF-16", std::string("\xFF\xFE\x00", 3), 100, 2},
        {"no mark", "abcdef", 0, 0},
        {"two bytes", "\xFF\xFE", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("mark.txt", c.bytes);
        DataFile file("C:\\a\\mark.txt", DataFile::kReadMode, false);
        // Starts at a value no case expects, so the length must be written even when there is no
        // mark, where it becomes 0.
        uint32_t length = 99;
        EXPECT_EQ(DetectByteOrderMark(file, false, &length), c.encoding);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(file.GetPosition(), 0u) << "without skip the position is put back";
        EXPECT_EQ(DetectByteOrderMark(file, true), c.encoding);
        EXPECT_EQ(file.GetPosition(), c.length) << "with skip the file is next read after the mark";
    }

    Write("mark.txt", "\xEF\xBB\xBFxyz");
    DataFile file("C:\\a\\mark.txt", DataFile::kReadMode, false);
    // The mark is looked for at the start of the file wherever the position is. Skipping never
    // moves backwards over data already passed: position 5 lies behind the 3-byte mark, so it
    // stays and the next byte is "z".
    EXPECT_TRUE(file.SetPosition(5));
    EXPECT_EQ(DetectByteOrderMark(file, true), 99);
    EXPECT_EQ(file.GetPosition(), 5u) << "a position beyond the mark is kept";
    EXPECT_EQ(Next(file, 1), "z");
    // A file without a path gives 0, the same answer as a file without a mark.
    EXPECT_EQ(DetectByteOrderMark(*std::make_unique<DataFile>(), true), 0);
}

// Records the size of every write.
class RecordingFile : public DataFile {
public:
    using DataFile::DataFile;
    std::vector<uint32_t> writes;
    // CopyFrom writes through this virtual method, so the list shows the chunks it chose. The size
    // is recorded before the write, whether that succeeds or not.
    bool WriteBytes(const char* bytes, uint32_t n) override
    {
        writes.push_back(n);
        return DataFile::WriteBytes(bytes, n);
    }
};

TEST_F(DataFileTest, CopiesInChunksOf16384Bytes)
{
    std::string bytes(40000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    Write("source.bin", bytes);
    DataFile source("C:\\a\\source.bin", DataFile::kReadMode, false);
    RecordingFile target(IO::Location("C:\\a\\target.bin"), DataFile::kDefaultMode, true);
    ASSERT_TRUE(target.CopyFrom(source));
    // 40000 bytes are two full chunks and a rest: 40000 - 2 * 16384 = 7232.
    EXPECT_EQ(target.writes, (std::vector<uint32_t>{16384, 16384, 7232}));
    target.Close();
    EXPECT_EQ(Read("target.bin"), bytes);

    Write("empty.bin", "");
    DataFile empty("C:\\a\\empty.bin", DataFile::kReadMode, false);
    RecordingFile other(IO::Location("C:\\a\\other.bin"), DataFile::kDefaultMode, true);
    // An empty source is a successful copy without a single write, whereas a missing source is a
    // failure.
    EXPECT_TRUE(other.CopyFrom(empty));
    EXPECT_TRUE(other.writes.empty());
    DataFile missing("C:\\a\\missing.bin", DataFile::kReadMode, false);
    EXPECT_FALSE(other.CopyFrom(missing));
    DataFile readOnly("C:\\a\\other.bin", DataFile::kReadMode, false);
    EXPECT_FALSE(readOnly.CopyFrom(source)) << "the first failed write ends the copy";
}

TEST_F(DataFileTest, ACopyHoldsExactlyTheWholeSource)
{
    // 20003 bytes need more than one chunk of 16384, and the last chunk is a partial one.
    std::string bytes(20003, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 13 + 1);
    Write("long.bin", bytes);
    Write("short.bin", "0123456789");
    // Longer than the 10 bytes of the first source, so a copy that only overwrote would leave 40
    // old bytes behind.
    Write("target.bin", std::string(50, 'o'));

    DataFile shortSource("C:\\a\\short.bin", DataFile::kReadMode, false);
    DataFile target("C:\\a\\target.bin", DataFile::kDefaultMode, false);
    ASSERT_TRUE(target.CopyFrom(shortSource));
    EXPECT_EQ(target.GetSize(), 10u) << "no old tail after the copied bytes";
    target.Close();
    EXPECT_EQ(Read("target.bin"), "0123456789");

    DataFile longSource("C:\\a\\long.bin", DataFile::kReadMode, false);
    // Moves the source to position 4; a copy that started there would lack its first 4 bytes.
    EXPECT_EQ(Next(longSource, 4), bytes.substr(0, 4));
    ASSERT_TRUE(target.CopyFrom(longSource)) << "a source already read from is copied from its first byte";
    target.Close();
    EXPECT_EQ(Read("target.bin"), bytes);

    // The target was closed above and opens itself again. The source now stands where the last
    // copy left it and must be read from its start once more.
    ASSERT_TRUE(target.CopyFrom(longSource)) << "a second copy from the same source";
    EXPECT_EQ(target.GetSize(), bytes.size());
    ASSERT_TRUE(target.CopyFrom(shortSource)) << "and a shorter one after it";
    target.Close();
    EXPECT_EQ(Read("target.bin"), "0123456789");

    Write("empty.bin", "");
    DataFile empty("C:\\a\\empty.bin", DataFile::kReadMode, false);
    ASSERT_TRUE(target.CopyFrom(empty));
    target.Close();
    EXPECT_EQ(Read("target.bin"), "");

    // Source and target are one object here, sharing position and size. Emptying the target before
    // reading would lose the data.
    ASSERT_TRUE(longSource.CopyFrom(longSource)) << "a file copied from itself";
    longSource.Close();
    EXPECT_EQ(Read("long.bin"), bytes);
}

TEST_F(DataFileTest, ByteCountsOfZeroMeanTheWholePointerBlock)
{
    Write("block.bin", "abcdefgh");
    DataFile file("C:\\a\\block.bin", DataFile::kDefaultMode, false);
    GSPtr block = AllocatePtr(5);
    // Zero stands for the size of the block, so 5 of the file's 8 bytes are read and the count
    // comes back as 5.
    uint32_t count = 0;
    EXPECT_TRUE(file.ReadBytes(block, &count));
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(std::string(block, 5), "abcde");
    EXPECT_TRUE(file.SetPosition(0));
    // Zero again means all 5 bytes. The next write adds the block's first 2 behind them, at
    // positions 5 and 6, which leaves only the old "h": "abcdeabh".
    EXPECT_TRUE(file.WriteBytes(block, 0));
    EXPECT_TRUE(file.WriteBytes(block, 2));
    KillPtr(&block);
    file.Close();
    EXPECT_EQ(Read("block.bin"), "abcdeabh");
}

}  // namespace
}  // namespace morvaine
