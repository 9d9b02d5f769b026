// What a walk over the library's parts costs beside the host's own calls, and how it grows: the add-on
// finds the parts it wants by walking the library with a name filter. Each run walks a library of 1,000
// and 10,000 object parts: every tenth is named "Chair ...", one in a hundred "Lamp ...", the rest
// "Table ...":
//   ChairWalk  Library::begin with a filter on the name pattern "Chair*" and the cached-count flag, to the
//              end: a source made for each chair (a tenth of the parts);
//   LampWalk   the same with "Lamp*": a source made for one part in a hundred;
//   HostWalk   the host's calls alone: ACAPI_LibPart_Get of every index, the location it gives deleted.
// Every part a walk takes costs the host's six answers to whether it descends from one of its templates
// (the part's kind), besides the part's record; a part the filter refuses costs its record and its name.
// The host's call log is switched off, as it is no part of a host. The aim: a walk within 2 times the
// host's calls, and its time per part not growing with the library (the part count is asked once per
// walk, not once per step). The tables after the runs give the processor times per part, the ratios, the
// growth and the number of part counts asked for in one walk.
#include "bench/ProjectBench.h"
#include "framework/library/ComponentSource.h"
#include "framework/library/Library.h"
#include "framework/library/LibraryLayer.h"
#include "framework/project/Project.h"
#include "framework/project/ProjectLayer.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/Framework.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/LibraryServices.h"
#include "standin/sim/Host.h"
#include "standin/sim/Library.h"
#include "host/acapi/Errors.h"
#include "host/acapi/FunctionTable.h"
#include "host/acapi/Library.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int32_t kObjectType = 4;

// A host with a library of `count` object parts, every tenth a chair and one in a hundred a lamp, and
// the module's project and library over it.
class Fixture {
public:
    explicit Fixture(int64_t count)
    {
        host_.Install();
        SetImportedFuncAddrs(&host_.GetTable());
        morvaine::InstallProjectLayer();
        morvaine::InstallLibraryLayer();
        morvaine::InitializeFramework();
        for (int64_t i = 0; i < count; ++i) {
            sim::LibraryPart part;
            part.type = kObjectType;
            part.name = (i % 10 == 0 ? "Chair " : i % 100 == 1 ? "Lamp " : "Table ") + std::to_string(i);
            part.fileName = part.name + ".gsm";
            part.path = "C:\\Library\\" + part.fileName;
            host_.Library().AddPart(part);
        }
        host_.SetLogging(false);
    }
    ~Fixture()
    {
        morvaine::TerminateFramework();
        morvaine::HostEnvironment::Get().Release();
        morvaine::InstallLibraryServices(nullptr);
        morvaine::InstallLibraryFactory(nullptr);
        morvaine::InstallProjectFactory(nullptr);
        SetImportedFuncAddrs(nullptr);
    }

    morvaine::Library& TheLibrary() { return *morvaine::HostEnvironment::Get().GetLibrary(); }
    sim::Host& Host() { return host_; }

private:
    sim::Host host_;
};

int64_t Walk(morvaine::Library& library, const morvaine::Library::Filter& filter)
{
    int64_t found = 0;
    for (morvaine::Library::iterator part = library.begin(filter, false); !part.IsEnd(); ++part) {
        benchmark::DoNotOptimize(part.Get());
        ++found;
    }
    return found;
}

void FilteredWalk(benchmark::State& state, const char* pattern, int64_t expected)
{
    Fixture fixture(state.range(0));
    const morvaine::Library::Filter filter(pattern, 0, true);
    int64_t found = 0;
    for (auto _ : state)
        found = Walk(fixture.TheLibrary(), filter);
    if (found != expected)
        state.SkipWithError("the walk did not find every part it looks for");
    // One more walk, logged, to count the host's calls of one walk.
    fixture.Host().SetLogging(true);
    fixture.Host().ClearLog();
    Walk(fixture.TheLibrary(), filter);
    state.counters["count_calls"] =
        static_cast<double>(fixture.Host().CountCalls(sim::Family::LibPart, acapi::kGetLibPartCount));
    projectbench::SetPerElement(state, "per_part");
}

void ChairWalk(benchmark::State& state) { FilteredWalk(state, "Chair*", (state.range(0) + 9) / 10); }

void LampWalk(benchmark::State& state) { FilteredWalk(state, "Lamp*", (state.range(0) + 98) / 100); }

void HostWalk(benchmark::State& state)
{
    Fixture fixture(state.range(0));
    int64_t read = 0;
    for (auto _ : state) {
        read = 0;
        int32_t count = 0;
        if (ACAPI_LibPart_GetNum(&count) != acapi::kNoError)
            state.SkipWithError("no part count");
        for (int32_t index = 1; index <= count; ++index) {
            API_LibPart record{};
            record.index = index;
            if (ACAPI_LibPart_Get(&record) == acapi::kNoError) {
                benchmark::DoNotOptimize(record.docu_UName);
                ++read;
            }
            delete record.location;
        }
    }
    if (read != state.range(0))
        state.SkipWithError("the host did not give every part");
    projectbench::SetPerElement(state, "per_part");
}

void Sizes(benchmark::internal::Benchmark* run)
{
    run->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ChairWalk)->Apply(Sizes);
BENCHMARK(LampWalk)->Apply(Sizes);
BENCHMARK(HostWalk)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv)
{
    projectbench::CollectingReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    projectbench::PrintComparison(reporter, "ChairWalk", "HostWalk", "parts", "count_calls");
    projectbench::PrintComparison(reporter, "LampWalk", "HostWalk", "parts", "count_calls");
    benchmark::Shutdown();
    return 0;
}
