// What a walk over a drawing's elements costs beside the host's own calls, and how it grows: finding
// annotations walks every drawing with a user-data-only filter, and the label tools walk the selected
// elements. Each run walks the floor plan of a project of 1,000, 10,000 and 100,000 elements of one type,
// a tenth of them with user data (and, for the selected walks, another tenth selected):
//   UserDataWalk      Drawing::GetElements with a user-data-only filter, each element made as it is
//                     reached;
//   HostUserDataWalk  the host's calls alone: the element list, then the user data and the record of
//                     each Guid;
//   SelectedWalk      Drawing::GetElements with a selected-only filter;
//   HostSelectedWalk  the host's calls alone: the selection in place of the element list, then the user
//                     data and the record of each selected element.
// Every walk starts a new event (the project's caches and the drawing's selection are read again). The
// host's call log is switched off, as it is no part of a host. The aim: each walk within 3 times its
// host-only walk at every size, and the time per element growing by no more than half from 1,000 to
// 100,000 elements (a link is looked up in the sorted selection by halving, not by a walk from its
// start). The table after the runs gives the processor times per element (with repetitions, their
// medians), the ratios and the growth of each walk and of its host-only walk.
#include "bench/ProjectBench.h"
#include "tests/support/RecordElement.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Selection.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Selection.h"
#include "host/gs/Array.h"
#include "host/gs/Memory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using morvaine::Drawing;
using testsupport::RecordElement;
using projectbench::SetPerElement;

constexpr int32_t kType = 15;

// A host with a project of `count` elements on the floor plan, every tenth with user data and, when
// asked, every tenth of the others selected, and the module's project over it.
class Fixture : public projectbench::ProjectHost {
public:
    Fixture(int64_t count, bool select)
    {
        morvaine::RegisterElementCreator(morvaine::element_id(kType, 0), &RecordElement::Create<kType>, false);
        std::vector<GS::Guid> selected;
        for (int64_t i = 0; i < count; ++i) {
            sim::Element element;
            element.type = kType;
            if (i % 10 == 0)
                element.userData = sim::ElementUserData(sim::ModuleDataRecord{1, 0x5757, {'x', 'y', 'z'}}, 0);
            sim::Element* added = GetHost().Elements().Add(element);
            if (select && i % 10 == 5)
                selected.push_back(ParseGuid(added->guid));
        }
        GetHost().Selection().Select(selected, false);
        GetHost().SetLogging(false);
    }

private:
    static GS::Guid ParseGuid(const std::string& text)
    {
        GS::Guid guid;
        guid.ConvertFromString(text.c_str());
        return guid;
    }
};

int64_t WalkPlan(Fixture& fixture, const Drawing::Filter& filter)
{
    // A new event: the drawing reads its selection again.
    fixture.TheProject().Reset();
    int64_t found = 0;
    Drawing::iterator element;
    fixture.TheProject().GetPlan()->GetElements(element, false, filter);
    for (; !element.IsEnd(); ++element) {
        benchmark::DoNotOptimize(element.Get());
        ++found;
    }
    return found;
}

void UserDataWalk(benchmark::State& state)
{
    Fixture fixture(state.range(0), false);
    const Drawing::Filter userData(false, true);
    int64_t found = 0;
    for (auto _ : state)
        found = WalkPlan(fixture, userData);
    if (found != state.range(0) / 10)
        state.SkipWithError("the walk did not find every element with user data");
    SetPerElement(state);
}

void HostUserDataWalk(benchmark::State& state)
{
    Fixture fixture(state.range(0), false);
    int64_t found = 0;
    for (auto _ : state) {
        found = 0;
        GS::Array<API_Guid> guids;
        if (ACAPI_Element_GetElemList(0, &guids, 0, 0, API_Guid()) != acapi::kNoError)
            state.SkipWithError("no element list");
        for (const API_Guid& guid : guids) {
            API_Element record;
            record.header.guid = guid;
            API_ElementUserData userData{};
            const bool has = ACAPI_Element_GetUserData(&record.header, &userData) == acapi::kNoError &&
                             userData.dataHdl != nullptr;
            BMKillHandle(&userData.dataHdl);
            if (ACAPI_Element_Get(&record) == acapi::kNoError && has) {
                benchmark::DoNotOptimize(record.bytes);
                ++found;
            }
        }
    }
    if (found != state.range(0) / 10)
        state.SkipWithError("the walk did not find every element with user data");
    SetPerElement(state);
}

void SelectedWalk(benchmark::State& state)
{
    Fixture fixture(state.range(0), true);
    const Drawing::Filter selected(true, false);
    int64_t found = 0;
    for (auto _ : state)
        found = WalkPlan(fixture, selected);
    if (found != state.range(0) / 10)
        state.SkipWithError("the walk did not find every selected element");
    SetPerElement(state);
}

void HostSelectedWalk(benchmark::State& state)
{
    Fixture fixture(state.range(0), true);
    int64_t found = 0;
    for (auto _ : state) {
        found = 0;
        API_SelectionInfo info{};
        API_Neig** neigs = nullptr;
        if (ACAPI_Selection_Get(&info, &neigs, false, true) != acapi::kNoError || neigs == nullptr)
            state.SkipWithError("no selection");
        const size_t bytes = static_cast<size_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(neigs)));
        const size_t count = bytes / sizeof(API_Neig);
        for (size_t i = 0; i < count; ++i) {
            API_Element record;
            record.header.guid = (*neigs)[i].guid;
            API_ElementUserData userData{};
            if (ACAPI_Element_GetUserData(&record.header, &userData) == acapi::kNoError)
                benchmark::DoNotOptimize(userData.dataHdl);
            BMKillHandle(&userData.dataHdl);
            if (ACAPI_Element_Get(&record) == acapi::kNoError) {
                benchmark::DoNotOptimize(record.bytes);
                ++found;
            }
        }
        BMKillHandle(reinterpret_cast<GSHandle*>(&neigs));
        BMKillHandle(reinterpret_cast<GSHandle*>(&info.marquee));
    }
    if (found != state.range(0) / 10)
        state.SkipWithError("the walk did not find every selected element");
    SetPerElement(state);
}

void Sizes(benchmark::internal::Benchmark* run)
{
    run->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(UserDataWalk)->Apply(Sizes);
BENCHMARK(HostUserDataWalk)->Apply(Sizes);
BENCHMARK(SelectedWalk)->Apply(Sizes);
BENCHMARK(HostSelectedWalk)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv)
{
    projectbench::CollectingReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    projectbench::PrintComparison(reporter, "UserDataWalk", "HostUserDataWalk", "elements");
    projectbench::PrintComparison(reporter, "SelectedWalk", "HostSelectedWalk", "elements");
    benchmark::Shutdown();
    return 0;
}
