// Splitting and uniting polygon pairs of 100 to 10,000 vertices with the framework's operations, and
// the same pairs with Boost.Geometry's own, in one run. The split is SplitByPolygon (the common part and
// the rest, against Boost's intersection plus difference); the union is Unify (the conversion to the
// host's record, the stand-in library's union and the way back, against Boost's union_ alone).
//
// Unify is timed twice more, to tell whose time it spends: UnifyHost is the stand-in library's
// UnifyPolygon2DData alone, on the two records the module's conversion made (the stand-in reads them,
// unites them with Boost.Geometry and writes the result records), and the module's own share is Unify
// less UnifyHost. The stand-in is no part of the module: on the real host its share is the host's.
//
// Two kinds of pair: discs (regular polygons that overlap, meeting twice) and gears (the same with
// teeth, turned by half a tooth, meeting at every tooth: the crossings grow with the vertices, and so
// does the number of pieces). Every crossing asks where points lie against the other outline; with
// fine teeth the counting ray of such a question crosses many teeth, so gears grow faster than n log n
// for Boost and for us alike.
//
// After the runs a table gives, per kind and size, the processor times (with repetitions, their
// medians), the ratios to Boost.Geometry, how each grew from the size before against n log n, and the
// aims: the split of discs and gears and the union of discs within 3 times Boost.Geometry at every
// size, 2 times the goal for the split of discs beyond that. Run it on one quiet core with repetitions:
//   taskset -c 7 build/bench/bench/polygon_ops_bench --benchmark_repetitions=5
#include "bench/RunReport.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/PolyPoint.h"
#include "host/geometry/Polygon2DData.h"
#include "host/gs/VAArray.h"

// Like the stand-in's own Boost.Geometry, without its rescaling, so that both unions are alike.
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>
#include <vector>

namespace {

namespace bg = boost::geometry;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyList;
using morvaine::PolyPoint;
using Point = bg::model::d2::point_xy<double>;
using Region = bg::model::polygon<Point, false, true>;
using Regions = bg::model::multi_polygon<Region>;

// The tooth depth of each kind of pair: discs have none.
constexpr double kDisc = 0.0;
constexpr double kGear = 0.5;

struct Shape {
    MorPolygon polygon;
    Region region;
};

// count vertices round (cx, cy), turned by phase steps; every second one pulled in by the tooth depth.
Shape MakeShape(int64_t count, double cx, double cy, double phase, double tooth)
{
    Shape shape{MorPolygon(static_cast<int32_t>(count), 0, true), Region()};
    for (int64_t index = 0; index < count; ++index) {
        const double angle = morvaine::kTwoPi * (static_cast<double>(index) + phase) / static_cast<double>(count);
        const double radius = 10.0 - (index % 2 == 1 ? tooth : 0.0);
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        shape.polygon.push_back(new PolyPoint(MorPoint(x, y, 0.0), 0.0, static_cast<uint32_t>(index + 1)));
        shape.region.outer().emplace_back(x, y);
    }
    shape.region.outer().push_back(shape.region.outer().front());
    bg::correct(shape.region);
    return shape;
}

// The pair of one kind and size: the second shape moved off the first and turned by half a step.
struct Pair {
    Pair(int64_t count, double tooth) : a(MakeShape(count, 0.0, 0.0, 0.0, tooth)), b(MakeShape(count, 3.0, 0.0, 0.5, tooth))
    {
    }

    Shape a;
    Shape b;
};

void SetVertices(benchmark::State& state) { state.SetComplexityN(state.range(0)); }

// Runs the operation on the pair of the run's size and counts the pieces it gave: fewer than `fewest`
// fails the run, as a result that cannot be right.
template <class Operation>
void RunPieces(benchmark::State& state, double tooth, size_t fewest, const char* failure, Operation operation)
{
    const Pair pair(state.range(0), tooth);
    size_t pieces = 0;
    for (auto _ : state)
        pieces = operation(pair);
    if (pieces < fewest)
        state.SkipWithError(failure);
    state.counters["pieces"] = static_cast<double>(pieces);
    SetVertices(state);
}

void Split(benchmark::State& state, double tooth)
{
    RunPieces(state, tooth, 2, "the split gave fewer than two pieces", [](const Pair& pair) {
        PolyList inside;
        PolyList outside;
        pair.a.polygon.SplitByPolygon(pair.b.polygon, &inside, &outside, 1e-5);
        return inside.size() + outside.size();
    });
}

void SplitBoost(benchmark::State& state, double tooth)
{
    RunPieces(state, tooth, 2, "the split gave fewer than two pieces", [](const Pair& pair) {
        Regions inside;
        Regions outside;
        bg::intersection(pair.a.region, pair.b.region, inside);
        bg::difference(pair.a.region, pair.b.region, outside);
        return inside.size() + outside.size();
    });
}

void Unify(benchmark::State& state, double tooth)
{
    RunPieces(state, tooth, 1, "the union gave nothing", [](const Pair& pair) {
        PolyList united;
        MorPolygon::Unify(pair.a.polygon, pair.b.polygon, united);
        return united.size();
    });
}

// The stand-in library's share of Unify: its union of the two records the module's conversion makes,
// the result records written and freed.
void UnifyHost(benchmark::State& state, double tooth)
{
    const Pair pair(state.range(0), tooth);
    Geometry::Polygon2DData first{};
    Geometry::Polygon2DData second{};
    if (!MorPolygon::ToPolygon2DData(pair.a.polygon, first) || !MorPolygon::ToPolygon2DData(pair.b.polygon, second)) {
        state.SkipWithError("the conversion failed");
        return;
    }
    int32_t pieces = 0;
    for (auto _ : state) {
        GS::VAArray<Geometry::Polygon2DData> results;
        if (Geometry::UnifyPolygon2DData(&first, &second, &results) != 0)
            state.SkipWithError("the union failed");
        pieces = results.GetSize();
        for (int32_t index = 1; index <= results.GetSize(); ++index)
            Geometry::FreePolygon2DData(&results[index]);
    }
    Geometry::FreePolygon2DData(&first);
    Geometry::FreePolygon2DData(&second);
    if (pieces == 0)
        state.SkipWithError("the union gave nothing");
    SetVertices(state);
}

void UnifyBoost(benchmark::State& state, double tooth)
{
    RunPieces(state, tooth, 1, "the union gave nothing", [](const Pair& pair) {
        Regions united;
        bg::union_(pair.a.region, pair.b.region, united);
        return united.size();
    });
}

void Sizes(benchmark::internal::Benchmark* run)
{
    for (const int64_t n : {100, 300, 1000, 3000, 10000})
        run->Arg(n);
    run->ArgName("n")->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Split, discs, kDisc)->Apply(Sizes);
BENCHMARK_CAPTURE(SplitBoost, discs, kDisc)->Apply(Sizes);
BENCHMARK_CAPTURE(Unify, discs, kDisc)->Apply(Sizes);
BENCHMARK_CAPTURE(UnifyHost, discs, kDisc)->Apply(Sizes);
BENCHMARK_CAPTURE(UnifyBoost, discs, kDisc)->Apply(Sizes);
BENCHMARK_CAPTURE(Split, gears, kGear)->Apply(Sizes);
BENCHMARK_CAPTURE(SplitBoost, gears, kGear)->Apply(Sizes);
BENCHMARK_CAPTURE(Unify, gears, kGear)->Apply(Sizes);
BENCHMARK_CAPTURE(UnifyHost, gears, kGear)->Apply(Sizes);
BENCHMARK_CAPTURE(UnifyBoost, gears, kGear)->Apply(Sizes);

// The table after the runs, of the processor time of every run (with repetitions, of their median) by
// benchmark and size.
class TableReporter : public projectbench::CollectingReporter {
public:
    void PrintTable(const char* kind) const
    {
        const std::string name = kind;
        const auto& split = Get("Split/" + name);
        const auto& splitBoost = Get("SplitBoost/" + name);
        const auto& unify = Get("Unify/" + name);
        const auto& unifyHost = Get("UnifyHost/" + name);
        const auto& unifyBoost = Get("UnifyBoost/" + name);
        if (split.empty() && unify.empty())
            return;
        std::printf("\n%s: processor time per pair (ms), ratios to Boost.Geometry, growth from the size before "
                    "against n log n\n",
                    kind);
        std::printf("%7s | %9s %9s %6s | %9s %9s %9s %6s %6s %6s | %s\n", "n", "split", "boost", "ratio", "unify",
                    "host", "boost", "ratio", "module", "host", "growth: split, boost; unify, boost");
        int64_t previousN = 0;
        for (const int64_t n : {100, 300, 1000, 3000, 10000}) {
            const double splitOurs = Find(split, n);
            const double splitTheirs = Find(splitBoost, n);
            const double unifyOurs = Find(unify, n);
            const double unifyStandIn = Find(unifyHost, n);
            const double unifyTheirs = Find(unifyBoost, n);
            if (splitOurs == 0.0 && unifyOurs == 0.0)
                continue;
            std::printf("%7lld | %9.3f %9.3f %6s | %9.3f %9.3f %9.3f %6s %6s %6s |", static_cast<long long>(n),
                        splitOurs, splitTheirs, Ratio(splitOurs, splitTheirs).c_str(), unifyOurs, unifyStandIn,
                        unifyTheirs, Ratio(unifyOurs, unifyTheirs).c_str(),
                        Ratio(unifyOurs - unifyStandIn, unifyTheirs).c_str(), Ratio(unifyStandIn, unifyTheirs).c_str());
            if (previousN > 0) {
                const double nLogN = (static_cast<double>(n) * std::log(static_cast<double>(n))) /
                                     (static_cast<double>(previousN) * std::log(static_cast<double>(previousN)));
                for (const auto* column : {&split, &splitBoost, &unify, &unifyBoost})
                    std::printf(" %5s", Ratio(Find(*column, n), Find(*column, previousN)).c_str());
                std::printf(" / %.1f", nLogN);
            }
            std::printf("\n");
            previousN = n;
        }
    }

private:
    using Times = std::map<int64_t, double>;

    const Times& Get(const std::string& name) const
    {
        static const Times none;
        const auto found = times.find(name);
        return found != times.end() ? found->second : none;
    }

    // The time of the pair of n vertices: the reporter keeps it per vertex.
    static double Find(const Times& perVertex, int64_t n)
    {
        const auto found = perVertex.find(n);
        return found != perVertex.end() ? found->second * static_cast<double>(n) : 0.0;
    }

    static std::string Ratio(double time, double base)
    {
        if (time <= 0.0 || base <= 0.0)
            return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", time / base);
        return text;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    // A host that has run for a while has a heap grown well past what one of these operations takes.
    // This small process starts with glibc's first thresholds instead, which give blocks of a few
    // hundred kilobytes back to the system when they are freed and take them anew at the next run, so
    // that the times would measure the kernel clearing pages (and swing with the order in which the
    // benchmarks raise the thresholds) rather than the operations. The heap keeps what it freed, for
    // both sides alike.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    TableReporter reporter;
    if (!projectbench::RunBenchmarks(argc, argv, reporter))
        return 1;
    reporter.PrintTable("discs");
    reporter.PrintTable("gears");
    std::printf("\nratio: ours / Boost.Geometry; module: Unify less UnifyHost (the module's own share) / Boost; "
                "host: UnifyHost (the stand-in library's share) / Boost.\n");
    std::printf("aims: split of discs at most 3 x Boost.Geometry at every size (2 x the goal beyond); union of "
                "discs at most 3 x at every size; split of gears of 100 to 3,000 vertices at most 3 x.\n");
    benchmark::Shutdown();
    return 0;
}
