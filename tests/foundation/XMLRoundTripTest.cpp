// Every kind of record, written to its exact text and read back to the same values, in the three option
// sets: one row per record type.
#include "tests/support/XMLRoundTrip.h"

#include "tests/foundation/XMLTestRecords.h"
#include "tests/support/HostFixture.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/PackageStore.h"
#include "framework/foundation/String.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLAssembly.h"
#include "framework/foundation/XMLKeptText.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLWriter.h"
#include "standin/libs/CodePages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace morvaine {
namespace {

using xmltest::Clause;
using xmltest::Note;
using xmltest::NoteList;
using xmltest::NoteMap;
using xmltest::Preferences;
using xmltest::ExpectRoundTrip;
using xmltest::Options;
using xmltest::Read;
using xmltest::RoundTrip;
using xmltest::Write;

// Adds nothing to HostFixture. What the tests share comes from that base, and a test that changes
// the system code page sets the Western one again itself.
class XMLRoundTripTest : public testsupport::HostFixture {};

// Fills the fields with values that expose how their type is formatted, so the expected text of
// the clause row depends on these exact numbers. Changing one here means changing the matching
// line of that text. The caller owns the result.
std::unique_ptr<Clause> MakeClause()
{
    auto clause = std::make_unique<Clause>();
    // \xE7 is a c with cedilla as one Windows-1252 byte. In the UTF-8 text it becomes the two
    // bytes \xC3\xA7.
    clause->section = "4.2 Ma\xE7onnerie";
    clause->number = -12;
    // The largest 32-bit unsigned value; handled as signed it would come out as -1.
    clause->revision = 4294967295u;
    // The floating-point fields do not share one format: price 12.5 is written with two decimals
    // as 12.50, width 1.5 stays 1.5, and factor 0.25 gets six decimals as 0.250000.
    clause->price = 12.5;
    clause->width = 1.5;
    // Seven digits are one more than the written form keeps: the text is 1.23457e+006, with six
    // significant digits and a three-digit exponent. Parsed exactly, that text is 1234570, not
    // 1234567.
    clause->ratio = 1234567.0;
    clause->factor = 0.25;
    // 2 to the 40th power, which does not fit in 32 bits, so a size cut to 32 bits on the way
    // would come out as 0.
    clause->size = 1099511627776u;
    // Given in lower case but expected in upper case, so the text shows the writer's own form and
    // not the string passed in.
    clause->guid = Guid(String("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"));
    clause->issued.Set(2014, 3, 7, 9, 5, 0);
    // The offset labels the time and does not shift it: 09:05 stays 09:05 in the text and gains
    // +01:00.
    clause->issued.SetUTCOffset(1, 0);
    clause->open = true;
    // The empty body is expected as an opening and a closing tag, unlike a list without items,
    // which becomes the single tag <notes/>.
    clause->notes.notes.push_back(std::make_unique<Note>(1, false, "Why?", ""));
    // Both kinds of quote and the ampersand are escaped even in element text, while the line break
    // and the two spaces after it must survive unchanged.
    clause->notes.notes.push_back(std::make_unique<Note>(2, true, "a \"b\" & 'c'", "x\n  y"));
    return clause;
}

TEST_F(XMLRoundTripTest, EveryRecordTypeWritesItsExactTextAndReadsBack)
{
    // A row gives a name, a maker for the filled record, a maker for the record to read into, and
    // the expected text. That text is the indented layout, with the XML declaration, a tab per
    // level and a line break after each element. Line breaks inside a value belong to the value
    // and get no tabs.
    const RoundTrip rows[] = {
        {"record with attributes",
         [] { return std::make_unique<Note>(7, true, "Why? <b>", "line 1\nline 2 & more"); },
         [] { return std::make_unique<Note>(); },
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<note id=\"7\" isAccepted=\"1\">\n"
         "\t<title>Why? &lt;b&gt;</title>\n"
         "\t<body>line 1\nline 2 &amp; more</body>\n"
         "</note>\n"},
        {"record of every unit kind with a list", [] { return MakeClause(); },
         [] { return std::make_unique<Clause>(); },
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<clause>\n"
         "\t<section>4.2 Ma\xC3\xA7onnerie</section>\n"
         "\t<number>-12</number>\n"
         "\t<revision>4294967295</revision>\n"
         "\t<price>12.50</price>\n"
         "\t<width>1.5</width>\n"
         "\t<ratio>1.23457e+006</ratio>\n"
         "\t<factor>0.250000</factor>\n"
         "\t<size>1099511627776</size>\n"
         "\t<guid>0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9</guid>\n"
         "\t<issued>2014-03-07T09:05:00+01:00</issued>\n"
         "\t<isOpen>1</isOpen>\n"
         "\t<notes>\n"
         "\t\t<note id=\"1\" isAccepted=\"0\">\n"
         "\t\t\t<title>Why?</title>\n"
         "\t\t\t<body></body>\n"
         "\t\t</note>\n"
         "\t\t<note id=\"2\" isAccepted=\"1\">\n"
         "\t\t\t<title>a &quot;b&quot; &amp; &apos;c&apos;</title>\n"
         "\t\t\t<body>x\n  y</body>\n"
         "\t\t</note>\n"
         "\t</notes>\n"
         "</clause>\n"},
        {"empty list",
         [] { return std::make_unique<NoteList>(); }, [] { return std::make_unique<NoteList>(); },
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<notes/>\n"},
        {"map with attribute keys",
         [] {
             // The entries are added as "b?" and then "a", but the text lists "a" first, so the
             // order comes from the keys and not from insertion. The key is written as an
             // attribute ahead of the note's own id and isAccepted.
             auto map = std::make_unique<NoteMap>();
             map->notes["b?"] = std::make_unique<Note>(2, false, "B", "");
             map->notes["a"] = std::make_unique<Note>(1, true, "A", "text");
             return map;
         },
         [] { return std::make_unique<NoteMap>(); },
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<noteMap>\n"
         "\t<note key=\"a\" id=\"1\" isAccepted=\"1\">\n"
         "\t\t<title>A</title>\n"
         "\t\t<body>text</body>\n"
         "\t</note>\n"
         "\t<note key=\"b?\" id=\"2\" isAccepted=\"0\">\n"
         "\t\t<title>B</title>\n"
         "\t\t<body></body>\n"
         "\t</note>\n"
         "</noteMap>\n"},
        {"package",
         [] {
             auto prefs = std::make_unique<Preferences>();
             // Backslashes pass through as they are; only the angle brackets are escaped.
             prefs->path = "C:\\Specs\\Project <1>.zex";
             prefs->linked = true;
             return prefs;
         },
         [] { return std::make_unique<Preferences>(); },
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<zexlinkPrefs>\n"
         "\t<specificationPath>C:\\Specs\\Project &lt;1&gt;.zex</specificationPath>\n"
         "\t<isLinked>1</isLinked>\n"
         "</zexlinkPrefs>\n"},
        {"package store (a settings file)",
         [] {
             // The name given to the store is the tag of the root element, and the package is
             // nested under its own tag, zexlinkPrefs.
             auto store = std::make_unique<PackageStore>("frameworkPreferenceStore");
             auto prefs = std::make_unique<Preferences>();
             // The linked flag is left alone, so the 0 in the expected text is the default of a
             // new Preferences.
             prefs->path = "p";
             store->SetPackage(std::move(prefs), false);
             return store;
         },
         [] {
             // The store to read into carries the same root name and already holds a default
             // Preferences for the text to fill.
             auto store = std::make_unique<PackageStore>("frameworkPreferenceStore");
             store->SetPackage(std::make_unique<Preferences>(), false);
             return store;
         },
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<frameworkPreferenceStore>\n"
         "\t<zexlinkPrefs>\n"
         "\t\t<specificationPath>p</specificationPath>\n"
         "\t\t<isLinked>0</isLinked>\n"
         "\t</zexlinkPrefs>\n"
         "</frameworkPreferenceStore>\n"},
        {"user database collection",
         [] {
             auto collection = std::make_unique<UserDatabaseCollection>("morvainePresets");
             collection->AddItem(std::make_unique<Note>(5, false, "n", "b"));
             return collection;
         },
         [] {
             // As with the store, the collection to read into has the same root name and one blank
             // note in place, matching the single note in the text.
             auto collection = std::make_unique<UserDatabaseCollection>("morvainePresets");
             collection->AddItem(std::make_unique<Note>());
             return collection;
         },
         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
         "<morvainePresets>\n"
         "\t<note id=\"5\" isAccepted=\"0\">\n"
         "\t\t<title>n</title>\n"
         "\t\t<body>b</body>\n"
         "\t</note>\n"
         "</morvainePresets>\n"},
    };
    for (const RoundTrip& row : rows)
        ExpectRoundTrip(row);
}

// On a double-byte system page text is converted both ways, and a character whose second byte is a
// backslash stays one character.
TEST_F(XMLRoundTripTest, TextOfADoubleBytePageTravelsAsUTF8)
{
    // The byte strings below mean what the test intends only under the Japanese page, so there is
    // no point in going on if it cannot be set.
    ASSERT_TRUE(standin::SetSystemCodePage(GS::kCharCodeJapanese));
    // In the title, \x83\x5C and \x95\x5C are two characters whose second byte equals a backslash.
    // Handled byte by byte, each would split in two; converted as pairs they become \xE3\x82\xBD
    // and \xE8\xA1\xA8, three UTF-8 bytes each.
    Note note(1, false, "\x83\x5C\x95\x5C & <", "\x83\x41");
    // With kModuleData the text has no XML declaration, tabs or line breaks, so it can be compared
    // as one line.
    const std::string text = Write(note, Options::kModuleData);
    EXPECT_EQ(text, "<note id=\"1\" isAccepted=\"0\"><title>\xE3\x82\xBD\xE8\xA1\xA8 &amp; &lt;</title>"
                    "<body>\xE3\x82\xA2</body></note>");
    Note fresh;
    ASSERT_TRUE(Read(fresh, text));
    // Compared in the bytes of the system page, which proves the way back from UTF-8 as well.
    EXPECT_EQ(fresh.title, note.title);
    EXPECT_EQ(fresh.body, note.body);
    // The next test expects Windows-1252 bytes, such as \xE9 for an accented e.
    standin::SetSystemCodePage(GS::kCharCodeWestern);
}

// One text kept as the document held it while the system page cannot hold it whole.
class KeptNote : public XMLAssembly {
public:
    const char* GetTagName() const override { return "note"; }
    bool HasAttributes() const override { return false; }
    uint32_t GetItemCount() const override { return 1; }
    // The proxy is new on every call and is given pointers to text and kept, so the state lives in
    // this object, which must outlive the proxy. The attribute pass gets nothing because the text
    // is an element.
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override
    {
        if (attributePass || index != 0)
            return nullptr;
        return std::make_unique<XMLKeptTextProxy>(&text, &kept, "text");
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return name == "text" ? GetItem(0, false) : nullptr;
    }
    void SetDefault() override { text.Clear(); }

    String text;
    // The document's form of the text, handed to the proxy beside the value. It is written only
    // while text still equals the value that was read.
    KeptText kept;
};

// Under Windows-1252 a text the page cannot hold whole is written back as the document had it, whatever
// pieces it was read in (character data, references, CDATA sections, comments between them); a text the
// page holds is written from its value.
TEST_F(XMLRoundTripTest, ATextThePageCannotHoldIsWrittenBackWhole)
{
    struct Case {
        const char* name;
        const char* text;  // between the tags, UTF-8
        const char* value;  // in the system page
        const char* written;  // between the tags, UTF-8
    };
    // A character the page lacks reads as one question mark, however many UTF-8 bytes it has: the
    // four bytes \xF0\x9F\x98\x80 give a single "?". What is kept is the characters, not the
    // markup, so the comment disappears and the "<" from the CDATA section comes back as &lt;. In
    // the last case the first question mark is real and the second stands for \xCE\xBB, so a "?"
    // in the value does not by itself mean a loss.
    const Case cases[] = {
        {"held", "caf\xC3\xA9 &amp; co", "caf\xE9 & co", "caf\xC3\xA9 &amp; co"},
        {"one piece", "\xCE\xA9mega &lt;3&gt;", "?mega <3>", "\xCE\xA9mega &lt;3&gt;"},
        {"held first, then not", "caf\xC3\xA9 <!-- x --><![CDATA[\xCE\xBB<]]> &amp; \xF0\x9F\x98\x80",
         "caf\xE9 ?< & ?", "caf\xC3\xA9 \xCE\xBB&lt; &amp; \xF0\x9F\x98\x80"},
        {"a question mark of its own", "Why? \xCE\xBB", "Why? ?", "Why? \xCE\xBB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new note for each case, so no kept text carries over from the one before.
        KeptNote note;
        ASSERT_TRUE(Read(note, std::string("<note><text>") + c.text + "</text></note>"));
        EXPECT_EQ(note.text, c.value);
        EXPECT_EQ(Write(note, Options::kModuleData), std::string("<note><text>") + c.written + "</text></note>");
    }
    // Changed, the text is written as it now reads; read again from a text the page holds, nothing of
    // the earlier one is kept.
    KeptNote note;
    ASSERT_TRUE(Read(note, "<note><text>\xCE\xA9</text></note>"));
    // The omega was read as "?", and "? x" no longer equals that, so the value itself is written.
    note.text = "? x";
    EXPECT_EQ(Write(note, Options::kModuleData), "<note><text>? x</text></note>");
    // Equal again to the value that was read, so the omega returns: the write in between did not
    // discard the kept text.
    note.text = "?";
    EXPECT_EQ(Write(note, Options::kModuleData), "<note><text>\xCE\xA9</text></note>");
    // The value is "?" once more, but this time the document really held a question mark. Were the
    // omega still kept, the write below would bring it back.
    ASSERT_TRUE(Read(note, "<note><text>?</text></note>"));
    EXPECT_EQ(Write(note, Options::kModuleData), "<note><text>?</text></note>");
}

}  // namespace
}  // namespace morvaine
