// The plain records of the host's 3D modeller: a vertex, a vector, a texture coordinate, a colour and the
// bounds of a body or of the whole model.
#pragma once

#include <cstddef>

namespace ModelerAPI {

struct Vertex {
    double x;
    double y;
    double z;
};

// A direction: a normal vector of a body.
struct Vector {
    double x;
    double y;
    double z;
};

// A point of a texture, in texture units.
struct TextureCoordinate {
    double u;
    double v;
};

// Components in 0..1.
struct Color {
    double red;
    double green;
    double blue;
};

// Laid out plan extents first, then the heights.
struct Bounds {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
    double zMin;
    double zMax;
};

static_assert(sizeof(Vertex) == 24);
static_assert(offsetof(Vertex, y) == 8 && offsetof(Vertex, z) == 16);
static_assert(sizeof(Vector) == 24);
static_assert(sizeof(TextureCoordinate) == 16);
static_assert(sizeof(Color) == 24);
static_assert(offsetof(Color, green) == 8 && offsetof(Color, blue) == 16);
static_assert(sizeof(Bounds) == 48);
static_assert(offsetof(Bounds, xMax) == 16 && offsetof(Bounds, yMax) == 24 && offsetof(Bounds, zMin) == 32 &&
              offsetof(Bounds, zMax) == 40);

}  // namespace ModelerAPI
