// How the VALUES lists of a library part's parameter script cost with the script: the lists are read the
// first time a part's parameter is asked for its allowed values, and looked up by the parameter's name
// after that. Each run takes a script of 1,000 and 10,000 statements, of two kinds:
//   Plain    most statements one line ("VALUES "p12" "Wood", "Steel", CUSTOM"), every fifth over two
//            lines joined by a comma, every tenth followed by a LOCK of its parameter;
//   Written  as users write them: a "!" comment line before each statement, values holding "!",
//            apostrophes and commas inside their quotes, and a first line that ends in a comma followed
//            by a comment, so that the statement goes on to the next line; every tenth followed by a
//            LOCK,
// under three system code pages:
//   Western   Windows-1252, one byte a character;
//   Japanese  932, the values of characters of two bytes, so that the scan steps through them;
//   UTF8      65001, the values of characters of two and three bytes.
// The runs:
//   Scan         reading the script's lists (ReadValueLists);
//   FirstLookUp  the first look-up of a parameter: the scan, then the look-up of the last statement's
//                name;
//   LookUp       the look-up of every statement's name, in capitals, in a table read before: the time
//                per look-up;
//   Records      the same table built from texts already cut out (a String and a field for each name
//                and value): the part of the scan's time that is the host's memory blocks and not the
//                scan.
// The aims: the scan linear in the script, 10,000 statements taking at most 12 times as long as 1,000;
// the time per look-up flat (at most 1.5 times from 1,000 to 10,000 statements). The table after the
// runs gives the medians of the processor times per statement (per look-up for LookUp) and the growth
// of each run from 1,000 statements, of its whole time and per item.
#include "framework/library/ValueLists.h"

#include "bench/BenchHost.h"
#include "bench/ProjectBench.h"
#include "framework/library/TextDatabase.h"
#include "framework/library/TextField.h"
#include "framework/library/TextRecord.h"
#include "framework/foundation/String.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvaine::String;

enum class Script { kPlain, kWritten };

// The value texts of a page: characters of more than one byte where the page has them.
struct Values {
    std::u16string first;
    std::u16string second;
};

Values PageValues(GSCharCode page)
{
    if (page == GS::kCharCodeWestern)
        return {u"Wood", u"Steel"};
    return {u"\u6728\u6750 \u30aa\u30fc\u30af", u"\u92fc\u6750"};
}

std::u16string Name(int64_t i)
{
    std::u16string name(1, u'p');
    for (char c : std::to_string(i))
        name.push_back(static_cast<char16_t>(c));
    return name;
}

// The script of `count` statements, in the current system page.
String MakeScript(int64_t count, Script kind, GSCharCode page)
{
    const Values values = PageValues(page);
    std::u16string script;
    for (int64_t i = 0; i < count; ++i) {
        const std::u16string name = Name(i);
        if (kind == Script::kPlain) {
            script.append(u"VALUES \"").append(name).append(u"\" \"").append(values.first).append(u"\", ");
            if (i % 5 == 0)
                script.append(u"\r\n    ");
            script.append(u"\"").append(values.second).append(u"\", CUSTOM\r\n");
        } else {
            script.append(u"! The finishes of ").append(name).append(u", as the catalogue names them\r\n");
            script.append(u"VALUES \"").append(name).append(u"\" \"").append(values.first).append(u"'s grain\", \"")
                .append(values.second).append(u"!\", ! the metals follow\r\n");
            script.append(u"       'Glass, \"clear\"', \"").append(values.second).append(u", brushed\", CUSTOM\r\n");
        }
        if (i % 10 == 0)
            script.append(u"LOCK \"").append(name).append(u"\"\r\n");
    }
    return String(GS::UniString(script.c_str()));
}

// The number of values the script gives each statement.
size_t ValuesPerStatement(Script kind) { return kind == Script::kPlain ? 2 : 4; }

void Scan(benchmark::State& state, Script kind, GSCharCode page)
{
    const benchhost::PageScope scope(state, page);
    if (!scope.IsSet())
        return;
    const String script = MakeScript(state.range(0), kind, page);
    size_t lists = 0;
    size_t lastValues = 0;
    for (auto _ : state) {
        std::unique_ptr<morvaine::TextDatabase> table = morvaine::ReadValueLists(script);
        lists = table->size();
        lastValues = table->empty() ? 0 : table->back()->size();
        benchmark::DoNotOptimize(table);
    }
    if (lists != static_cast<size_t>(state.range(0)) || lastValues != ValuesPerStatement(kind))
        state.SkipWithError("the scan did not find every statement and value");
    state.counters["script_kb"] = static_cast<double>(script.GetByteLength()) / 1024.0;
    projectbench::SetPerElement(state, "per_statement");
}

void FirstLookUp(benchmark::State& state, Script kind, GSCharCode page)
{
    const benchhost::PageScope scope(state, page);
    if (!scope.IsSet())
        return;
    const String script = MakeScript(state.range(0), kind, page);
    const String last(GS::UniString(Name(state.range(0) - 1).c_str()));
    size_t values = 0;
    for (auto _ : state) {
        std::unique_ptr<morvaine::TextDatabase> table = morvaine::ReadValueLists(script);
        const morvaine::TextRecord* list = morvaine::FindValueList(*table, last);
        values = list != nullptr ? list->size() : 0;
        benchmark::DoNotOptimize(table);
    }
    if (values != ValuesPerStatement(kind))
        state.SkipWithError("the look-up did not find the last statement's values");
    projectbench::SetPerElement(state, "per_statement");
}

void LookUp(benchmark::State& state, GSCharCode page)
{
    const benchhost::PageScope scope(state, page);
    if (!scope.IsSet())
        return;
    const std::unique_ptr<morvaine::TextDatabase> table =
        morvaine::ReadValueLists(MakeScript(state.range(0), Script::kWritten, page));
    std::vector<String> names;
    for (int64_t i = 0; i < state.range(0); ++i)
        names.push_back(String(GS::UniString(Name(i).c_str())).ToUpper());
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const String& name : names)
            found += morvaine::FindValueList(*table, name) != nullptr ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    if (found != names.size())
        state.SkipWithError("a look-up found nothing");
    projectbench::SetPerElement(state, "per_look_up");
}

// The texts the scan cuts out of the plain script of `count` statements: a name and two values each.
std::vector<std::string> MakePieces(int64_t count, GSCharCode page)
{
    const Values values = PageValues(page);
    const std::string first = String(GS::UniString(values.first.c_str())).GetCString();
    const std::string second = String(GS::UniString(values.second.c_str())).GetCString();
    std::vector<std::string> pieces;
    for (int64_t i = 0; i < count; ++i) {
        pieces.emplace_back(1, 'p');
        pieces.back().append(std::to_string(i));
        pieces.push_back(first);
        pieces.push_back(second);
    }
    return pieces;
}

void Records(benchmark::State& state, GSCharCode page)
{
    const benchhost::PageScope scope(state, page);
    if (!scope.IsSet())
        return;
    const std::vector<std::string> pieces = MakePieces(state.range(0), page);
    size_t lists = 0;
    for (auto _ : state) {
        auto table = std::make_unique<morvaine::TextDatabase>();
        auto names = std::make_unique<morvaine::TextRecord>();
        for (size_t i = 0; i < pieces.size(); i += 3) {
            names->push_back(new morvaine::TextField(morvaine::String(pieces[i].c_str())));
            auto values = std::make_unique<morvaine::TextRecord>();
            values->push_back(new morvaine::TextField(morvaine::String(pieces[i + 1].c_str())));
            values->push_back(new morvaine::TextField(morvaine::String(pieces[i + 2].c_str())));
            table->push_back(values.release());
        }
        table->SetHeader(std::move(names));
        lists = table->size();
        benchmark::DoNotOptimize(table);
    }
    if (lists != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the table lacks statements");
    projectbench::SetPerElement(state, "per_statement");
}

void Sizes(benchmark::internal::Benchmark* run)
{
    run->ArgName("statements")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Scan, Plain/Western, Script::kPlain, GS::kCharCodeWestern)->Apply(Sizes);
BENCHMARK_CAPTURE(Scan, Plain/UTF8, Script::kPlain, GS::kCharCodeUTF8)->Apply(Sizes);
BENCHMARK_CAPTURE(Scan, Written/Western, Script::kWritten, GS::kCharCodeWestern)->Apply(Sizes);
BENCHMARK_CAPTURE(Scan, Written/Japanese, Script::kWritten, GS::kCharCodeJapanese)->Apply(Sizes);
BENCHMARK_CAPTURE(Scan, Written/UTF8, Script::kWritten, GS::kCharCodeUTF8)->Apply(Sizes);
BENCHMARK_CAPTURE(FirstLookUp, Written/Western, Script::kWritten, GS::kCharCodeWestern)->Apply(Sizes);
BENCHMARK_CAPTURE(FirstLookUp, Written/Japanese, Script::kWritten, GS::kCharCodeJapanese)->Apply(Sizes);
BENCHMARK_CAPTURE(FirstLookUp, Written/UTF8, Script::kWritten, GS::kCharCodeUTF8)->Apply(Sizes);
BENCHMARK_CAPTURE(LookUp, Western, GS::kCharCodeWestern)->Apply(Sizes);
BENCHMARK_CAPTURE(LookUp, Japanese, GS::kCharCodeJapanese)->Apply(Sizes);
BENCHMARK_CAPTURE(Records, Western, GS::kCharCodeWestern)->Apply(Sizes);
BENCHMARK_CAPTURE(Records, UTF8, GS::kCharCodeUTF8)->Apply(Sizes);

// Each run's time per statement (per look-up) at each size and the growth from 1,000 statements of the
// whole run and per item.
void PrintGrowth(const projectbench::CollectingReporter& reporter)
{
    std::printf("\n%-34s %10s %16s %12s %12s\n", "run", "statements", "per item (us)", "whole", "per item");
    for (const auto& [name, bySize] : reporter.times) {
        if (bySize.empty())
            continue;
        const auto& [firstCount, first] = *bySize.begin();
        for (const auto& [count, time] : bySize)
            std::printf("%-34s %10lld %16.3f %11.2fx %11.2fx\n", name.c_str(), static_cast<long long>(count),
                        time * 1000.0, time * static_cast<double>(count) / (first * static_cast<double>(firstCount)),
                        time / first);
    }
    std::printf("(aims: the scans at most 12x whole from 1,000 to 10,000 statements; a look-up at most 1.5x)\n");
}

}  // namespace

int main(int argc, char** argv) { return projectbench::RunAndPrint(argc, argv, PrintGrowth); }
