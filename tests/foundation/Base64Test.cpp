/*
 * Checks Base64 encoding and decoding against fixed texts, then with a round trip through a file.
 * Two helpers run the coder from a reader over a byte string to a writer into a String or
 * MemoryBlock. They turn a false result into the marker "<failed>", so that a table row can state
 * bytes and outcome as one string.
 */
#include "framework/foundation/Base64.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/String.h"

#include <gtest/gtest.h>

#include <string>

namespace morvaine {
namespace {

// The Base64 text of the bytes, or "<failed>".
std::string Encode(const std::string& bytes, int32_t limit = 0)
{
    String text;
    bool ok = false;
    {
        DataBufferIn in(bytes.data(), static_cast<uint32_t>(bytes.size()), 0);
        DataBufferOut out(text);
        ok = Base64Encode(in, out, limit);
    }
    return ok ? std::string(text.GetCString()) : "<failed>";
}

// The bytes decoded (a memory block keeps zero bytes), then "<failed>" when decoding failed.
std::string Decode(const std::string& text, int32_t limit = 0)
{
    MemoryBlock block;
    bool ok = false;
    {
        DataBufferIn in(text.data(), static_cast<uint32_t>(text.size()), 0);
        DataBufferOut out(block);
        ok = Base64Decode(in, out, limit);
    }
    // The size is passed because the bytes may hold zeros, and the handle of an empty block is not
    // dereferenced.
    std::string bytes = block.GetSize() > 0 ? std::string(*block.GetHandle(), block.GetSize()) : std::string();
    return ok ? bytes : bytes + "<failed>";
}

TEST(Base64, EncodesGroupsOfThreeBytesPaddedWithEquals)
{
    struct Case {
        std::string bytes;
        int32_t limit;
        std::string text;
    };
    // "abc" is 61 62 63 in hex, whose 24 bits split into 24, 22, 9 and 35: Y, W, J, j. A limit of
    // 2 takes only "ab", while 0 takes everything.
    const Case cases[] = {
        {"abc", 0, "YWJj"},
        {"ab", 0, "YWI="},
        {"a", 0, "YQ=="},
        {"", 0, ""},
        {"abc", 2, "YWI="},
        {std::string("\0\xFF\x10", 3), 0, "AP8Q"},
        {"any carnal pleas", 0, "YW55IGNhcm5hbCBwbGVhcw=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Encode(c.bytes, c.limit), c.text);
    }
}

TEST(Base64, PutsALineFeedAfterEverySeventySixCharacters)
{
    // 57 bytes make 19 groups, which is 76 characters; the 58th byte opens a second line as
    // "eA==".
    const std::string text = Encode(std::string(58, 'x'));
    ASSERT_EQ(text.size(), 76u + 1 + 4);
    EXPECT_EQ(text.find('\n'), 76u);
    EXPECT_EQ(text.substr(77), "eA==");

    const std::string longer = Encode(std::string(57 * 3 + 1, 'y'));
    EXPECT_EQ(longer[76], '\n');
    EXPECT_EQ(longer[153], '\n');
    EXPECT_EQ(longer[230], '\n');
}

TEST(Base64, DecodesSkippingLineEndsAndStopsAtTheFirstCharacterOutsideTheAlphabet)
{
    struct Case {
        std::string text;
        std::string bytes;
    };
    // Missing padding is accepted. A bad character fails the decoding but keeps the groups
    // completed before it: "YW*j" yields no byte, "YWJjYW*j" yields "abc".
    const Case cases[] = {
        {"YWJj", "abc"},
        {"Y\r\nWJ\nj\r", "abc"},
        {"YWI=", "ab"},
        {"YQ==", "a"},
        {"YQ", "a"},
        {"YWI", "ab"},
        {"", ""},
        {"AP8Q", std::string("\0\xFF\x10", 3)},
        {"YW*j", "<failed>"},
        {"YWJjYW*j", "abc<failed>"},
        {"YWJj\x01", "abc<failed>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Decode(c.text), c.bytes);
    }
    EXPECT_EQ(Decode("YWJj", -1), "") << "a negative limit decodes nothing";
    EXPECT_EQ(Decode("YWJjYWJj", 1), "abcabc") << "a positive limit places none";
}

using Base64Files = testsupport::HostFixture;

TEST_F(Base64Files, RoundTripsEveryByteThroughAFile)
{
    std::string bytes;
    // 7 is odd, so each full run of 256 steps holds every byte value, and i / 256 shifts the next
    // run by one, so neighbouring runs differ.
    for (int i = 0; i < 70000; ++i)
        bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
    std::filesystem::create_directories(root_ / "drive_c" / "b64");
    {
        // The block ends the writer first and then the file, in reverse order of declaration,
        // before the path is opened again for reading.
        DataFile file("C:\\b64\\data.txt", DataFile::kDefaultMode, true);
        DataBufferIn in(bytes.data(), static_cast<uint32_t>(bytes.size()), 0);
        DataBufferOut out(file);
        ASSERT_TRUE(Base64Encode(in, out, 0));
    }
    DataFile file("C:\\b64\\data.txt", DataFile::kReadMode, false);
    MemoryBlock block;
    {
        DataBufferIn in(file, 0);
        DataBufferOut out(block);
        ASSERT_TRUE(Base64Decode(in, out, 0));
    }
    // The size must match before the next line, which takes bytes.size() bytes from the block.
    ASSERT_EQ(block.GetSize(), static_cast<GSSize>(bytes.size()));
    EXPECT_EQ(std::string(*block.GetHandle(), bytes.size()), bytes);
}

}  // namespace
}  // namespace morvaine
