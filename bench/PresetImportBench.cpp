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
#include "framework/presets/LegacyPresetImport.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/presets/PresetRecord.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/RuntimeLayer.h"
#include "framework/foundation/DataBufferIn.h"
#include "framework/foundation/DateTime.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/Setting.h"
#include "framework/foundation/String.h"
#include "framework/foundation/UserDatabaseCollection.h"
#include "framework/foundation/XMLDateTime.h"
#include "framework/foundation/XMLReader.h"
#include "framework/foundation/XMLTypeProxy.h"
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

using morvaine::DateTime;
using morvaine::PresetDatabase;
using morvaine::PresetRecord;
using morvaine::Shipping;
using morvaine::String;

constexpr const char* kType = "wallPreset";
constexpr const char* kLegacyType = "Walls";

// A preset record of a name, a material, a width and a time stamp, its name as item 2, as the
// framework's record types have them.
class WallPreset : public PresetRecord {
public:
    // Attributes first, then child elements; the name is item 2.
    static constexpr const char* kItemNames[] = {"deleted", "material", "name", "timestamp", "width"};

    const char* GetTagName() const override { return kType; }
    uint32_t GetItemCount() const override { return 5; }
    std::unique_ptr<Shipping> GetItem(uint32_t index, bool) override
    {
        switch (index) {
        case 0:
            return std::make_unique<morvaine::XMLTypeProxy<bool>>(&deleted_, kItemNames[0], true);
        case 1:
            return std::make_unique<morvaine::XMLTypeProxy<String>>(&material_, kItemNames[1], true);
        case 2:
            return std::make_unique<morvaine::XMLTypeProxy<String>>(&name_, kItemNames[2], true);
        case 3:
            return std::make_unique<morvaine::XMLDateTime>(&timestamp_, kItemNames[3]);
        case 4:
            return std::make_unique<morvaine::XMLTypeProxy<double>>(&width_, kItemNames[4]);
        default:
            return nullptr;
        }
    }
    std::unique_ptr<Shipping> GetItemByName(const String& name, const String&) override
    {
        return GetItemFromTable(name, kItemNames);
    }
    void SetDefault() override
    {
        name_.Clear();
        material_.Clear();
        timestamp_ = DateTime();
        width_ = 0.0;
        deleted_ = false;
    }

    String GetName() const override { return name_; }
    String GetDisplayName() const override { return name_; }
    bool IsReplacedBy(const PresetRecord& incoming) const override
    {
        const auto* other = dynamic_cast<const WallPreset*>(&incoming);
        return other != nullptr && other->timestamp_ > timestamp_;
    }
    bool IsDeleted() const override { return deleted_; }
    bool IsHighlighted() const override { return false; }
    void SetName(const String& name) override { name_ = name; }
    void SetDeleted(bool deleted) override { deleted_ = deleted; }
    void SetTimestamp(const DateTime& timestamp) override { timestamp_ = timestamp; }
    std::unique_ptr<PresetRecord> Clone() const override { return std::make_unique<WallPreset>(*this); }
    String GetType() const override { return kType; }
    morvaine::PresetField* GetField(const String&, const String&) override { return nullptr; }
    const morvaine::PresetField* GetField(const String&, const String&) const override { return nullptr; }
    uint32_t GetFieldCount() const override { return 2; }
    String GetFieldName(uint32_t index) const override { return index == 0 ? "material" : index == 1 ? "width" : ""; }
    PresetRecord* GetSubRecord(uint32_t) override { return nullptr; }
    const PresetRecord* GetSubRecord(uint32_t) const override { return nullptr; }
    void SetFieldValue(const String& field, const morvaine::Setting& value, uint32_t) override
    {
        if (field == "material")
            value.GetText(material_);
        else if (field == "width" || field == "linePen")
            value.GetDouble(width_);
    }
    void SetLegacyImport(bool) override {}

private:
    String name_;
    String material_;
    DateTime timestamp_;
    double width_ = 0.0;
    bool deleted_ = false;
};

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
    std::string bytes;
    const auto text = [&bytes](const std::string& value) { bytes.append(value.c_str(), value.size() + 1); };
    const auto number = [&bytes](int32_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    text("MorvainePresetFile");
    text("Win");
    text("2");
    number(1);
    text(kLegacyType);
    number(0);
    number(static_cast<int32_t>(count));
    for (int64_t i = 1; i <= count; ++i) {
        text("Wall");
        text(KeyText(i));
        text("31/12/2099/23/59/59/");
        number(1);
        text("morvLinePen");
        number(0);
        number(static_cast<int32_t>(i % 255));
        number(0);
    }
    return bytes;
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
        PresetDatabase::RegisterRecordType(std::make_unique<WallPreset>(), "Walls", kLegacyType);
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    projectbench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintGrowth(reporter);
    return 0;
}
