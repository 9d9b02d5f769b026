// What reading a delimited text table costs per line, and how it grows with the table and with a line's
// fields: the readers take the text in chunks, split its lines and each line's fields, and under a page
// of more than one byte a character they must step through characters so that no trail byte is taken for
// a line end or a separator. Each run reads, under three system code pages,
//   Western   Windows-1252, one byte a character;
//   Japanese  932, characters of one and two bytes;
//   UTF8      65001, characters of one to three bytes,
// a table of about 35 bytes a line, six fields, of 2,000, 20,000 and 200,000 lines (Lines), and a table
// of one line of 10,000 and of 40,000 fields (Fields), each from a host pointer block (Memory) and from
// a file on the host's drive C (File). Beside them, Build makes the same tables from their fields'
// texts already cut out: the host's memory blocks a table holds, one for each field, cost more per block
// the more are alive (the stand-in's table of live blocks outgrows the processor's caches), and Build
// shows how much of a read's growth is that. The runs go from the smallest size to the largest, so
// that no run pays for a larger one's blocks. The aims: the time per line of Lines flat (at most 1.5
// times) from 2,000 to 200,000 lines; UTF-8 within 2 times Windows-1252; a line of 10,000 fields under
// 10 ms under every page, one of 40,000 within 5 times of it. The tables after the runs give the
// medians of the processor times per line, their growth and each page's ratio to Windows-1252.
#include "bench/BenchHost.h"
#include "bench/ProjectBench.h"
#include "framework/library/TextDatabase.h"
#include "framework/library/TextField.h"
#include "framework/library/TextRecord.h"
#include "framework/foundation/DataFile.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using morvaine::String;
using morvaine::TextDatabase;

benchhost::TemporaryDrive& Drive()
{
    static benchhost::TemporaryDrive drive;
    return drive;
}

// The text in the current system page.
std::string InPage(const std::u16string& text) { return String(GS::UniString(text.c_str())).GetCString(); }

// The text's digits as UTF-16.
std::u16string Digits(int64_t number)
{
    std::u16string digits;
    for (char c : std::to_string(number))
        digits.push_back(static_cast<char16_t>(c));
    return digits;
}

// `count` lines of six fields, about 35 bytes each, with characters of more than one byte in the
// pages that have them.
std::string ShortLines(int64_t count)
{
    std::u16string text;
    for (int64_t i = 0; i < count; ++i)
        text.append(u"Eiche \u00f6l,").append(Digits(i % 1000)).append(u",\u92fc\u6750,C").append(Digits(i))
            .append(u",gr\u00fcn,\u65e5\u672c\r\n");
    return InPage(text);
}

// One line of `count` fields.
std::string LongLine(int64_t count)
{
    std::u16string text;
    for (int64_t i = 0; i < count; ++i)
        text.append(u"\u00e9").append(Digits(i)).append(u"\u92fc,");
    text.append(u"end\r\n");
    return InPage(text);
}

enum class Source { kMemory, kFile };

// The table's shape: lines of six fields, or one line of many.
enum class Shape { kLines, kFields };

std::string MakeBytes(Shape shape, int64_t count) { return shape == Shape::kLines ? ShortLines(count) : LongLine(count); }

// Counts the run's lines (for Fields, its one line) and checks the table's shape.
void Finish(benchmark::State& state, Shape shape, size_t records, size_t fields, size_t bytes)
{
    const bool oneLine = shape == Shape::kFields;
    if (records != (oneLine ? 1u : static_cast<size_t>(state.range(0))) ||
        fields != (oneLine ? static_cast<size_t>(state.range(0)) + 1 : 6u))
        state.SkipWithError("the table does not hold every line and field");
    state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
    if (oneLine) {
        state.counters["per_line"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
        state.SetComplexityN(state.range(0));
    } else {
        projectbench::SetPerElement(state, "per_line");
    }
}

void Read(benchmark::State& state, GSCharCode page, Source source, Shape shape)
{
    const benchhost::PageScope scope(state, page);
    if (!scope.IsSet())
        return;
    const std::string bytes = MakeBytes(shape, state.range(0));
    GSPtr block = morvaine::AllocatePtr(static_cast<GSSize>(bytes.size()));
    std::memcpy(block, bytes.data(), bytes.size());
    const String path = Drive().WriteFile("table.txt", bytes);
    size_t records = 0;
    size_t fields = 0;
    for (auto _ : state) {
        TextDatabase table;
        bool read;
        if (source == Source::kMemory) {
            read = table.ReadMemory(block, false, 0, ",", "\r\n");
        } else {
            morvaine::DataFile file(path, morvaine::DataFile::kReadMode, false);
            read = table.ReadFile(file, false, ",", "\r\n");
        }
        if (!read) {
            state.SkipWithError("the read failed");
            break;
        }
        records = table.size();
        fields = table.empty() ? 0 : table.front()->size();
        benchmark::DoNotOptimize(table);
    }
    morvaine::KillPtr(&block);
    Finish(state, shape, records, fields, bytes.size());
}

// The same table built from its fields' texts already cut out: a record for each line and a field, with
// its String, for each text, which is what the host's memory costs of a read.
void Build(benchmark::State& state, GSCharCode page, Shape shape)
{
    const benchhost::PageScope scope(state, page);
    if (!scope.IsSet())
        return;
    const std::string bytes = MakeBytes(shape, state.range(0));
    std::vector<std::vector<std::string>> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find("\r\n", start);
        std::vector<std::string>& fields = lines.emplace_back();
        for (size_t from = start;;) {
            const size_t comma = bytes.find(',', from);
            if (comma >= end) {
                fields.push_back(bytes.substr(from, end - from));
                break;
            }
            fields.push_back(bytes.substr(from, comma - from));
            from = comma + 1;
        }
        start = end + 2;
    }
    size_t records = 0;
    size_t fields = 0;
    for (auto _ : state) {
        TextDatabase table;
        for (const std::vector<std::string>& line : lines) {
            auto* record = new morvaine::TextRecord();
            for (const std::string& text : line)
                record->push_back(new morvaine::TextField(String(text.c_str())));
            table.push_back(record);
        }
        records = table.size();
        fields = table.empty() ? 0 : table.front()->size();
        benchmark::DoNotOptimize(table);
    }
    Finish(state, shape, records, fields, bytes.size());
}

struct PageName {
    const char* name;
    GSCharCode code;
};
constexpr PageName kPages[] = {
    {"Western", GS::kCharCodeWestern}, {"Japanese", GS::kCharCodeJapanese}, {"UTF8", GS::kCharCodeUTF8}};

// Registers every run, the smaller sizes first: the host's table of live memory blocks keeps the size
// the largest run gave it, and a small run after a large one would pay for that.
void RegisterRuns()
{
    struct Kind {
        const char* name;  // "Lines" or "Fields"
        Shape shape;
        const char* argument;
        std::vector<int64_t> sizes;
    };
    const Kind kinds[] = {{"Lines", Shape::kLines, "lines", {2000, 20000, 200000}},
                          {"Fields", Shape::kFields, "fields", {10000, 40000}}};
    for (const Kind& kind : kinds) {
        for (int64_t size : kind.sizes) {
            for (const PageName& page : kPages) {
                for (const auto& [source, sourceName] : {std::pair{Source::kMemory, "Memory"}, {Source::kFile, "File"}}) {
                    const std::string name = std::string("Read/") + kind.name + sourceName + "/" + page.name;
                    benchmark::RegisterBenchmark(name.c_str(), Read, page.code, source, kind.shape)
                        ->ArgName(kind.argument)->Arg(size)->Unit(benchmark::kMillisecond);
                }
                const std::string name = std::string("Build/") + kind.name + "/" + page.name;
                benchmark::RegisterBenchmark(name.c_str(), Build, page.code, kind.shape)
                    ->ArgName(kind.argument)->Arg(size)->Unit(benchmark::kMillisecond);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    RegisterRuns();
    return projectbench::RunAndPrint(argc, argv, [](const projectbench::CollectingReporter& reporter) {
        for (const char* run : {"Read/LinesMemory", "Read/LinesFile", "Build/Lines"})
            projectbench::PrintPages(reporter, run, {"Western", "Japanese", "UTF8"}, "lines");
        for (const char* run : {"Read/FieldsMemory", "Read/FieldsFile", "Build/Fields"})
            projectbench::PrintPages(reporter, run, {"Western", "Japanese", "UTF8"}, "fields", true);
        std::printf("\naims: lines flat (at most 1.5x from 2,000 to 200,000); UTF-8 within 2x of 1252;\n"
                    "      10,000 fields under 10 ms, 40,000 fields within 5x of 10,000\n");
    });
}
