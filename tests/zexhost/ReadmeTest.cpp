// The README's first session is one a newcomer types in or plays as printed: the session it prints must
// be examples/first.session, and the transcript lines it prints must be lines of that session's
// transcript, which the test FirstSession holds the played session to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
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

}  // namespace
