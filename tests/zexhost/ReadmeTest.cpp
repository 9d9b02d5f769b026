// The README is what a newcomer writes sessions from. The first session it prints must be
// examples/first.session, and the transcript lines it prints must be lines of that session's transcript,
// which the test FirstSession holds the played session to. Its tables of steps tell every step zexhost
// reads, and no other, in the forms of each step's usage.
#include "standin/zexhost/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadRepositoryFile(const std::string& relative)
{
    std::ifstream in(std::string(SOURCE_ROOT) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << relative;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The fenced code blocks of a Markdown text, in order, each as its lines.
std::vector<std::vector<std::string>> FencedBlocks(const std::vector<std::string>& markdown)
{
    std::vector<std::vector<std::string>> blocks;
    bool inside = false;
    for (const std::string& line : markdown) {
        if (line.rfind("```", 0) == 0) {
            inside = !inside;
            if (inside)
                blocks.emplace_back();
        } else if (inside) {
            blocks.back().push_back(line);
        }
    }
    return blocks;
}

// Where the lines of `run` stand one after the other in `lines`, at `from` or later; npos when they do not.
size_t FindRunIn(const std::vector<std::string>& lines, const std::vector<std::string>& run, size_t from)
{
    const auto found = std::search(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())),
                                   lines.end(), run.begin(), run.end());
    return found == lines.end() ? std::string::npos : static_cast<size_t>(found - lines.begin());
}

TEST(Readme, PrintsTheFirstSessionAsItIsAndLinesOfItsTranscriptInTheirOrder)
{
    const std::vector<std::string> session = LinesOf(ReadRepositoryFile("examples/first.session"));
    const std::vector<std::string> transcript = LinesOf(ReadRepositoryFile("examples/first.transcript"));
    const std::vector<std::vector<std::string>> blocks = FencedBlocks(LinesOf(ReadRepositoryFile("README.md")));
    ASSERT_FALSE(session.empty());
    ASSERT_FALSE(transcript.empty());

    const auto printed = std::find(blocks.begin(), blocks.end(), session);
    ASSERT_TRUE(printed != blocks.end()) << "README.md prints no block that is examples/first.session";
    ASSERT_TRUE(printed + 1 != blocks.end()) << "README.md prints no transcript after the first session";

    // The excerpt's runs of lines, between the lines "..." that stand for lines left out.
    std::vector<std::vector<std::string>> runs(1);
    for (const std::string& line : *(printed + 1)) {
        if (line == "...")
            runs.emplace_back();
        else
            runs.back().push_back(line);
    }
    size_t from = 0;
    for (const std::vector<std::string>& run : runs) {
        if (run.empty())
            continue;
        const size_t at = FindRunIn(transcript, run, from);
        ASSERT_TRUE(at != std::string::npos)
            << "The README's transcript lines from \"" << run.front()
            << "\" are not, in that order, lines of examples/first.transcript after the README's lines before them";
        from = at + run.size();
    }
}

// The words of a form.
std::vector<std::string> WordsOf(const std::string& form)
{
    std::istringstream in(form);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The forms in the first column of the README's tables of the session's steps and of the user's answers
// (headed "| step |" and "| answer | at |"; the Annotator's answers have a table of their own), each as
// it reads: Markdown's "\|" is a "|" of the form, and blanks between words are one blank.
std::vector<std::string> StepFormsOf(const std::vector<std::string>& markdown)
{
    std::vector<std::string> forms;
    bool inTable = false;
    for (const std::string& line : markdown) {
        if (line.rfind("| step |", 0) == 0 || line.rfind("| answer | at |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (line.rfind("|", 0) != 0) {
            inTable = false;
            continue;
        }
        if (!inTable || line.rfind("|---", 0) == 0)
            continue;
        // The first cell ends at the first "|" that is no "\|".
        size_t end = 1;
        while (end < line.size() && !(line[end] == '|' && line[end - 1] != '\\'))
            ++end;
        std::string cell = line.substr(1, end - 1);
        for (size_t escaped = cell.find("\\|"); escaped != std::string::npos; escaped = cell.find("\\|", escaped))
            cell.erase(escaped, 1);
        for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            const size_t close = cell.find('`', open + 1);
            if (close == std::string::npos)
                break;
            std::string form;
            for (const std::string& word : WordsOf(cell.substr(open + 1, close - open - 1)))
                form += (form.empty() ? "" : " ") + word;
            forms.push_back(form);
            open = close + 1;
        }
    }
    return forms;
}

// The forms of a row's usage, which " | " separates.
std::set<std::string> UsageFormsOf(const zexhost::StepRow& row)
{
    std::set<std::string> forms;
    const std::string usage = row.usage;
    for (size_t start = 0;;) {
        const size_t bar = usage.find(" | ", start);
        forms.insert(usage.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return forms;
        start = bar + 3;
    }
}

TEST(Readme, TellsEveryStepOfTheStepTableAndNoOther)
{
    const std::vector<std::string> forms = StepFormsOf(LinesOf(ReadRepositoryFile("README.md")));
    ASSERT_FALSE(forms.empty()) << "README.md has no table of steps";
    std::set<std::string> told;
    for (const std::string& form : forms) {
        const zexhost::StepRow* row = zexhost::FindStepRow(WordsOf(form));
        ASSERT_NE(row, nullptr) << "README.md tells a step zexhost does not read: " << form;
        told.insert(row->word);
    }
    for (const zexhost::StepRow& row : zexhost::GetStepTable())
        EXPECT_TRUE(told.count(row.word) != 0) << "README.md tells no step \"" << row.word << '"';
}

// A line that fits none of its step's forms is refused with the step's usage: each form the usage gives
// is one the README's table gives for that step, and each form there is one of the usage.
TEST(Readme, TellsEachStepInTheFormsOfItsUsage)
{
    std::map<const zexhost::StepRow*, std::set<std::string>> told;
    for (const std::string& form : StepFormsOf(LinesOf(ReadRepositoryFile("README.md"))))
        if (const zexhost::StepRow* row = zexhost::FindStepRow(WordsOf(form)); row != nullptr)
            told[row].insert(form);
    for (const zexhost::StepRow& row : zexhost::GetStepTable()) {
        SCOPED_TRACE(row.word);
        const std::set<std::string> usage = UsageFormsOf(row);
        for (const std::string& form : usage)
            EXPECT_TRUE(told[&row].count(form) != 0) << "the usage's form \"" << form << "\" is not in README.md";
        for (const std::string& form : told[&row])
            EXPECT_TRUE(usage.count(form) != 0) << "README.md's form \"" << form << "\" is not in the usage";
    }
}

}  // namespace
