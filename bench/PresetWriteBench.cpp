// What writing a user database and a library configuration's presets costs per item, and how it grows:
// the XML writer asks a list for its items by index, once per item and pass, so a list that walks to the
// index from its first item makes every write take time in the square of its items. Each run writes
//   Export      a database of 2,000, 8,000 and 32,000 records read from a preset file, written as the
//               preset manager exports it (the file's collection, the database behind its filtered
//               proxy, the file's layout) into memory;
//   ModuleData  the same database as a package of the project's store, written as a project save
//               writes the store into the module data;
//   Presets     a library configuration of 1,000, 10,000 and 30,000 presets, two settings each,
//               written as the record "morvaineLibrary" into memory.
// The host's call log is switched off, as it is no part of a host. The aim: the time per item at the
// largest size at most 1.5 times that at the smallest. The table after the runs gives the processor
// times per item (medians) and their growth.
#include "bench/PresetBench.h"
#include "framework/presets/LibraryPresetList.h"
#include "framework/presets/Preset.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/MorvaineLibrary.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataBufferOut.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/PackageStore.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLShipping.h"
#include "framework/foundation/XMLWriter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using morvaine::PresetDatabase;
using morvaine::String;

// A database of `count` records read from a preset file, as a project's presets are read.
std::unique_ptr<PresetDatabase> ReadDatabase(int64_t count)
{
    const String file = presetbench::PresetFile(count);
    morvaine::UserDatabaseCollection collection(PresetDatabase::kCollectionTagName);
    auto owned = std::make_unique<PresetDatabase>();
    PresetDatabase* database = owned.get();
    collection.AddItem(std::move(owned));
    morvaine::DataBufferIn input(file, 0);
    morvaine::XMLReader reader(&input);
    if (!reader.Read(collection) || database->GetRecords().size() != static_cast<size_t>(count))
        return nullptr;
    return database->CloneFiltered(nullptr);
}

// Writes the tree into memory with a file's layout (declaration, tabs, line breaks, and prefixes when
// asked) and answers the bytes written in bytes; false, failing the run, when the write fails.
bool WriteIntoMemory(benchmark::State& state, morvaine::XMLShipping& root, bool prefixes, size_t& bytes)
{
    morvaine::MemoryBlock block;
    morvaine::DataBufferOut output(block);
    morvaine::XMLWriter writer(&output);
    if (!writer.Write(root, true, true, true, prefixes)) {
        state.SkipWithError("the write failed");
        return false;
    }
    output.Flush();
    bytes = static_cast<size_t>(block.GetSize());
    benchmark::DoNotOptimize(bytes);
    return true;
}

void Export(benchmark::State& state)
{
    presetbench::PresetHost host;
    std::unique_ptr<PresetDatabase> database = ReadDatabase(state.range(0));
    if (database == nullptr) {
        state.SkipWithError("the file could not be read");
        return;
    }
    size_t bytes = 0;
    for (auto _ : state) {
        morvaine::UserDatabaseCollection collection;
        database->AppendTo(collection, false, {});
        if (!WriteIntoMemory(state, collection, true, bytes))
            break;
    }
    state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
    projectbench::SetPerElement(state, "per_record");
}
BENCHMARK(Export)->ArgName("n")->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void ModuleData(benchmark::State& state)
{
    presetbench::PresetHost host;
    std::unique_ptr<PresetDatabase> database = ReadDatabase(state.range(0));
    if (database == nullptr) {
        state.SkipWithError("the file could not be read");
        return;
    }
    morvaine::PackageStore store;
    store.SetPackage(std::move(database), false);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::unique_ptr<morvaine::MemoryBlock> block = store.WriteTo();
        bytes = block->GetSize();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
    projectbench::SetPerElement(state, "per_record");
}
BENCHMARK(ModuleData)->ArgName("n")->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// A library configuration of `count` presets, each of two settings.
std::unique_ptr<morvaine::MorvaineLibrary> MakeLibrary(int64_t count)
{
    auto presets = std::make_unique<morvaine::LibraryPresetList>();
    for (int64_t i = 0; i < count; ++i) {
        auto* preset = new morvaine::Preset(String(presetbench::kType), String("Walls"));
        for (const char* field : {"material", "width"}) {
            preset->settingList.push_back(new morvaine::PresetSetting(
                String(field), morvaine::PresetParameter(String("par_") + field, static_cast<uint64_t>(i % 4))));
        }
        presets->push_back(preset);
    }
    return std::make_unique<morvaine::MorvaineLibrary>(std::move(presets));
}

void Presets(benchmark::State& state)
{
    presetbench::PresetHost host;
    const std::unique_ptr<morvaine::MorvaineLibrary> library = MakeLibrary(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        if (!WriteIntoMemory(state, *library, false, bytes))
            break;
    }
    state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
    projectbench::SetPerElement(state, "per_preset");
}
BENCHMARK(Presets)->ArgName("n")->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return projectbench::RunAndPrint(argc, argv, [](const projectbench::CollectingReporter& reporter) {
        presetbench::PrintGrowth(reporter, "items",
                                 "the time per item at the largest size at most 1.5 times that at the smallest");
    });
}
