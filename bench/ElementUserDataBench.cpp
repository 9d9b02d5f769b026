// How reading element user data grows with the number of elements, and what the element base costs
// over the host's own call: gathering annotations reads the user data of every text and label of a
// drawing this way. Each run reads the 2 KB user data of 1,000, 10,000 and 100,000 elements of the floor
// plan, once through Element::GetUserData and once through bare ACAPI_Element_GetUserData calls on the
// elements' headers. Both should grow linearly (the _BigO lines), and the element base should stay
// within 1.5 times the bare calls: the drawing is made current only when it is not ('CDAT' is sent only
// on a change of database). The table after the runs gives both times per element, their ratio and the
// growth of each from one size to the next.
#include "framework/project/Element.h"

#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/ProjectLayer.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/foundation/MemoryBlock.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"
#include "host/gs/Memory.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The module's entry hooks, which the runtime declares and this program never calls.
namespace morvaine {
int32_t CreateAddon() { return 0; }
int32_t DestroyAddon() { return 0; }
void ShowInternalErrorAlert() {}
}  // namespace morvaine

namespace {

using morvaine::ElementVuve;

constexpr size_t kUserDataSize = 2048;

// The smallest element kind: a host record and nothing else.
class BareElement : public morvaine::Element {
public:
    explicit BareElement(const ElementVuve& link) : Element(link) { link.FillHead(record_.header); }
    Element* Clone() const override { return new BareElement(*this); }
    std::unique_ptr<API_Element> CreateHostRecord() override { return std::make_unique<API_Element>(record_); }
    morvaine::ElementMemoPtr CreateHostMemo(uint32_t& mask) override
    {
        mask = 0;
        return nullptr;
    }
    const API_Element& GetHostRecord() const override { return record_; }
    API_Element& GetHostRecord() override { return record_; }

private:
    API_Element record_;
};

// A host with a project of `count` text elements on the floor plan, each with 2 KB of user data, and
// the module's project over it; the elements' headers as the host gives them.
class Fixture {
public:
    explicit Fixture(int64_t count)
    {
        host_.Install();
        SetImportedFuncAddrs(&host_.GetTable());
        morvaine::InstallProjectLayer();
        std::vector<uint8_t> bytes(kUserDataSize);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>('a' + i % 26);
        for (int64_t i = 0; i < count; ++i) {
            sim::Element element;
            element.type = 15;
            element.userData = sim::ElementUserData(sim::ModuleDataRecord{1, 0x5757, bytes}, 0x0100000C);
            sim::Element* added = host_.Elements().Add(element);
            heads_.push_back(added->GetHead());
        }
        auto& project = dynamic_cast<morvaine::Project&>(morvaine::HostEnvironment::Get().GetProject());
        for (const API_Elem_Head& head : heads_)
            elements_.emplace_back(ElementVuve(head, project.GetPlan()));
        host_.ClearLog();
    }
    ~Fixture()
    {
        elements_.clear();
        morvaine::HostEnvironment::Get().Release();
        morvaine::InstallProjectFactory(nullptr);
        SetImportedFuncAddrs(nullptr);
    }

    sim::Host& GetHost() { return host_; }
    std::vector<API_Elem_Head>& GetHeads() { return heads_; }
    std::vector<BareElement>& GetElements() { return elements_; }

private:
    sim::Host host_;
    std::vector<API_Elem_Head> heads_;
    std::vector<BareElement> elements_;
};

void SetPerElement(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["per_element"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

// The host logs every call; the log is emptied between passes so that it does not grow with the run.
void ClearHostLog(benchmark::State& state, sim::Host& host)
{
    state.PauseTiming();
    host.ClearLog();
    state.ResumeTiming();
}

void ThroughElement(benchmark::State& state)
{
    Fixture fixture(state.range(0));
    size_t changes = 0;
    for (auto _ : state) {
        for (BareElement& element : fixture.GetElements()) {
            std::unique_ptr<morvaine::MemoryBlock> data = element.GetUserData();
            benchmark::DoNotOptimize(data->GetHandle());
        }
        changes += fixture.GetHost().CountCalls(sim::Family::Database, acapi::kChangeCurrentDatabase);
        ClearHostLog(state, fixture.GetHost());
    }
    SetPerElement(state);
    state.counters["changes_of_database"] = static_cast<double>(changes);
}

void BareCalls(benchmark::State& state)
{
    Fixture fixture(state.range(0));
    for (auto _ : state) {
        for (API_Elem_Head& head : fixture.GetHeads()) {
            API_ElementUserData record{};
            if (ACAPI_Element_GetUserData(&head, &record) == acapi::kNoError)
                benchmark::DoNotOptimize(record.dataHdl);
            BMKillHandle(&record.dataHdl);
        }
        ClearHostLog(state, fixture.GetHost());
    }
    SetPerElement(state);
}

BENCHMARK(ThroughElement)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCalls)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Keeps the time of every run by its name and size, for the table after the runs.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Single runs, or with repetitions their mean, which comes after them (and carries the
            // number of elements only in its name).
            const bool single = run.run_type == Run::RT_Iteration;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (!single && !mean)
                continue;
            const int64_t count = run.complexity_n != 0 ? run.complexity_n : std::atoll(run.run_name.args.c_str());
            if (count <= 0)
                continue;
            times[run.run_name.function_name][count] = run.GetAdjustedRealTime() / static_cast<double>(count);
        }
    }

    // Per element, by benchmark and number of elements, in the reporter's time unit.
    std::map<std::string, std::map<int64_t, double>> times;
};

void PrintComparison(const CollectingReporter& reporter)
{
    const auto element = reporter.times.find("ThroughElement");
    const auto bare = reporter.times.find("BareCalls");
    if (element == reporter.times.end() || bare == reporter.times.end())
        return;
    std::printf("\n%10s %16s %16s %8s %14s %14s\n", "elements", "element (us/el)", "bare (us/el)", "ratio",
                "element growth", "bare growth");
    double lastElement = 0.0;
    double lastBare = 0.0;
    int64_t lastCount = 0;
    for (const auto& [count, elementTime] : element->second) {
        const auto found = bare->second.find(count);
        if (found == bare->second.end())
            continue;
        // Milliseconds per element to microseconds per element.
        const double elementMicros = elementTime * 1000.0;
        const double bareMicros = found->second * 1000.0;
        char elementGrowth[32] = "-";
        char bareGrowth[32] = "-";
        if (lastCount != 0) {
            // The growth of the whole pass over a tenfold count: 10 is linear.
            const double factor = static_cast<double>(count) / static_cast<double>(lastCount);
            std::snprintf(elementGrowth, sizeof elementGrowth, "x%.2f", elementMicros / lastElement * factor);
            std::snprintf(bareGrowth, sizeof bareGrowth, "x%.2f", bareMicros / lastBare * factor);
        }
        std::printf("%10lld %16.3f %16.3f %8.2f %14s %14s\n", static_cast<long long>(count), elementMicros, bareMicros,
                    elementMicros / bareMicros, elementGrowth, bareGrowth);
        lastElement = elementMicros;
        lastBare = bareMicros;
        lastCount = count;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintComparison(reporter);
    benchmark::Shutdown();
    return 0;
}
