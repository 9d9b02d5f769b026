// What Update costs from the menu choice to the filled palette, beside gathering the same project
// alone. The module is started by a host of its own with the stand-in Annotator run in this process and
// a clock that runs no real time, so the exchange's wait costs one poll of the flag file. Each project
// holds 1,000 or 10,000 annotated texts on the four storeys of the plan, a tenth as many clauses, a
// quarter of them revised in the Annotator's catalogue:
//   Update      the whole command: the project gathered, the retrieveClause command written, the
//               Annotator's run (it reads the command and the catalogue and writes its answer), the
//               answer read, the merge, and the palette's tree filled;
//   Gather      AnnotationList::GatherProject alone, as the command runs it;
//   Exchange    the retrieveClause exchange of the gathered list alone (both files and the Annotator);
//   Merge       AnnotationList::MergeRetrieved of the answer's clauses into a copy of the gathered list;
//   Fill        the palette's Show of such a merged list while it is open (its tree built again).
// The table after the runs gives the times per text, Update against Gather (aim: within 3 times), each
// phase's share of Update, and the growth from 1,000 to 10,000 texts (aim: linear, the records and the
// tree items being found by clause and by index, never by a walk of the list).
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/ProductCommands.h"
#include "product/ResultKinds.h"
#include "product/ResultReceiver.h"
#include "product/ZEXVuvePrefs.h"
#include "framework/element/Text.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/foundation/String.h"
#include "host/acapi/Entry.h"
#include "host/acapi/FunctionTable.h"
#include "standin/annotator/InProcessAnnotator.h"
#include "standin/libs/Clock.h"
#include "standin/libs/RootFolder.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Module.h"
#include "standin/sim/Storeys.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using zexlink::Annotation;
using zexlink::AnnotationList;

constexpr int16_t kStoreys = 4;
constexpr int64_t kTextsPerClause = 10;
constexpr int64_t kRevisedEvery = 4;

std::string ClauseText(int64_t clause) { return "Facing brickwork, stretcher bond, clause " + std::to_string(clause); }

// The module started by a host of its own over a fresh root, with the Annotator installed, a clock that
// runs no real time, and a project of `count` annotated texts whose specification is chosen.
class UpdateProject {
public:
    explicit UpdateProject(int64_t count)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zexhost-update-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        root_ = pattern;
        setenv("ZEXHOST_ROOT", root_.c_str(), 1);
        rootFolder_ = std::make_unique<standin::FixedRootFolder>(root_);
        previousRoot_ = standin::InstallRootFolder(rootFolder_.get());
        previousClock_ = standin::InstallClock(&clock_);
        host_.Install();
        host_.SetLogging(false);
        SetImportedFuncAddrs(&host_.GetTable());
        if (!module_.Attach(host_) || module_.CheckEnvironment() == 0 || module_.RegisterInterface() != 0 ||
            module_.Initialize() != 0) {
            std::fprintf(stderr, "the module did not start\n");
            std::exit(1);
        }
        annotator_ = std::make_unique<annotator::InProcessAnnotator>();
        for (int16_t storey = 1; storey < kStoreys; ++storey)
            host_.Storeys().Set(storey, "Storey " + std::to_string(storey), 3.0 * storey, 3.0);
        WriteCatalogue(count / kTextsPerClause);
        PlaceTexts(count / kTextsPerClause);
        zexlink::ZEXVuvePrefs* prefs = zexlink::ZEXVuvePrefs::Find();
        prefs->isSpecification = true;
        prefs->specificationPath = "C:\\Specs\\Office.spec";
        host_.ClearLog();
    }
    ~UpdateProject()
    {
        annotator_.reset();
        module_.FreeData();
        module_.Detach();
        SetImportedFuncAddrs(nullptr);
        standin::InstallClock(previousClock_);
        standin::InstallRootFolder(previousRoot_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    UpdateProject(const UpdateProject&) = delete;
    UpdateProject& operator=(const UpdateProject&) = delete;

    static morvaine::Project& TheProject()
    {
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }
    static void Update()
    {
        morvaine::Event command(morvaine::EventKey(zexlink::kProductFamily, zexlink::kUpdateAnnotationCommand));
        morvaine::GetAddon()->Publish(command);
    }
    static AnnotationList Gather()
    {
        TheProject().Reset();
        std::shared_ptr<morvaine::ProgressWindow> window = morvaine::ProgressWindow::Create("Update Annotation", 3);
        AnnotationList list;
        list.GatherProject(window.get());
        return list;
    }
    // The clauses the Annotator returns for the list; empty when the exchange failed.
    static AnnotationList Exchange(AnnotationList& list)
    {
        zexlink::ResultReceiver receiver;
        zexlink::CommandList commands(&receiver);
        commands.push_back(new zexlink::RetrieveClauseCommand(&list, zexlink::ResultReceiver::kCommandID));
        morvaine::GetAddon()->Publish(commands);
        const auto* result = receiver.GetOnlyResult<zexlink::RetrieveAnnotationResult>();
        return result != nullptr ? result->annotations : AnnotationList();
    }

private:
    void WriteCatalogue(int64_t clauses)
    {
        const std::filesystem::path file = root_ / "drive_c/Specs/Office.spec";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<specification name=\"Office\">\n<section name=\"F10\">\n";
        for (int64_t clause = 0; clause < clauses; ++clause) {
            const std::string number = std::to_string(clause);
            out << "<clause code=\"C" << number << "\" number=\"1" << number << "\" revision=\"A\" hiddenNumber=\"H"
                << number << "\"><title>Walls</title><text>" << ClauseText(clause)
                << (clause % kRevisedEvery == 0 ? ", revised" : "") << "</text></clause>\n";
        }
        out << "</section>\n</specification>\n";
    }
    // Each clause's first text is placed through the module, the others are the host's copies of it on
    // the storeys in turn.
    void PlaceTexts(int64_t clauses)
    {
        morvaine::Plan& plan = *TheProject().GetPlan();
        for (int64_t clause = 0; clause < clauses; ++clause) {
            const std::string number = std::to_string(clause);
            Annotation record;
            record.section = "F10";
            record.code = ("C" + number).c_str();
            record.number = ("1" + number).c_str();
            record.revision = "A";
            record.zexTitle = "Walls";
            record.hiddenNumber = ("H" + number).c_str();
            record.originalDisplayTitle = ClauseText(clause).c_str();
            morvaine::Text text(record.originalDisplayTitle);
            if (!plan.StoreElement(text, false, true) || !record.StoreOn(text, false))
                continue;
            const sim::Element* first = host_.Elements().Find(text.GetGuid().GetHostGuid());
            for (int64_t copy = 1; copy < kTextsPerClause; ++copy) {
                sim::Element element = *first;
                element.guid.clear();
                element.floor = static_cast<int16_t>(copy % kStoreys);
                host_.Elements().Add(element);
            }
        }
    }

    std::filesystem::path root_;
    std::unique_ptr<standin::FixedRootFolder> rootFolder_;
    const standin::RootFolder* previousRoot_ = nullptr;
    standin::FixedClock clock_{timespec{1700000000, 0}};
    standin::Clock* previousClock_ = nullptr;
    sim::Host host_;
    sim::Module module_{&GetExportedFuncAddrs, &SetImportedFuncAddrs};
    std::unique_ptr<annotator::InProcessAnnotator> annotator_;
};

void PerText(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["per_text"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

bool ShowsEveryClause(int64_t texts)
{
    const zexlink::AnnotationPalette* palette = zexlink::AnnotationPalette::GetInstance();
    return palette->IsVisible() && palette->GetList() != nullptr &&
           static_cast<int64_t>(palette->GetList()->size()) == texts / kTextsPerClause && palette->GetList()->hasDifferences;
}

void Update(benchmark::State& state)
{
    UpdateProject project(state.range(0));
    for (auto _ : state)
        UpdateProject::Update();
    if (!ShowsEveryClause(state.range(0)))
        state.SkipWithError("the palette does not show the project's clauses");
    PerText(state);
}

void Gather(benchmark::State& state)
{
    UpdateProject project(state.range(0));
    size_t records = 0;
    for (auto _ : state)
        records = UpdateProject::Gather().size();
    if (static_cast<int64_t>(records) != state.range(0) / kTextsPerClause)
        state.SkipWithError("the gathering did not find one record per clause");
    PerText(state);
}

void Exchange(benchmark::State& state)
{
    UpdateProject project(state.range(0));
    AnnotationList list = UpdateProject::Gather();
    size_t clauses = 0;
    for (auto _ : state)
        clauses = UpdateProject::Exchange(list).size();
    if (clauses != list.size())
        state.SkipWithError("the Annotator did not return every clause");
    PerText(state);
}

void Merge(benchmark::State& state)
{
    UpdateProject project(state.range(0));
    const AnnotationList gathered = UpdateProject::Gather();
    AnnotationList sent = gathered;
    const AnnotationList clauses = UpdateProject::Exchange(sent);
    bool differs = false;
    for (auto _ : state) {
        state.PauseTiming();
        AnnotationList list = gathered;
        state.ResumeTiming();
        differs = !list.MergeRetrieved(clauses);
    }
    if (!differs)
        state.SkipWithError("the revised clauses did not differ");
    PerText(state);
}

void Fill(benchmark::State& state)
{
    UpdateProject project(state.range(0));
    UpdateProject::Update();
    zexlink::AnnotationPalette* palette = zexlink::AnnotationPalette::GetInstance();
    const AnnotationList merged = *palette->GetList();
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<AnnotationList>(merged);
        state.ResumeTiming();
        palette->Show(std::move(list), true);
    }
    if (!ShowsEveryClause(state.range(0)))
        state.SkipWithError("the palette does not show the project's clauses");
    PerText(state);
}

void Sizes(benchmark::internal::Benchmark* run)
{
    run->RangeMultiplier(10)->Range(1000, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Update)->Apply(Sizes);
BENCHMARK(Gather)->Apply(Sizes);
BENCHMARK(Exchange)->Apply(Sizes);
BENCHMARK(Merge)->Apply(Sizes);
BENCHMARK(Fill)->Apply(Sizes);

// Keeps each run's processor time per text, by benchmark and size, for the table after the runs.
class ShareReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.complexity_n <= 0)
                continue;
            micros_[run.run_name.function_name][run.complexity_n] =
                run.GetAdjustedCPUTime() * 1000.0 / static_cast<double>(run.complexity_n);
        }
    }
    void Print() const
    {
        const auto update = micros_.find("Update");
        if (update == micros_.end())
            return;
        std::printf("\n%8s %12s %12s %8s  %s\n", "texts", "update (us)", "gather (us)", "ratio",
                    "share of update: gather, exchange, merge, fill");
        for (const auto& [count, updateTime] : update->second) {
            const double gather = At("Gather", count);
            std::printf("%8lld %12.2f %12.2f %8.2f  %5.1f%% %5.1f%% %5.1f%% %5.1f%%\n", static_cast<long long>(count),
                        updateTime, gather, updateTime / gather, 100.0 * gather / updateTime,
                        100.0 * At("Exchange", count) / updateTime, 100.0 * At("Merge", count) / updateTime,
                        100.0 * At("Fill", count) / updateTime);
        }
        if (update->second.size() >= 2) {
            const double first = update->second.begin()->second;
            const double last = update->second.rbegin()->second;
            std::printf("growth of the time per text from %lld to %lld texts: %.2fx (aim: linear, about 1)\n",
                        static_cast<long long>(update->second.begin()->first),
                        static_cast<long long>(update->second.rbegin()->first), last / first);
        }
    }

private:
    double At(const std::string& name, int64_t count) const
    {
        const auto byName = micros_.find(name);
        if (byName == micros_.end())
            return 0.0;
        const auto found = byName->second.find(count);
        return found != byName->second.end() ? found->second : 0.0;
    }

    std::map<std::string, std::map<int64_t, double>> micros_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ShareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print();
    benchmark::Shutdown();
    return 0;
}
