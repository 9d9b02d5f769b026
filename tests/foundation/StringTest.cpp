/*
 * Exercises a string class and its free text functions by checking each result against a literal
 * or a worked value. Character positions and byte offsets are different units here: the earlier
 * tests run in a single-byte page where the two agree, and later ones repeat the work in page 932
 * and in UTF-8, where they part. The system code page is shared state, so the two page fixtures
 * set it before each test and put the Western page back afterwards for the tests that rely on it.
 * The measuring tests go through a simulated host whose handler, failures and call count they
 * control. Where a test walks a table of cases, SCOPED_TRACE tells which entry failed.
 */
#include "framework/foundation/String.h"

#include "tests/support/HostFixture.h"
#include "standin/libs/CodePages.h"
#include "standin/sim/Host.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Requests.h"
#include "host/gs/UniString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::kNone;
using morvaine::String;

// Turns the items into std::string so that whole lists compare in one EXPECT_EQ and print readably
// when they differ.
std::vector<std::string> Texts(const std::vector<String>& items)
{
    std::vector<std::string> texts;
    for (const String& item : items)
        texts.emplace_back(item.GetCString());
    return texts;
}

// ---- The text functions --------------------------------------------------------------------------

TEST(StringTextFunctions, CountAndLocateCharacters)
{
    // The count is an upper limit and kNone means up to the terminator, so a count of 10 on "abc"
    // still gives 3. A null text counts as empty.
    EXPECT_EQ(morvaine::CountCharacterBytes("abc", kNone), 3u);
    EXPECT_EQ(morvaine::CountCharacterBytes("abc", 2), 2u);
    EXPECT_EQ(morvaine::CountCharacterBytes("abc", 10), 3u);
    EXPECT_EQ(morvaine::CountCharacterBytes("abc", 0), 0u);
    EXPECT_EQ(morvaine::CountCharacterBytes(nullptr, kNone), 0u);

    // Offset 0 is answered even for a null text, but beyond it only existing characters have an
    // offset: index 3 of "abc" is the terminator and gives kNone.
    EXPECT_EQ(morvaine::GetCharacterOffset("abc", 0), 0u);
    EXPECT_EQ(morvaine::GetCharacterOffset(nullptr, 0), 0u);
    EXPECT_EQ(morvaine::GetCharacterOffset("abc", 2), 2u);
    EXPECT_EQ(morvaine::GetCharacterOffset("abc", 3), kNone);
    EXPECT_EQ(morvaine::GetCharacterOffset(nullptr, 1), kNone);

    EXPECT_EQ(morvaine::CountCharacters("abc", kNone), 3u);
    EXPECT_EQ(morvaine::CountCharacters("abc", 0), 0u);
    EXPECT_EQ(morvaine::CountCharacters(nullptr, kNone), 0u);

    // The comparison stops after the given number of characters: two cover just "ab" on both
    // sides, the third reaches 'X' against 'Y'. A text that ends early differs, as "ab" does from
    // "abc", while null and empty are equal.
    EXPECT_TRUE(morvaine::TextsEqual("abX", "abY", 2));
    EXPECT_FALSE(morvaine::TextsEqual("abX", "abY", 3));
    EXPECT_FALSE(morvaine::TextsEqual("ab", "abc", 3));
    EXPECT_TRUE(morvaine::TextsEqual("", nullptr, kNone));

    EXPECT_TRUE(morvaine::IsIdentifierCharacter('_'));
    EXPECT_TRUE(morvaine::IsIdentifierCharacter('7'));
    EXPECT_FALSE(morvaine::IsIdentifierCharacter(' '));
}

// ---- Construction and storage --------------------------------------------------------------------

TEST(StringConstruction, FromACTextStopsAtTheTerminator)
{
    struct Case {
        uint32_t count;
        const char* expected;
    };
    // A count larger than the text must not read past the terminator: 5 gives the same "abc" as 3
    // and kNone.
    for (const Case& c : {Case{0, ""}, Case{kNone, "abc"}, Case{3, "abc"}, Case{5, "abc"}, Case{2, "ab"}}) {
        SCOPED_TRACE(c.count);
        EXPECT_STREQ(String("abc", c.count).GetCString(), c.expected);
    }
    EXPECT_TRUE(String(nullptr).IsEmpty());
    EXPECT_STREQ(String(3, 'x').GetCString(), "xxx");
}

TEST(StringConstruction, EmptyTextsHaveNoBlockUntilOneIsNeeded)
{
    // A String without a block still hands out a readable empty text, so callers need no null
    // check on GetCString. Copying it allocates nothing either.
    const String none;
    EXPECT_STREQ(none.GetCString(), "");
    EXPECT_EQ(none.GetCapacity(), 0u);
    EXPECT_EQ(String(none).GetCapacity(), 0u);

    // A reserved String starts zero-filled, so it still reads as empty.
    String reserved;
    reserved.Reserve(8);
    EXPECT_EQ(reserved.GetCapacity(), 8u);
    EXPECT_TRUE(reserved.IsEmpty());
    // Equality and order go by the text alone; having a block or not makes no difference.
    EXPECT_EQ(reserved, none);
    EXPECT_EQ(reserved.Compare(none), 0);
}

TEST(StringConstruction, TheBlockGrowsToTheExactLengthAndNeverShrinks)
{
    String text("abcdef");
    // The capacity leaves out the terminator, so six characters report 6.
    EXPECT_EQ(text.GetCapacity(), 6u);
    text = "ab";
    EXPECT_EQ(text.GetCapacity(), 6u);
    EXPECT_STREQ(text.GetCString(), "ab");
    // "ab" and six more characters make 8, which the block of 6 cannot hold. It grows to exactly
    // 8, with no spare room added.
    text.Append("cdefgh");
    EXPECT_EQ(text.GetCapacity(), 8u);
    text.Clear();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.GetCapacity(), 8u);

    String padded("ab");
    // SetLength works both ways: from 2 to 5 it adds three fill characters, from 5 to 1 it cuts
    // and the fill character plays no part.
    padded.SetLength(5, '-');
    EXPECT_STREQ(padded.GetCString(), "ab---");
    padded.SetLength(1, '-');
    EXPECT_STREQ(padded.GetCString(), "a");
}

TEST(StringConstruction, CopiesOwnTheirBlocks)
{
    String original("abc");
    String copy(original);
    String assigned;
    assigned = original;
    // Clone returns a heap object that the caller owns, hence the delete below.
    String* clone = original.Clone();
    // At gives a writable pointer into the block. A copy that shared the block with the original
    // would now show 'X' in its first place.
    original.At(0)[0] = 'X';
    EXPECT_STREQ(copy.GetCString(), "abc");
    EXPECT_STREQ(assigned.GetCString(), "abc");
    EXPECT_STREQ(clone->GetCString(), "abc");
    delete clone;

    // The source of a move stays usable and reads as empty.
    String moved(std::move(copy));
    EXPECT_STREQ(moved.GetCString(), "abc");
    EXPECT_TRUE(copy.IsEmpty());
}

// Assigning or appending a String's own text, or a part of it, must copy the bytes out before the
// block is cut or moved.
TEST(StringConstruction, TakesTextFromItsOwnBlock)
{
    struct Case {
        const char* name;
        void (*change)(String&);
        const char* expected;
    };
    // The lambdas capture nothing, so they convert to plain function pointers. In the last case
    // the whole text goes in after the first character: "a", then "abcdef", then the remaining
    // "bcdef".
    const Case cases[] = {
        {"assign a tail", [](String& s) { s.Assign(s.GetCString() + 2, kNone); }, "cdef"},
        {"assign a middle part", [](String& s) { s.Assign(s.GetCString() + 1, 2); }, "bc"},
        {"operator= a tail", [](String& s) { s = s.GetCString() + 3; }, "def"},
        {"assign itself", [](String& s) { s = s; }, "abcdef"},
        {"append itself", [](String& s) { s += s; }, "abcdefabcdef"},
        {"append its tail", [](String& s) { s.Append(s.GetCString() + 4, 1); }, "abcdefe"},
        {"insert itself", [](String& s) { s.Insert(1, s); }, "aabcdefbcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh text, so no change carries over into the next.
        String text("abcdef");
        c.change(text);
        EXPECT_STREQ(text.GetCString(), c.expected);
    }
}

// ---- Queries -------------------------------------------------------------------------------------

TEST(StringQueries, SubStrings)
{
    const String abc("abc");
    struct Case {
        uint32_t start;
        uint32_t count;
        const char* expected;
    };
    // A count that runs past the end is cut, and a start at or past the end gives an empty text
    // instead of an error. Each pair goes through both GetSubString and the constructor, which
    // must agree.
    for (const Case& c : {Case{1, 100, "bc"}, Case{1, kNone, "bc"}, Case{0, 2, "ab"}, Case{3, kNone, ""},
                          Case{5, kNone, ""}, Case{kNone, 2, ""}, Case{1, 0, ""}}) {
        SCOPED_TRACE(testing::Message() << c.start << "," << c.count);
        EXPECT_STREQ(abc.GetSubString(c.start, c.count).GetCString(), c.expected);
        EXPECT_STREQ(String(abc, c.start, c.count).GetCString(), c.expected);
    }
}

TEST(StringQueries, AtNamesOnlyExistingCharacters)
{
    String abc("abc");
    // At returns the address inside the text itself, not a copy. The terminator is no character,
    // so index 3 of "abc" throws, as does index 0 of an empty String.
    EXPECT_EQ(abc.At(2), abc.GetCString() + 2);
    EXPECT_THROW(abc.At(3), std::out_of_range);
    EXPECT_THROW(abc.At(kNone), std::out_of_range);
    EXPECT_THROW(String().At(0), std::out_of_range);
    // The handler runs only if At throws. The EXPECT_THROW for the same index above is what makes
    // a missing exception fail the test.
    try {
        abc.At(3);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "");
    }
}

TEST(StringQueries, CompareIsCaseSensitiveAndEmptyFirst)
{
    String reserved;
    reserved.Reserve(4);
    struct Case {
        String a;
        String b;
        int sign;
    };
    // 'A' (0x41) sorts before 'a' (0x61), a text before a longer one it begins, and an empty one
    // before both. The reserved String has a block but no text, so it equals the default one.
    const Case cases[] = {
        {String(), reserved, 0}, {String(), String("a"), -1}, {String("a"), String(), 1},
        {String("A"), String("a"), -1}, {String("ab"), String("abc"), -1}, {String("b"), String("abc"), 1},
        {String("abc"), String("abc"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a.GetCString() << "\" vs \"" << c.b.GetCString() << '"');
        const int32_t result = c.a.Compare(c.b);
        // Only the sign of Compare is part of the contract. The expression folds whatever value
        // comes back to -1, 0 or 1 before the operators are checked against the same sign.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        EXPECT_EQ(c.a == c.b, c.sign == 0);
        EXPECT_EQ(c.a < c.b, c.sign < 0);
        EXPECT_EQ(c.a > c.b, c.sign > 0);
        EXPECT_EQ(c.a == c.b.GetCString(), c.sign == 0);
    }
    // The cast gives the null the type const char*. A null text compares as an empty one.
    EXPECT_TRUE(String() == static_cast<const char*>(nullptr));
    EXPECT_TRUE(String("a") != static_cast<const char*>(nullptr));
}

// ---- Changing ------------------------------------------------------------------------------------

TEST(StringChanging, ReplaceInsertErase)
{
    struct Case {
        const char* name;
        String (*change)();
        const char* expected;
    };
    // A position past the end, kNone included, makes Replace append, while Erase from kNone leaves
    // the text alone. In the case with a part of the source, "01234" from 1 for 2 characters is
    // "12", which takes the place of 'b' and gives "a12c".
    const Case cases[] = {
        {"replace past the end appends", [] { return String("abc").Replace(10, 2, "x"); }, "abcx"},
        {"replace at -1 appends", [] { return String("abc").Replace(kNone, 0, "x"); }, "abcx"},
        {"replace a middle", [] { return String("abcdef").Replace(1, 2, "XYZ"); }, "aXYZdef"},
        {"replace a count past the end", [] { return String("abcdef").Replace(4, 10, "X"); }, "abcdX"},
        {"replace with a part of the source", [] { return String("abc").Replace(1, 1, "01234", 1, 2); }, "a12c"},
        {"erase to the end", [] { return String("abc").Erase(1, kNone); }, "a"},
        {"erase a middle", [] { return String("abcd").Erase(1, 2); }, "ad"},
        {"erase from -1 changes nothing", [] { return String("abc").Erase(kNone, 1); }, "abc"},
        {"insert", [] { return String("abc").Insert(1, "XY"); }, "aXYbc"},
        {"insert at the end", [] { return String("abc").Insert(3, "XY"); }, "abcXY"},
        {"insert into nothing", [] { return String().Insert(0, "XY"); }, "XY"},
        {"append a count", [] { return String("ab").Append("cdef", 2); }, "abcd"},
        {"append a byte", [] { return String("ab") += 'c'; }, "abc"},
        {"append the zero byte", [] { return String("ab") += '\0'; }, "ab"},
        {"sum", [] { return "<" + String("ab") + ">" + String("!"); }, "<ab>!"},
        {"reverse", [] { return String("abc").Reverse(); }, "cba"},
        {"upper case", [] { return String("aBc1").ToUpper(); }, "ABC1"},
        {"lower case", [] { return String("aBc1").ToLower(); }, "abc1"},
        {"upper case of nothing", [] { return String().ToUpper(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.change().GetCString(), c.expected);
    }
}

TEST(StringChanging, Split)
{
    struct Case {
        const char* text;
        const char* delimiter;
        std::vector<std::string> items;
    };
    // Every delimiter separates two items, even empty ones: three commas in "a,b,,c" give four
    // items, and a trailing comma leaves an empty last one. An empty text or an empty delimiter
    // gives the whole text as a single item.
    const Case cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {"", ",", {""}},
        {"abc", "", {"abc"}},
        {"a,", ",", {"a", ""}},
        {"a::b::c", "::", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The list starts with an old item to show that Split replaces the contents and does not
        // add to them.
        std::vector<String> items{String("stale")};
        String(c.text).Split(c.delimiter, items);
        EXPECT_EQ(Texts(items), c.items);
    }
}

// An item split further into the list it belongs to, or split by a delimiter the list holds, gives what
// a copy of it gives: the text and the delimiter are read before the list is cleared.
TEST(StringChanging, SplitIntoTheListItsTextOrDelimiterComesFrom)
{
    // The parts end in 'x', '1' and '2', so a lost or swapped part shows up in the comparison.
    const std::string part(22, 'x');
    const String item((part + "," + part + "1," + part + "2").c_str());  // 70 characters, three parts
    std::vector<String> expected;
    // The reference result comes from a copy of the text, a separate delimiter and a list that
    // holds neither, so nothing overlaps.
    String(item).Split(String(","), expected);
    ASSERT_EQ(expected.size(), 3u);

    std::vector<String> items{item, String("other")};
    // The text being split is an element of the list that receives the items, so clearing the list
    // first would destroy it in mid-use.
    items[0].Split(",", items);
    EXPECT_EQ(Texts(items), Texts(expected));

    // Split has replaced the list, so it is rebuilt before each further case. Here only the
    // delimiter lives in the list; in the case after it, both the text and the delimiter do.
    items = {item, String(",")};
    String(items[0]).Split(items[1], items);
    EXPECT_EQ(Texts(items), Texts(expected));
    items = {item, String(",")};
    items[0].Split(items[1], items);
    EXPECT_EQ(Texts(items), Texts(expected));
}

// ---- Searching -----------------------------------------------------------------------------------

TEST(StringSearching, ForwardAndBackward)
{
    const String abcbc("abcbc");
    // The start itself counts as a candidate: from 1 the match at 1 is found, from 2 the next one
    // at 3.
    EXPECT_EQ(abcbc.Find("bc", 1), 1u);
    EXPECT_EQ(abcbc.Find("bc", 2), 3u);
    // The third argument limits the sought text, not the searched one: two characters of "bcX" are
    // "bc".
    EXPECT_EQ(abcbc.Find("bcX", 0, 2), 1u);
    EXPECT_EQ(abcbc.Find("bc", 4), kNone);
    // An empty or null text is never found, not even at the start.
    EXPECT_EQ(abcbc.Find("", 0), kNone);
    EXPECT_EQ(abcbc.Find(static_cast<const char*>(nullptr), 0), kNone);
    EXPECT_EQ(abcbc.Find("c", kNone), kNone);
    EXPECT_EQ(String().Find("a", 0), kNone);
    EXPECT_EQ(abcbc.Find(String("cb"), 0), 2u);
    EXPECT_EQ(abcbc.Find('c', 3), 4u);
    EXPECT_EQ(abcbc.Find('x', 0), kNone);

    // For a backward search the start is the last place where a match may begin: from 2 the "bc"
    // at 3 is too late and the one at 1 is found. A start past the end, such as 100, counts as the
    // end.
    EXPECT_EQ(abcbc.ReverseFind("bc", kNone), 3u);
    EXPECT_EQ(abcbc.ReverseFind("bc", 2), 1u);
    EXPECT_EQ(abcbc.ReverseFind("bc", 100), 3u);
    EXPECT_EQ(abcbc.ReverseFind("ab", kNone), 0u);
    EXPECT_EQ(abcbc.ReverseFind("", kNone), kNone);
    EXPECT_EQ(abcbc.ReverseFind("abcbcX", kNone), kNone);
    EXPECT_EQ(abcbc.ReverseFind(String("cb")), 2u);
}

TEST(StringSearching, SetsOfCharacters)
{
    // The letters and the comma sit at 2, 3 and 4 of seven characters, with blanks on both sides,
    // so the skipping searches find 2 from the front and 4 from the back.
    const String text("  a,b  ");
    EXPECT_EQ(text.FindFirstOf(",b", 0), 3u);
    EXPECT_EQ(text.FindFirstNotOf(" ", 0), 2u);
    EXPECT_EQ(text.FindLastNotOf(" "), 4u);
    EXPECT_EQ(text.FindLastOf("a,", kNone), 3u);
    EXPECT_EQ(text.FindLastOf("a,", 2), 2u);
    EXPECT_EQ(text.FindFirstOf(String("x")), kNone);
    EXPECT_EQ(text.FindFirstOf(",", 7), kNone);
    // Unlike ReverseFind, FindLastOf does not pull a start past the last character back: 7 is the
    // length and finds nothing, while kNone means from the end.
    EXPECT_EQ(text.FindLastOf(",", 7), kNone);
    // An empty or null set finds nothing, even for the "not of" searches, where one might expect
    // every character to match.
    EXPECT_EQ(text.FindFirstOf("", 0), kNone);
    EXPECT_EQ(text.FindLastNotOf(static_cast<const char*>(nullptr)), kNone);
    EXPECT_EQ(String("   ").FindLastNotOf(" "), kNone);
    EXPECT_EQ(String().FindFirstNotOf(" ", 0), kNone);
}

// A search from a place moves the place to what it finds, in both units, and otherwise to the first
// character at or past its byte limit, or to the end; a loop that carries the place on finds every piece.
TEST(StringSearching, FromAPlace)
{
    using morvaine::TextPlace;
    // The characters are 'a', ',', ' ', 'b', ',', ',', 'c' at 0 to 6. In this single-byte page the
    // two numbers of a place, characters first and bytes second, stay equal.
    const String text("a, b,,c");
    struct Case {
        const char* name;
        // std::function is needed because the lambdas capture the text, which a plain function
        // pointer cannot carry.
        std::function<bool(TextPlace&)> search;
        TextPlace from;
        bool found;
        TextPlace place;
    };
    // A limit bounds where a match may start, not where it ends: with limit 6, ",c" is found at 5
    // although it runs to byte 7. With limit 5, the 'c' at 6 is out of reach and the place stops
    // at 5.
    const Case cases[] = {
        {"a text", [&](TextPlace& p) { return text.Find(String(",,"), p); }, {0, 0}, true, {4, 4}},
        {"a text from past one", [&](TextPlace& p) { return text.Find(String(","), p); }, {2, 2}, true, {4, 4}},
        {"a text not there", [&](TextPlace& p) { return text.Find(String("x"), p); }, {0, 0}, false, {7, 7}},
        {"an empty text", [&](TextPlace& p) { return text.Find(String(), p); }, {1, 1}, false, {7, 7}},
        {"a set", [&](TextPlace& p) { return text.FindFirstOf("bc", p); }, {0, 0}, true, {3, 3}},
        {"not of a set", [&](TextPlace& p) { return text.FindFirstNotOf(", ", p); }, {1, 1}, true, {3, 3}},
        {"an empty set", [&](TextPlace& p) { return text.FindFirstNotOf("", p); }, {0, 0}, false, {7, 7}},
        {"before a limit", [&](TextPlace& p) { return text.FindFirstOf(",", p, 5); }, {2, 2}, true, {4, 4}},
        {"up to a limit", [&](TextPlace& p) { return text.FindFirstOf("c", p, 5); }, {2, 2}, false, {5, 5}},
        {"a text starting before the limit", [&](TextPlace& p) { return text.Find(String(",c"), p, 6); }, {0, 0},
         true, {5, 5}},
        {"from the end", [&](TextPlace& p) { return text.FindFirstOf("a", p); }, {7, 7}, false, {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The search moves the place it is given, so it works on a copy of the constant table
        // entry.
        TextPlace place = c.from;
        EXPECT_EQ(c.search(place), c.found);
        EXPECT_EQ(place, c.place);
    }

    // GetPlace and Advance both stop at the end of the text, here {7, 7}, however far they are
    // asked to go.
    TextPlace place = text.GetPlace(3);
    EXPECT_EQ(place, (TextPlace{3, 3}));
    text.Advance(place, 2);
    EXPECT_EQ(place, (TextPlace{5, 5}));
    text.Advance(place, 100);
    EXPECT_EQ(place, (TextPlace{7, 7}));
    EXPECT_EQ(text.GetPlace(kNone), (TextPlace{7, 7}));
    // The second place is the end and is not included: 3 to 6 takes the characters 3, 4 and 5.
    EXPECT_EQ(text.GetSubString(TextPlace{3, 3}, TextPlace{6, 6}), "b,,");
    EXPECT_EQ(text.GetSubString(TextPlace{3, 3}, TextPlace{3, 3}), "");
    EXPECT_EQ(String().GetPlace(2), TextPlace{});
    TextPlace none;
    EXPECT_FALSE(String().FindFirstOf(",", none));
    EXPECT_EQ(none, TextPlace{});
}

TEST(StringSearching, WholeWords)
{
    // A match counts only without an identifier character on either side: the "id" at 2 in "grid
    // id" follows 'r', so the answer is 5. The underscore rules out the start of "id_x id" in the
    // same way, while the ends of the text and brackets are borders.
    EXPECT_EQ(String("grid id").FindWord("id"), 5u);
    EXPECT_EQ(String("id_x id").FindWord("id"), 5u);
    EXPECT_EQ(String("id").FindWord("id"), 0u);
    EXPECT_EQ(String("(id)").FindWord("id"), 1u);
    EXPECT_EQ(String("grid idx").FindWord("id"), kNone);
    EXPECT_EQ(String("grid id").FindWord(""), kNone);
}

// ---- Conversion ----------------------------------------------------------------------------------

TEST(StringConversion, CopyToABuffer)
{
    const String text("abcdef");
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    // The size includes the terminator, so 4 leaves room for three characters.
    text.CopyTo(buffer, 4);
    // Five bytes are compared, one more than the size given, to show that the byte after the
    // terminator was not touched.
    EXPECT_EQ(std::string(buffer, 5), std::string("abc\0#", 5));
    // With kNone nothing bounds the copy, so the buffer must be large enough by itself: "abcdef"
    // and its terminator take 7 of the 8 bytes.
    text.CopyTo(buffer, kNone);
    EXPECT_STREQ(buffer, "abcdef");

    // A buffer without room for the terminator is not written at all.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(text.CopyTo(buffer, 0), buffer);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(text.CopyTo(nullptr, 4), nullptr);
}

TEST(StringConversion, UniStrings)
{
    // In Windows-1252, 0xE9 is U+00E9 and 0x80 the euro sign U+20AC.
    const String text("caf\xE9 \x80");
    const GS::UniString uni = text.ToUniString();
    EXPECT_EQ(uni.GetText(), u"caf\u00E9 \u20AC");
    EXPECT_STREQ(String(uni).GetCString(), "caf\xE9 \x80");
    // Start and count are characters of the UniString: two from index 2 are 'f' and the accented
    // letter. A start past the end gives an empty String.
    EXPECT_STREQ(String(uni, 2, 2).GetCString(), "f\xE9");
    EXPECT_TRUE(String(uni, 9).IsEmpty());

    // A character the page lacks becomes '?'.
    String assigned;
    assigned = GS::UniString(u"a\u3042b");
    EXPECT_STREQ(assigned.GetCString(), "a?b");

    GS::UniString target(u"old");
    // CopyTo replaces what the target held, so nothing of "old" may remain.
    EXPECT_EQ(text.CopyTo(target, 3).GetText(), u"caf");
    EXPECT_EQ(text.CopyTo(target).GetText(), u"caf\u00E9 \u20AC");
    EXPECT_TRUE(String().ToUniString().IsEmpty());
}

TEST(StringConversion, CopyToUnicodeKeepsRoomForTheTerminator)
{
    const String text("ab\xE9");
    GS::UniChar buffer[6];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    text.CopyToUnicode(buffer, 6);  // three units: two characters and the terminator
    // The fourth unit, just past the size given, must still hold its filler.
    EXPECT_EQ(std::u16string(buffer, 4), std::u16string(u"ab\0#", 4));
    text.CopyToUnicode(buffer, sizeof buffer);
    EXPECT_EQ(std::u16string(buffer), u"ab\u00E9");
    // The size is in bytes: two hold a single unit, which goes to the terminator. One byte holds
    // no unit at all, so in the last check nothing is written.
    text.CopyToUnicode(buffer, 2);
    EXPECT_EQ(buffer[0], u'\0');

    std::fill(std::begin(buffer), std::end(buffer), u'#');
    text.CopyToUnicode(buffer, 1);
    EXPECT_EQ(buffer[0], u'#');
}

// ---- The double-byte page ------------------------------------------------------------------------

// Characters of the Japanese page 932 whose second byte is also an ASCII character, so that a
// byte-wise step would find what is not there.
const std::string kA = "\x83\x41";  // U+30A2, second byte 'A'
const std::string kSo = "\x83\x5C";  // U+30BD, second byte '\'
const std::string kHyo = "\x95\x5C";  // U+8868, second byte '\'
const std::string kDi = "\x83\x61";  // U+30C2, second byte 'a'
const std::string kNi = "\x93\xFA";  // U+65E5
const std::string kHon = "\x96\x7B";  // U+672C, second byte '{'
const std::string kGo = "\x8C\xEA";  // U+8A9E
// This letter and its small form below are 0x21 apart in the second byte, not 0x20 as in ASCII, so
// an ASCII case change would miss it.
const std::string kFullA = "\x82\x60";  // U+FF21
const std::string kFullSmallA = "\x82\x81";  // U+FF41

// Runs each test with page 932 as the system page. If the page cannot be set, the ASSERT in SetUp
// keeps the test body from running, while TearDown still puts the Western page back.
class StringDoubleBytePage : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese)); }
    void TearDown() override { standin::SetSystemCodePage(GS::kCharCodeWestern); }

    static String Text(const std::string& bytes) { return String(bytes.c_str()); }
};

TEST_F(StringDoubleBytePage, StepsByCharacters)
{
    // The bytes are 'a' at 0, the double-byte character at 1 and 2, and 'b' at 3: three characters
    // in four bytes. The first two characters therefore take 3 bytes, which is also the offset of
    // the third.
    const String text = Text("a" + kA + "b");
    EXPECT_EQ(text.GetLength(), 3u);
    EXPECT_EQ(text.GetByteLength(), 4u);
    EXPECT_EQ(text.GetByteLength(2), 3u);
    EXPECT_EQ(morvaine::GetCharacterOffset(text.GetCString(), 2), 3u);
    EXPECT_EQ(text.At(1), text.GetCString() + 1);
    EXPECT_EQ(text.At(2), text.GetCString() + 3);
    EXPECT_THROW(text.At(3), std::out_of_range);
    EXPECT_EQ(std::string(text.GetSubString(1, 1).GetCString()), kA);
    EXPECT_EQ(std::string(String(text, 2).GetCString()), "b");
    EXPECT_EQ(std::string(String(text.GetCString(), 2).GetCString()), "a" + kA);

    // A lead byte before the terminator is a character of its own.
    EXPECT_EQ(Text("a\x83").GetLength(), 2u);

    // The same bytes are two characters in the single-byte page.
    standin::SetSystemCodePage(GS::kCharCodeWestern);
    // The length is counted under the page in force at the time of the call, not stored when the
    // String is made: the same object answered 3 above.
    EXPECT_EQ(text.GetLength(), 4u);
}

TEST_F(StringDoubleBytePage, SearchesMatchWholeCharactersOnly)
{
    // The bytes are 83 41 41. A byte-wise search would stop at the second byte of the first
    // character; the real 'A' is character 1.
    EXPECT_EQ(Text(kA + "A").Find("A"), 1u);
    EXPECT_EQ(Text(kA + "A").Find('A'), 1u);
    EXPECT_EQ(Text(kA).Find("A"), kNone);
    EXPECT_EQ(Text(kA + "A").FindFirstOf("A"), 1u);
    EXPECT_EQ(Text("A" + kA).ReverseFind("A"), 0u);
    EXPECT_EQ(Text(kSo + "x").FindLastOf("\\"), kNone);
    EXPECT_EQ(Text(kSo + "\\").FindLastOf("\\"), 1u);
    // The two characters share the second byte 5C, but the set holds whole characters, so the
    // second one is not in it.
    EXPECT_EQ(Text(kSo + kHyo).FindFirstNotOf(kSo.c_str()), 1u);
    // The answer is in characters: the last pair starts at byte 4, which is character 2.
    EXPECT_EQ(Text(kNi + kHon + kNi + kHon).ReverseFind((kNi + kHon).c_str()), 2u);
    EXPECT_EQ(Text(kNi + kHon).Find("{"), kNone);
    // The lead byte before "id" is no letter in this page.
    EXPECT_EQ(Text("x" + kA + "id").FindWord("id"), 2u);

    std::vector<String> items;
    // The text holds the byte 5C three times, but only the middle one is a character by itself. A
    // byte-wise split would give four items instead of two.
    Text(kSo + "\\" + kHyo).Split("\\", items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::string(items[0].GetCString()), kSo);
    EXPECT_EQ(std::string(items[1].GetCString()), kHyo);
}

// A search from a place steps over whole characters: the trail byte of a character is never what it
// finds, and a limit inside a character ends the search after that character.
TEST_F(StringDoubleBytePage, SearchesFromAPlaceStepOverTrailBytes)
{
    using morvaine::TextPlace;
    // The characters start at bytes 0, 2, 3, 5 and 6, and the text ends at byte 8, so the two
    // numbers of a place differ from the second character on.
    const String text = Text(kSo + "\\" + kA + "A" + kHyo);
    TextPlace place;
    ASSERT_TRUE(text.FindFirstOf("\\", place));
    EXPECT_EQ(place, (TextPlace{1, 2}));
    // The place stands on what was found. Without the step past it, a further search for the same
    // character would find it again.
    text.Advance(place, 1);
    ASSERT_TRUE(text.Find(String("A"), place));
    EXPECT_EQ(place, (TextPlace{3, 5}));
    // The last character ends in the byte 5C, which must not count as a match, so the place runs
    // on to the end.
    EXPECT_FALSE(text.FindFirstOf("\\", place));
    EXPECT_EQ(place, (TextPlace{5, 8}));

    // A limit at a character's second byte: the character is looked at, the place ends after it.
    place = {};
    EXPECT_FALSE(text.FindFirstOf("A", place, 1));
    EXPECT_EQ(place, (TextPlace{1, 2}));
    EXPECT_EQ(text.GetPlace(3), (TextPlace{3, 5}));
    EXPECT_EQ(std::string(text.GetSubString(TextPlace{2, 3}, TextPlace{4, 6}).GetCString()), kA + "A");
    EXPECT_EQ(text.FindWord("A"), 3u);
}

TEST_F(StringDoubleBytePage, ChangesKeepCharactersWhole)
{
    // Reversing byte by byte would turn 83 41 into 41 83, a different text.
    EXPECT_EQ(std::string(Text("a" + kA + "b").Reverse().GetCString()), "b" + kA + "a");
    EXPECT_EQ(std::string(Text(kA + kSo).Insert(1, "X").GetCString()), kA + "X" + kSo);
    EXPECT_EQ(std::string(Text(kA + kSo + kHyo).Erase(1, 1).GetCString()), kA + kHyo);
    // The second byte of the first character is 0x61, an ASCII 'a'. Raising it to 0x41 would turn
    // this character into the one named kA.
    EXPECT_EQ(std::string(Text(kDi + "a").ToUpper().GetCString()), kDi + "A");
    EXPECT_EQ(std::string(Text(kFullA).ToLower().GetCString()), kFullSmallA);

    char buffer[4];
    // The whole text needs 4 bytes with its terminator. With 3, the double-byte character does not
    // fit and is left out entirely, so no lone lead byte ends the buffer.
    Text("a" + kA).CopyTo(buffer, 3);
    EXPECT_STREQ(buffer, "a");
    Text("a" + kA).CopyTo(buffer, 4);
    EXPECT_EQ(std::string(buffer), "a" + kA);
}

TEST_F(StringDoubleBytePage, ConvertsToAndFromUniStrings)
{
    const String text = Text(kNi + kHon + kGo);
    EXPECT_EQ(text.ToUniString().GetText(), u"\u65E5\u672C\u8A9E");
    EXPECT_EQ(std::string(String(GS::UniString(u"\u65E5\u672C\u8A9E"), 1, 1).GetCString()), kHon);

    GS::UniChar buffer[3];
    // Three units hold two characters and the terminator, so the third character is dropped.
    text.CopyToUnicode(buffer, sizeof buffer);
    EXPECT_EQ(std::u16string(buffer), u"\u65E5\u672C");
}

// ---- UTF-8 as the system page ---------------------------------------------------------------------

// Characters of one to four bytes, so that a count of bytes and one of characters part at once.
const std::string kE = "\xC3\xA9";  // U+00E9, two bytes
const std::string kAtLeast = "\xE2\x89\xA5";  // U+2265, three bytes
const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600, four bytes, two UTF-16 units
const std::string kLambda = "\xCE\xBB";  // U+03BB
const std::string kCapitalLambda = "\xCE\x9B";  // U+039B

// Runs each test with UTF-8 as the system page and, like the fixture for page 932, goes back to
// the Western page afterwards.
class StringUtf8Page : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeUTF8)); }
    void TearDown() override { standin::SetSystemCodePage(GS::kCharCodeWestern); }

    static String Text(const std::string& bytes) { return String(bytes.c_str()); }
    static std::string Bytes(const String& text) { return text.GetCString(); }
};

TEST_F(StringUtf8Page, CountsAndSearchesByCharacters)
{
    // The characters start at bytes 0, 1, 3, 6 and 10, which makes five characters in 11 bytes.
    // The expected offsets below follow from this layout.
    const String text = Text("a" + kE + kAtLeast + kGrin + "b");
    EXPECT_EQ(text.GetLength(), 5u);
    EXPECT_EQ(text.GetByteLength(), 11u);
    EXPECT_EQ(text.GetByteLength(3), 6u);
    // Byte 5 is the last byte of the third character. The characters starting at 0, 1 and 3 count,
    // the one starting at 6 does not.
    EXPECT_EQ(text.GetLength(5), 3u) << "the characters that start at or before byte 5";
    EXPECT_EQ(morvaine::GetCharacterOffset(text.GetCString(), 4), 10u);
    EXPECT_EQ(text.At(3), text.GetCString() + 6);
    EXPECT_THROW(text.At(5), std::out_of_range);
    EXPECT_EQ(Bytes(text.GetSubString(2, 2)), kAtLeast + kGrin);
    EXPECT_EQ(Bytes(String(text.GetCString(), 3)), "a" + kE + kAtLeast);

    EXPECT_EQ(text.Find(kGrin.c_str()), 3u);
    EXPECT_EQ(text.Find('b'), 4u);
    // The order within the set does not matter: the sign at 2 comes first in the text, though the
    // set names it second.
    EXPECT_EQ(text.FindFirstOf((kGrin + kAtLeast).c_str()), 2u);
    EXPECT_EQ(text.FindLastNotOf("b"), 3u);
    EXPECT_EQ(Text(kAtLeast + "x" + kAtLeast).ReverseFind(kAtLeast.c_str()), 2u);
    // Only whole characters match: the last byte of one is not the first of another.
    EXPECT_EQ(text.Find("\xA9"), kNone);
    EXPECT_EQ(Text(kE).FindFirstOf("\xC3"), kNone);

    std::vector<String> items;
    Text("1" + kAtLeast + kGrin + kAtLeast + "3").Split(kAtLeast.c_str(), items);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Bytes(items[1]), kGrin);

    // A sequence cut short before the terminator is one character of its own.
    EXPECT_EQ(Text("a\xE2\x89").GetLength(), 2u);
}

TEST_F(StringUtf8Page, ChangesKeepCharactersWhole)
{
    EXPECT_EQ(Bytes(Text("a" + kE + kGrin).Reverse()), kGrin + kE + "a");
    EXPECT_EQ(Bytes(Text(kAtLeast + kGrin).Insert(1, "X")), kAtLeast + "X" + kGrin);
    EXPECT_EQ(Bytes(Text(kE + kAtLeast + kGrin).Erase(1, 1)), kE + kGrin);
    // The last two arguments pick one character of the source, so its four bytes replace the three
    // of the old character and the 'x' stays out.
    EXPECT_EQ(Bytes(Text(kE + kAtLeast).Replace(1, 1, Text(kGrin + "x"), 0, 1)), kE + kGrin);
    EXPECT_EQ(Bytes(Text(kLambda + "x").ToUpper()), kCapitalLambda + "X");
    EXPECT_EQ(Bytes(Text(kCapitalLambda).ToLower()), kLambda);

    // A buffer takes whole characters only: five bytes and the terminator hold "a" and the two bytes of
    // e acute, not the three of the sign after them; six hold all three characters.
    char buffer[7];
    Text("a" + kE + kAtLeast).CopyTo(buffer, 6);
    EXPECT_EQ(std::string(buffer), "a" + kE);
    Text("a" + kE + kAtLeast).CopyTo(buffer, 7);
    EXPECT_EQ(std::string(buffer), "a" + kE + kAtLeast);
}

TEST_F(StringUtf8Page, ConvertsToUniStringsWithoutSplittingACharacter)
{
    const String text = Text(kE + kGrin + kAtLeast);
    EXPECT_EQ(text.ToUniString().GetText(), u"\u00E9\U0001F600\u2265");
    // Start and count are characters, not UTF-16 units: one character from index 1 brings both
    // units of the pair.
    EXPECT_EQ(Bytes(String(GS::UniString(u"\u00E9\U0001F600\u2265"), 1, 1)), kGrin);

    // Room for two units: the character of two units after e acute does not fit, and neither of its
    // halves is written.
    GS::UniChar buffer[4];
    text.CopyToUnicode(buffer, 3 * sizeof(GS::UniChar));
    EXPECT_EQ(std::u16string(buffer), u"\u00E9");
    // Four units hold one for the first character, two for the second and the terminator. The last
    // character needs only one unit but finds no room.
    text.CopyToUnicode(buffer, sizeof buffer);
    EXPECT_EQ(std::u16string(buffer), u"\u00E9\U0001F600");
}

// ---- Measuring -----------------------------------------------------------------------------------

class StringLineLength : public testsupport::HostFixture {};

TEST_F(StringLineLength, HandsTheHostTheStyleAndTheText)
{
    // Declared before the handler, which writes to it by reference, so that it can be examined
    // after the call.
    acapi::TextLineLengthRecord seen{};
    host_.SetHandler(sim::Family::Goodies, acapi::kGetTextLineLength, [&seen](void* record, void* width, void*, void*) {
        // The handler copies the whole record, since it receives only a pointer to it, and then
        // sets a width that the caller must get back unchanged.
        seen = *static_cast<const acapi::TextLineLengthRecord*>(record);
        *static_cast<double*>(width) = 12.5;
        return acapi::kNoError;
    });
    const String text("abcd");
    EXPECT_EQ(text.GetLineLength(7, 3, 9.0, 2.5, 0x1234), 12.5);
    // The one argument 0x1234 arrives twice: whole in value, and as its low byte 0x34 in
    // valueByte.
    EXPECT_EQ(seen.value, 0x1234);
    EXPECT_EQ(seen.valueByte, 0x34);
    EXPECT_EQ(seen.font, 7);
    EXPECT_EQ(seen.face, 3);
    EXPECT_EQ(seen.height, 9.0);
    EXPECT_EQ(seen.size, 2.5);
    // The pointers are compared, not the characters: the host must get the String's own text and
    // not a copy.
    EXPECT_EQ(seen.text, text.GetCString());
}

TEST_F(StringLineLength, MeasuresWithTheHostAndAnswersZeroWithoutIt)
{
    // Four characters of 0.6 x size, bold (face bit 0) 1.1 times as wide, font 5 1.1 times as wide.
    EXPECT_DOUBLE_EQ(String("abcd").GetLineLength(5, 1, 9.0, 2.0, 0), 4 * 0.6 * 2.0 * 1.1 * 1.1);

    EXPECT_EQ(String().GetLineLength(5, 1, 9.0, 2.0, 0), 0.0);
    // The count is still 1 from the first measurement, so the empty text was answered with 0
    // without calling the host.
    EXPECT_EQ(host_.CountCalls(sim::Family::Goodies, acapi::kGetTextLineLength), 1u);

    // An error from the host is not passed on: the answer is 0, the same as for an empty text.
    host_.FailCall(sim::Family::Goodies, acapi::kGetTextLineLength, acapi::kErrGeneral);
    EXPECT_EQ(String("abcd").GetLineLength(5, 1, 9.0, 2.0, 0), 0.0);
}

}  // namespace
