// What splitting a text into its lines costs per line, and how it grows with the text: a text element's
// record and its paragraphs are split this way, and a search that went back to the text's first
// character for every line would take time in the square of the lines. Each run splits a text of 1,000,
// 3,000 and 10,000 lines of 30 characters, each ended by CR LF, under two system code pages:
//   Western  Windows-1252, one byte a character;
//   UTF8     65001, a quarter of the characters of two and three bytes.
// The aims: the time per line at 10,000 lines at most 1.5 times that at 1,000 under either page, and
// UTF-8 within 2 times Windows-1252. The table after the runs gives the medians of the processor times
// per line, their growth and UTF-8's ratio to Windows-1252.
#include "bench/BenchHost.h"
#include "bench/ProjectBench.h"
#include "framework/foundation/String.h"
#include "framework/foundation/StringUtilities.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using morvaine::String;

// `count` lines of 30 characters in the current system page.
String MakeText(int64_t count)
{
    std::u16string text;
    for (int64_t i = 0; i < count; ++i) {
        // 28 characters and the line end; seven of them take more than one byte in UTF-8.
        text.append(u"Line ");
        const std::string number = std::to_string(100000 + i);
        for (char c : number)
            text.push_back(static_cast<char16_t>(c));
        text.append(u" caf\u00e9 \u00fcber \u2265 \u00ef\u00ef\u00e9\u00e9\r\n");
    }
    return String(GS::UniString(text.c_str()));
}

void Split(benchmark::State& state, GSCharCode page)
{
    const benchhost::PageScope scope(state, page);
    if (!scope.IsSet())
        return;
    const String text = MakeText(state.range(0));
    std::vector<morvaine::LineRange> lines;
    for (auto _ : state) {
        lines.clear();
        morvaine::SplitLines(text, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    // A final CR LF starts an empty last line.
    if (lines.size() != static_cast<size_t>(state.range(0)) + 1 || lines.front().length != 28)
        state.SkipWithError("the lines are not the text's");
    state.counters["kb"] = static_cast<double>(text.GetByteLength()) / 1024.0;
    projectbench::SetPerElement(state, "per_line");
}

void Sizes(benchmark::internal::Benchmark* run)
{
    run->ArgName("lines")->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Split, Western, GS::kCharCodeWestern)->Apply(Sizes);
BENCHMARK_CAPTURE(Split, UTF8, GS::kCharCodeUTF8)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv)
{
    return projectbench::RunAndPrint(argc, argv, [](const projectbench::CollectingReporter& reporter) {
        projectbench::PrintPages(reporter, "Split", {"Western", "UTF8"}, "lines");
        std::printf("\naims: at most 1.5x per line from 1,000 to 10,000 lines; UTF-8 within 2x of 1252\n");
    });
}
