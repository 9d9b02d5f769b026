// How reading element user data grows with the number of elements, and what the element base costs
// over the host's own call: gathering annotations reads the user data of every text and label of a
// drawing this way. Each run reads the 2 KB user data of 1,000, 10,000 and 100,000 elements of the floor
// plan, once through Element::GetUserData and once through bare ACAPI_Element_GetUserData calls on the
// elements' headers. Both should grow linearly (the _BigO lines), and the element base should stay
// within 1.5 times the bare calls: the drawing is made current only when it is not ('CDAT' is sent only
// on a change of database, which the counter "changes_of_database" counts in one pass made with the
// host's call log on). The host's call log is off while the passes are timed, as it is no part of a
// host. The table after the runs gives both processor times per element (with repetitions, their
// medians), their ratio and the growth of each from one size to the next.
#include "bench/ProjectBench.h"
#include "tests/support/RecordElement.h"
#include "framework/project/Element.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/MemoryBlock.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using morvaine::ElementVuve;
using projectbench::SetPerElement;
using testsupport::RecordElement;

constexpr size_t kUserDataSize = 2048;

// A host with a project of `count` text elements on the floor plan, each with 2 KB of user data, and
// the module's project over it; the elements' headers as the host gives them. The host's call log is
// off.
class Fixture : public projectbench::ProjectHost {
public:
    explicit Fixture(int64_t count)
    {
        std::vector<uint8_t> bytes(kUserDataSize);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>('a' + i % 26);
        for (int64_t i = 0; i < count; ++i) {
            sim::Element element;
            element.type = 15;
            element.userData = sim::ElementUserData(sim::ModuleDataRecord{1, 0x5757, bytes}, 0x0100000C);
            sim::Element* added = GetHost().Elements().Add(element);
            heads_.push_back(added->GetHead());
        }
        for (const API_Elem_Head& head : heads_)
            elements_.emplace_back(ElementVuve(head, TheProject().GetPlan()));
        GetHost().ClearLog();
        GetHost().SetLogging(false);
    }
    ~Fixture()
    {
        // The elements go before the project they name.
        elements_.clear();
    }

    std::vector<API_Elem_Head>& GetHeads() { return heads_; }
    std::vector<RecordElement>& GetElements() { return elements_; }

private:
    std::vector<API_Elem_Head> heads_;
    std::vector<RecordElement> elements_;
};

void ReadThroughElements(Fixture& fixture)
{
    for (RecordElement& element : fixture.GetElements()) {
        std::unique_ptr<morvaine::MemoryBlock> data = element.GetUserData();
        benchmark::DoNotOptimize(data->GetHandle());
    }
}

void ThroughElement(benchmark::State& state)
{
    Fixture fixture(state.range(0));
    for (auto _ : state)
        ReadThroughElements(fixture);
    SetPerElement(state);
    // One more pass with the log on, to count the changes of database it asks for.
    sim::Host& host = fixture.GetHost();
    host.SetLogging(true);
    ReadThroughElements(fixture);
    state.counters["changes_of_database"] =
        static_cast<double>(host.CountCalls(sim::Family::Database, acapi::kChangeCurrentDatabase));
    host.SetLogging(false);
    host.ClearLog();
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
    }
    SetPerElement(state);
}

BENCHMARK(ThroughElement)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCalls)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void PrintComparison(const projectbench::CollectingReporter& reporter)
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
    projectbench::CollectingReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    PrintComparison(reporter);
    benchmark::Shutdown();
    return 0;
}
