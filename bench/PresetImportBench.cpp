// What importing a preset file costs per record, and how it grows: every record merged into the database
// must take a name no other record holds, and a file whose one group holds thousands of records named
// alike is the hardest case. Each run imports a file of 1,000, 4,000 and 16,000 records, all named
// "Wall", into an empty database, so that each record after the first takes the next numbered name:
//   LegacyImport  a legacy preset file of one group, as the preset manager imports it (the progress
//                 window included);
//   XMLImport     a preset file, read as the preset manager reads it: into a copy of the database behind
//                 its filtered proxy, each record merged as it is read;
//   XMLRead       the same file read into an empty database of the collection's own, as a project's
//                 presets are read: each record filed under its key as it stands, nothing merged (what
//                 the reading alone costs).
// The host's call log is switched off, as it is no part of a host. The aim: the time per record at
// 16,000 records at most 1.5 times that at 1,000 (a unique name found through the database's index of
// names, not by walking every record for each one). The table after the runs gives the processor times
// per record and their growth from 1,000 records.
#include "bench/RunReport.h"
#include "tests/presets/LegacyBytes.h"
#include "tests/presets/TestPreset.h"
#include "framework/presets/LegacyPresetImport.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/RuntimeLayer.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLWriter.h"
#include "standin/sim/Host.h"
#include "host/acapi/FunctionTable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// The module's entry hooks, which the runtime declares and a benchmark never calls.
namespace morvaine {
int32_t CreateAddon() { return 0; }
int32_t DestroyAddon() { return 0; }
void ShowInternalErrorAlert() {}
}  // namespace morvaine

namespace {

using morvaine::PresetDatabase;
using morvaine::String;

constexpr const char* kType = presettest::kWallType;
constexpr const char* kLegacyType = "Walls";

// The key of the n-th record.
std::string KeyText(int64_t number)
{
    char text[48];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012lld", static_cast<long long>(number));
    return text;
}

// A legacy file of one group of `count` records named "Wall", each with one value, as the framework's
// Windows version wrote it.
std::string LegacyFile(int64_t count)
{
    presettest::LegacyBytes bytes;
    bytes.Header("Win", "2").Int(1).Text(kLegacyType).Int(0).Int(static_cast<int32_t>(count));
    for (int64_t i = 1; i <= count; ++i)
        bytes.Record("Wall", KeyText(i).c_str(), "morvLinePen", static_cast<int32_t>(i % 255));
    return bytes.Bytes();
}

// The simulated host, installed as the module's host with the runtime over it, and the record type
// registered, for the lifetime of the object; the host's call log off.
class PresetHost {
public:
    PresetHost()
    {
        host_.Install();
        host_.SetLogging(false);
        SetImportedFuncAddrs(&host_.GetTable());
        morvaine::InstallRuntimeLayer();
        PresetDatabase::RegisterRecordType(std::make_unique<presettest::TestPreset>(), "Walls", kLegacyType);
        PresetDatabase::SelectRecordType(kType, false);
    }
    ~PresetHost()
    {
        PresetDatabase::ReleaseRecordTypes();
        morvaine::HostEnvironment::Get().Release();
        SetImportedFuncAddrs(nullptr);
    }
    PresetHost(const PresetHost&) = delete;
    PresetHost& operator=(const PresetHost&) = delete;

private:
    sim::Host host_;
};

// A preset file of `count` records named "Wall", laid out as the preset manager writes one (a database
// never holds two records of one name, so the file is written out here).
String PresetFile(int64_t count)
{
    std::string text = std::string(morvaine::XMLWriter::kDeclaration) +
                       "\n<morvainePresets>\n\t<presetDatabase>\n\t\t<records>\n";
    for (int64_t i = 1; i <= count; ++i) {
        text += std::string("\t\t\t<") + kType + " key=\"" + KeyText(i) +
                "\" deleted=\"0\" material=\"Brick\" name=\"Wall\">\n\t\t\t\t<timestamp>2014-03-01T12:00:00</timestamp>"
                "\n\t\t\t\t<width>0.25</width>\n\t\t\t</" + kType + ">\n";
    }
    text += "\t\t</records>\n\t</presetDatabase>\n</morvainePresets>\n";
    return String(text.c_str());
}

void LegacyImport(benchmark::State& state)
{
    PresetHost host;
    const std::string file = LegacyFile(state.range(0));
    for (auto _ : state) {
        PresetDatabase database;
        morvaine::DataBufferIn source(file.data(), static_cast<uint32_t>(file.size()), 0);
        if (!morvaine::ImportLegacyPresets(database, source) ||
            database.GetRecords().size() != static_cast<size_t>(state.range(0))) {
            state.SkipWithError("the import failed");
            break;
        }
        benchmark::DoNotOptimize(database.GetRecords().size());
    }
    projectbench::SetPerElement(state, "per_record");
}
BENCHMARK(LegacyImport)->ArgName("n")->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void XMLImport(benchmark::State& state)
{
    PresetHost host;
    const String file = PresetFile(state.range(0));
    for (auto _ : state) {
        PresetDatabase working;
        morvaine::UserDatabaseCollection collection;
        working.AppendTo(collection, true, {});
        morvaine::DataBufferIn input(file, 0);
        morvaine::XMLReader reader(&input);
        const auto* copy = dynamic_cast<const PresetDatabase*>(collection.FindPackage(PresetDatabase::kType));
        if (!reader.Read(collection) || copy == nullptr ||
            copy->GetRecords().size() != static_cast<size_t>(state.range(0))) {
            state.SkipWithError("the import failed");
            break;
        }
        benchmark::DoNotOptimize(copy->GetRecords().size());
    }
    projectbench::SetPerElement(state, "per_record");
}
BENCHMARK(XMLImport)->ArgName("n")->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void XMLRead(benchmark::State& state)
{
    PresetHost host;
    const String file = PresetFile(state.range(0));
    for (auto _ : state) {
        morvaine::UserDatabaseCollection collection(PresetDatabase::kCollectionTagName);
        auto owned = std::make_unique<PresetDatabase>();
        const PresetDatabase& database = *owned;
        collection.AddItem(std::move(owned));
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
BENCHMARK(XMLRead)->ArgName("n")->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The time per record of each import and its growth from the smallest file.
void PrintGrowth(const projectbench::CollectingReporter& reporter)
{
    for (const char* import : {"LegacyImport", "XMLImport", "XMLRead"}) {
        const auto times = reporter.times.find(import);
        if (times == reporter.times.end() || times->second.empty())
            continue;
        std::printf("\n%-14s %10s %18s %10s\n", import, "records", "per record (us)", "growth");
        const double first = times->second.begin()->second;
        for (const auto& [count, perRecord] : times->second)
            std::printf("%-14s %10lld %18.3f %9.2fx\n", "", static_cast<long long>(count), perRecord * 1000.0,
                        perRecord / first);
    }
    std::printf("\naim: the time per record at 16,000 records at most 1.5 times that at 1,000\n");
}

}  // namespace

int main(int argc, char** argv)
{
    projectbench::CollectingReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    benchmark::Shutdown();
    PrintGrowth(reporter);
    return 0;
}
