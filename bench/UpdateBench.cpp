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
#include "bench/AnnotatedTexts.h"
#include "bench/RunReport.h"
#include "bench/StartedModule.h"
#include "product/AnnotationList.h"
#include "product/AnnotationPalette.h"
#include "product/CommandKinds.h"
#include "product/CommandList.h"
#include "product/ProductCommands.h"
#include "product/ResultKinds.h"
#include "product/ResultReceiver.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/Addon.h"
#include "framework/runtime/Event.h"
#include "framework/runtime/EventKey.h"
#include "framework/runtime/HostEnvironment.h"
#include "standin/libs/Clock.h"
#include "standin/sim/Host.h"
#include "host/gs/Guid.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using annotatedtexts::kTextsPerClause;
using projectbench::SetPerElement;
using zexlink::AnnotationList;

constexpr int16_t kStoreys = 4;
constexpr int64_t kRevisedEvery = 4;

// The Annotator's catalogue of the project's clauses, every fourth of them revised since the texts took
// its text.
std::string Catalogue(int64_t clauses)
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<specification name=\"Office\">\n<section name=\"F10\">\n";
    for (int64_t clause = 0; clause < clauses; ++clause) {
        const std::string number = std::to_string(clause);
        out << "<clause code=\"C" << number << "\" number=\"1" << number << "\" revision=\"A\" hiddenNumber=\"H"
            << number << "\"><title>Walls</title><text>" << annotatedtexts::ClauseText(clause)
            << (clause % kRevisedEvery == 0 ? ", revised" : "") << "</text></clause>\n";
    }
    out << "</section>\n</specification>\n";
    return out.str();
}

// The module started with a clock that runs no real time and the host's call log off, and a project of
// `count` annotated texts whose specification is chosen. Each clause's copies stand on the storeys in
// turn.
class UpdateProject {
public:
    explicit UpdateProject(int64_t count)
    {
        sim::Host& host = module_.GetHost();
        annotatedtexts::AddStoreys(host, kStoreys);
        std::vector<annotatedtexts::Place> places;
        for (int16_t storey = 1; storey <= kStoreys; ++storey)
            places.push_back(annotatedtexts::Place{GS::Guid(), static_cast<int16_t>(storey % kStoreys)});
        module_.ChooseSpecification(Catalogue(count / kTextsPerClause));
        annotatedtexts::PlaceTexts(host, *TheProject().GetPlan(), count / kTextsPerClause, places);
        host.ClearLog();
    }

    static morvaine::Project& TheProject()
    {
        return dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
    }
    static void Update()
    {
        morvaine::Event command(morvaine::EventKey(zexlink::kProductFamily, zexlink::kUpdateAnnotationCommand));
        morvaine::GetAddon()->Publish(command);
    }
    static AnnotationList Gather() { return annotatedtexts::GatherProject(TheProject()); }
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
    standin::FixedClock clock_{timespec{1700000000, 0}};
    benchmodule::StartedModule module_{&clock_, false};
};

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
    SetPerElement(state, "per_text");
}

void Gather(benchmark::State& state)
{
    UpdateProject project(state.range(0));
    size_t records = 0;
    for (auto _ : state)
        records = UpdateProject::Gather().size();
    if (static_cast<int64_t>(records) != state.range(0) / kTextsPerClause)
        state.SkipWithError("the gathering did not find one record per clause");
    SetPerElement(state, "per_text");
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
    SetPerElement(state, "per_text");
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
    SetPerElement(state, "per_text");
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
    SetPerElement(state, "per_text");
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

// The table after the runs: Update's time per text against Gather's, and each phase's share of it.
void PrintShares(const projectbench::CollectingReporter& reporter)
{
    const auto update = reporter.times.find("Update");
    if (update == reporter.times.end())
        return;
    // Milliseconds per text to microseconds per text; 0 for a run that is missing.
    const auto micros = [&reporter](const std::string& name, int64_t count) {
        const auto byName = reporter.times.find(name);
        if (byName == reporter.times.end())
            return 0.0;
        const auto found = byName->second.find(count);
        return found != byName->second.end() ? found->second * 1000.0 : 0.0;
    };
    std::printf("\n%8s %12s %12s %8s  %s\n", "texts", "update (us)", "gather (us)", "ratio",
                "share of update: gather, exchange, merge, fill");
    for (const auto& [count, time] : update->second) {
        const double updateTime = time * 1000.0;
        const double gather = micros("Gather", count);
        std::printf("%8lld %12.2f %12.2f %8.2f  %5.1f%% %5.1f%% %5.1f%% %5.1f%%\n", static_cast<long long>(count),
                    updateTime, gather, updateTime / gather, 100.0 * gather / updateTime,
                    100.0 * micros("Exchange", count) / updateTime, 100.0 * micros("Merge", count) / updateTime,
                    100.0 * micros("Fill", count) / updateTime);
    }
    if (update->second.size() >= 2) {
        const double first = update->second.begin()->second;
        const double last = update->second.rbegin()->second;
        std::printf("growth of the time per text from %lld to %lld texts: %.2fx (aim: linear, about 1)\n",
                    static_cast<long long>(update->second.begin()->first),
                    static_cast<long long>(update->second.rbegin()->first), last / first);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    projectbench::CollectingReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    PrintShares(reporter);
    benchmark::Shutdown();
    return 0;
}
