// The VALUES lists of a parameter script: the statements found by the scan and the lookup by name.
#include "framework/library/ValueLists.h"

#include "tests/library/LibraryTesting.h"
#include "framework/library/TextDatabase.h"
#include "framework/library/TextField.h"
#include "framework/library/TextRecord.h"
#include "framework/foundation/ScopeExit.h"
#include "standin/libs/CodePages.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using morvaine::String;
using morvaine::TextRecord;

using Values = std::optional<std::vector<std::string>>;  // nullopt: no list

using librarytest::FieldTexts;

// These tests hand short script texts to ReadValueLists and check the table it returns. The
// table's header holds one field per statement found, in script order, and the record at the same
// position holds that statement's quoted values. FindValueList then goes from a name, in any
// letter case, to its record, or gives null when the header lacks the name. Later tests rely on
// the same pairing by position: they change a table after it was read, end lists without a comma,
// and switch the system code page before the script is converted.
TEST(ValueLists, EachStatementGivesTheQuotedValuesOfItsLines)
{
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> statements;  // the header: every name, in script order
        // Each name to look up with what must come back. nullopt expects a null pointer, while an
        // empty vector expects a record without fields: a statement of numbers only exists but
        // offers no quoted value.
        std::vector<std::pair<const char*, Values>> lookups;
    };
    // A list runs on to the next line only when a comma is the last code on the line, blanks and
    // comments aside. In the case with "old", the comma after "a" precedes the comment, so "b" is
    // read next and "old" is dropped; no comma follows "c", so the list ends there as a, b, c.
    // Where "a" and "b" stand with no comma between them, the list is just a. A keyword that gets
    // no name is stepped over: in VALUES values VALUES "c" only the third one opens a statement.
    const std::vector<Case> cases = {
        {"one line, and lines that end with a comma",
         "VALUES \"mat\" \"Wood\", \"Steel\", \"Glass\"\r\nVALUES \"n\" \"a\",\r\n \"b\"\r\n",
         {"mat", "n"},
         {{"MAT", Values{{"Wood", "Steel", "Glass"}}}, {"n", Values{{"a", "b"}}}, {"x", std::nullopt}}},
        {"numbers only take nothing from the next statement",
         "VALUES \"n\" 1, 2, 3\r\nVALUES \"m\" \"x\", \"y\"",
         {"n", "m"},
         {{"n", Values{std::vector<std::string>{}}}, {"m", Values{{"x", "y"}}}}},
        {"the next statement may be indented and in any letter case",
         "VALUES \"n\" 1,\n\t  values \"m\" 'x'\n",
         {"n", "m"},
         {{"n", Values{std::vector<std::string>{}}}, {"m", Values{{"x"}}}}},
        {"numbers followed by no statement take nothing after them",
         "VALUES \"n\" 1, 2\r\n! note\r\nx = \"p\", \"q\"",
         {"n"},
         {{"n", Values{std::vector<std::string>{}}}}},
        {"a line ending with a comma before blanks goes on",
         "VALUES \"n\" \"a\", \t\r\n  \"b\", 2,\n\"c\"",
         {"n"},
         {{"n", Values{{"a", "b", "c"}}}}},
        {"a quote left open names nothing, a keyword after it still may",
         "VALUES 'a VALUES \"b\" \"x\"\r\nVALUES values VALUES \"c\" \"y\"",
         {"b", "c"},
         {{"b", Values{{"x"}}}, {"c", Values{{"y"}}}}},
        {"an empty name is skipped", "VALUES \"\" \"a\"\nVALUES 'k' \"b\"", {"k"}, {{"k", Values{{"b"}}}}},
        {"a keyword with no quote after it ends the scan",
         "VALUES \"a\" \"x\"\r\nVALUES\r\n",
         {"a"},
         {{"a", Values{{"x"}}}}},
        {"a keyword that names nothing before the next statement is passed over",
         "VALUES \"a\" \"x\"\r\nVALUES b\r\nVALUES \"c\" \"z\"",
         {"a", "c"},
         {{"a", Values{{"x"}}}, {"c", Values{{"z"}}}}},
        {"the keyword in any letter case, the name on a later line",
         "Values\r\n  \"n\" 'p',\r\n  \"q\"",
         {"n"},
         {{"N", Values{{"p", "q"}}}}},
        {"quotes of the other kind and commas are part of a value",
         "VALUES 'n' \"it's\", 'say \"hi\"', \"a,b\"",
         {"n"},
         {{"n", Values{{"it's", "say \"hi\"", "a,b"}}}}},
        {"unquoted words are passed over",
         "VALUES \"n\" \"a\", CUSTOM, \"b\"\nVALUES \"r\" RANGE [1, 10]",
         {"n", "r"},
         {{"n", Values{{"a", "b"}}}, {"r", Values{std::vector<std::string>{}}}}},
        {"a line whose last value no comma follows ends the statement",
         "VALUES \"n\" \"a\" \"b\"\n\"c\"",
         {"n"},
         {{"n", Values{{"a"}}}}},
        {"a keyword at the start of a quoted value is no statement",
         "VALUES \"n\" \"a\",\r\n\"VALUES b\"\r\nVALUES \"m\" \"c\"",
         {"n", "m"},
         {{"n", Values{{"a", "VALUES b"}}}, {"m", Values{{"c"}}}}},
        {"the first statement of a name wins",
         "VALUES \"n\" \"a\"\nVALUES \"N\" \"b\"",
         {"n", "N"},
         {{"n", Values{{"a"}}}, {"N", Values{{"a"}}}}},
        {"a comment after a line's last comma: the list goes on",
         "VALUES \"n\" \"a\", ! the first, \"old\"\r\n  \"b\", !\n \"c\" ! \"d\", \"e\"\nLOCK \"n\"",
         {"n"},
         {{"n", Values{{"a", "b", "c"}}}}},
        {"a \"!\" inside a quoted value starts no comment",
         "VALUES \"n\" \"Hi!\", 'a!b',\n\"c\", \"d!\"\n\"e\"",
         {"n"},
         {{"n", Values{{"Hi!", "a!b", "c", "d!"}}}}},
        {"a comma inside a quoted value at the line's end continues nothing",
         "VALUES \"n\" \"a\", \"b,\"\n\"c\"",
         {"n"},
         {{"n", Values{{"a", "b,"}}}}},
        {"no statement at all", "A = 1", {}, {{"A", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<morvaine::TextDatabase> table = morvaine::ReadValueLists(String(c.script));
        // The ASSERT forms leave the whole test, so a null table or header is reported here
        // instead of being dereferenced below; the cases after it do not run then.
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->GetHeader(), nullptr);
        EXPECT_EQ(FieldTexts(table->GetHeader()), c.statements);
        // One record for each header name, repeated names included: "n" and "N" make two records,
        // although both lookups return the first.
        EXPECT_EQ(table->size(), c.statements.size());
        // The table's index of its names answers as a walk of a copy's header does.
        const morvaine::TextDatabase walked(*table);
        for (const auto& [name, expected] : c.lookups) {
            SCOPED_TRACE(name);
            // The cast gives both elements the type pointer to const; without it the braced list
            // would mix two pointer types and the loop would not compile.
            for (const morvaine::TextDatabase* lists : {static_cast<const morvaine::TextDatabase*>(table.get()), &walked}) {
                TextRecord* values = morvaine::FindValueList(*lists, String(name));
                // Once this holds, a non-null record implies an expected list, so the dereference
                // of expected below is valid.
                ASSERT_EQ(values != nullptr, expected.has_value());
                if (values != nullptr) {
                    EXPECT_EQ(FieldTexts(values), *expected);
                }
            }
        }
    }
}

// A VALUES keyword starts a statement only as script code: not in a comment, not inside a quoted text,
// not inside a word.
TEST(ValueLists, TheKeywordCountsOnlyAsScriptCode)
{
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> statements;
        std::vector<std::pair<const char*, Values>> lookups;
    };
    // The lookups show what a wrongly counted keyword would do. Were the commented-out statement
    // read, "mat" would stand in the header twice and the first would win, giving Oak instead of
    // Wood and Steel. Since a name may stand on a later line, a keyword found within myValues or
    // VALUESx would take "len" from the LOCK line as its name; the empty header and the null
    // lookup rule that out.
    const std::vector<Case> cases = {
        {"a statement commented out before the real one",
         "! VALUES \"mat\" \"Oak\"\r\nVALUES \"mat\" \"Wood\", \"Steel\"",
         {"mat"},
         {{"mat", Values{{"Wood", "Steel"}}}}},
        {"a statement in the comment after one",
         "VALUES \"a\" \"1\" ! was: VALUES \"b\" \"2\"",
         {"a"},
         {{"a", Values{{"1"}}}, {"b", std::nullopt}}},
        {"the keyword at the end of a word", "myValues = 2\r\nLOCK \"len\", \"w\"", {}, {{"len", std::nullopt}}},
        {"the keyword at the start of a word", "VALUESx = 2\r\nLOCK \"len\", \"w\"", {}, {{"len", std::nullopt}}},
        {"the keyword inside a value",
         "VALUES \"mat\" \"Default values\", \"Oak\"\r\nLOCK \"mat\"",
         {"mat"},
         {{"mat", Values{{"Default values", "Oak"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<morvaine::TextDatabase> table = morvaine::ReadValueLists(String(c.script));
        EXPECT_EQ(FieldTexts(table->GetHeader()), c.statements);
        for (const auto& [name, expected] : c.lookups) {
            SCOPED_TRACE(name);
            TextRecord* values = morvaine::FindValueList(*table, String(name));
            ASSERT_EQ(values != nullptr, expected.has_value());
            if (values != nullptr) {
                EXPECT_EQ(FieldTexts(values), *expected);
            }
        }
    }
}

// The index of the names answers only for the table as it was read: a table whose header or records
// changed afterwards is looked up by its header as it now stands.
TEST(ValueLists, AChangedTableIsLookedUpAsItStands)
{
    std::unique_ptr<morvaine::TextDatabase> table = morvaine::ReadValueLists(String("VALUES \"a\" \"x\""));
    auto header = std::make_unique<TextRecord>();
    header->push_back(new morvaine::TextField(String("b")));
    // Only the header is replaced; the record with "x" stays at position 0, so it now answers to
    // "b" and no longer to "a".
    table->SetHeader(std::move(header));
    EXPECT_EQ(morvaine::FindValueList(*table, String("a")), nullptr);
    ASSERT_NE(morvaine::FindValueList(*table, String("B")), nullptr);
    EXPECT_EQ(FieldTexts(morvaine::FindValueList(*table, String("B"))), (std::vector<std::string>{"x"}));

    // This time the header is changed in place, with no call on the table itself, so the lookup
    // has to notice the new name without SetHeader being involved. The header has two names and
    // the table one record until the push_back below evens them out.
    table->GetHeader()->push_back(new morvaine::TextField(String("c")));
    auto values = std::make_unique<TextRecord>();
    values->push_back(new morvaine::TextField(String("y")));
    // release gives up the pointer, so the record outlives the local unique_ptr. It becomes the
    // second record and so pairs with "c", the second name.
    table->push_back(values.release());
    ASSERT_NE(morvaine::FindValueList(*table, String("c")), nullptr);
    EXPECT_EQ(FieldTexts(morvaine::FindValueList(*table, String("c"))), (std::vector<std::string>{"y"}));
}

// A list ending in a keyword or a number, or of numbers only, ends with its line: the quoted texts of
// the statements after it name the parameter, they are none of its values.
TEST(ValueLists, AListEndingWithoutACommaTakesNothingFromTheLinesAfterIt)
{
    struct Case {
        const char* script;
        std::vector<std::string> values;
    };
    // Each script puts a quoted text on the line after the list. In the first, CUSTOM has no comma
    // behind it, so the list stops at Wood and Steel; if it ran on, "p" from the LOCK line would
    // turn up as a third value. The comma inside RANGE (0, 10] is not the last code on its line
    // and continues nothing.
    const std::vector<Case> cases = {
        {"VALUES \"p\" \"Wood\", \"Steel\", CUSTOM\r\nLOCK \"p\"", {"Wood", "Steel"}},
        {"VALUES \"p\" \"a\", RANGE (0, 10]\r\nHIDEPARAMETER \"p\"", {"a"}},
        {"VALUES \"p\" \"x\", 1.5\nLOCK \"p\", \"q\"", {"x"}},
        {"VALUES \"p\" 1, 2, 3\nLOCK \"p\"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::unique_ptr<morvaine::TextDatabase> table = morvaine::ReadValueLists(String(c.script));
        EXPECT_EQ(FieldTexts(table->GetHeader()), (std::vector<std::string>{"p"}));
        TextRecord* values = morvaine::FindValueList(*table, String("p"));
        // The numbers-only script must still give a record, one with no fields, so null is a
        // failure for every case here.
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(FieldTexts(values), c.values);
    }
}

// The scan walks whole characters of the system page: a character of two bytes whose second byte is a
// letter starts no keyword, and the values keep their characters.
TEST(ValueLists, TheScanStepsOverCharactersOfMoreThanOneByte)
{
    struct Case {
        const char* name;
        // The system code page in force while the script is converted and scanned.
        GSCharCode page;
        // Kept in UTF-16 so that one notation serves every page; the bytes the scan sees come from
        // the conversion to the page.
        const char16_t* script;
        std::vector<std::u16string> values;  // of "p", when the script has a statement
    };
    const std::vector<Case> cases = {
        {"UTF-8", GS::kCharCodeUTF8, u"VALUES \"p\" \"Eiche \u00f6l\", '\u65e5\u672c',\r\n\"\u00e9\"\r\nLOCK \"p\"",
         {u"Eiche \u00f6l", u"\u65e5\u672c", u"\u00e9"}},
        {"a second byte that is a letter", GS::kCharCodeJapanese, u"x = 1 ! \u30b7ALUES \"p\" \"a\"", {}},
        {"Japanese values", GS::kCharCodeJapanese, u"VALUES \"p\" \"\u30b7\", \"\u65e5\"", {u"\u30b7", u"\u65e5"}},
        {"a Japanese comment after a comma", GS::kCharCodeJapanese,
         u"VALUES \"p\" \"\u30b7!\", ! \u30b7\u65e5 \"x\r\n\"\u65e5\"", {u"\u30b7!", u"\u65e5"}},
        {"a UTF-8 comment after a comma", GS::kCharCodeUTF8, u"VALUES \"p\" '\u00e9', ! caf\u00e9, \"no\"\n'\u00f6'",
         {u"\u00e9", u"\u00f6"}},
    };
    // The code page is shared by the whole process, so it is put back on every way out, including
    // the early return of a failed ASSERT; otherwise later tests would run under the last case's
    // page.
    const auto restore = morvaine::MakeScopeExit([] { standin::SetSystemCodePage(GS::kCharCodeWestern); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This has to come before the String below is built from the UTF-16 script, because that
        // conversion depends on the page.
        ASSERT_TRUE(standin::SetSystemCodePage(c.page));
        std::unique_ptr<morvaine::TextDatabase> table =
            morvaine::ReadValueLists(String(GS::UniString(c.script)));
        TextRecord* values = morvaine::FindValueList(*table, String("p"));
        // An empty list here means that no statement may be found, unlike in the test above, where
        // it means a statement without quoted values.
        if (c.values.empty()) {
            EXPECT_EQ(values, nullptr);
            continue;
        }
        ASSERT_NE(values, nullptr);
        std::vector<std::string> expected;
        for (const std::u16string& value : c.values)
            expected.emplace_back(String(GS::UniString(value.c_str())).GetCString());
        EXPECT_EQ(FieldTexts(values), expected);
    }
}

}  // namespace
