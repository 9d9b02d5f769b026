// The stand-in Annotator's script lines and its reading of Windows paths.
#include "standin/annotator/Annotator.h"
#include "standin/annotator/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace annotatorscripttest {
namespace {

using annotator::Answer;

// Every answer's line reads back as the same answer, whatever its words hold.
TEST(AnnotatorScript, EveryAnswerReadsBackFromItsLine)
{
    const Answer answers[] = {
        Answer::Pick("4711"),
        Answer::Pick(""),
        Answer::Choose("C:\\My Specs\\Office \"new\".spec"),
        Answer::Cancel(),
        Answer::Nothing(),
        Answer::Bad(),
        Answer::Revise("4711", "Two lines,\nand a tab\tand \\ a backslash"),
        Answer::Remove("A 1"),
    };
    for (const Answer& answer : answers) {
        const std::string line = answer.ToLine();
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        std::string error;
        std::optional<Answer> read = annotator::ParseAnswerLine(line, error);
        ASSERT_TRUE(read.has_value()) << error;
        EXPECT_EQ(read->kind, answer.kind);
        EXPECT_EQ(read->hiddenNumber, answer.hiddenNumber);
        EXPECT_EQ(read->path, answer.path);
        EXPECT_EQ(read->text, answer.text);
    }
}

// A run of words holds several answers, each verb with its own words; an unknown verb, a verb short of
// its words or a quote left open is refused with its reason.
TEST(AnnotatorScript, WordsAreReadAsAnswersEachWithItsOwnWords)
{
    std::string error;
    std::optional<std::vector<Answer>> answers =
        annotator::ParseAnswers({"revise", "4711", "new text", "pick", "4711", "cancel", "remove", "4712"}, error);
    ASSERT_TRUE(answers.has_value()) << error;
    ASSERT_EQ(answers->size(), 4u);
    EXPECT_EQ((*answers)[0].kind, Answer::Kind::Revise);
    EXPECT_EQ((*answers)[0].text, "new text");
    EXPECT_EQ((*answers)[1].hiddenNumber, "4711");
    EXPECT_EQ((*answers)[2].kind, Answer::Kind::Cancel);
    EXPECT_TRUE((*answers)[3].IsRevision());

    struct Case {
        std::string line;
        std::string error;
    };
    const Case cases[] = {
        {"accept 1", "\"accept\" is no answer (pick, choose, cancel, nothing, bad, revise, remove)"},
        {"pick", "\"pick\" needs one word after it"},
        {"revise 4711", "\"revise\" needs two words after it"},
        {"cancel pick", "\"pick\" needs one word after it"},
        {"choose \"C:\\\\a", "a text without its closing quote"},
        {"pick 1 pick 2", "a line holds one answer"},
        {"", "a line holds one answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        error.clear();
        EXPECT_FALSE(annotator::ParseAnswerLine(c.line, error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

// Windows paths lie under the root as the host maps them; ".." never leaves the drive, and a text
// without a drive names nothing.
TEST(AnnotatorScript, WindowsPathsStayUnderTheRoot)
{
    const std::filesystem::path root = "/r";
    struct Case {
        const char* path;
        const char* mapped;  // empty: none
    };
    const Case cases[] = {
        {"C:\\Users\\User\\a b.xml", "/r/drive_c/Users/User/a b.xml"},
        {"d:/x//y\\.\\z", "/r/drive_d/x/y/z"},
        {"C:\\..\\..\\etc\\passwd", "/r/drive_c/etc/passwd"},
        {"C:\\a\\..\\b", "/r/drive_c/b"},
        {"C:", "/r/drive_c"},
        {"C:name", ""},
        {"\\\\server\\share\\a", ""},
        {"relative\\a", ""},
        {"/etc/passwd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(annotator::MapWindowsPath(root, c.path), std::filesystem::path(c.mapped));
    }
}

}  // namespace
}  // namespace annotatorscripttest
