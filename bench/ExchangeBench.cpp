// One select-annotation exchange with the specification program, as Place Annotation makes it: the
// command file written, the program started (the stand-in Annotator, run in this process by the shell,
// so that it has answered when the start returns), the wait for its flag and the answer read and
// handed back. With the real clock the exchange waits its one poll interval; with a clock that runs no
// real time it shows what the exchange itself costs. The comparison printed after the runs sets the
// real exchange against the poll interval.
#include "product/Annotation.h"
#include "product/Communicator.h"
#include "product/ZEXVuvePrefs.h"
#include "host/acapi/Entry.h"
#include "host/acapi/FunctionTable.h"
#include "standin/annotator/InProcessAnnotator.h"
#include "standin/libs/Clock.h"
#include "standin/libs/RootFolder.h"
#include "standin/sim/Host.h"
#include "standin/sim/Module.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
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

// The module started by a host of its own over a fresh root, with the Annotator installed and the
// specification chosen, for the lifetime of the object.
class StartedModule {
public:
    StartedModule()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zexhost-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        root_ = pattern;
        setenv("ZEXHOST_ROOT", root_.c_str(), 1);
        rootFolder_ = std::make_unique<standin::FixedRootFolder>(root_);
        previousRoot_ = standin::InstallRootFolder(rootFolder_.get());
        host_.Install();
        SetImportedFuncAddrs(&host_.GetTable());
        if (!module_.Attach(host_) || module_.CheckEnvironment() == 0 || module_.RegisterInterface() != 0 ||
            module_.Initialize() != 0) {
            std::fprintf(stderr, "the module did not start\n");
            std::exit(1);
        }
        annotator_ = std::make_unique<annotator::InProcessAnnotator>();
        const std::filesystem::path catalogue = root_ / "drive_c/Specs/Office.spec";
        std::filesystem::create_directories(catalogue.parent_path());
        std::ofstream(catalogue, std::ios::binary) << kCatalogue;
        zexlink::ZEXVuvePrefs* prefs = zexlink::ZEXVuvePrefs::Find();
        prefs->isSpecification = true;
        prefs->specificationPath = "C:\\Specs\\Office.spec";
    }
    ~StartedModule()
    {
        annotator_.reset();
        module_.FreeData();
        module_.Detach();
        SetImportedFuncAddrs(nullptr);
        standin::InstallRootFolder(previousRoot_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    StartedModule(const StartedModule&) = delete;
    StartedModule& operator=(const StartedModule&) = delete;

    // One exchange in which the person picks the clause; false when no clause came back.
    bool Exchange()
    {
        annotator_->Pick("4711");
        zexlink::Annotation clause;
        return zexlink::SelectAnnotation(clause) && clause.hiddenNumber == "4711";
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<standin::FixedRootFolder> rootFolder_;
    const standin::RootFolder* previousRoot_ = nullptr;
    sim::Host host_;
    sim::Module module_{&GetExportedFuncAddrs, &SetImportedFuncAddrs};
    std::unique_ptr<annotator::InProcessAnnotator> annotator_;
};

void RunExchanges(benchmark::State& state)
{
    StartedModule module;
    for (auto _ : state) {
        if (!module.Exchange()) {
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
