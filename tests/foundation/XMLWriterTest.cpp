// The writer's exact bytes: the declaration, indentation, line feeds, empty elements, the attribute and
// element passes, escaping, encoding and the three option sets.
#include "framework/foundation/XMLWriter.h"

#include "tests/foundation/XMLTestRecords.h"
#include "tests/support/HostFixture.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLAssembly.h"
#include "framework/foundation/XMLTypeProxy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace morvaine {
namespace {

using xmltest::Tree;

// Both helpers write a tree into a String and give back its bytes, so a test compares whole
// documents. Calls cannot mix them up: an Options value does not convert to bool, nor a bool to
// Options.
class XMLWriterTest : public testsupport::HostFixture {
protected:
    // The option sets of files, of a record in add-on data and of module data.
    enum class Options { kFile, kRecord, kModuleData };

    // Without a pointer for the result, a failed write fails the test here; with one, the caller
    // gets the result and judges it, as the test of items that cannot be written needs.
    std::string Written(XMLShipping& root, Options options, bool* written = nullptr)
    {
        String text;
        {
            DataBufferOut output(text);
            XMLWriter writer(&output);
            const bool file = options == Options::kFile;
            const bool layout = options != Options::kModuleData;
            // The flags are, in order, the declaration, tabs, line breaks and prefixes. A file has
            // all four, a record lacks only the declaration, and module data has none.
            const bool result = writer.Write(root, file, layout, layout, layout);
            if (written != nullptr)
                *written = result;
            else
                EXPECT_TRUE(result);
        }
        return text.GetCString();
    }

    std::string Written(XMLShipping& root, bool tabs, bool lineBreaks)
    {
        String text;
        DataBufferOut output(text);
        XMLWriter writer(&output);
        EXPECT_TRUE(writer.Write(root, false, tabs, lineBreaks, false));
        return text.GetCString();
    }
};

TEST_F(XMLWriterTest, WritesTheSameTreeInTheThreeOptionSets)
{
    Tree root("root");
    root.Text("name", "a<b");
    root.Child("list").Text("item", "1");

    EXPECT_EQ(Written(root, Options::kFile), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                             "<root>\n"
                                             "\t<name>a&lt;b</name>\n"
                                             "\t<list>\n"
                                             "\t\t<item>1</item>\n"
                                             "\t</list>\n"
                                             "</root>\n");
    EXPECT_EQ(Written(root, Options::kRecord), "<root>\n"
                                               "\t<name>a&lt;b</name>\n"
                                               "\t<list>\n"
                                               "\t\t<item>1</item>\n"
                                               "\t</list>\n"
                                               "</root>\n");
    EXPECT_EQ(Written(root, Options::kModuleData), "<root><name>a&lt;b</name><list><item>1</item></list></root>");

    // Added after both elements, yet written in the start tag: attributes come out first whatever
    // the order of the items.
    root.Text("version", "2", true);
    EXPECT_EQ(Written(root, Options::kModuleData),
              "<root version=\"2\"><name>a&lt;b</name><list><item>1</item></list></root>");
}

TEST_F(XMLWriterTest, EmptyElementsAndTheAttributePass)
{
    struct Case {
        const char* name;
        bool hasAttributes;
        bool withAttributes;
        const char* text;
    };
    // No case has an element item, so hasAttributes alone decides between the short form and the
    // pair of tags. Even with layout on, no line feed parts the pair.
    const Case cases[] = {
        {"only attributes", true, true, "<c a=\"1\" b=\"2\"/>\n"},
        {"no items", true, false, "<c/>\n"},
        // Without the attribute pass the element is never empty and its attribute units are not
        // written at all.
        {"only attributes, no attribute pass", false, true, "<c></c>\n"},
        {"no items, no attribute pass", false, false, "<c></c>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree root("c", c.hasAttributes);
        if (c.withAttributes) {
            root.Text("a", "1", true);
            root.Text("b", "2", true);
        }
        EXPECT_EQ(Written(root, Options::kRecord), c.text);
    }
}

TEST_F(XMLWriterTest, LaysOutUnitsAndEmptyChildren)
{
    Tree root("root");
    // A unit with empty text keeps its two tags, unlike a container with no elements, which takes
    // the short form as leaf and inner do.
    root.Text("empty", "");
    root.Child("leaf").Text("key", "k", true);
    // The branch has an element, so its tags stand on lines of their own although that element is
    // itself empty. The inner child sits two tabs deep, one for each open container.
    root.Child("branch").Child("inner");
    EXPECT_EQ(Written(root, Options::kRecord), "<root>\n"
                                               "\t<empty></empty>\n"
                                               "\t<leaf key=\"k\"/>\n"
                                               "\t<branch>\n"
                                               "\t\t<inner/>\n"
                                               "\t</branch>\n"
                                               "</root>\n");
    // Tabs take effect only with line breaks.
    EXPECT_EQ(Written(root, true, false),
              "<root><empty></empty><leaf key=\"k\"/><branch><inner/></branch></root>");
    EXPECT_EQ(Written(root, false, true), "<root>\n"
                                          "<empty></empty>\n"
                                          "<leaf key=\"k\"/>\n"
                                          "<branch>\n"
                                          "<inner/>\n"
                                          "</branch>\n"
                                          "</root>\n");
}

TEST_F(XMLWriterTest, DisabledItemsWriteNothing)
{
    Tree root("root");
    root.Text("kept", "1");
    root.Text("dropped", "2").SetEnabled(false);
    root.Text("hidden", "3", true).SetEnabled(false);
    root.Child("gone").SetEnabled(false);
    EXPECT_EQ(Written(root, Options::kModuleData), "<root><kept>1</kept></root>");

    // A container whose only other item is disabled is written empty.
    Tree alone("alone");
    alone.Text("a", "1", true);
    // The disabled unit is still held in the tree, so the short form below shows that the writer
    // goes by enabled elements and not by the item count.
    alone.Text("b", "2").SetEnabled(false);
    EXPECT_EQ(Written(alone, Options::kModuleData), "<alone a=\"1\"/>");

    // The root is written whether it is enabled or not.
    alone.SetEnabled(false);
    EXPECT_EQ(Written(alone, Options::kModuleData), "<alone a=\"1\"/>");
}

TEST_F(XMLWriterTest, EscapesAndEncodesTextAndAttributeValues)
{
    Tree root("root");
    // Holds the five characters that are escaped, and a ready-made "&lt;", whose ampersand is
    // escaped again to "&amp;lt;" so that a reader gets back the text as it was and not a "<".
    root.Text("title", "Why? \"Tom\" & 'Jerry' <&lt;>", true);
    // The single byte E9 becomes the two bytes C3 A9 of UTF-8, while the carriage return, line
    // feed and tab go out unchanged.
    root.Text("body", "caf\xE9\r\n\ttab");
    EXPECT_EQ(Written(root, Options::kModuleData),
              "<root title=\"Why? &quot;Tom&quot; &amp; &apos;Jerry&apos; &lt;&amp;lt;&gt;\">"
              "<body>caf\xC3\xA9\r\n\ttab</body></root>");

    Tree named("caf\xE9");
    named.Text("n\xE9", "\xE9", true);
    EXPECT_EQ(Written(named, Options::kModuleData), "<caf\xC3\xA9 n\xC3\xA9=\"\xC3\xA9\"/>");
}

TEST_F(XMLWriterTest, UnnamedItemsContributeTheirContentOnly)
{
    Tree root("root");
    // Without a name there are no tags to write: the unit leaves its bare text, and the unnamed
    // child's items land directly in root.
    root.Text("", "loose text");
    root.Child("").Text("inner", "1");
    EXPECT_EQ(Written(root, Options::kModuleData), "<root>loose text<inner>1</inner></root>");
}

TEST_F(XMLWriterTest, WritesPrefixesOnlyWhenAsked)
{
    // Changes nothing but the prefix, so the id and flag of a new note are written as 0 and the
    // untouched body as an empty pair of tags.
    class Prefixed : public xmltest::Note {
    public:
        const char* GetPrefix() const override { return "z"; }
    };
    Prefixed note;
    note.title = "t";
    String text;
    DataBufferOut output(text);
    XMLWriter writer(&output);
    ASSERT_TRUE(writer.Write(note, false, false, false, true));
    ASSERT_TRUE(writer.Write(note, false, false, false, false));
    // The record's own prefix: its fields carry none.
    EXPECT_STREQ(text.GetCString(), "<z:note id=\"0\" isAccepted=\"0\"><title>t</title><body></body></z:note>"
                                    "<note id=\"0\" isAccepted=\"0\"><title>t</title><body></body></note>");
}

TEST_F(XMLWriterTest, SuccessiveWritesAppendOnOneStream)
{
    Tree first("first");
    first.Text("a", "1");
    Tree second("second");
    String text;
    DataBufferOut output(text);
    XMLWriter writer(&output);
    ASSERT_TRUE(writer.Write(first, false, false, false, false));
    // Nothing of the first document carries over: the second starts right after its end tag, with
    // no separator since line breaks are off, and having no items it takes the short form.
    ASSERT_TRUE(writer.Write(second, false, false, false, false));
    EXPECT_STREQ(text.GetCString(), "<first><a>1</a></first><second/>");
}

TEST_F(XMLWriterTest, FailsOnItemsItCannotWrite)
{
    // A unit whose text cannot be had.
    class Refusing : public XMLTypeProxy<String> {
    public:
        using XMLTypeProxy<String>::XMLTypeProxy;
        bool GetText(String&) const override { return false; }
    };
    // A member that is no XML item.
    class Bare : public ShippingUnit {
    public:
        void SetDefault() override {}
        bool ReadText(const String&) override { return true; }
        bool GetText(String& text) const override
        {
            text = "bare";
            return true;
        }
    };
    class Broken : public XMLAssembly {
    public:
        explicit Broken(bool bare) : bare_(bare) {}
        const char* GetTagName() const override { return "broken"; }
        // The first item can be written and the second cannot, so the failure comes with output
        // already in the stream.
        uint32_t GetItemCount() const override { return 2; }
        std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
        {
            if (index == 0)
                return std::make_unique<XMLTypeProxy<String>>(&text_, "before");
            // Its GetText succeeds, so the write fails for the item's type and not for its text.
            if (bare_)
                return std::make_unique<Bare>();
            return std::make_unique<Refusing>(&text_, "refusing");
        }
        std::unique_ptr<Shipping> GetItemByName(const String&, const String&) override { return nullptr; }

    private:
        bool bare_;
        String text_ = "x";
    };

    for (bool bare : {false, true}) {
        SCOPED_TRACE(bare ? "no XML item" : "refused text");
        Broken broken(bare);
        bool written = true;
        // What was written before the failure stays in the stream.
        const std::string text = Written(broken, Options::kModuleData, &written);
        EXPECT_FALSE(written);
        // The 25 characters are 8 for "<broken>", 8 for "<before>", 1 for "x" and 8 for
        // "</before". Whatever follows is left open, as the two cases need not stop at the same
        // byte.
        EXPECT_EQ(text.substr(0, 25), "<broken><before>x</before");
    }
}

TEST_F(XMLWriterTest, FailsWhenTheStreamFailsAfterATag)
{
    // A file opened for reading refuses the first full stage.
    std::filesystem::create_directories(root_ / "drive_c");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // DataFile opens it by its C: path.
    std::ofstream(root_ / "drive_c" / "locked.xml", std::ios::binary) << "kept";
    DataFile readOnly(String("C:\\locked.xml"), DataFile::kReadMode, false);
    DataBufferOut output(readOnly);
    XMLWriter writer(&output);
    Tree root("root");
    // Twice the stage size cannot stay in the buffer, so the stream has to hand a stage to the
    // file during the write and meets the refusal; a short text might not reach the file before
    // Write answers.
    const std::string big(2 * DataBufferOut::kStageSize, 'x');
    root.Text("big", big.c_str());
    root.Text("after", "1");
    EXPECT_FALSE(writer.Write(root, true, true, true, true));
    EXPECT_EQ(output.GetStatus(), MorIO::kFailure);
}

}  // namespace
}  // namespace morvaine
