// How the scan of a library part's parameter script for its VALUES lists grows with the script: the
// lists are read the first time a part's parameter is asked for its allowed values. Each run scans a
// script of 1,000 and 10,000 statements, most one line ("VALUES "p12" "Wood", "Steel", CUSTOM"), every
// fifth over two lines joined by a comma, every tenth followed by a LOCK of its parameter, under two
// system code pages:
//   Western  Windows-1252, one byte a character;
//   UTF8     65001, the values holding characters of two and three bytes, so that the scan steps
//            through characters of more than one byte.
//   Records  beside each, the same table built from texts already cut out (a String and a field for
//            each name and value): the part of the time that is the host's memory blocks and not the
//            scan, which grows a little with the number of blocks alive.
// The aim: the scan linear in the script, 10,000 statements taking at most 12 times as long as 1,000
// (the table after the runs gives the least processor time per statement over the repetitions and that
// growth for each page and for the records alone).
#include "framework/library/ValueLists.h"

#include "bench/ProjectBench.h"
#include "framework/library/TextDatabase.h"
#include "framework/library/TextField.h"
#include "framework/library/TextRecord.h"
#include "framework/foundation/String.h"
#include "standin/libs/CodePages.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The script of `count` statements, in the current system page.
morvaine::String MakeScript(int64_t count, bool wide)
{
    std::u16string script;
    const std::u16string wood = wide ? u"Eiche \u00f6l" : u"Wood";
    const std::u16string steel = wide ? u"\u92fc\u6750" : u"Steel";
    for (int64_t i = 0; i < count; ++i) {
        std::u16string name(1, u'p');
        for (char c : std::to_string(i))
            name.push_back(static_cast<char16_t>(c));
        script.append(u"VALUES \"").append(name).append(u"\" \"").append(wood).append(u"\", ");
        if (i % 5 == 0)
            script.append(u"\r\n    ");
        script.append(u"\"").append(steel).append(u"\", CUSTOM\r\n");
        if (i % 10 == 0)
            script.append(u"LOCK \"").append(name).append(u"\"\r\n");
    }
    return morvaine::String(GS::UniString(script.c_str()));
}

void Scan(benchmark::State& state, GSCharCode page)
{
    if (!standin::SetSystemCodePage(page)) {
        state.SkipWithError("the code page cannot be set");
        return;
    }
    const morvaine::String script = MakeScript(state.range(0), page == GS::kCharCodeUTF8);
    size_t lists = 0;
    for (auto _ : state) {
        std::unique_ptr<morvaine::TextDatabase> table = morvaine::ReadValueLists(script);
        lists = table->size();
        benchmark::DoNotOptimize(table);
    }
    standin::SetSystemCodePage(GS::kCharCodeWestern);
    if (lists != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the scan did not find every statement");
    state.counters["script_kb"] = static_cast<double>(script.GetByteLength()) / 1024.0;
    projectbench::SetPerElement(state, "per_statement");
}

// The texts the scan cuts out of the script of `count` statements: a name and two values each.
std::vector<std::string> MakePieces(int64_t count, bool wide)
{
    const std::string wood = morvaine::String(GS::UniString(wide ? u"Eiche \u00f6l" : u"Wood")).GetCString();
    const std::string steel = morvaine::String(GS::UniString(wide ? u"\u92fc\u6750" : u"Steel")).GetCString();
    std::vector<std::string> pieces;
    for (int64_t i = 0; i < count; ++i) {
        pieces.emplace_back(1, 'p');
        pieces.back().append(std::to_string(i));
        pieces.push_back(wood);
        pieces.push_back(steel);
    }
    return pieces;
}

void Records(benchmark::State& state, GSCharCode page)
{
    if (!standin::SetSystemCodePage(page)) {
        state.SkipWithError("the code page cannot be set");
        return;
    }
    const std::vector<std::string> pieces = MakePieces(state.range(0), page == GS::kCharCodeUTF8);
    size_t lists = 0;
    for (auto _ : state) {
        auto table = std::make_unique<morvaine::TextDatabase>();
        auto names = std::make_unique<morvaine::TextRecord>();
        for (size_t i = 0; i < pieces.size(); i += 3) {
            names->push_back(new morvaine::TextField(morvaine::String(pieces[i].c_str())));
            auto values = std::make_unique<morvaine::TextRecord>();
            values->push_back(new morvaine::TextField(morvaine::String(pieces[i + 1].c_str())));
            values->push_back(new morvaine::TextField(morvaine::String(pieces[i + 2].c_str())));
            table->push_back(values.release());
        }
        table->SetHeader(std::move(names));
        lists = table->size();
        benchmark::DoNotOptimize(table);
    }
    standin::SetSystemCodePage(GS::kCharCodeWestern);
    if (lists != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the table lacks statements");
    projectbench::SetPerElement(state, "per_statement");
}

// The least of the repetitions: the run the rest of the machine disturbed least. A scan of 10,000
// statements outgrows the processor's nearer caches, so other programs slow it far more than one of
// 1,000, and the medians of a busy machine show that rather than the scan.
double Least(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

void Sizes(benchmark::internal::Benchmark* run)
{
    run->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
    run->ComputeStatistics("least", Least);
}

// Keeps each benchmark's processor time per statement at each size: the least of the repetitions, or
// the one run when there are none.
class LeastReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate ? run.aggregate_name != "least" : run.repetitions > 1)
                continue;
            const int64_t count = std::atoll(run.run_name.args.c_str());
            if (count > 0)
                times[run.run_name.function_name][count] = run.GetAdjustedCPUTime() / static_cast<double>(count);
        }
    }

    // Per statement, by benchmark and number of statements, in milliseconds.
    std::map<std::string, std::map<int64_t, double>> times;
};

BENCHMARK_CAPTURE(Scan, Western, GS::kCharCodeWestern)->Apply(Sizes);
BENCHMARK_CAPTURE(Scan, UTF8, GS::kCharCodeUTF8)->Apply(Sizes);
BENCHMARK_CAPTURE(Records, Western, GS::kCharCodeWestern)->Apply(Sizes);
BENCHMARK_CAPTURE(Records, UTF8, GS::kCharCodeUTF8)->Apply(Sizes);

// Each run's least time per statement at each size and the growth of the whole run from 1,000
// statements.
void PrintGrowth(const LeastReporter& reporter)
{
    std::printf("\n%-16s %10s %18s %14s\n", "run", "statements", "per statement (us)", "growth");
    for (const auto& [name, bySize] : reporter.times) {
        double first = 0.0;
        int64_t firstCount = 0;
        for (const auto& [count, time] : bySize) {
            const double total = time * static_cast<double>(count);
            if (firstCount == 0) {
                first = total;
                firstCount = count;
            }
            std::printf("%-16s %10lld %18.3f %13.2fx\n", name.c_str(), static_cast<long long>(count), time * 1000.0,
                        total / first);
        }
    }
    std::printf("(aim for the scans: at most 12x from 1,000 to 10,000 statements)\n");
}

}  // namespace

int main(int argc, char** argv)
{
    LeastReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    PrintGrowth(reporter);
    benchmark::Shutdown();
    return 0;
}
