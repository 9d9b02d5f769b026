// Delimited text tables: fields and their numbers, records, and tables read from files and memory blocks
// (lines of any length, the separator chosen per block) and written to texts, files and handles.
#include "tests/library/LibraryTesting.h"
#include "framework/library/TextDatabase.h"
#include "framework/library/TextField.h"
#include "framework/library/TextRecord.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/HostMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::DataFile;
using morvaine::String;
using morvaine::TextDatabase;
using morvaine::TextField;
using morvaine::TextRecord;

using librarytest::FieldTexts;

// The texts of every record's fields, in order.
std::vector<std::vector<std::string>> Records(const TextDatabase& table)
{
    std::vector<std::vector<std::string>> records;
    for (const TextRecord* record : table)
        records.push_back(FieldTexts(record));
    return records;
}

class TextTables : public librarytest::LibraryFixture {
protected:
    // A file of exactly these bytes on the host's drive C.
    DataFile MakeFile(const char* name, const std::string& bytes)
    {
        std::filesystem::create_directories(root_ / "drive_c");
        std::ofstream(root_ / "drive_c" / name, std::ios::binary) << bytes;
        return DataFile(String("C:\\") + name, DataFile::kDefaultMode, false);
    }

    // The text read from a host pointer block of exactly these bytes.
    static bool ReadBlock(TextDatabase& table, const std::string& bytes, bool header, uint32_t size,
                          const char* separator)
    {
        GSPtr block = morvaine::AllocatePtr(static_cast<GSSize>(bytes.size()));
        std::memcpy(block, bytes.data(), bytes.size());
        const bool read = table.ReadMemory(block, header, size, separator, "\r\n");
        morvaine::KillPtr(&block);
        return read;
    }
};

TEST_F(TextTables, AFieldReadsTheNumberItsTextStartsWith)
{
    struct Case {
        const char* text;
        int32_t integer;  // from a variable holding -1
        double real;  // from a variable holding -1.0
        bool boolean;  // from a variable holding false
    };
    const Case cases[] = {
        {"12abc", 12, 12.0, false},
        {"  -3", -3, -3.0, false},
        {"abc", -1, -1.0, false},
        {"", -1, -1.0, false},
        {"1", 1, 1.0, true},
        {"2.5e3x", 2, 2500.0, false},
        {"99999999999", -1, 99999999999.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextField field{String(c.text)};
        int32_t integer = -1;
        double real = -1.0;
        bool boolean = false;
        field.GetValue(integer);
        field.GetValue(real);
        field.GetValue(boolean);
        EXPECT_EQ(integer, c.integer);
        EXPECT_EQ(real, c.real);
        EXPECT_EQ(boolean, c.boolean);
    }
    // The 16-bit readers keep the variable for a number beyond their range.
    int16_t small = 7;
    TextField(String("70000")).GetValue(small);
    EXPECT_EQ(small, 7);
    uint16_t unsignedSmall = 7;
    TextField(String("65535")).GetValue(unsignedSmall);
    EXPECT_EQ(unsignedSmall, 65535);
    // A negative number fits no unsigned variable, whatever it would wrap round to.
    for (const char* text : {"-1", "-4294967295"}) {
        SCOPED_TRACE(text);
        uint16_t narrow = 7;
        uint32_t wide = 7;
        TextField(String(text)).GetValue(narrow);
        TextField(String(text)).GetValue(wide);
        EXPECT_EQ(narrow, 7);
        EXPECT_EQ(wide, 7u);
    }
}

TEST_F(TextTables, AFieldWritesNumbersAsAStreamDoes)
{
    struct Case {
        const char* name;
        std::function<void(TextField&)> set;
        const char* text;
    };
    const Case cases[] = {
        {"a tenth", [](TextField& f) { f.SetValue(0.1); }, "0.1"},
        {"a million and a half", [](TextField& f) { f.SetValue(1500000.0); }, "1.5e+006"},
        {"a negative short", [](TextField& f) { f.SetValue(static_cast<int16_t>(-12)); }, "-12"},
        {"a large unsigned", [](TextField& f) { f.SetValue(4000000000u); }, "4000000000"},
        {"true", [](TextField& f) { f.SetValue(true); }, "1"},
        {"a text", [](TextField& f) { f.SetValue("a b"); }, "a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextField field;
        EXPECT_TRUE(field.IsEmpty());
        c.set(field);
        EXPECT_EQ(field.GetText(), c.text);
        std::unique_ptr<TextField> clone(field.Clone());
        EXPECT_EQ(clone->GetText(), c.text);
    }
}

TEST_F(TextTables, ARecordSplitsAtEverySeparatorAndWritesItsFieldsBack)
{
    struct Case {
        const char* line;  // the separator already appended, as the readers do
        const char* separator;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a,,b,", ",", {"a", "", "b"}},
        {"a,b,,", ",", {"a", "b", ""}},
        {"one two,", ",", {"one two"}},
        {"\"x,y\",", ",", {"\"x", "y\""}},  // quotes are ordinary characters
        {"a::b::", "::", {"a", "b"}},
        {"no separator", ",", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TextRecord record(String("old"));
        EXPECT_EQ(record.Parse(String(c.line), String(c.separator)), !c.fields.empty());
        EXPECT_EQ(FieldTexts(&record), c.fields);
        if (c.fields.empty())
            continue;
        // Written with the separator and read back, the same fields.
        TextRecord back;
        String text = record.ToText(String(c.separator));
        ASSERT_TRUE(text.GetLength() >= 2);
        text = text.GetSubString(0, text.GetLength() - 2) + String(c.separator);
        back.Parse(text, String(c.separator));
        EXPECT_EQ(FieldTexts(&back), c.fields);
    }
    EXPECT_EQ(TextRecord().ToText(","), "");
    std::unique_ptr<TextRecord> copy(TextRecord(String("x")).Clone());
    EXPECT_EQ(FieldTexts(copy.get()), (std::vector<std::string>{"x"}));
}

TEST_F(TextTables, AFileWithAHeaderReadsAndWritesBack)
{
    DataFile file = MakeFile("table.csv", "x,y\r\n\r\n1,2\r\n");
    TextDatabase table;
    ASSERT_TRUE(table.ReadFile(file, true, "", "\r\n"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(FieldTexts(table.GetHeader()), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(table.GetHeaderFieldCount(), 2u);
    EXPECT_EQ(Records(table), (std::vector<std::vector<std::string>>{{"1", "2"}}));
    String text("before\r\n");
    ASSERT_TRUE(table.WriteString(text, ","));
    EXPECT_EQ(text, "before\r\nx,y\r\n1,2\r\n");

    EXPECT_EQ(table.FindColumn("Y", false), 1);
    EXPECT_EQ(table.FindColumn("Y", true), -1);
    EXPECT_EQ(table.FindColumn("z", false), -1);
    EXPECT_EQ(TextDatabase().FindColumn("x", false), -1);

    // Reading appends to what the table holds.
    DataFile more = MakeFile("more.txt", "3\t4");
    ASSERT_TRUE(table.ReadFile(more, false, "", "\r\n"));
    EXPECT_EQ(Records(table), (std::vector<std::vector<std::string>>{{"1", "2"}, {"3", "4"}}));

    // Written to a file and to a handle: the same text.
    DataFile out = MakeFile("out.txt", "");
    ASSERT_TRUE(table.WriteFile(out, "\t"));
    EXPECT_FALSE(out.IsOpen());
    TextDatabase reread;
    ASSERT_TRUE(reread.ReadFile(out, true, "\t", "\r\n"));
    EXPECT_EQ(FieldTexts(reread.GetHeader()), FieldTexts(table.GetHeader()));
    EXPECT_EQ(Records(reread), Records(table));
    GSHandle handle = morvaine::AllocateHandle(3);
    ASSERT_TRUE(table.WriteHandle(&handle, ","));
    EXPECT_EQ(std::string(*handle, static_cast<size_t>(morvaine::GetHandleSize(handle))), "x,y\r\n1,2\r\n3,4\r\n");
    morvaine::KillHandle(&handle);

    // Without a header the records go after what the caller's handle holds.
    TextDatabase copy(table);
    copy.SetHeader(nullptr);
    handle = morvaine::AllocateHandle(2);
    std::memcpy(*handle, "h\n", 2);
    ASSERT_TRUE(copy.WriteHandle(&handle, ";"));
    EXPECT_EQ(std::string(*handle, static_cast<size_t>(morvaine::GetHandleSize(handle))), "h\n1;2\r\n3;4\r\n");
    morvaine::KillHandle(&handle);
    EXPECT_EQ(FieldTexts(table.GetHeader()), (std::vector<std::string>{"x", "y"}));  // the copy's own header

    TextDatabase missing;
    DataFile none(String("C:\\none.csv"), DataFile::kDefaultMode, false);
    EXPECT_FALSE(missing.ReadFile(none, false, ",", "\r\n"));
}

// Each read with the header flag takes its own first record as the header; the records held before it
// stay records, and a read that finds none leaves the header.
TEST_F(TextTables, AHeaderIsTheFirstRecordOfTheReadThatAskedForIt)
{
    TextDatabase table;
    DataFile first = MakeFile("first.csv", "a,b\r\n1,2\r\n");
    DataFile second = MakeFile("second.csv", "c,d\r\n3,4\r\n");
    ASSERT_TRUE(table.ReadFile(first, true, ",", "\r\n"));
    ASSERT_TRUE(table.ReadFile(second, true, ",", "\r\n"));
    EXPECT_EQ(FieldTexts(table.GetHeader()), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(Records(table), (std::vector<std::vector<std::string>>{{"1", "2"}, {"3", "4"}}));

    ASSERT_TRUE(ReadBlock(table, "\r\n\r\n", true, 0, ","));
    DataFile blank = MakeFile("blank.csv", "\r\n\r\n\r\n");
    ASSERT_TRUE(table.ReadFile(blank, true, ",", "\r\n"));
    EXPECT_EQ(FieldTexts(table.GetHeader()), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(Records(table), (std::vector<std::vector<std::string>>{{"1", "2"}, {"3", "4"}}));

    ASSERT_TRUE(ReadBlock(table, "e,f\r\n", true, 0, ","));
    EXPECT_EQ(FieldTexts(table.GetHeader()), (std::vector<std::string>{"e", "f"}));
    EXPECT_EQ(Records(table).size(), 2u);
}

// A table written over a longer file leaves the file holding the table and nothing after it.
TEST_F(TextTables, WritingOverALongerFileLeavesOnlyTheTable)
{
    DataFile file = MakeFile("long.csv", "1,2\r\n3,4\r\n5,6\r\n");
    TextDatabase table;
    ASSERT_TRUE(ReadBlock(table, "x,y", false, 0, ","));
    ASSERT_TRUE(table.WriteFile(file, ","));
    std::ifstream in(root_ / "drive_c" / "long.csv", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x,y\r\n");
    TextDatabase reread;
    ASSERT_TRUE(reread.ReadFile(file, false, ",", "\r\n"));
    EXPECT_EQ(Records(reread), (std::vector<std::vector<std::string>>{{"x", "y"}}));
}

TEST_F(TextTables, LinesEndWithTheTextAndRecordsReserveTheColumns)
{
    struct Case {
        const char* name;
        std::string bytes;
        uint32_t size;  // 0: all of the block
        std::vector<std::vector<std::string>> records;
    };
    const Case cases[] = {
        {"the last line without a line end", "a,b\r\nc,d", 0, {{"a", "b"}, {"c", "d"}}},
        {"runs of line ends", "\n\r\n\ra\r\r\n\nb\n", 0, {{"a"}, {"b"}}},
        {"a tab anywhere in the block", "a,b\r\nc\td\r\n", 0, {{"a,b"}, {"c", "d"}}},
        {"a line ending in the separator", "a,\r\n", 0, {{"a", ""}}},
        {"the first bytes only", "a,b\r\nc,d\r\n", 5, {{"a", "b"}}},
        {"a size beyond the block", "a\r\n", 100, {{"a"}}},
        {"nothing but line ends", "\r\n\r\n", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDatabase table;
        ASSERT_TRUE(ReadBlock(table, c.bytes, false, c.size, ""));
        EXPECT_EQ(Records(table), c.records);
    }

    auto header = std::make_unique<TextRecord>();
    header->push_back(new TextField(String("a")));
    header->push_back(new TextField(String("b")));
    TextDatabase table(std::move(header));
    EXPECT_EQ(table.NewRecord()->capacity(), 2u);
    table.SetColumnCount(5);
    EXPECT_EQ(table.NewRecord()->capacity(), 5u);
}

// A line as long as the buffer, or longer, is read whole, from a file as from a memory block; each
// block of text chooses its own separator, so a file whose only tab lies in its second block splits its
// first lines on commas.
TEST_F(TextTables, LinesOfAnyLengthAreReadWhole)
{
    for (size_t length : {size_t{16383}, size_t{16384}, size_t{16385}, size_t{20000}, size_t{50000}}) {
        SCOPED_TRACE(length);
        const std::string longField(length - 2, 'x');
        const std::string bytes = "h,i\r\n" + longField + ",y\r\n1,2";
        const std::vector<std::vector<std::string>> expected = {{"h", "i"}, {longField, "y"}, {"1", "2"}};

        DataFile file = MakeFile("long.csv", bytes);
        TextDatabase fromFile;
        ASSERT_TRUE(fromFile.ReadFile(file, false, ",", "\r\n"));
        EXPECT_EQ(Records(fromFile), expected);

        TextDatabase fromMemory;
        ASSERT_TRUE(ReadBlock(fromMemory, bytes, false, 0, ","));
        EXPECT_EQ(Records(fromMemory), expected);
    }

    std::string bytes;
    while (bytes.size() < TextDatabase::kChunkSize + 10)
        bytes += "a,b\r\n";
    bytes += "c\td\r\n";
    DataFile file = MakeFile("tabs.txt", bytes);
    TextDatabase table;
    ASSERT_TRUE(table.ReadFile(file, false, "", "\r\n"));
    const auto records = Records(table);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(records.back(), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(records[records.size() - 2], (std::vector<std::string>{"a,b"}));
}

}  // namespace
