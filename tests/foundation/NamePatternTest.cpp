/*
 * Checks how a wildcard pattern is cut into parts and matched against names. The cuts fall at the
 * first and last wildcard, and the prefix, middle and suffix found there decide whether a name
 * matches. Most tests loop over a table of cases and put the row into the trace, so that a failure
 * names it. The later tests change an existing pattern, by assignment and from one of its own
 * parts.
 */
#include "framework/foundation/NamePattern.h"

#include <gtest/gtest.h>

namespace morvaine {
namespace {

TEST(NamePattern, SplitsAtTheFirstAndLastWildcard)
{
    struct Case {
        const char* pattern;
        const char* prefix;
        const char* middle;
        const char* suffix;
        bool noWildcard;
        const char* text;
    };
    // With a single wildcard the first is also the last, so the middle is empty; with none the
    // whole text is the middle. Further wildcards stay in the middle: "*x*y*" is cut at positions
    // 0 and 4, which leaves "x*y".
    const Case cases[] = {
        {"a*b*c", "a", "b", "c", false, "a*b*c"},
        {"*.dat", "", "", ".dat", false, "*.dat"},
        {"a*", "a", "", "", false, "a*"},
        {"*", "", "", "", false, "*"},
        {"data", "", "data", "", true, "data"},
        {"a*b*", "a", "b", "", false, "a*b*"},
        {"*x*y*", "", "x*y", "", false, "*x*y*"},
        {"", "", "", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        NamePattern pattern(c.pattern);
        EXPECT_EQ(pattern.GetPrefix(), c.prefix);
        EXPECT_EQ(pattern.GetMiddle(), c.middle);
        EXPECT_EQ(pattern.GetSuffix(), c.suffix);
        EXPECT_EQ(pattern.HasNoWildcard(), c.noWildcard);
        EXPECT_EQ(pattern.GetText(), c.text);
        NamePattern again(pattern.GetText());
        EXPECT_EQ(again.GetText(), c.text) << "the text reads back as the same pattern";
    }
}

TEST(NamePattern, MatchesNames)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // Prefix and suffix may share characters when there is no middle: "ab*ba" takes "aba" through
    // its one b. A middle needs room of its own between them, so "ab*b*ba" refuses "aba" but takes
    // "abbba". Letter case counts.
    const Case cases[] = {
        {"*", "anything", true},       {"*", "", true},           {"", "anything", true},
        {"a*", "abc", true},           {"a*", "bac", false},      {"data", "data", true},
        {"data", "data2", false},      {"data", "Data", false},   {"*.dat", "x.dat", true},
        {"*.dat", "x.DAT", false},     {"*.dat", "at", false},    {"ab*ba", "aba", true},
        {"ab*ba", "ab", false},        {"a*b*c", "axbyc", true},  {"a*b*c", "abc", true},
        {"a*b*c", "axyc", false},      {"a*b*", "azbz", true},    {"ab*b*ba", "aba", false},
        {"ab*b*ba", "abbba", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        EXPECT_EQ(NamePattern(c.pattern).Matches(c.name), c.matches);
    }
}

TEST(NamePattern, TakesAnyWildcardText)
{
    NamePattern pattern("ab%%cd%%ef", "%%");
    EXPECT_EQ(pattern.GetPrefix(), "ab");
    EXPECT_EQ(pattern.GetMiddle(), "cd");
    EXPECT_EQ(pattern.GetSuffix(), "ef");
    EXPECT_TRUE(pattern.Matches("ab-cd-ef"));
    EXPECT_FALSE(pattern.Matches("ab*cd*eg"));
    // Assigning a text replaces the pattern but not the wildcard, so the star is an ordinary
    // character here.
    pattern = "x*";
    EXPECT_TRUE(pattern.HasNoWildcard()) << "the wildcard stays '%%'";
}

// A pattern given one of its own parts reads it as it would read a copy of it.
TEST(NamePattern, TakesOneOfItsOwnPartsAsAPattern)
{
    struct Case {
        const char* pattern;
        const String& (NamePattern::*part)() const;
        const char* text;
        const char* matching;
    };
    const Case cases[] = {
        {"report", &NamePattern::GetMiddle, "report", "report"},
        {"*.dat", &NamePattern::GetSuffix, ".dat", ".dat"},
        {"ab*", &NamePattern::GetPrefix, "ab", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        NamePattern pattern(c.pattern);
        // The getter returns a reference into the pattern being changed. Overwriting that part
        // before the argument has been fully read would lose the new text.
        pattern.SetPattern((pattern.*c.part)());
        EXPECT_EQ(pattern.GetText(), c.text);
        EXPECT_TRUE(pattern.HasNoWildcard());
        EXPECT_TRUE(pattern.Matches(c.matching));
    }
}

}  // namespace
}  // namespace morvaine
