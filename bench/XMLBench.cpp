// Throughput of the XML writer and reader on a large store of annotation records (many small records
// with attributes, text with entities, nested lists), beside libxml2 and pugixml parsing the same bytes.
// The writer is measured twice: on its own (a stream that drops what it is handed) and on the way the
// module stores its data (into a memory block, which grows at every flush of the stream's stage).
// Prints MB/s for each, our reader's and writer's ratio to libxml2, and how the time grows from 1 MB
// to 10 MB, in wall-clock and in CPU time.
#include "bench/RunReport.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLArray.h"
#include "framework/foundation/XMLArrayProxy.h"
#include "framework/foundation/XMLAssembly.h"
#include "framework/foundation/XMLAssemblyProxy.h"
#include "framework/foundation/XMLCurrency.h"
#include "framework/foundation/XMLDateTime.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLTypeProxy.h"
#include "framework/foundation/XMLWriter.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace morvaine;

// One keyword of an annotation: a record of attributes only.
class Tag : public XMLAssembly {
public:
    static constexpr const char* kNames[] = {"name", "weight"};
    const char* GetTagName() const override { return "tag"; }
    uint32_t GetItemCount() const override { return 2; }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        if (index == 0)
            return std::make_unique<XMLTypeProxy<String>>(&name, kNames[0], true);
        if (index == 1)
            return std::make_unique<XMLTypeProxy<uint32_t>>(&weight, kNames[1], true);
        return nullptr;
    }
    std::unique_ptr<Shipping> GetItemByName(const String& text, const String&) override
    {
        return GetItemFromTable(text, kNames);
    }
    void SetDefault() override
    {
        name.Clear();
        weight = 0;
    }

    String name;
    uint32_t weight = 0;
};

// A list of records of one kind, each written under the entry name.
template <typename Entry>
class RecordList : public XMLArray {
public:
    RecordList(const char* name, const char* entryName) : name_(name), entryName_(entryName) {}
    const char* GetTagName() const override { return name_; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(entries.size()); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool attributePass) override
    {
        if (attributePass || index >= entries.size())
            return nullptr;
        return std::make_unique<XMLAssemblyProxy>(*entries[index]);
    }
    std::unique_ptr<Shipping> NewItem(const String& name, const String&) override
    {
        if (name != entryName_)
            return nullptr;
        entries.push_back(std::make_unique<Entry>());
        return GetItem(static_cast<uint32_t>(entries.size() - 1), false);
    }
    void SetDefault() override { entries.clear(); }

    std::vector<std::unique_ptr<Entry>> entries;

private:
    const char* name_;
    const char* entryName_;
};

// An annotation record as the product keeps them: the clause it quotes, its state and its keywords.
class Annotation : public XMLAssembly {
public:
    static constexpr const char* kNames[] = {"id",    "isAccepted", "section", "code",   "number",
                                             "title", "clauseText", "price",   "issued", "tags"};
    const char* GetTagName() const override { return "annotation"; }
    uint32_t GetItemCount() const override { return static_cast<uint32_t>(std::size(kNames)); }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        switch (index) {
        case 0: return std::make_unique<XMLTypeProxy<uint32_t>>(&id, kNames[0], true);
        case 1: return std::make_unique<XMLTypeProxy<bool>>(&accepted, kNames[1], true);
        case 2: return std::make_unique<XMLTypeProxy<String>>(&section, kNames[2]);
        case 3: return std::make_unique<XMLTypeProxy<String>>(&code, kNames[3]);
        case 4: return std::make_unique<XMLTypeProxy<int16_t>>(&number, kNames[4]);
        case 5: return std::make_unique<XMLTypeProxy<String>>(&title, kNames[5]);
        case 6: return std::make_unique<XMLTypeProxy<String>>(&text, kNames[6]);
        case 7: return std::make_unique<XMLCurrency>(&price, kNames[7]);
        case 8: return std::make_unique<XMLDateTime>(&issued, kNames[8]);
        case 9: return std::make_unique<XMLArrayProxy>(tags);
        default: return nullptr;
        }
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    void SetDefault() override
    {
        id = 0;
        accepted = false;
        section.Clear();
        code.Clear();
        number = 0;
        title.Clear();
        text.Clear();
        price = 0.0;
        issued = DateTime();
        tags.SetDefault();
    }

    uint32_t id = 0;
    bool accepted = false;
    String section;
    String code;
    int16_t number = 0;
    String title;
    String text;
    double price = 0.0;
    DateTime issued;
    RecordList<Tag> tags{"tags", "tag"};
};

class AnnotationStore : public XMLAssembly {
public:
    static constexpr const char* kNames[] = {"annotations"};
    const char* GetTagName() const override { return "annotationStore"; }
    bool HasAttributes() const override { return false; }
    uint32_t GetItemCount() const override { return 1; }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        return index == 0 ? std::make_unique<XMLArrayProxy>(annotations) : nullptr;
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kNames);
    }
    void SetDefault() override { annotations.SetDefault(); }

    RecordList<Annotation> annotations{"annotations", "annotation"};
};

constexpr size_t kMegabyte = 1000000;

// A store whose file text takes about megabytes MB.
std::unique_ptr<AnnotationStore> MakeStore(size_t megabytes)
{
    // One annotation below takes about 800 bytes.
    const size_t count = megabytes * kMegabyte / 800;
    auto store = std::make_unique<AnnotationStore>();
    for (size_t index = 0; index < count; ++index) {
        auto annotation = std::make_unique<Annotation>();
        annotation->id = static_cast<uint32_t>(index);
        annotation->accepted = index % 3 == 0;
        annotation->section = ("F10 Brick/block walling " + std::to_string(index % 40)).c_str();
        annotation->code = ("F10/" + std::to_string(index % 997)).c_str();
        annotation->number = static_cast<int16_t>(index % 500);
        annotation->title = "Walls & partitions <type \"A\"> - what's fixed?";
        annotation->text = "Clay facing bricks to BS EN 771-1 & the manufacturer's \"standard\" mortar; joints "
                           "<10 mm> struck flush. Lay on a full bed of mortar with all cross joints and collar "
                           "joints filled. Keep courses level and perpends vertical & in line.";
        annotation->price = 1234.5 + static_cast<double>(index % 100);
        annotation->issued.Set(2014, 3, 7, 9, 5, static_cast<int32_t>(index % 60));
        for (uint32_t tag = 0; tag < 3; ++tag) {
            auto entry = std::make_unique<Tag>();
            entry->name = ("keyword " + std::to_string(tag) + " & more").c_str();
            entry->weight = tag * 10;
            annotation->tags.entries.push_back(std::move(entry));
        }
        store->annotations.entries.push_back(std::move(annotation));
    }
    return store;
}

std::string WriteStore(AnnotationStore& store)
{
    String text;
    {
        DataBufferOut output(text);
        XMLWriter writer(&output);
        writer.Write(store, true, true, true, true);
    }
    return text.GetCString();
}

// The store and its text for each size, made once.
struct Fixture {
    std::unique_ptr<AnnotationStore> store;
    std::string text;
};

Fixture& GetFixture(size_t megabytes)
{
    static std::map<size_t, Fixture> fixtures;
    Fixture& fixture = fixtures[megabytes];
    if (fixture.store == nullptr) {
        fixture.store = MakeStore(megabytes);
        fixture.text = WriteStore(*fixture.store);
    }
    return fixture;
}

// The writer on a stream without target: it stages and hands on every byte, which are then dropped.
// This is the writer's own cost.
void BM_Write(benchmark::State& state)
{
    Fixture& fixture = GetFixture(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        DataBufferOut output;
        XMLWriter writer(&output);
        benchmark::DoNotOptimize(writer.Write(*fixture.store, true, true, true, true));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}

// The writer as module data is written: into a memory block, to which every flush of the stream's
// stage appends. The block must grow in proportion to what it holds, not by one stage at a time, or
// each flush moves everything written before it and the time grows with the square of the size.
void BM_WriteModuleData(benchmark::State& state)
{
    Fixture& fixture = GetFixture(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        MemoryBlock block;
        {
            DataBufferOut output(block);
            XMLWriter writer(&output);
            benchmark::DoNotOptimize(writer.Write(*fixture.store, true, true, true, true));
        }
        if (static_cast<size_t>(block.GetSize()) != fixture.text.size())
            state.SkipWithError("the block does not hold the store's text");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}

void BM_Read(benchmark::State& state)
{
    Fixture& fixture = GetFixture(static_cast<size_t>(state.range(0)));
    String text(fixture.text.c_str());
    for (auto _ : state) {
        AnnotationStore store;
        DataBufferIn input(text, 0);
        XMLReader reader(&input);
        if (!reader.Read(store) || store.annotations.entries.size() != fixture.store->annotations.entries.size())
            state.SkipWithError("the store did not read back");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}

void BM_LibXml2(benchmark::State& state)
{
    Fixture& fixture = GetFixture(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        xmlDocPtr document = xmlReadMemory(fixture.text.data(), static_cast<int>(fixture.text.size()), nullptr,
                                           nullptr, XML_PARSE_NONET);
        if (document == nullptr)
            state.SkipWithError("libxml2 refused the text");
        xmlFreeDoc(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}

void BM_Pugixml(benchmark::State& state)
{
    Fixture& fixture = GetFixture(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_buffer(fixture.text.data(), fixture.text.size()))
            state.SkipWithError("pugixml refused the text");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.text.size()));
}

BENCHMARK(BM_Write)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteModuleData)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibXml2)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pugixml)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration and throughput for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double seconds = 0.0;
        double cpuSeconds = 0.0;
        double megabytesPerSecond = 0.0;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!projectbench::StandsForBenchmark(run))
                continue;
            Figures& figures = figures_[run.run_name.str()];
            // Both reported in milliseconds. CPU time is what a busy machine disturbs least.
            figures.seconds = run.GetAdjustedRealTime() / 1000.0;
            figures.cpuSeconds = run.GetAdjustedCPUTime() / 1000.0;
            const auto bytes = run.counters.find("bytes_per_second");
            if (bytes != run.counters.end())
                figures.megabytesPerSecond = bytes->second.value / kMegabyte;
        }
    }

    void PrintSummary() const
    {
        std::printf("\nThroughput at 10 MB (MB/s):\n");
        for (const char* name : {"BM_Write", "BM_WriteModuleData", "BM_Read", "BM_LibXml2", "BM_Pugixml"})
            std::printf("  %-16s %8.1f\n", name + 3, Get(name, 10).megabytesPerSecond);
        const double libxml2 = Get("BM_LibXml2", 10).megabytesPerSecond;
        if (libxml2 > 0.0) {
            std::printf("Reader / libxml2: %.2f (aim: at least 1)\n", Get("BM_Read", 10).megabytesPerSecond / libxml2);
            std::printf("Writer / libxml2: %.2f (aim: at least 2)\n", Get("BM_Write", 10).megabytesPerSecond / libxml2);
        }
        for (const char* name : {"BM_Write", "BM_WriteModuleData", "BM_Read"}) {
            const Figures small = Get(name, 1);
            const Figures large = Get(name, 10);
            // Only the module-data path has an aim for its growth: its block must not copy the bytes
            // written once again at every doubling. The others are shown beside it.
            const bool aimed = std::string_view(name) == "BM_WriteModuleData";
            if (small.seconds > 0.0 && small.cpuSeconds > 0.0)
                std::printf("%s: 10 MB takes %.1f times 1 MB in wall time, %.1f times in CPU time%s\n", name + 3,
                            large.seconds / small.seconds, large.cpuSeconds / small.cpuSeconds,
                            aimed ? " (aim: at most 11)" : "");
        }
    }

private:
    Figures Get(const char* name, int megabytes) const
    {
        const auto found = figures_.find(std::string(name) + "/" + std::to_string(megabytes));
        return found != figures_.end() ? found->second : Figures();
    }

    std::map<std::string, Figures> figures_;
};

}  // namespace

int main(int argc, char** argv)
{
    // The machine may be busy with other work: by default each figure is the median of five runs.
    // Flags given on the command line come later and win.
    std::vector<char*> arguments{argv[0]};
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    arguments.push_back(repetitions.data());
    arguments.push_back(aggregatesOnly.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    xmlCleanupParser();
    return 0;
}
