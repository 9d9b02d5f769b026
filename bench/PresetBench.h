// What the preset benchmarks share: the simulated host with the runtime and the test record type over
// it, and the files they read, laid out as the preset manager writes them and as the framework's older
// versions wrote their legacy files. Each benchmark program is one file and includes this header once:
// the module's entry hooks come with ProjectBench.h.
#pragma once

#include "bench/BenchHost.h"
#include "bench/ProjectBench.h"
#include "bench/RunReport.h"
#include "tests/presets/LegacyBytes.h"
#include "tests/presets/TestPreset.h"
#include "framework/presets/PresetDatabase.h"
#include "framework/runtime/AddonHooks.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/RuntimeLayer.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLWriter.h"
#include "standin/sim/Host.h"
#include "host/acapi/FunctionTable.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace presetbench {

using morvaine::PresetDatabase;
using morvaine::String;

constexpr const char* kType = presettest::kWallType;
constexpr const char* kLegacyType = "Walls";

// The key of the n-th record.
inline std::string KeyText(int64_t number)
{
    char text[48];
    std::snprintf(text, sizeof text, "00000000-0000-0000-0000-%012lld", static_cast<long long>(number));
    return text;
}

// A legacy file of `count` records named "Wall" in `groups` top-level groups (the last takes what the
// division leaves), each record with `values` values of the three kinds in turn (a pen, a real and a
// text), as the framework's Windows version wrote it.
inline std::string LegacyFile(int64_t count, int32_t groups = 1, int32_t values = 1)
{
    presettest::LegacyBytes bytes;
    bytes.Header("Win", "2").Int(groups);
    int64_t number = 1;
    for (int32_t group = 0; group < groups; ++group) {
        const int64_t inGroup = group + 1 < groups ? count / groups : count - (count / groups) * (groups - 1);
        bytes.Text(kLegacyType).Int(0).Int(static_cast<int32_t>(inGroup));
        for (int64_t i = 0; i < inGroup; ++i, ++number) {
            bytes.Text("Wall").Text(KeyText(number).c_str()).Text("31/12/2099/23/59/59/").Int(values);
            for (int32_t value = 0; value < values; ++value) {
                switch (value % 3) {
                case 0: bytes.Text("morvLinePen").Int(0).Int(static_cast<int32_t>(number % 255)); break;
                case 1: bytes.Text("morvLineType").Int(1).Real(0.25 * static_cast<double>(value)); break;
                default: bytes.Text("morvViewFill").Int(2).Text("Brick"); break;
                }
            }
            bytes.Int(0);
        }
    }
    return bytes.Bytes();
}

// A preset file of `count` records named "Wall", keys from `firstKey` on, laid out as the preset
// manager writes one (a database never holds two records of one name, so the file is written out
// here).
inline std::string PresetFileText(int64_t count, int64_t firstKey = 1)
{
    std::string text = std::string(morvaine::XMLWriter::kDeclaration) +
                       "\n<morvainePresets>\n\t<presetDatabase>\n\t\t<records>\n";
    for (int64_t i = firstKey; i < firstKey + count; ++i) {
        text += std::string("\t\t\t<") + kType + " key=\"" + KeyText(i) +
                "\" deleted=\"0\" material=\"Brick\" name=\"Wall\">\n\t\t\t\t<timestamp>2014-03-01T12:00:00</timestamp>"
                "\n\t\t\t\t<width>0.25</width>\n\t\t\t</" + kType + ">\n";
    }
    text += "\t\t</records>\n\t</presetDatabase>\n</morvainePresets>\n";
    return text;
}

inline String PresetFile(int64_t count, int64_t firstKey = 1) { return String(PresetFileText(count, firstKey).c_str()); }

// The simulated host, installed as the module's host with the runtime over it, and the record type
// registered, for the lifetime of the object; the host's call log off, its drive C a folder of its own.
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

    // Writes the bytes as the file of that name on drive C and answers its host path.
    String WriteFile(const char* name, const std::string& bytes) const { return drive_.WriteFile(name, bytes); }

private:
    benchhost::TemporaryDrive drive_;
    sim::Host host_;
};

// Prints each benchmark's time per item at each size and its growth from the smallest.
inline void PrintGrowth(const projectbench::CollectingReporter& reporter, const char* items, const char* aim)
{
    for (const auto& [name, bySize] : reporter.times) {
        if (bySize.empty())
            continue;
        std::printf("\n%-22s %10s %16s %10s\n", name.c_str(), items, "per item (us)", "growth");
        const double first = bySize.begin()->second;
        for (const auto& [count, perItem] : bySize)
            std::printf("%-22s %10lld %16.3f %9.2fx\n", "", static_cast<long long>(count), perItem * 1000.0,
                        perItem / first);
    }
    std::printf("\naim: %s\n", aim);
}

}  // namespace presetbench
