// The plain records of the host's Geometry library: its 2D coordinate and its 2D box.
#pragma once

#include <cstddef>

namespace Geometry {

struct Coord {
    double x;
    double y;
};

struct Box2DData {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

static_assert(sizeof(Coord) == 16);
static_assert(offsetof(Coord, y) == 8);
static_assert(sizeof(Box2DData) == 32);
static_assert(offsetof(Box2DData, yMin) == 8 && offsetof(Box2DData, xMax) == 16 &&
              offsetof(Box2DData, yMax) == 24);

}  // namespace Geometry
