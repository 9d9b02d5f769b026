// One select-annotation exchange with the specification program, as Place Annotation makes it: the
// command file written, the program started (the stand-in Annotator, run in this process by the shell,
// so that it has answered when the start returns), the wait for its flag and the answer read and
// handed back. With the real clock the exchange waits its one poll interval; with a clock that runs no
// real time it shows what the exchange itself costs. The comparison printed after the runs sets the
// real exchange against the poll interval.
#include "bench/StartedModule.h"
#include "product/Annotation.h"
#include "product/Communicator.h"
#include "standin/libs/Clock.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kCatalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<specification name=\"Office\">\n"
    "  <section name=\"F10 Brick/block walling\">\n"
    "    <clause code=\"F10\" number=\"110\" revision=\"C\" hiddenNumber=\"4711\">\n"
    "      <title>Clay facing brickwork</title>\n"
    "      <text>Clay facing bricks to BS EN 771-1, laid in stretcher bond with 10 mm flush joints.</text>\n"
    "    </clause>\n"
    "  </section>\n"
    "</specification>\n";

// Exchanges in which the person picks the clause, until one brings no clause back.
void RunExchanges(benchmark::State& state)
{
    benchmodule::StartedModule module;
    module.ChooseSpecification(kCatalogue);
    for (auto _ : state) {
        module.GetAnnotator().Pick("4711");
        zexlink::Annotation clause;
        if (!zexlink::SelectAnnotation(clause) || clause.hiddenNumber != "4711") {
            state.SkipWithError("the exchange brought no clause back");
            break;
        }
    }
}

// With the real clock: the exchange as the person waits for it, one poll interval and the work.
void BM_SelectAnnotationExchange(benchmark::State& state) { RunExchanges(state); }
BENCHMARK(BM_SelectAnnotationExchange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// With a clock that runs no real time: the work of the exchange alone.
void BM_SelectAnnotationExchangeWork(benchmark::State& state)
{
    standin::FixedClock clock(timespec{1700000000, 0});
    standin::Clock* previous = standin::InstallClock(&clock);
    RunExchanges(state);
    standin::InstallClock(previous);
}
BENCHMARK(BM_SelectAnnotationExchangeWork)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each run's time so that the exchange can be set against the poll interval after the runs.
class PollReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double poll = zexlink::Communicator::kPollMilliseconds;
        auto exchange = milliseconds_.find("BM_SelectAnnotationExchange");
        auto work = milliseconds_.find("BM_SelectAnnotationExchangeWork");
        if (exchange != milliseconds_.end())
            std::printf("select-annotation exchange: %.2f ms, %.3f times the %.0f ms poll (aim: within 1.2)\n",
                        exchange->second, exchange->second / poll, poll);
        if (work != milliseconds_.end())
            std::printf("the exchange's own work: %.2f ms (aim: under 20 ms)\n", work->second);
    }

private:
    std::map<std::string, double> milliseconds_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    PollReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
