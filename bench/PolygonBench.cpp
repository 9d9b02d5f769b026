// How the polygon's point position and area grow with the number of vertices: both walk the outline
// once, so the time per vertex should stay flat from 10 to 100,000 vertices. Google Benchmark fits the
// growth (the lines ending in _BigO and _RMS); the per_vertex counter shows it directly.
#include "framework/geometry/Angles.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyPoint;

// A star of count vertices round the origin, alternately at radius 10 and 7, with a square hole in the
// middle: every edge has its own direction, as in a traced outline, and the spikes grow thinner with
// the count, so that the ray of the point position crosses a share of the edges, not a fixed few.
MorPolygon MakeStar(int64_t count)
{
    MorPolygon star(static_cast<int32_t>(count), 1, true);
    for (int64_t index = 0; index < count; ++index) {
        const double angle = morvaine::kTwoPi * static_cast<double>(index) / static_cast<double>(count);
        const double radius = index % 2 == 0 ? 10.0 : 7.0;
        star.push_back(new PolyPoint(MorPoint(radius * std::cos(angle), radius * std::sin(angle), 0.0), 0.0,
                                     static_cast<uint32_t>(index + 1)));
    }
    MorPolygon* hole = star.AddHole(nullptr);
    hole->push_back(new PolyPoint(MorPoint(-1, -1, 0), 0.0, 0));
    hole->push_back(new PolyPoint(MorPoint(1, -1, 0), 0.0, 0));
    hole->push_back(new PolyPoint(MorPoint(1, 1, 0), 0.0, 0));
    hole->push_back(new PolyPoint(MorPoint(-1, 1, 0), 0.0, 0));
    return star;
}

void SetPerVertex(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["per_vertex"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

void PointPosition(benchmark::State& state)
{
    const MorPolygon star = MakeStar(state.range(0));
    // Inside the star, outside the hole.
    const MorPoint point(3.0, 2.0, 0.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(star.GetPointPosition(point, 1e-5));
    SetPerVertex(state);
}

void Area(benchmark::State& state)
{
    const MorPolygon star = MakeStar(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(star.GetArea(true, true));
    SetPerVertex(state);
}

BENCHMARK(PointPosition)->RangeMultiplier(10)->Range(10, 100000)->Complexity(benchmark::oN);
BENCHMARK(Area)->RangeMultiplier(10)->Range(10, 100000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
