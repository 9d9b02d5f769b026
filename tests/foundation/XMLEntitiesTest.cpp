// Escaping for writing and reference decoding for reading, in the one place where both live.
#include "framework/foundation/XMLEntities.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/CodePage.h"
#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"
#include "host/gs/Types.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace morvaine {
namespace {

class XMLEntitiesTest : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        standin::SetSystemCodePage(GS::kCharCodeWestern);
        HostFixture::TearDown();
    }
};

std::string Escaped(const std::string& text)
{
    std::string escaped;
    XMLEntities::Escape(text.data(), text.size(), escaped);
    return escaped;
}

TEST_F(XMLEntitiesTest, EscapesTheFiveCharactersOnceAndNothingElse)
{
    EXPECT_EQ(Escaped("Tom & Jerry"), "Tom &amp; Jerry");
    EXPECT_EQ(Escaped("\"a\" 'b' <c>"), "&quot;a&quot; &apos;b&apos; &lt;c&gt;");
    // An entity already in the text is escaped again, so it reads back as written.
    EXPECT_EQ(Escaped("&lt;"), "&amp;lt;");
    EXPECT_EQ(Escaped("line\r\nnext\ttab? \xE9"), "line\r\nnext\ttab? \xE9");
    EXPECT_EQ(Escaped(""), "");
}

TEST_F(XMLEntitiesTest, DecodesReferences)
{
    struct Case {
        const char* text;
        const char* decoded;
        bool complete;
    };
    const Case cases[] = {
        {"a &lt;b&gt; &amp;&apos;&quot;", "a <b> &'\"", true},
        {"&amp;lt;", "&lt;", true},
        {"&#65;&#x41;&#x4a;", "AAJ", true},
        {"&#X41;", "?", true},
        {"&foo;", "?", true},
        {"&#0;", "?", true},
        {"&#;", "?", true},
        {"&#x;", "?", true},
        // A value is one character, never its bytes one by one: U+4142 is no "AB", and Windows-1252 has
        // no such character.
        {"&#16706;", "?", true},
        // A value too long for its reader is no character, whatever its low bytes are.
        {"&#x100000041;", "?", true},
        {"&#99999999999999999999;", "?", true},
        {"&#9;&#10;&#13;&#19;&#20;", "\t\n\r?\x14", true},
        // An '&' without a later ';' leaves the rest as it is.
        {"a &lt; b & c", "a < b & c", false},
        {"no references", "no references", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        String text(c.text);
        EXPECT_EQ(XMLEntities::DecodeReferences(text), c.complete);
        EXPECT_EQ(text, c.decoded);
    }
}

// A character reference gives the character of its code point in the code of the text it goes into: the
// system page holds it where it has it, and a character it lacks is "?" counted as replaced; UTF-8 holds
// every character. Values that are no character give "?" in every code and are not counted.
TEST_F(XMLEntitiesTest, DecodesACharacterReferenceIntoTheCodeOfItsText)
{
    struct Page {
        const char* name;
        GSCharCode code;
    };
    const Page pages[] = {{"1252", GS::kCharCodeWestern}, {"932", GS::kCharCodeJapanese}, {"65001", GS::kCharCodeUTF8}};
    struct Case {
        const char* reference;
        const char* utf8;  // the character in UTF-8; "?" for a value that is none
        const char* inPage[3];  // in each page
    };
    const Case cases[] = {
        {"&#233;", "\xC3\xA9", {"\xE9", "?", "\xC3\xA9"}},
        {"&#xE9;", "\xC3\xA9", {"\xE9", "?", "\xC3\xA9"}},
        {"&#xe9;", "\xC3\xA9", {"\xE9", "?", "\xC3\xA9"}},
        {"&#937;", "\xCE\xA9", {"?", "\x83\xB6", "\xCE\xA9"}},
        {"&#x1F600;", "\xF0\x9F\x98\x80", {"?", "?", "\xF0\x9F\x98\x80"}},
        {"&#0;", "?", {"?", "?", "?"}},
        {"&#xD800;", "?", {"?", "?", "?"}},
        {"&#x110000;", "?", {"?", "?", "?"}},
    };
    for (size_t page = 0; page < std::size(pages); ++page) {
        ASSERT_TRUE(standin::SetSystemCodePage(pages[page].code));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.reference) + " under " + pages[page].name);
            const std::string text = std::string("a") + c.reference + "b";
            std::string decoded;
            uint32_t replaced = 0;
            EXPECT_TRUE(XMLEntities::DecodeReferences(text, decoded, GS::kCharCodeDefault, &replaced));
            EXPECT_EQ(decoded, std::string("a") + c.inPage[page] + "b");
            const bool isCharacter = std::string(c.utf8) != "?";
            EXPECT_EQ(replaced, isCharacter && std::string(c.inPage[page]) == "?" ? 1u : 0u);

            std::string whole;
            replaced = 0;
            EXPECT_TRUE(XMLEntities::DecodeReferences(text, whole, CodePage::kUTF8, &replaced));
            EXPECT_EQ(whole, std::string("a") + c.utf8 + "b");
            EXPECT_EQ(replaced, 0u);
        }
    }
}

}  // namespace
}  // namespace morvaine
