/*
 * Checks how a command line held in one UTF-16 string is cut into arguments. The rows pair a text
 * with the list SplitCommandLine must return, and Unquote is tested on its own because it looks
 * only at quotes around the whole text. No shell takes part, so characters such as $, ; and > come
 * out unchanged.
 */
#include "standin/libs/win/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> arguments;
};

TEST(CommandLine, SplitsByTheRulesOfTheWindowsRuntime)
{
    // Backslashes count as escapes only in front of a quote. Three of them and a quote give one
    // backslash from the first pair and a literal quote from the third; four give two backslashes
    // and a quote that groups.
    const SplitCase cases[] = {
        {"nothing", u"", {}},
        {"only blanks and tabs", u" \t  ", {}},
        {"blanks and tabs separate once", u"  a \t b  ", {u"a", u"b"}},
        {"quotes group blanks", u"\"abc\" d e", {u"abc", u"d", u"e"}},
        {"quoted parts join their neighbours", u"a\\\\\\b d\"e f\"g h", {u"a\\\\\\b", u"de fg", u"h"}},
        {"odd backslashes escape the quote", u"a\\\\\\\"b c d", {u"a\\\"b", u"c", u"d"}},
        {"even backslashes halve and keep the quote", u"a\\\\\\\\\"b c\" d e", {u"a\\\\b c", u"d", u"e"}},
        {"two quotes inside quotes are one", u"a\"b\"\" c d", {u"ab\" c d"}},
        {"an empty argument", u"\"\" x", {u"", u"x"}},
        {"a quoted path with blanks", u"\"C:\\Program Files\\a b\\c.xml\"", {u"C:\\Program Files\\a b\\c.xml"}},
        {"an unquoted path with blanks splits", u"C:\\Program Files\\x", {u"C:\\Program", u"Files\\x"}},
        {"a backslash before the closing quote", u"\"C:\\dir\\\\\" next", {u"C:\\dir\\", u"next"}},
        {"shell metacharacters are ordinary", u"$(rm -rf x) `id` a;b|c&d >e", {u"$(rm", u"-rf", u"x)", u"`id`", u"a;b|c&d", u">e"}},
        {"an unclosed quote runs to the end", u"\"a b", {u"a b"}},
        {"trailing backslashes stay", u"a\\\\", {u"a\\\\"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(standin::SplitCommandLine(c.text), c.arguments);
    }
}

TEST(CommandLine, UnquoteRemovesOnePairAroundTheWholeText)
{
    EXPECT_EQ(standin::Unquote(u"\"C:\\a b\\x.exe\""), u"C:\\a b\\x.exe");
    EXPECT_EQ(standin::Unquote(u"C:\\a\\x.exe"), u"C:\\a\\x.exe");
    // A single quote mark is not a pair, so it stays; two with nothing between them leave an empty
    // text.
    EXPECT_EQ(standin::Unquote(u"\""), u"\"");
    EXPECT_EQ(standin::Unquote(u"\"\""), u"");
}

}  // namespace
