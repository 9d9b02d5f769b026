// What gathering the project's annotations costs beside the reading it cannot avoid, and how it grows:
// the update, review and restore tools gather every record of the project before they talk to the
// specification program. Each run holds a project of 1,000, 10,000 and 100,000 annotated texts, a tenth
// as many distinct clauses, each clause's texts spread over the four storeys of the plan, three sections
// and three layouts:
//   GatherProject  AnnotationList::GatherProject with a progress window, into a new list (both phases:
//                  the views counted, then the records read);
//   ReadRecords    the same texts read by the host's calls alone: each text's user data, parsed by the
//                  XML reader into a record, and the text's content read from the host's memo, in the
//                  order they were made (a clause's ten texts one after another);
//   ReadRecordsByPlace  the same reading, a place at a time (every clause's text on the first storey, then
//                  on the second, ...), the order in which a walk view by view reaches them: it shows how
//                  much of the gathering's growth is the order in which the project's memory is reached
//                  rather than the gathering's own work.
// Every gathering starts a new event (the project's caches are read again). The host's call log is off,
// as it is no part of a host. The aim: gathering within 1.5 times the reading alone at every size, and
// growing linearly (the records are found by clause through an index, never by a walk of the list). The
// table after the runs gives the processor times per text (with repetitions, their medians), the ratio
// and the growth of each from the smallest size.
#include "bench/AnnotatedTexts.h"
#include "bench/ProjectBench.h"
#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "framework/element/Text.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/runtime/ElementId.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLReader.h"
#include "standin/sim/Databases.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/gs/Memory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using annotatedtexts::kTextsPerClause;
using annotatedtexts::Place;
using projectbench::SetPerElement;
using zexlink::Annotation;
using zexlink::AnnotationList;

constexpr int16_t kStoreys = 4;
constexpr int32_t kSections = 3;
constexpr int32_t kLayouts = 3;

// A host with a project of `count` annotated texts and the module's project over it; the texts'
// headers as the host gives them. Each clause's first text is placed through the module, the others are
// the host's copies of it in the other places. The host's call log is off.
class Fixture : public projectbench::ProjectHost {
public:
    explicit Fixture(int64_t count)
    {
        morvaine::RegisterElementCreator(morvaine::element_id(morvaine::Text::kType, 0), &morvaine::Text::Create, false);
        sim::Host& host = GetHost();
        host.SetLogging(false);
        annotatedtexts::AddStoreys(host, kStoreys);
        // The places of a clause's texts after its first: the other storeys, the sections, the layouts.
        std::vector<Place> places;
        for (int16_t storey = 1; storey < kStoreys; ++storey)
            places.push_back(Place{GS::Guid(), storey});
        for (int32_t i = 0; i < kSections; ++i)
            places.push_back(Place{host.Databases().Make(acapi::kDatabaseSection, "Section " + std::to_string(i))->guid});
        for (int32_t i = 0; i < kLayouts; ++i)
            places.push_back(Place{host.Databases().Make(acapi::kDatabaseLayout, "Sheet " + std::to_string(i))->guid});
        heads_ = annotatedtexts::PlaceTexts(host, *TheProject().GetPlan(), count / kTextsPerClause, places);
        host.ClearLog();
    }

    const std::vector<API_Elem_Head>& GetHeads() const { return heads_; }

    // The heads a place at a time: the texts of each place, clause by clause.
    std::vector<API_Elem_Head> GetHeadsByPlace() const
    {
        std::vector<API_Elem_Head> byPlace;
        byPlace.reserve(heads_.size());
        for (size_t place = 0; place < static_cast<size_t>(kTextsPerClause); ++place)
            for (size_t at = place; at < heads_.size(); at += static_cast<size_t>(kTextsPerClause))
                byPlace.push_back(heads_[at]);
        return byPlace;
    }

private:
    std::vector<API_Elem_Head> heads_;
};

void GatherProject(benchmark::State& state)
{
    Fixture fixture(state.range(0));
    size_t records = 0;
    for (auto _ : state) {
        AnnotationList list = annotatedtexts::GatherProject(fixture.TheProject());
        records = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    if (static_cast<int64_t>(records) != state.range(0) / kTextsPerClause)
        state.SkipWithError("the gathering did not find one record per clause");
    SetPerElement(state, "per_text");
}

// Reads each text of the heads as the host gives it, in their order.
void ReadEach(benchmark::State& state, const std::vector<API_Elem_Head>& heads)
{
    int64_t read = 0;
    for (auto _ : state) {
        read = 0;
        for (const API_Elem_Head& head : heads) {
            API_Elem_Head asked = head;
            API_ElementUserData userData{};
            if (ACAPI_Element_GetUserData(&asked, &userData) != acapi::kNoError)
                continue;
            morvaine::MemoryBlock block;
            block.Reset(userData.dataHdl);
            Annotation record;
            {
                morvaine::DataBufferIn input(block, 0);
                morvaine::XMLReader reader(&input);
                if (reader.Read(record))
                    ++read;
            }
            // The content as text: the memo's characters, which the record's shown text takes.
            API_ElementMemo memo{};
            if (ACAPI_Element_GetMemo(head.guid, &memo, acapi::kMemoTextContent | acapi::kMemoParagraphs) ==
                acapi::kNoError)
                morvaine::HandleToString(&memo.textContent, record.modelDisplayTitle);
            ACAPI_DisposeElemMemoHdls(&memo);
            benchmark::DoNotOptimize(record.modelDisplayTitle.GetCString());
        }
    }
    if (read != static_cast<int64_t>(heads.size()))
        state.SkipWithError("a record did not read");
    SetPerElement(state, "per_text");
}

void ReadRecords(benchmark::State& state)
{
    const Fixture fixture(state.range(0));
    ReadEach(state, fixture.GetHeads());
}

void ReadRecordsByPlace(benchmark::State& state)
{
    const Fixture fixture(state.range(0));
    ReadEach(state, fixture.GetHeadsByPlace());
}

void Sizes(benchmark::internal::Benchmark* run)
{
    run->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

BENCHMARK(GatherProject)->Apply(Sizes);
BENCHMARK(ReadRecords)->Apply(Sizes);
BENCHMARK(ReadRecordsByPlace)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv)
{
    projectbench::CollectingReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    projectbench::PrintComparison(reporter, "GatherProject", "ReadRecords", "texts");
    projectbench::PrintComparison(reporter, "GatherProject", "ReadRecordsByPlace", "texts");
    benchmark::Shutdown();
    return 0;
}
