// Splitting and uniting polygon pairs of 100 to 10,000 vertices with the framework's operations, and
// the same pairs with Boost.Geometry's own, in one run. For each pair it prints the time of both (the
// processor time of the running thread), their ratio, and how each grew from the size before against
// n log n. The split is SplitByPolygon (the common part and the rest, against Boost's intersection plus
// difference); the union is Unify (the conversion to the host's record, the stand-in library's union
// and the way back, against Boost's union_ alone).
//
// Two kinds of pair: discs (regular polygons that overlap, meeting twice) and gears (the same with
// teeth, turned by half a tooth, meeting at every tooth: the crossings grow with the vertices, and so
// does the number of pieces). Every crossing asks where points lie against the other outline; with
// fine teeth the counting ray of such a question crosses many teeth, so gears grow faster than n log n
// for Boost and for us alike.
#include "framework/geometry/Angles.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyList.h"
#include "framework/geometry/PolyPoint.h"

// Like the stand-in's own Boost.Geometry, without its rescaling, so that both unions are alike.
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <time.h>

namespace {

namespace bg = boost::geometry;
using morvaine::MorPoint;
using morvaine::MorPolygon;
using morvaine::PolyList;
using morvaine::PolyPoint;
using Point = bg::model::d2::point_xy<double>;
using Region = bg::model::polygon<Point, false, true>;
using Regions = bg::model::multi_polygon<Region>;

struct Shape {
    MorPolygon polygon;
    Region region;
};

// count vertices round (cx, cy), turned by phase steps; every second one pulled in by the tooth depth.
Shape MakeShape(int32_t count, double cx, double cy, double phase, double tooth)
{
    Shape shape{MorPolygon(count, 0, true), Region()};
    for (int32_t index = 0; index < count; ++index) {
        const double angle = morvaine::kTwoPi * (index + phase) / count;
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

// The processor time the calling thread has used, in seconds. The runs are timed by it rather than by
// the clock on the wall, so that other work on a shared machine does not count against either side.
double ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The median of the run times (processor time), in seconds; runs repeat until about a fifth of a
// second of it has passed.
double Time(const std::function<void()>& run)
{
    std::vector<double> times;
    const double start = ThreadTime();
    do {
        const double before = ThreadTime();
        run();
        times.push_back(ThreadTime() - before);
    } while (times.size() < 3 || (ThreadTime() - start < 0.2 && times.size() < 50));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Row {
    double ours = 0.0;
    double boost = 0.0;
};

void PrintGrowth(const char* label, double time, double previous, int32_t n, int32_t previousN)
{
    if (previous <= 0.0) {
        std::printf(" %9s", "");
        return;
    }
    const double nLogN = (n * std::log(static_cast<double>(n))) / (previousN * std::log(static_cast<double>(previousN)));
    std::printf(" %s %5.1fx/%4.1f", label, time / previous, nLogN);
}

void RunPair(const std::string& name, double tooth, int32_t largest)
{
    std::printf("\n%s: time per pair (ms); growth from the size before, against n log n\n", name.c_str());
    std::printf("%7s %8s | %10s %10s %7s | %10s %10s %7s | %s\n", "n", "pieces", "split", "boost", "ratio", "unify",
                "boost", "ratio", "growth: split ours, boost; unify ours, boost");
    Row previousSplit;
    Row previousUnify;
    int32_t previousN = 0;
    for (const int32_t n : {100, 300, 1000, 3000, 10000}) {
        if (n > largest)
            break;
        const Shape a = MakeShape(n, 0.0, 0.0, 0.0, tooth);
        const Shape b = MakeShape(n, 3.0, 0.0, 0.5, tooth);
        size_t pieces = 0;
        Row split;
        split.ours = Time([&] {
            PolyList inside;
            PolyList outside;
            a.polygon.SplitByPolygon(b.polygon, &inside, &outside, 1e-5);
            pieces = inside.size() + outside.size();
        });
        split.boost = Time([&] {
            Regions inside;
            Regions outside;
            bg::intersection(a.region, b.region, inside);
            bg::difference(a.region, b.region, outside);
        });
        Row unify;
        unify.ours = Time([&] {
            PolyList united;
            MorPolygon::Unify(a.polygon, b.polygon, united);
        });
        unify.boost = Time([&] {
            Regions united;
            bg::union_(a.region, b.region, united);
        });
        std::printf("%7d %8zu | %10.3f %10.3f %7.2f | %10.3f %10.3f %7.2f |", n, pieces, split.ours * 1e3,
                    split.boost * 1e3, split.ours / split.boost, unify.ours * 1e3, unify.boost * 1e3,
                    unify.ours / unify.boost);
        PrintGrowth("", split.ours, previousSplit.ours, n, previousN);
        PrintGrowth("", split.boost, previousSplit.boost, n, previousN);
        PrintGrowth("", unify.ours, previousUnify.ours, n, previousN);
        PrintGrowth("", unify.boost, previousUnify.boost, n, previousN);
        std::printf("\n");
        std::fflush(stdout);
        previousSplit = split;
        previousUnify = unify;
        previousN = n;
    }
}

}  // namespace

int main()
{
    RunPair("discs", 0.0, 10000);
    RunPair("gears", 0.5, 10000);
    return 0;
}
