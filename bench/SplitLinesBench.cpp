// What splitting a text into its lines costs per line, and how it grows with the text: a text element's
// record and its paragraphs are split this way, and a search that went back to the text's first
// character for every line would take time in the square of the lines. Each run splits a text of 1,000,
// 3,000 and 10,000 lines of 30 characters, each ended by CR LF, under two system code pages:
//   Western  Windows-1252, one byte a character;
//   UTF8     65001, a quarter of the characters of two and three bytes.
// The aims: the time per line at 10,000 lines at most 1.5 times that at 1,000 under either page, and
// UTF-8 within 2 times Windows-1252. The table after the runs gives the medians of the processor times
// per line, their growth and UTF-8's ratio to Windows-1252.
#include "bench/ProjectBench.h"
#include "framework/foundation/String.h"
#include "framework/foundation/StringUtilities.h"
#include "standin/libs/CodePages.h"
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
    if (!standin::SetSystemCodePage(page)) {
        state.SkipWithError("the code page cannot be set");
        return;
    }
    const String text = MakeText(state.range(0));
    std::vector<morvaine::LineRange> lines;
    for (auto _ : state) {
        lines.clear();
        morvaine::SplitLines(text, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    standin::SetSystemCodePage(GS::kCharCodeWestern);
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

void PrintTable(const projectbench::CollectingReporter& reporter)
{
    const auto western = reporter.times.find("Split/Western");
    std::printf("\n%-14s %10s %16s %10s %12s\n", "SplitLines", "lines", "per line (us)", "growth", "to 1252");
    for (const char* page : {"Western", "UTF8"}) {
        const auto times = reporter.times.find(std::string("Split/") + page);
        if (times == reporter.times.end() || times->second.empty())
            continue;
        const double first = times->second.begin()->second;
        for (const auto& [count, time] : times->second) {
            double ratio = 0.0;
            if (western != reporter.times.end())
                if (const auto same = western->second.find(count); same != western->second.end())
                    ratio = time / same->second;
            std::printf("%-14s %10lld %16.3f %9.2fx %11.2fx\n", page, static_cast<long long>(count), time * 1000.0,
                        time / first, ratio);
        }
    }
    std::printf("\naims: at most 1.5x per line from 1,000 to 10,000 lines; UTF-8 within 2x of 1252\n");
}

}  // namespace

int main(int argc, char** argv)
{
    projectbench::CollectingReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    benchmark::Shutdown();
    PrintTable(reporter);
    return 0;
}
