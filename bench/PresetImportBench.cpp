// What importing a preset file costs per record, and how it grows, as the preset manager imports one:
// the file is read from the host's drive into the clone that the manager makes of its working copy,
// every record merged as it is read must take a name no other record holds, and the working copy holds
// records whose names clash with the file's. Each run takes a file of 1,000, 16,000 and 64,000 records,
// all named "Wall", with keys that the working copy does not hold, and a working copy of as many records
// of the names "Wall", "Wall1", "Wall2" and so on, so that each record imported takes the next numbered
// name after all of them:
//   LegacyImport  a legacy preset file of four groups, each record with three values of the three
//                 kinds, imported as the manager imports one (the progress window included);
//   XMLImport     a preset file, read into the clone behind its filtered proxy, each record merged as it
//                 is read;
//   XMLRead       the same file read into an empty database of the collection's own, as a project's
//                 presets are read: each record filed under its key as it stands, nothing merged (what
//                 the reading alone costs);
//   Write         the write that follows an import: the imported database, twice the file's records, as
//                 a package of the project's store written into the module data.
// The host's call log is switched off, as it is no part of a host. The aim: the time per record at
// 64,000 records at most 1.5 times that at 1,000 (a unique name found through the database's index of
// names, not by walking every record for each one). The table after the runs gives the medians of the
// processor times per record of the file and their growth from 1,000 records.
#include "bench/PresetBench.h"
#include "framework/presets/FileImport.h"
#include "framework/presets/LegacyPresetImport.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/PackageStore.h"
#include "framework/foundation/String.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLReader.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using morvaine::PresetDatabase;
using morvaine::String;

// A working copy of `count` records named "Wall", "Wall1", "Wall2" and so on, under keys beyond those of
// the files.
std::unique_ptr<PresetDatabase> WorkingCopy(int64_t count)
{
    auto database = std::make_unique<PresetDatabase>();
    const PresetDatabase::NameIndexHold names(*database);
    for (int64_t i = 0; i < count; ++i) {
        auto record = std::make_shared<presettest::TestPreset>(presetbench::kType, "Wall");
        database->AddEntry({morvaine::Guid(String(presetbench::KeyText(count + 1 + i).c_str())), record});
    }
    return database;
}

enum class Kind { kLegacy, kXML };

// Imports the file into the clone of the working copy that the collection gets, as the preset manager
// does, and answers the clone (null when the import failed or lost a record).
PresetDatabase* Import(PresetDatabase& working, morvaine::UserDatabaseCollection& collection, const String& path,
                       Kind kind, int64_t count)
{
    working.AppendTo(collection, true, {});
    auto* clone = dynamic_cast<PresetDatabase*>(collection.FindPackage(PresetDatabase::kType));
    if (clone == nullptr)
        return nullptr;
    morvaine::DataFile file(path, morvaine::DataFile::kReadMode, false);
    bool imported;
    if (kind == Kind::kLegacy) {
        imported = morvaine::ImportLegacyPresetFile(*clone, file) == morvaine::FileImport::kImported;
    } else {
        morvaine::DataBufferIn input(file, 0);
        morvaine::XMLReader reader(&input);
        imported = reader.Read(collection);
    }
    if (!imported || clone->GetRecords().size() != 2 * static_cast<size_t>(count))
        return nullptr;
    return clone;
}

// The file of the kind, written on the host's drive C.
String WriteFile(const presetbench::PresetHost& host, Kind kind, int64_t count)
{
    return kind == Kind::kLegacy ? host.WriteFile("import.prs", presetbench::LegacyFile(count, 4, 3))
                                 : host.WriteFile("import.xml", presetbench::PresetFileText(count));
}

void ImportRun(benchmark::State& state, Kind kind)
{
    presetbench::PresetHost host;
    const String path = WriteFile(host, kind, state.range(0));
    const std::unique_ptr<PresetDatabase> working = WorkingCopy(state.range(0));
    for (auto _ : state) {
        morvaine::UserDatabaseCollection collection;
        PresetDatabase* clone = Import(*working, collection, path, kind, state.range(0));
        if (clone == nullptr) {
            state.SkipWithError("the import failed");
            break;
        }
        benchmark::DoNotOptimize(clone->GetRecords().size());
    }
    projectbench::SetPerElement(state, "per_record");
}

void LegacyImport(benchmark::State& state) { ImportRun(state, Kind::kLegacy); }
void XMLImport(benchmark::State& state) { ImportRun(state, Kind::kXML); }

void XMLRead(benchmark::State& state)
{
    presetbench::PresetHost host;
    const String path = WriteFile(host, Kind::kXML, state.range(0));
    for (auto _ : state) {
        morvaine::UserDatabaseCollection collection(PresetDatabase::kCollectionTagName);
        auto owned = std::make_unique<PresetDatabase>();
        const PresetDatabase& database = *owned;
        collection.AddItem(std::move(owned));
        morvaine::DataFile file(path, morvaine::DataFile::kReadMode, false);
        morvaine::DataBufferIn input(file, 0);
        morvaine::XMLReader reader(&input);
        if (!reader.Read(collection) || database.GetRecords().size() != static_cast<size_t>(state.range(0))) {
            state.SkipWithError("the read failed");
            break;
        }
        benchmark::DoNotOptimize(database.GetRecords().size());
    }
    projectbench::SetPerElement(state, "per_record");
}

void Write(benchmark::State& state)
{
    presetbench::PresetHost host;
    const String path = WriteFile(host, Kind::kXML, state.range(0));
    const std::unique_ptr<PresetDatabase> working = WorkingCopy(state.range(0));
    morvaine::UserDatabaseCollection collection;
    PresetDatabase* clone = Import(*working, collection, path, Kind::kXML, state.range(0));
    if (clone == nullptr) {
        state.SkipWithError("the import failed");
        return;
    }
    morvaine::PackageStore store;
    store.SetPackage(clone->CloneFiltered(nullptr), false);
    for (auto _ : state) {
        const std::unique_ptr<morvaine::MemoryBlock> block = store.WriteTo();
        benchmark::DoNotOptimize(block->GetSize());
    }
    projectbench::SetPerElement(state, "per_record");
}

void Sizes(benchmark::internal::Benchmark* run)
{
    run->ArgName("n")->Arg(1000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LegacyImport)->Apply(Sizes);
BENCHMARK(XMLImport)->Apply(Sizes);
BENCHMARK(XMLRead)->Apply(Sizes);
BENCHMARK(Write)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv)
{
    return projectbench::RunAndPrint(argc, argv, [](const projectbench::CollectingReporter& reporter) {
        presetbench::PrintGrowth(reporter, "records",
                                 "the time per record at 64,000 records at most 1.5 times that at 1,000");
    });
}
