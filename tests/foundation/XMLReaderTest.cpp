// The reader on documents of its own writer and of outside programs: which item reads which element,
// attributes, markup, references, encodings, and every way a document is refused.
#include "framework/foundation/XMLReader.h"

#include "tests/foundation/XMLTestRecords.h"
#include "tests/support/HostFixture.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLKeptText.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "standin/libs/CodePages.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace morvaine {
namespace {

using xmltest::Clause;
using xmltest::Note;
using xmltest::NoteMap;

class XMLReaderTest : public testsupport::HostFixture {
protected:
    // Reads the input into target and answers the result.
    static XMLReadResult ReadInput(XMLShipping& target, DataBufferIn& input)
    {
        XMLReader reader(&input);
        const bool read = reader.Read(target);
        EXPECT_EQ(read, reader.GetResult().status == XMLReadStatus::kOk);
        return reader.GetResult();
    }

    // Reads the text into target and answers the result.
    XMLReadResult Read(XMLShipping& target, const std::string& text)
    {
        String source(text.c_str());
        DataBufferIn input(source, 0);
        return ReadInput(target, input);
    }

    bool ReadsWell(XMLShipping& target, const std::string& text)
    {
        return Read(target, text).status == XMLReadStatus::kOk;
    }

    // Reads the text into target from a file of the host's drive and answers the result.
    XMLReadResult ReadFromFile(XMLShipping& target, const std::string& text)
    {
        std::filesystem::create_directories(root_ / "drive_c" / "xml");
        std::ofstream(root_ / "drive_c" / "xml" / "read.xml", std::ios::binary | std::ios::trunc) << text;
        DataFile file(String("C:\\xml\\read.xml"), DataFile::kReadMode, false);
        DataBufferIn input(file, 0);
        return ReadInput(target, input);
    }
};

// A record with one record member, to see where a document's root element goes.
class Holder : public XMLAssembly {
public:
    static constexpr const char* kNames[] = {"note", "label"};
    const char* GetTagName() const override { return "holder"; }
    uint32_t GetItemCount() const override { return 2; }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        if (index == 0)
            return std::make_unique<XMLAssemblyProxy>(note);
        if (index == 1)
            return std::make_unique<XMLTypeProxy<String>>(&label, kNames[1]);
        return nullptr;
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }

    Note note;
    String label;
};

TEST_F(XMLReaderTest, TheRootElementFillsAMemberOrTheTargetItself)
{
    Note note(7, true, "old", "kept");
    EXPECT_TRUE(ReadsWell(note, ""));
    EXPECT_EQ(note.title, "old");

    // A root that matches neither a member nor the target is skipped whole.
    EXPECT_TRUE(ReadsWell(note, "<other><title>x</title></other>"));
    EXPECT_EQ(note.title, "old");

    // The target's own name: the target is read (and reset first, as every container is).
    EXPECT_TRUE(ReadsWell(note, "<note id=\"3\"><title>new</title></note>"));
    EXPECT_EQ(note.id, 3u);
    EXPECT_EQ(note.title, "new");
    EXPECT_TRUE(note.body.IsEmpty());

    // A member named like the root takes it, not the target.
    Holder holder;
    EXPECT_TRUE(ReadsWell(holder, "<note><title>inner</title></note>"));
    EXPECT_EQ(holder.note.title, "inner");

    // A unit never takes the root element.
    String text("unchanged");
    XMLTypeProxy<String> unit(&text, "text");
    EXPECT_TRUE(ReadsWell(unit, "<text>x</text>"));
    EXPECT_EQ(text, "unchanged");
}

TEST_F(XMLReaderTest, EmptyElementsLeaveUnitsAndResetRecords)
{
    Holder holder;
    holder.label = "label";
    holder.note = Note(1, true, "t", "b");
    EXPECT_TRUE(ReadsWell(holder, "<holder><label/><note/></holder>"));
    EXPECT_EQ(holder.label, "label");
    EXPECT_TRUE(holder.note.title.IsEmpty());

    holder.note = Note(1, true, "t", "b");
    EXPECT_TRUE(ReadsWell(holder, "<holder><label></label><note></note></holder>"));
    EXPECT_EQ(holder.label, "label");
    EXPECT_EQ(holder.note.id, 0u);
}

TEST_F(XMLReaderTest, AttributesReadAsChildElements)
{
    Note note;
    // An attribute and an element of the same name fill the same member; the later one wins.
    EXPECT_TRUE(ReadsWell(note, "<note title=\"attribute\" body='a \"quoted\" text'><title>element</title></note>"));
    EXPECT_EQ(note.title, "element");
    EXPECT_EQ(note.body, "a \"quoted\" text");
    EXPECT_TRUE(ReadsWell(note, "<note title = \"it's &lt;here&gt;\" isAccepted='true' unknown=\"x\"/>"));
    EXPECT_EQ(note.title, "it's <here>");
    EXPECT_TRUE(note.accepted);
    // A question mark, or what opens other markup, in an attribute value is text like any other.
    EXPECT_TRUE(ReadsWell(note, "<note title=\"Why?\" body=\"&lt;!-- ![CDATA[ ?\"/>"));
    EXPECT_EQ(note.title, "Why?");
    EXPECT_EQ(note.body, "<!-- ![CDATA[ ?");
    // Trailing white space in a start tag.
    EXPECT_TRUE(ReadsWell(note, "<note ><title >t</title  ></note>"));
    EXPECT_EQ(note.title, "t");
}

TEST_F(XMLReaderTest, TextKeepsItsWhiteSpaceAndDecodesReferences)
{
    Note note;
    EXPECT_TRUE(ReadsWell(note, "<note><title>\n  text\n</title><body>&#x4a;&#X41;&foo;&#65;&amp;lt; & rest</body></note>"));
    EXPECT_EQ(note.title, "\n  text\n");
    EXPECT_EQ(note.body, "J??A&lt; & rest");
}

// One text with what is kept of it, and the number of characters the reader said the page could not
// hold.
class ReferencedNote : public XMLAssembly {
public:
    class TextProxy final : public XMLKeptTextProxy {
    public:
        TextProxy(ReferencedNote& note) : XMLKeptTextProxy(&note.text, &note.kept, "text"), note_(note) {}
        void NoteReplacedCharacters(uint32_t count) override { note_.replaced += count; }

    private:
        ReferencedNote& note_;
    };

    const char* GetTagName() const override { return "note"; }
    uint32_t GetItemCount() const override { return 1; }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        return index == 0 ? std::make_unique<TextProxy>(*this) : nullptr;
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return name == "text" ? GetItem(0, false) : nullptr;
    }
    void SetDefault() override
    {
        text.Clear();
        kept.Clear();
        replaced = 0;
    }

    String text;
    KeptText kept;
    uint32_t replaced = 0;
};

// A character reference gives its character under every page: held where the page has it, else "?"
// counted as replaced and kept whole beside the value, as the same character written plainly is, in
// character data and in an attribute alike. Values that are no character stay "?" and are not counted.
TEST_F(XMLReaderTest, AReferenceGivesItsCharacterUnderEveryPage)
{
    struct Page {
        const char* name;
        GSCharCode code;
    };
    const Page pages[] = {{"1252", GS::kCharCodeWestern}, {"932", GS::kCharCodeJapanese}, {"65001", GS::kCharCodeUTF8}};
    struct Case {
        const char* text;  // in the document, UTF-8
        const char* whole;  // UTF-8
        const char* inPage[3];
        uint32_t replaced[3];
    };
    const Case cases[] = {
        {"caf&#233;", "caf\xC3\xA9", {"caf\xE9", "caf?", "caf\xC3\xA9"}, {0, 1, 0}},
        {"caf&#xE9;", "caf\xC3\xA9", {"caf\xE9", "caf?", "caf\xC3\xA9"}, {0, 1, 0}},
        {"caf&#xe9;", "caf\xC3\xA9", {"caf\xE9", "caf?", "caf\xC3\xA9"}, {0, 1, 0}},
        // Written plainly and by reference, the same character reads the same.
        {"\xCE\xA9 &#937;", "\xCE\xA9 \xCE\xA9", {"? ?", "\x83\xB6 \x83\xB6", "\xCE\xA9 \xCE\xA9"}, {2, 0, 0}},
        // A reference the first character lost, after one the page holds.
        {"\xC3\xA9 &#x1F600; &amp;", "\xC3\xA9 \xF0\x9F\x98\x80 &", {"\xE9 ? &", "? ? &", "\xC3\xA9 \xF0\x9F\x98\x80 &"},
         {1, 2, 0}},
        {"&#0;&#xD800;&#x110000;", "???", {"???", "???", "???"}, {0, 0, 0}},
    };
    const ScopeExit westernAgain([] { standin::SetSystemCodePage(GS::kCharCodeWestern); });
    for (size_t page = 0; page < std::size(pages); ++page) {
        ASSERT_TRUE(standin::SetSystemCodePage(pages[page].code));
        for (const Case& c : cases) {
            for (const bool attribute : {false, true}) {
                SCOPED_TRACE(std::string(c.text) + " under " + pages[page].name + (attribute ? ", an attribute" : ""));
                const std::string document = attribute ? std::string("<note text=\"") + c.text + "\"/>"
                                                       : std::string("<note><text>") + c.text + "</text></note>";
                ReferencedNote note;
                ASSERT_TRUE(ReadsWell(note, document));
                EXPECT_EQ(note.text, c.inPage[page]);
                EXPECT_EQ(note.replaced, c.replaced[page]);
                const std::string* kept = note.kept.For(note.text);
                if (c.replaced[page] > 0) {
                    ASSERT_NE(kept, nullptr);
                    EXPECT_EQ(*kept, c.whole);
                } else {
                    EXPECT_EQ(kept, nullptr);
                }
            }
        }
    }
}

TEST_F(XMLReaderTest, CommentsInstructionsAndCData)
{
    Note note;
    const char* document =
        "<?xml version=\"1.0\"?>\n"
        "<?other instruction?>\n"
        "<!-- is it? -->\n"
        "<note>\n"
        "<!-- a > b -->\n"
        "<title><![CDATA[<raw> & ] > text]]></title>\n"
        "<body>first<!-- between -->last</body>\n"
        "</note>\n";
    EXPECT_TRUE(ReadsWell(note, document));
    EXPECT_EQ(note.title, "<raw> & ] > text");
    EXPECT_EQ(note.body, "firstlast");
}

// An element's text is one text however comments, instructions and CDATA sections cut it: a unit that
// kept only the last piece would lose the rest, and a number would read as its last digits.
TEST_F(XMLReaderTest, TextCutByOtherMarkupIsOneText)
{
    struct Case {
        const char* name;
        const char* document;
        const char* title;
    };
    const Case cases[] = {
        {"comment", "<note><title>a<!-- c -->b</title></note>", "ab"},
        {"instruction", "<note><title>a<?pi c?>b</title></note>", "ab"},
        {"CDATA", "<note><title>a<![CDATA[<c>]]>b</title></note>", "a<c>b"},
        {"all three, references decoded outside the section only",
         "<note><title>&lt;<!-- 1 -->&amp;<?pi 2?><![CDATA[&amp;]]>&gt;</title></note>", "<&&amp;>"},
        {"an empty section between two pieces", "<note><title>a<![CDATA[]]>b</title></note>", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Note note;
        EXPECT_TRUE(ReadsWell(note, c.document));
        EXPECT_EQ(note.title, c.title);
    }

    Clause clause;
    EXPECT_TRUE(ReadsWell(clause, "<clause><number>1<!-- c -->2<![CDATA[3]]></number></clause>"));
    EXPECT_EQ(clause.number, 123);

    // A child element still ends the text before it: a container is handed each piece on its own.
    Note note;
    EXPECT_TRUE(ReadsWell(note, "<note>a<!-- c --><title>t</title>b</note>"));
    EXPECT_EQ(note.title, "t");
}

// A section ends at the first "]]>" and an instruction at the first "?>", whatever brackets and
// question marks come before them.
TEST_F(XMLReaderTest, MarkupEndsAtItsFirstTerminator)
{
    struct Case {
        const char* name;
        const char* document;
        const char* title;
    };
    const Case cases[] = {
        {"CDATA ending in ']'", "<note><title><![CDATA[x[0]]]></title></note>", "x[0]"},
        {"CDATA holding ']]'", "<note><title><![CDATA[a]]b]]></title></note>", "a]]b"},
        {"CDATA holding ']]' before a '>'", "<note><title><![CDATA[a]] > b]]></title></note>", "a]] > b"},
        {"CDATA of brackets only", "<note><title><![CDATA[]]]]></title></note>", "]]"},
        {"empty CDATA", "<note><title><![CDATA[]]></title></note>", ""},
        {"instruction with '?'", "<?xml-stylesheet href=\"s.xsl?v=2\"?><note><title>t</title></note>", "t"},
        {"declaration with '?'", "<?xml version=\"1.0\" encoding=\"UTF-8\" note=\"why?\"?><note><title>t</title></note>",
         "t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Note note;
        EXPECT_TRUE(ReadsWell(note, c.document));
        EXPECT_EQ(note.title, c.title);
    }
}

TEST_F(XMLReaderTest, TheDeclarationChoosesTheEncoding)
{
    struct Case {
        const char* name;
        std::string document;
        const char* title;
    };
    const Case cases[] = {
        {"no declaration: UTF-8", "<note><title>caf\xC3\xA9</title></note>", "caf\xE9"},
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><note><title>caf\xC3\xA9</title></note>", "caf\xE9"},
        {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><note><title>caf\xE9</title></note>", "caf\xE9"},
        {"Cyrillic", "<?xml version='1.0' encoding='windows-1251'?><note><title>\xE0</title></note>", "?"},
        // An encoding outside the table switches conversion off: the bytes stay as they are.
        {"unknown", "<?xml version=\"1.0\" encoding=\"x-unknown\"?><note><title>caf\xC3\xA9</title></note>",
         "caf\xC3\xA9"},
        {"CDATA converted", "<note><title><![CDATA[caf\xC3\xA9]]></title></note>", "caf\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Note note;
        EXPECT_TRUE(ReadsWell(note, c.document));
        EXPECT_EQ(note.title, c.title);
    }
}

// A UTF-16 file is turned into text by its stream; its declaration, which names UTF-16 as it should,
// must not make the reader convert that text a second time.
TEST_F(XMLReaderTest, AByteOrderMarkDecidesTheEncoding)
{
    auto utf16 = [](const std::u16string& text, bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (char16_t unit : text) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    };
    // Body text long enough that the title comes well after the stream's first refill.
    const std::u16string padding(3 * DataBufferIn::kBufferSize, u'x');
    struct Case {
        const char* name;
        std::string bytes;
        const char* title;
        size_t bodyLength;
    };
    const std::u16string declaration = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n";
    const std::u16string shortNote = u"<note><title>caf\u00E9 abc</title></note>";
    const std::u16string longNote =
        u"<note><body>" + padding + u"</body><title>caf\u00E9 abc \u00FC</title></note>";
    const Case cases[] = {
        {"little-endian", utf16(declaration + shortNote, false), "caf\xE9 abc", 0},
        {"big-endian", utf16(declaration + shortNote, true), "caf\xE9 abc", 0},
        {"little-endian, past the first refill", utf16(declaration + longNote, false), "caf\xE9 abc \xFC",
         padding.size()},
        {"big-endian, past the first refill", utf16(declaration + longNote, true), "caf\xE9 abc \xFC",
         padding.size()},
        // A UTF-8 mark wins over a declared single-byte encoding too.
        {"UTF-8 mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><note><title>caf\xC3\xA9 abc</title></note>",
         "caf\xE9 abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Note note;
        EXPECT_EQ(ReadFromFile(note, c.bytes).status, XMLReadStatus::kOk);
        EXPECT_EQ(note.title, c.title);
        EXPECT_EQ(note.body.GetByteLength(), c.bodyLength);
    }
}

// Without a byte-order mark the stream hands over single bytes, which cannot be UTF-16 whatever the
// declaration says: the text is read as the 8-bit text it is, from memory and from files alike, and a
// text of one byte is no half character to be converted.
TEST_F(XMLReaderTest, ADeclaredUTF16WithoutAMarkIsReadAsEightBitText)
{
    struct Case {
        const char* written;  // UTF-8
        const char* read;     // the system page
    };
    for (const Case& c : {Case{"caf\xC3\xA9 abc", "caf\xE9 abc"}, Case{"x", "x"}, Case{"ab", "ab"}}) {
        const std::string document = std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><note><title>") +
                                     c.written + "</title><body><![CDATA[" + c.written + "]]></body></note>";
        const String expected(c.read);
        {
            SCOPED_TRACE(std::string("memory: ") + c.read);
            Note note;
            EXPECT_TRUE(ReadsWell(note, document));
            EXPECT_EQ(note.title, expected);
            EXPECT_EQ(note.body, expected);
        }
        {
            SCOPED_TRACE(std::string("file: ") + c.read);
            Note note;
            EXPECT_EQ(ReadFromFile(note, document).status, XMLReadStatus::kOk);
            EXPECT_EQ(note.title, expected);
            EXPECT_EQ(note.body, expected);
        }
    }
}

TEST_F(XMLReaderTest, MapsTakeTheirEntries)
{
    NoteMap map;
    EXPECT_TRUE(ReadsWell(map, "<noteMap><note key=\"b\"><title>B</title></note><other/><skipped>x</skipped>"
                               "<note key=\"a\" id=\"1\"/></noteMap>"));
    ASSERT_EQ(map.notes.size(), 2u);
    EXPECT_EQ(map.notes["a"]->id, 1u);
    EXPECT_EQ(map.notes["b"]->title, "B");

    // A map that refuses an entry fails the whole read.
    EXPECT_EQ(Read(map, "<noteMap><note><title>no key</title></note></noteMap>").status,
              XMLReadStatus::kEntryRefused);
}

TEST_F(XMLReaderTest, RefusesBrokenDocuments)
{
    struct Case {
        const char* name;
        const char* document;
        XMLReadStatus status;
    };
    const Case cases[] = {
        {"unterminated tag", "<note><title", XMLReadStatus::kUnterminatedMarkup},
        {"unterminated comment", "<note><!-- a > b", XMLReadStatus::kUnterminatedMarkup},
        {"unterminated instruction", "<?xml version='1.0'", XMLReadStatus::kUnterminatedMarkup},
        {"unterminated CDATA", "<note><title><![CDATA[a]> b", XMLReadStatus::kUnterminatedMarkup},
        {"comment going on after its end", "<!-- a -- b -->", XMLReadStatus::kMalformedMarkup},
        {"empty tag", "<note><></note>", XMLReadStatus::kEmptyTag},
        {"empty element without name", "<note></></note>", XMLReadStatus::kEmptyTag},
        {"attribute without value", "<note title></note>", XMLReadStatus::kMalformedAttributes},
        {"attribute without name", "<note =\"x\"></note>", XMLReadStatus::kMalformedAttributes},
        {"unclosed value", "<note title=\"x></note>", XMLReadStatus::kMalformedAttributes},
        {"name with an '&'", "<no&te></no&te>", XMLReadStatus::kMalformedMarkup},
        {"mismatched end tag", "<note><title>x</body></note>", XMLReadStatus::kMismatchedEndTag},
        {"mismatch inside a skipped element", "<other><a></b></other>", XMLReadStatus::kMismatchedEndTag},
        {"unclosed element", "<note><title>x</title>", XMLReadStatus::kUnclosedElement},
        {"boolean word", "<note isAccepted=\"yes\"/>", XMLReadStatus::kTextRefused},
        {"bad declaration", "<?xml version=\"1.0\" encoding=\"a\" version=\"x\" =\"\"?><note/>",
         XMLReadStatus::kBadDeclaration},
        {"CDATA without its ']]>'", "<note><title><![CDATA[a]] > b]</title></note>",
         XMLReadStatus::kUnterminatedMarkup},
        {"instruction without its '?>'", "<?pi a > b?", XMLReadStatus::kUnterminatedMarkup},
        // What the reader does not take.
        {"document type", "<!DOCTYPE note><note/>", XMLReadStatus::kMalformedAttributes},
        {"'>' in an attribute value", "<note title=\"a>b\"/>", XMLReadStatus::kMalformedAttributes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Note note;
        EXPECT_EQ(Read(note, c.document).status, c.status);
    }
}

// A tag whose element name holds what no name may hold is malformed wherever it stands, from memory and
// from a file, and the read fails at that tag: an end tag written as an empty element would otherwise be
// passed over as an element nobody asked for, and the rest of a damaged record read as good. Its
// well-formed twin still reads, to the value the twin's last element gives.
TEST_F(XMLReaderTest, RefusesATagWhoseNameNoNameMayHold)
{
    struct Case {
        const char* name;
        const char* document;
        uint32_t line;    // where the malformed tag's '>' stands
        uint32_t column;
        const char* twin;  // the document as it should have been written
        uint32_t id;       // what the twin reads
    };
    const Case cases[] = {
        {"an end tag written as an empty element, between the items",
         "<note>\n<id>5</id></id/><id>9</id></note>", 2, 16, "<note>\n<id>5</id><id>9</id></note>", 9},
        {"an end tag running into an empty element", "<note><id>5</id></id<x/><id>9</id></note>", 1, 24,
         "<note><id>5</id><x/><id>9</id></note>", 9},
        {"an empty element named like an end tag, before the items", "<note></id/><id>9</id></note>", 1, 12,
         "<note><id/><id>9</id></note>", 9},
        {"an end tag written as an empty element, after the items", "<note><id>5</id>\n  </id/>\n</note>", 2, 8,
         "<note><id>5</id>\n  <id/>\n</note>", 5},
        {"an end tag written as an empty element, after the root", "<note><id>5</id></note>\n</note/>", 2, 8,
         "<note><id>5</id></note>\n", 5},
        {"a start tag whose name holds '/'", "<note><i/d>7</i/d><id>5</id></note>", 1, 11,
         "<note><i_d>7</i_d><id>5</id></note>", 5},
        {"an empty element whose name holds '='", "<note><id>5</id><a=b/></note>", 1, 22,
         "<note><id>5</id><a b=\"c\"/></note>", 5},
        {"a start tag whose name holds a quote", "<note><a\"b>x</a\"b><id>5</id></note>", 1, 11,
         "<note><a b=\"\">x</a><id>5</id></note>", 5},
        {"a start tag whose name holds an apostrophe", "<note><a'b/><id>5</id></note>", 1, 12,
         "<note><ab/><id>5</id></note>", 5},
        {"a name with a reference", "<note><id>5</id><a&amp;b/></note>", 1, 26, "<note><id>5</id><ab/></note>", 5},
        {"a prefix holding '<'", "<note><p<q:id>5</p<q:id></note>", 1, 14, "<note><p:id>5</p:id></note>", 5},
        {"white space after the end tag's '/'", "<note><id>5</id><id>6</ id></note>", 1, 27,
         "<note><id>5</id><id>6</id ></note>", 6},
        {"white space after a prefix", "<note><id>5</id><p: id>6</p:id></note>", 1, 23,
         "<note><id>5</id><p:id>6</p:id></note>", 6},
        {"white space before a start tag's name", "<note><id>5</id>< id>6</id></note>", 1, 21,
         "<note><id>5</id><id>6</id></note>", 6},
        {"a tab before an empty element's name", "<note><id>5</id><\tid/></note>", 1, 22,
         "<note><id>5</id><id/></note>", 5},
        {"white space before the root's name", "< note><id>5</id></note>", 1, 7, "<note><id>5</id></note>", 5},
        {"a line end before a start tag's name", "<note>\n<\nid>6</id></note>", 3, 3,
         "<note>\n<id>6</id></note>", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool fromFile : {false, true}) {
            SCOPED_TRACE(fromFile ? "from a file" : "from memory");
            Note note;
            const XMLReadResult result = fromFile ? ReadFromFile(note, c.document) : Read(note, c.document);
            EXPECT_EQ(result.status, XMLReadStatus::kMalformedMarkup);
            EXPECT_EQ(result.line, c.line);
            EXPECT_EQ(result.column, c.column);

            Note twin;
            const XMLReadResult read = fromFile ? ReadFromFile(twin, c.twin) : Read(twin, c.twin);
            EXPECT_EQ(read.status, XMLReadStatus::kOk);
            EXPECT_EQ(twin.id, c.id);
        }
    }

    // The names of attributes keep the attribute rules: they are no tags of the document.
    Note note;
    EXPECT_TRUE(ReadsWell(note, "<note a/b=\"x\" c&amp;d=\"y\" id=\"4\"/>"));
    EXPECT_EQ(note.id, 4u);
}

TEST_F(XMLReaderTest, KeepsWhereItFailed)
{
    Note note;
    const XMLReadResult result = Read(note, "<note>\n  <title>x</title>\n  <body>y</title>\n</note>\n");
    EXPECT_EQ(result.status, XMLReadStatus::kMismatchedEndTag);
    EXPECT_EQ(result.line, 3u);
    EXPECT_EQ(result.column, 17u);  // the '>' of the wrong end tag
    // What was read before the failure stays.
    EXPECT_EQ(note.title, "x");

    // A refused text is reported where it ended, after the piece a comment cut off.
    const XMLReadResult refused = Read(note, "<note>\n<isAccepted>ye<!-- c -->s</isAccepted></note>");
    EXPECT_EQ(refused.status, XMLReadStatus::kTextRefused);
    EXPECT_EQ(refused.line, 2u);
    EXPECT_EQ(refused.column, 25u);
}

// Lines and columns are counted through everything the reader takes a run at a time: long text, TAB
// indentation, every kind of line end, characters of several bytes, and the refills of a file's read
// buffer.
TEST_F(XMLReaderTest, KeepsWhereItFailedDeepInALargeDocument)
{
    const char* const lineEnds[] = {"\n", "\r\n", "\r"};
    std::string document = "<note>";
    uint32_t line = 1;
    for (size_t i = 0; document.size() < 3 * DataBufferIn::kBufferSize; ++i, ++line)
        document += lineEnds[i % 3] + std::string("\t\t<other a=\"caf\xC3\xA9\">") + std::string(i % 70, 'x') +
                    "</other>";
    // The wrong end tag's '>' is the 20th character of its line: "é" is one.
    document += "\r\n\t\t<title>caf\xC3\xA9</body>\n</note>\n";
    ++line;

    Note note;
    const XMLReadResult fromFile = ReadFromFile(note, document);
    EXPECT_EQ(fromFile.status, XMLReadStatus::kMismatchedEndTag);
    EXPECT_EQ(fromFile.line, line);
    EXPECT_EQ(fromFile.column, 20u);

    const XMLReadResult fromMemory = Read(note, document);
    EXPECT_EQ(fromMemory.line, line);
    EXPECT_EQ(fromMemory.column, 20u);
}

// Each level of the document is one level of recursion; a deep outside document must fail, not
// exhaust the stack.
TEST_F(XMLReaderTest, LimitsTheNestingDepth)
{
    auto nested = [](uint32_t levels) {
        std::string document;
        for (uint32_t level = 0; level < levels; ++level)
            document += "<a>";
        for (uint32_t level = 0; level < levels; ++level)
            document += "</a>";
        return document;
    };
    Note note;
    EXPECT_TRUE(ReadsWell(note, nested(XMLReader::kMaxDepth)));
    EXPECT_EQ(Read(note, nested(XMLReader::kMaxDepth + 1)).status, XMLReadStatus::kTooDeep);
    EXPECT_EQ(Read(note, nested(100000)).status, XMLReadStatus::kTooDeep);

    // Attribute values cannot nest elements without bound either.
    std::string tag = "<note";
    for (int attribute = 0; attribute < 5000; ++attribute)
        tag += " x" + std::to_string(attribute) + "=\"<q\"";
    EXPECT_NE(Read(note, tag + "/>").status, XMLReadStatus::kOk);
}

}  // namespace
}  // namespace morvaine
