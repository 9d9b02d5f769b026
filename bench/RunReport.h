// What the benchmarks share in counting and reporting their runs: the counter of the time per item, and
// a reporter that keeps each run's time per item for the comparisons printed after the runs. It defines
// no entry hook of the module, so that a benchmark that links the product's own hooks can include it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace projectbench {

// Gives the run its number of elements (for the _BigO lines) and a counter of the time per element.
inline void SetPerElement(benchmark::State& state, const char* counter = "per_element")
{
    state.SetComplexityN(state.range(0));
    state.counters[counter] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

// Runs the benchmarks the command line names, reporting through the reporter (which keeps the runs'
// figures for what the program prints after them); false when the line holds a flag no benchmark knows.
inline bool RunBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return true;
}

// Whether the run stands for its benchmark: its one run, or with repetitions their median (which
// comes after them, and is the figure a run slowed by the rest of the machine moves least). A run that
// failed its own check has no time worth comparing.
inline bool StandsForBenchmark(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.error_occurred)
        return false;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median";
    return run.repetitions <= 1;
}

// Keeps the processor time of every run per element, by the benchmark's name and the number of
// elements: other programs on the machine then count for less than they would in the time on the clock.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!StandsForBenchmark(run))
                continue;
            // A median has no complexity_n and names its size only in its arguments, after the argument's
            // name when it has one ("n:300").
            const std::string& args = run.run_name.args;
            const size_t colon = args.find(':');
            const int64_t count = run.complexity_n != 0
                                      ? run.complexity_n
                                      : std::atoll(args.c_str() + (colon == std::string::npos ? 0 : colon + 1));
            if (count <= 0)
                continue;
            times[run.run_name.function_name][count] = run.GetAdjustedCPUTime() / static_cast<double>(count);
            for (const auto& [name, counter] : run.counters)
                counters[run.run_name.function_name][name][count] = counter.value;
        }
    }

    // Per element, by benchmark and number of elements, in the reporter's time unit.
    std::map<std::string, std::map<int64_t, double>> times;
    // The runs' counters, by benchmark, counter name and number of elements.
    std::map<std::string, std::map<std::string, std::map<int64_t, double>>> counters;
};

// Prints a walk's time per item beside the host-only walk's, their ratio and how each grows from the
// smallest size (the host's lookups slow down as its project outgrows the processor's caches, for both
// walks alike), with the walk's counter `counter` when one is named.
inline void PrintComparison(const CollectingReporter& reporter, const std::string& walk, const std::string& host,
                            const char* items, const char* counter = nullptr)
{
    const auto framework = reporter.times.find(walk);
    const auto bare = reporter.times.find(host);
    if (framework == reporter.times.end() || bare == reporter.times.end())
        return;
    std::printf("\n%-14s %10s %14s %14s %8s %14s %14s %14s\n", walk.c_str(), items, "walk (us)", "host (us)", "ratio",
                "walk growth", "host growth", counter != nullptr ? counter : "");
    double firstWalk = 0.0;
    double firstHost = 0.0;
    for (const auto& [count, walkTime] : framework->second) {
        const auto found = bare->second.find(count);
        if (found == bare->second.end())
            continue;
        // Milliseconds per item to microseconds per item.
        const double walkMicros = walkTime * 1000.0;
        const double hostMicros = found->second * 1000.0;
        if (firstWalk == 0.0) {
            firstWalk = walkMicros;
            firstHost = hostMicros;
        }
        std::printf("%-14s %10lld %14.3f %14.3f %8.2f %13.2fx %13.2fx", "", static_cast<long long>(count), walkMicros,
                    hostMicros, walkMicros / hostMicros, walkMicros / firstWalk, hostMicros / firstHost);
        if (counter != nullptr) {
            double value = -1.0;
            if (const auto byName = reporter.counters.find(walk); byName != reporter.counters.end())
                if (const auto named = byName->second.find(counter); named != byName->second.end())
                    if (const auto atSize = named->second.find(count); atSize != named->second.end())
                        value = atSize->second;
            std::printf(" %14.0f", value);
        }
        std::printf("\n");
    }
}

// Runs the benchmarks the command line names through a collecting reporter and hands it to print
// after them; answers the program's exit status.
template <typename Print>
int RunAndPrint(int argc, char** argv, Print print)
{
    CollectingReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter))
        return 1;
    benchmark::Shutdown();
    print(reporter);
    return 0;
}

// Prints the benchmarks "<run>/<page>" for each of the pages: at each size the time per item in
// microseconds (with wholeRun, the time of the whole run in milliseconds, for a run of one item made of
// many), its growth from the smallest size and its ratio to the first page's at the same size.
template <typename Reporter>
void PrintPages(const Reporter& reporter, const std::string& run, std::initializer_list<const char*> pages,
                const char* items, bool wholeRun = false)
{
    const auto first = reporter.times.find(run + "/" + *pages.begin());
    std::printf("\n%-22s %10s %16s %10s %12s\n", run.c_str(), items, wholeRun ? "whole run (ms)" : "per item (us)",
                "growth", "to the first");
    for (const char* page : pages) {
        const auto times = reporter.times.find(run + "/" + page);
        if (times == reporter.times.end() || times->second.empty())
            continue;
        const auto& [smallest, smallestTime] = *times->second.begin();
        for (const auto& [count, time] : times->second) {
            const double shown = wholeRun ? time * static_cast<double>(count) : time * 1000.0;
            const double growth = wholeRun ? shown / (smallestTime * static_cast<double>(smallest)) : time / smallestTime;
            double ratio = 0.0;
            if (first != reporter.times.end())
                if (const auto same = first->second.find(count); same != first->second.end())
                    ratio = time / same->second;
            std::printf("%-22s %10lld %16.3f %9.2fx %11.2fx\n", page, static_cast<long long>(count), shown, growth,
                        ratio);
        }
    }
}

}  // namespace projectbench
