// The words a person writes for the stand-in, read by zexhost's session and by the Annotator's script
// alike: a text means the same in both, and both refuse the same lines with the same reason.
#include "standin/libs/SessionWords.h"

#include "standin/annotator/Script.h"
#include "standin/zexhost/Session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sessionwordstest {
namespace {

// The text of a revision as a session's annotator step reads it, or the session's error.
std::string RevisedInSession(const std::string& text, std::string& error)
{
    const std::optional<zexhost::Session> session = zexhost::ParseSession("annotator revise 4711 " + text + "\n", error);
    if (!session)
        return {};
    const auto& answers = std::get<zexhost::AnnotatorStep>(session->steps.at(0).action).answers;
    return answers.size() == 1 ? answers[0].text : "(" + std::to_string(answers.size()) + " answers)";
}

// The same, as a line of the Annotator's script.
std::string RevisedInScript(const std::string& text, std::string& error)
{
    const std::optional<annotator::Answer> answer = annotator::ParseAnswerLine("revise 4711 " + text, error);
    return answer ? answer->text : std::string();
}

TEST(SessionWords, ATextReadsAlikeInASessionAndInTheAnnotatorsScript)
{
    struct Row {
        const char* name;
        std::string written;
        std::string read;
    };
    const Row rows[] = {
        {"a plain word", "Brick", "Brick"},
        {"blanks inside quotes", "\"Facing  brick\"", "Facing  brick"},
        {"a TAB inside quotes", "\"a\tb\"", "a\tb"},
        {"the three escapes", R"("say \"hi\"\nC:\\Specs\\")", "say \"hi\"\nC:\\Specs\\"},
        {"an empty text", "\"\"", ""},
        {"a backslash outside quotes", R"(C:\Specs\A.spec)", R"(C:\Specs\A.spec)"},
        {"quoted parts join their neighbours", "x\"a b\"y\"\"z", "xa byz"},
        {"a hash inside a line", "#1", "#1"},
        {"UTF-8 as written", "\"M\xC3\xB6rtel \xE2\x82\xAC\"", "M\xC3\xB6rtel \xE2\x82\xAC"},
        {"blanks and a carriage return around it", "\t \"a b\" \r", "a b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string sessionError;
        std::string scriptError;
        EXPECT_EQ(RevisedInSession(row.written, sessionError), row.read) << sessionError;
        EXPECT_EQ(RevisedInScript(row.written, scriptError), row.read) << scriptError;
        // What the Annotator's script is written with reads back as the same text.
        std::vector<std::string> words;
        std::string error;
        ASSERT_TRUE(standin::SplitSessionWords(standin::QuoteSessionWord(row.read), words, error)) << error;
        EXPECT_EQ(words, std::vector<std::string>{row.read});
    }
}

// An escape other than \", \\ and \n is refused rather than dropped, naming the whole character after the
// backslash; a quote left open is refused too. The session names the line, the script's reason is the
// same text.
TEST(SessionWords, BothRefuseAnUnknownEscapeAndAnOpenQuoteAlike)
{
    const std::string known = R"( is no escape in a quoted text (\", \\ and \n are))";
    struct Row {
        std::string written;
        std::string error;
    };
    const Row rows[] = {
        {R"("C:\Specs\A.spec")", R"("\S")" + known},
        {R"("a\tb")", R"("\t")" + known},
        {"\"M\\\xC3\xBCller\"", "\"\\\xC3\xBC\"" + known},
        {std::string("\"a\\") + '\0' + "b\"", R"("\\0")" + known},
        {"\"open", "a text without its closing quote"},
        {R"("ends \")", "a text without its closing quote"},
        {R"("ends \)", "a text without its closing quote"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written);
        std::string sessionError;
        std::string scriptError;
        RevisedInSession(row.written, sessionError);
        RevisedInScript(row.written, scriptError);
        EXPECT_EQ(sessionError, "line 1: " + row.error);
        EXPECT_EQ(scriptError, row.error);
    }
}

// Blank lines and lines whose first character after blanks is '#' hold no step; a '#' later in a line is
// a character of its word, and a word the script writes that starts with '#' is quoted so that its line
// never reads as a comment.
TEST(SessionWords, BlankLinesAndCommentsAreNotes)
{
    for (const char* note : {"", "   ", "\t\r", "#", "# a comment", "  \t# indented"})
        EXPECT_TRUE(standin::IsSessionNote(note)) << '"' << note << '"';
    for (const char* line : {"pick #1", "\"#\"", " x # y"})
        EXPECT_FALSE(standin::IsSessionNote(line)) << line;
    EXPECT_EQ(standin::QuoteSessionWord("#1"), "\"#1\"");

    std::string error;
    const std::optional<zexhost::Session> session =
        zexhost::ParseSession("# a session\n\n  \t\r\n\t# indented\nnotes name #1\n", error);
    ASSERT_TRUE(session.has_value()) << error;
    ASSERT_EQ(session->steps.size(), 1u);
    EXPECT_EQ(session->steps[0].line, 5);
    EXPECT_EQ(std::get<zexhost::NotesStep>(session->steps[0].action).text, "#1");
}

}  // namespace
}  // namespace sessionwordstest
