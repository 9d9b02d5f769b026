// Escaping for writing and reference decoding for reading, in the one place where both live.
#include "framework/foundation/XMLEntities.h"

#include "tests/support/HostFixture.h"
#include "framework/foundation/String.h"

#include <gtest/gtest.h>

#include <string>

namespace morvaine {
namespace {

class XMLEntitiesTest : public testsupport::HostFixture {};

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
        {"&#65;&#x41;", "AA", true},
        // Only upper-case hexadecimal digits count: "4a" stops at 4, which is no allowed byte.
        {"&#x4a;", "?", true},
        {"&#X41;", "?", true},
        {"&foo;", "?", true},
        {"&#0;", "?", true},
        {"&#;", "?", true},
        // Characters beyond ASCII are not decoded.
        {"&#233;", "?", true},
        // A value of two bytes gives both, the most significant first.
        {"&#16706;", "AB", true},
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

}  // namespace
}  // namespace morvaine
