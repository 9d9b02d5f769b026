/*
 * Checks that DataBufferIn reads text, lines, numbers and single bytes alike from memory and from
 * files. A reader is set on a source, and each read moves one shared position, along with the
 * line, the column and the status bits that the next read depends on. Delimiter reads report their
 * outcome as a result, while the >> operators report it only through the status. The file tests
 * place their bytes on the fixture's drive first, some of them larger than the read buffer so that
 * it must be refilled in the middle of the text.
 */
#include "framework/foundation/DataBufferIn.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "standin/libs/CodePages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace morvaine {
namespace {

namespace fs = std::filesystem;

class DataBufferInTest : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next line uses root_; the folder is needed
        // because an ofstream creates no directories.
        HostFixture::SetUp();
        fs::create_directories(root_ / "drive_c" / "in");
    }

    // A file C:\in\<name> holding the bytes.
    String Place(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a test opens the path. Binary mode keeps the line ends as given.
        std::ofstream(root_ / "drive_c" / "in" / name, std::ios::binary) << bytes;
        return String(("C:\\in\\" + name).c_str());
    }

    // Reads every line (line ends dropped) until the data ends.
    static std::vector<std::string> Lines(DataBufferIn& in)
    {
        std::vector<std::string> lines;
        while (true) {
            // A new String for each round keeps the text of one line out of the next.
            String line;
            const int32_t result = in.ReadLine(&line, false);
            // An empty piece without a line end is the end of the data, not a line: "x\n" gives
            // only "x". An empty piece that did end in a line end is kept, as in "x\r\ry".
            if (result != DataBufferIn::kDelimiterFound && line.IsEmpty())
                break;
            lines.emplace_back(line.GetCString());
            // A last line without a line end has been added by now, and a failed read stops here
            // too instead of looping.
            if (result != DataBufferIn::kDelimiterFound)
                break;
        }
        return lines;
    }

    static std::string Utf16(const std::u16string& text, bool bigEndian)
    {
        // The byte order mark goes first: FE FF for big-endian, FF FE for little-endian.
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (char16_t unit : text) {
            // U+20AC splits into 20 and AC, written as 20 AC in big-endian order and AC 20 in
            // little-endian order.
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    }
};

TEST_F(DataBufferInTest, ReadUntilStopsAtADelimiterThatStaysUnlessConsumed)
{
    const String source("ab cd");
    DataBufferIn in(source, 0);
    String first;
    EXPECT_EQ(in.ReadUntil(' ', &first, false), DataBufferIn::kDelimiterFound);
    EXPECT_EQ(first, "ab");
    String again;
    EXPECT_EQ(in.ReadUntil(' ', &again, false), DataBufferIn::kDelimiterFound);
    EXPECT_EQ(again, "") << "the delimiter is still the next character";
    String kept;
    // The space left by the reads above is the next character, so the piece is that space alone
    // and the following read starts at 'c'.
    EXPECT_EQ(in.ReadUntil(String(" "), &kept, true, true, false), DataBufferIn::kDelimiterFound);
    EXPECT_EQ(kept, " ") << "kept and consumed";
    String rest("rest: ");
    EXPECT_EQ(in.ReadUntil(String(" ;"), &rest, true), DataBufferIn::kDataEnded);
    EXPECT_EQ(rest, "rest: cd") << "what is read is appended";
    // Without a String the characters are only passed over, and reading again at the end gives the
    // same result as before.
    EXPECT_EQ(in.ReadUntil(String(" "), nullptr, true), DataBufferIn::kDataEnded);
    EXPECT_NE(in.GetStatus() & MorIO::kEndOfData, 0);
}

TEST_F(DataBufferInTest, EachKindOfLineEndEndsOneLine)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // CR and LF next to each other in either order make one line end, but the same character twice
    // makes two. In "x\r\n\ny" the CR LF ends "x" and the second LF ends an empty line.
    const Case cases[] = {
        {"CR LF", "x\r\ny", {"x", "y"}},
        {"LF", "x\ny", {"x", "y"}},
        {"CR", "x\ry", {"x", "y"}},
        {"LF CR", "x\n\ry", {"x", "y"}},
        {"two CRs are two line ends", "x\r\ry", {"x", "", "y"}},
        {"CR LF LF", "x\r\n\ny", {"x", "", "y"}},
        {"a line end at the end", "x\n", {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataBufferIn in(c.text.data(), static_cast<uint32_t>(c.text.size()), 0);
        EXPECT_EQ(Lines(in), c.lines);
    }
    const String crlf("x\r\ny");
    DataBufferIn in(crlf, 0);
    String line;
    EXPECT_EQ(in.ReadLine(&line, true), DataBufferIn::kDelimiterFound);
    EXPECT_EQ(line, "x\r\n") << "kept line ends";
}

TEST_F(DataBufferInTest, LinesAndColumnsAreCountedAsCharactersAreConsumed)
{
    const String source("ab\r\ncd\nefg\rh");
    DataBufferIn in(source, 0);
    EXPECT_EQ(in.GetLine(), 1u);
    EXPECT_EQ(in.GetColumn(), 0u);
    String token;
    in.ReadUntil(String("\r\n"), &token, false);
    EXPECT_EQ(in.GetLine(), 1u);
    EXPECT_EQ(in.GetColumn(), 2u);
    in.ReadUntil(String("\r\n"), &token, false);
    EXPECT_EQ(in.GetColumn(), 2u) << "a delimiter left unread is not counted";
    // The read takes CR and LF together, which moves the line from 1 to 2 and sets the column back
    // to 0.
    ASSERT_EQ(in.ReadLine(nullptr, false), DataBufferIn::kDelimiterFound);
    EXPECT_EQ(in.GetLine(), 2u) << "CR LF is one line end";
    EXPECT_EQ(in.GetColumn(), 0u);
    // These two reads pass "cd\n" and "efg\r", so a CR on its own raises the line number as well,
    // from 3 to 4.
    in.ReadLine(nullptr, false);
    in.ReadLine(nullptr, false);
    EXPECT_EQ(in.GetLine(), 4u);
    char byte = 0;
    String last;
    EXPECT_EQ(in.ReadUntil(String("\n"), &last, true), DataBufferIn::kDataEnded);
    EXPECT_EQ(last, "h");
    EXPECT_EQ(in.GetLine(), 4u);
    EXPECT_EQ(in.GetColumn(), 1u);
    in >> byte;
    EXPECT_EQ(byte, 0) << "nothing left";
}

TEST_F(DataBufferInTest, AZeroByteEndsTheReadWithAFailureResult)
{
    // An array with an explicit length is used because a C string would end at the zero and never
    // show it to the reader.
    const char bytes[] = {'a', 'b', 0, 'c'};
    DataBufferIn in(bytes, 4, 0);
    String text;
    // The result differs from kDataEnded, so a caller can tell a zero byte from the real end; what
    // came before it is still delivered.
    EXPECT_EQ(in.ReadUntil(';', &text, true), DataBufferIn::kReadFailed);
    EXPECT_EQ(text, "ab");
}

TEST_F(DataBufferInTest, TokensParseUpToWhiteSpaceAndAFailureStopsTheReaders)
{
    const String source("1.5e3 -12 70000 x7 1 0");
    DataBufferIn in(source, 0);
    double real = -1;
    int32_t whole = -1;
    int16_t shortValue = -1;
    uint32_t unsignedValue = 0;
    bool flag = false;
    in >> real;
    EXPECT_EQ(real, 1500.0);
    // Reading a number leaves the space after it unread. It has to be stepped over, or the next
    // token would start at white space and set the failure bit.
    in.ReadUntil(' ', nullptr, true);
    in >> whole;
    EXPECT_EQ(whole, -12);
    in.ReadUntil(' ', nullptr, true);
    in >> shortValue;
    // 70000 is 65536 + 4464, so 4464 is stored and no failure is raised.
    EXPECT_EQ(shortValue, static_cast<int16_t>(70000 & 0xFFFF)) << "the low 16 bits";
    in >> unsignedValue;
    // The space was not stepped over this time: the unsigned read passes both it and the 'x' by
    // itself.
    EXPECT_EQ(unsignedValue, 7u) << "skips to the first digit";
    in.ReadUntil(' ', nullptr, true);
    in >> flag;
    EXPECT_TRUE(flag);
    EXPECT_EQ(in.GetStatus() & MorIO::kFailure, 0);
    in >> flag;
    EXPECT_EQ(in.GetStatus() & MorIO::kFailure, MorIO::kFailure) << "a token that starts at white space is empty";
    EXPECT_FALSE(flag);
    // The read that fails stores a zero value, as the flag above shows, but later reads leave
    // their target alone; 99 tells the two apart.
    whole = 99;
    in >> whole;
    EXPECT_EQ(whole, 99) << "nothing is read once the failure bit is set";

    const String abc("abc");
    // A new reader is needed here because the failure bit of the first one stays set.
    DataBufferIn bad(abc, 0);
    // The value starts at 5 so that 0.0 can only come from the failed read.
    real = 5;
    bad >> real;
    EXPECT_EQ(real, 0.0);
    EXPECT_TRUE(bad.HasFailed());

    // A negative number is no unsigned number: it fails as a text of no number does.
    const String negative("-7");
    DataBufferIn minus(negative, 0);
    unsignedValue = 5;
    minus >> unsignedValue;
    EXPECT_EQ(unsignedValue, 0u);
    EXPECT_TRUE(minus.HasFailed());

    const String wordSource("true false 1");
    DataBufferIn words(wordSource, 0);
    // With this option a flag is read from "true" or "false"; without it, "1" was accepted above.
    words.SetOptions(MorIO::kBooleanWords);
    bool first = false;
    bool second = true;
    words >> first;
    words.ReadUntil(' ', nullptr, true);
    words >> second;
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    words.ReadUntil(' ', nullptr, true);
    words >> first;
    EXPECT_TRUE(words.HasFailed()) << "\"1\" is no word";
}

TEST_F(DataBufferInTest, MemorySourcesAreReadInPlace)
{
    MemoryBlock block("xyz", 3);
    DataBufferIn fromBlock(block, 0);
    String text;
    EXPECT_EQ(fromBlock.ReadUntil(';', &text, true), DataBufferIn::kDataEnded);
    EXPECT_EQ(text, "xyz");

    // No length is given to the reader, yet the loop below must end after four bytes, so the size
    // comes from the allocation itself.
    GSPtr pointer = AllocatePtr(4);
    CopyBytes(pointer, "abcd", 4);
    DataBufferIn fromPointer(pointer, 0);
    std::string bytes;
    char byte = 0;
    // The status is tested after each read and before the byte is added. The fourth read still
    // leaves it 0, so 'd' is kept; the fifth sets it and adds nothing.
    for (fromPointer >> byte; fromPointer.GetStatus() == 0; fromPointer >> byte)
        bytes += byte;
    EXPECT_EQ(bytes, "abcd");
    EXPECT_EQ(fromPointer.GetStatus(), MorIO::kEndOfData);
    // The memory is released only after the last read, since the reader takes its bytes from
    // there.
    KillPtr(&pointer);

    // A null pointer counts as no data even with a length of 10: the first read ends the data
    // without a failure.
    DataBufferIn none(nullptr, 10, 0);
    none >> byte;
    EXPECT_EQ(none.GetStatus(), MorIO::kEndOfData);
    const MemoryBlock nothing;
    DataBufferIn empty(nothing, 0);
    EXPECT_EQ(empty.ReadLine(&text, false), DataBufferIn::kDataEnded);
}

TEST_F(DataBufferInTest, BytesAfterALineOrTokenReadAreStillThere)
{
    struct Row {
        const char* what;
        std::string bytes;
        std::function<void(DataBufferIn&)> readFirst;
        std::string rest;
    };
    // Each row makes one read that may have looked ahead, then lists the bytes that must still
    // follow. The last row does not consume its delimiter, so ';' comes first in the rest.
    const std::vector<Row> rows = {
        {"a piece up to a delimiter", "a;bc", [](DataBufferIn& in) { in.ReadUntil(';', nullptr, true); }, "bc"},
        {"a number token", "12 x",
         [](DataBufferIn& in) {
             int32_t number = 0;
             in >> number;
             EXPECT_EQ(number, 12);
         },
         " x"},
        {"a line", "ab\r\ncd", [](DataBufferIn& in) { in.ReadLine(nullptr, false); }, "cd"},
        {"a piece of six bytes", "abcdef;xyz", [](DataBufferIn& in) { in.ReadUntil(';', nullptr, false); }, ";xyz"},
    };
    int32_t fileNumber = 0;
    for (const Row& row : rows) {
        const String memory(row.bytes.c_str());
        // The running number gives each row a file of its own.
        DataFile file(Place("rest" + std::to_string(fileNumber++) + ".txt", row.bytes), DataFile::kReadMode, false);
        for (bool fromFile : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (fromFile ? ", from a file" : ", from memory"));
            // The source is set after construction here, which covers SetSource beside the
            // constructors used elsewhere.
            DataBufferIn in;
            if (fromFile)
                in.SetSource(file, 0);
            else
                in.SetSource(memory, 0);
            row.readFirst(in);
            std::string rest;
            for (size_t i = 0; i < row.rest.size(); ++i) {
                EXPECT_EQ(in.GetStatus(), 0) << "bytes remain";
                char byte = 0;
                in >> byte;
                rest += byte;
            }
            EXPECT_EQ(rest, row.rest);
            EXPECT_EQ(in.GetStatus(), 0) << "the last byte is data";
            // The '?' shows that a read past the end leaves its target unchanged.
            char byte = '?';
            in >> byte;
            EXPECT_EQ(byte, '?');
            EXPECT_EQ(in.GetStatus(), MorIO::kEndOfData) << "only a read past the last byte ends the data";
        }
    }
}

TEST_F(DataBufferInTest, AFileIsReadAfterItsByteOrderMarkAcrossRefills)
{
    std::string bytes = "\xEF\xBB\xBF";
    std::vector<std::string> expected;
    // Three buffers' worth of text forces refills, and the changing line lengths and line ends let
    // them fall at different places in a line.
    for (int i = 0; bytes.size() < 3 * DataBufferIn::kBufferSize; ++i) {
        expected.push_back("line " + std::to_string(i) + std::string(static_cast<size_t>(i % 97), '.'));
        bytes += expected.back() + (i % 2 == 0 ? "\r\n" : "\n");
    }
    DataFile file(Place("long.txt", bytes), DataFile::kReadMode, false);
    DataBufferIn in(file, GS::kCharCodeUTF8);
    EXPECT_EQ(in.GetEncoding(), 99);
    EXPECT_EQ(Lines(in), expected);
    // Every line written has a line end, so the reader finishes on the line after the last one.
    EXPECT_EQ(in.GetLine(), expected.size() + 1);
    EXPECT_EQ(in.GetError(), 0);
}

TEST_F(DataBufferInTest, AFileMovedOnBeforeIsReadFromItsStart)
{
    DataFile file(Place("moved.txt", "abc def"), DataFile::kReadMode, false);
    // Position 4 is the 'd'. The reader goes back to the start, or the first word would be "def".
    file.SetPosition(4);
    DataBufferIn in(file, 0);
    String word;
    in.ReadUntil(' ', &word, true);
    EXPECT_EQ(word, "abc");
}

TEST_F(DataBufferInTest, Utf16TextIsConvertedToTheSystemPageInEitherByteOrder)
{
    const std::u16string text = u"Gr\u00FC\u00DFe \u20AC\r\nzwei";
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        DataFile file(Place(bigEndian ? "be.txt" : "le.txt", Utf16(text, bigEndian)), DataFile::kReadMode, false);
        // No page is named, so the byte order mark alone has to reveal UTF-16 and its byte order.
        DataBufferIn in(file, 0);
        String line;
        EXPECT_EQ(in.ReadLine(&line, false), DataBufferIn::kDelimiterFound);
        EXPECT_TRUE(in.IsUnicodeSource());
        // The literal is split because the 'e' would otherwise be read as another hex digit of
        // \xDF.
        EXPECT_EQ(line, "Gr\xFC\xDF" "e \x80");
        line.Clear();
        EXPECT_EQ(in.ReadLine(&line, false), DataBufferIn::kDataEnded);
        EXPECT_EQ(line, "zwei");
    }
}

TEST_F(DataBufferInTest, LongUtf16TextKeepsEveryCharacterAcrossRefills)
{
    // Characters outside the basic plane (two units each) fall across refill boundaries somewhere;
    // each still becomes exactly one replacement character.
    std::u16string text;
    std::string expected;
    for (int i = 0; text.size() < DataBufferIn::kBufferSize * 2; ++i) {
        // Every seventh character takes two units but adds one '?', so the text begins "?bcdefg?"
        // once converted.
        if (i % 7 == 0) {
            text += u"\U0001F600";
            expected += '?';
        } else {
            text += static_cast<char16_t>(u'a' + i % 26);
            expected += static_cast<char>('a' + i % 26);
        }
    }
    // The short last line shows that the reader is still in step after all the refills.
    text += u"\nend";
    DataFile file(Place("wide.txt", Utf16(text, false)), DataFile::kReadMode, false);
    DataBufferIn in(file, 0);
    String line;
    EXPECT_EQ(in.ReadLine(&line, false), DataBufferIn::kDelimiterFound);
    EXPECT_EQ(std::string(line.GetCString()), expected);
    line.Clear();
    EXPECT_EQ(in.ReadLine(&line, false), DataBufferIn::kDataEnded);
    EXPECT_EQ(line, "end");
}

TEST_F(DataBufferInTest, DoubleBytePagesAreSteppedByCharacterAndConvertedWithoutOverrun)
{
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    // "\x83\x5C" is one character whose second byte is a backslash.
    const String source("\x83\x5C\\x");
    DataBufferIn in(source, 0);
    String piece;
    // The reader takes 83 5C as one character and stops at the third byte, the real backslash.
    // Stepping by bytes would have stopped at the second and cut the character in half.
    EXPECT_EQ(in.ReadUntil('\\', &piece, true), DataBufferIn::kDelimiterFound);
    EXPECT_EQ(piece, "\x83\x5C");

    // Every UTF-16 unit becomes two bytes: the read buffer, sized for the file, must not overflow.
    std::u16string text;
    std::string expected;
    for (int i = 0; i < 40000; ++i) {
        text += u'\u30BD';
        expected += "\x83\x5C";
    }
    DataFile file(Place("katakana.txt", Utf16(text, false)), DataFile::kReadMode, false);
    DataBufferIn wide(file, 0);
    String line;
    // The text has no line end, so all 80000 converted bytes arrive as one line and the read ends
    // with the data.
    EXPECT_EQ(wide.ReadLine(&line, false), DataBufferIn::kDataEnded);
    EXPECT_EQ(std::string(line.GetCString()), expected);
    // The column counts characters, half the number of bytes.
    EXPECT_EQ(wide.GetColumn(), 40000u);
    // This fixture has no TearDown of its own, so the test puts the page back for those that
    // follow.
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeWestern));
}

TEST_F(DataBufferInTest, AFailedRefillSetsTheFailureBit)
{
    const String path = Place("shrinking.txt", std::string(100000, 'a'));
    DataFile file(path, DataFile::kReadMode, false);
    DataBufferIn in(file, 0);
    // The file is cut to ten bytes only after the reader was set on it at its full 100000, so a
    // refill finds less than there was.
    fs::resize_file(root_ / "drive_c" / "in" / "shrinking.txt", 10);
    String text;
    // The result must be a failure and not kDataEnded, or a caller would take the shortened text
    // for the whole.
    EXPECT_EQ(in.ReadUntil(';', &text, true), DataBufferIn::kReadFailed);
    EXPECT_TRUE(in.HasFailed());
}

}  // namespace
}  // namespace morvaine
