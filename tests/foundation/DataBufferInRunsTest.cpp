// Reading up to a single-byte delimiter takes runs of plain bytes at once; it must come to exactly
// what reading character by character gives: the same pieces, results, lines, columns and status, on
// every page and across refills of a file.
#include "tests/support/HostFixture.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace morvaine {
namespace {

class DataBufferInRunsTest : public testsupport::HostFixture {
protected:
    void TearDown() override
    {
        standin::SetSystemCodePage(GS::kCharCodeWestern);
        HostFixture::TearDown();
    }

    // How a piece is read: through the general reader of any delimiters (character by character), up to
    // one delimiter into a String, or appended to a text of the caller's.
    enum class Reading { kGeneral, kRuns, kAppended };

    // Reads the whole stream piece by piece, up to each delimiter, writing down everything it sees.
    static std::vector<std::string> Trace(DataBufferIn& in, char delimiter, bool consume, Reading reading)
    {
        std::vector<std::string> trace;
        std::string appended = "kept";  // what a caller had before stays
        for (int piece = 0; piece < 100000; ++piece) {
            String text;
            int32_t result = 0;
            switch (reading) {
            case Reading::kGeneral:
                result = in.ReadUntil(String(std::string(1, delimiter).c_str()), &text, consume);
                break;
            case Reading::kRuns: result = in.ReadUntil(delimiter, &text, consume); break;
            case Reading::kAppended:
                appended.resize(4);
                result = in.AppendUntil(delimiter, appended, consume);
                if (appended.compare(0, 4, "kept") != 0)
                    return {"the text before was changed"};
                text = appended.substr(4).c_str();
                break;
            }
            trace.push_back(std::to_string(result) + "|" + text.GetCString() + "|" + std::to_string(in.GetLine()) +
                            ":" + std::to_string(in.GetColumn()) + "|" + std::to_string(in.GetStatus()));
            if (result != DataBufferIn::kDelimiterFound)
                break;
            if (!consume)  // step over the delimiter, as a caller that leaves it must
                in.ReadUntil(delimiter == '<' ? '>' : '<', nullptr, true);
        }
        return trace;
    }
};

TEST_F(DataBufferInRunsTest, RunsReadAsCharacterByCharacterInMemory)
{
    struct Case {
        const char* name;
        GSCharCode systemPage;
        GSCharCode code;
        std::string text;
    };
    const Case cases[] = {
        {"plain", GS::kCharCodeWestern, 0, "<a>text</a>\r\n<b x=\"1\">\n\rmore\r\r\n\n<c/>tail"},
        // Runs long enough to be taken eight bytes at a time, with line ends, TABs and other control
        // characters at every place in a word.
        {"long runs", GS::kCharCodeWestern, 0,
         "<tag attribute=\"a value of more than eight bytes\">Text\twith\ttabs and\r\nline ends\n\r\r\n in the"
         "\x01middle of words\x0c<x>yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy>\r\r\r\r\n\n\n\n\r\n\r\n\n\r<0123456789abcdef\n"
         "\t\t\t<indented>\tTAB\t\t</indented>\r\n\t<t\t\t\t\t\t\t\t\t\t>"},
        {"UTF-8", GS::kCharCodeWestern, GS::kCharCodeUTF8, "<a>caf\xC3\xA9 \xE2\x82\xAC<</a>\n<\xF0\x9F\x98\x80>"},
        {"bytes of the upper half", GS::kCharCodeWestern, 0, "\xE9<\xFF\x80>x<"},
        // The second byte of "\x83\x5C" is a backslash; "\x83\x3C" is a lead byte before a '<'.
        {"double-byte page", GS::kCharCodeJapanese, 0, "\x83\x5C<a>\x83\x3C\\x<\x83\x40\n>"},
        {"zero byte", GS::kCharCodeWestern, 0, std::string("ab\0c<d>", 7)},
        // A delimiter among the last few bytes, where the stream sees the end of the data.
        {"delimiter near the end", GS::kCharCodeWestern, 0, "0123456789<a\\b>"},
        {"no delimiter", GS::kCharCodeWestern, 0, "no delimiters at all\n"},
        {"empty", GS::kCharCodeWestern, 0, ""},
    };
    for (const Case& c : cases) {
        for (char delimiter : {'<', '>', '\\', '\n'}) {
            for (bool consume : {true, false}) {
                SCOPED_TRACE(testing::Message() << c.name << " '" << delimiter << "' consume " << consume);
                ASSERT_TRUE(standin::SetSystemCodePage(c.systemPage));
                DataBufferIn characters(c.text.data(), static_cast<uint32_t>(c.text.size()), c.code);
                const std::vector<std::string> expected = Trace(characters, delimiter, consume, Reading::kGeneral);
                for (Reading reading : {Reading::kRuns, Reading::kAppended}) {
                    DataBufferIn runs(c.text.data(), static_cast<uint32_t>(c.text.size()), c.code);
                    EXPECT_EQ(Trace(runs, delimiter, consume, reading), expected);
                }
            }
        }
    }
}

TEST_F(DataBufferInRunsTest, RunsReadAsCharacterByCharacterAcrossRefills)
{
    // Pieces of every length around the read buffer's size, with line ends and a few two-byte
    // characters, so that runs end at every distance from a refill.
    std::string text;
    for (int i = 0; text.size() < 3 * DataBufferIn::kBufferSize; ++i)
        text += "<e" + std::to_string(i) + ">" + std::string(static_cast<size_t>(i % 113), 'x') +
                (i % 7 == 0 ? "\xC3\xA9\r\n" : "\n");
    std::filesystem::create_directories(root_ / "drive_c");
    std::ofstream(root_ / "drive_c" / "runs.xml", std::ios::binary) << text;

    for (char delimiter : {'<', '>'}) {
        SCOPED_TRACE(delimiter);
        DataFile second(String("C:\\runs.xml"), DataFile::kReadMode, false);
        DataBufferIn characters(second, GS::kCharCodeUTF8);
        const std::vector<std::string> expected = Trace(characters, delimiter, false, Reading::kGeneral);
        for (Reading reading : {Reading::kRuns, Reading::kAppended}) {
            DataFile first(String("C:\\runs.xml"), DataFile::kReadMode, false);
            DataBufferIn runs(first, GS::kCharCodeUTF8);
            EXPECT_EQ(Trace(runs, delimiter, false, reading), expected);
        }
    }
}

}  // namespace
}  // namespace morvaine
