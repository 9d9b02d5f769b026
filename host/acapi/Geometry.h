// The add-on interface's plain geometric records: coordinates, sectors, boxes, colours and the 3 x 4
// transformation. Lengths in model units (metres), colour components in 0..1.
#pragma once

#include <cstddef>
#include <cstdint>

struct API_Coord {
    double x;
    double y;
};

struct API_Coord3D {
    double x;
    double y;
    double z;
};

// A straight segment in plan: from c1 to c2.
struct API_Sector {
    API_Coord c1;
    API_Coord c2;
};

struct API_Box3D {
    double xMin;
    double yMin;
    double zMin;
    double xMax;
    double yMax;
    double zMax;
};

// A box in plan: its minimum corner, then its maximum corner.
struct API_Box {
    double xMin;
    double yMin;
    double xMax;
    double yMax;
};

struct API_RGBColor {
    double f_red;
    double f_green;
    double f_blue;
};

// Rows 0 to 2 of a 4 x 4 transformation in row order: (0,0), (0,1), (0,2), (0,3), (1,0) ... (2,3). The
// translation stands in the last column; the missing row is (0, 0, 0, 1).
struct API_Tranmat {
    double tmx[12];
};

// The counts of a polygon kept in memo handles: its coordinates (closing ones included), its contours
// (sub-polygons, the outer one first) and its curved edges.
struct API_Polygon {
    int32_t nCoords;
    int32_t nSubPolys;
    int32_t nArcs;
};

// One curved edge of a polygon kept in memo handles: from coordinate begIndex to coordinate endIndex
// (endIndex = begIndex + 1), turning by arcAngle (radians, positive counter-clockwise).
struct API_PolyArc {
    int32_t begIndex;
    int32_t endIndex;
    double arcAngle;
};

// The shape of the host records that carry a point after a 16-byte head of their own (an element
// reference, a kind); only the point is read here.
struct API_HeadedCoord3D {
    uint64_t head[2];
    double x;
    double y;
    double z;
};

static_assert(sizeof(API_Coord) == 16);
static_assert(offsetof(API_Coord, y) == 8);
static_assert(sizeof(API_Coord3D) == 24);
static_assert(offsetof(API_Coord3D, y) == 8 && offsetof(API_Coord3D, z) == 16);
static_assert(sizeof(API_Sector) == 32);
static_assert(offsetof(API_Sector, c2) == 16);
static_assert(sizeof(API_Box3D) == 48);
static_assert(offsetof(API_Box3D, zMin) == 16 && offsetof(API_Box3D, xMax) == 24 && offsetof(API_Box3D, zMax) == 40);
static_assert(sizeof(API_Box) == 32);
static_assert(offsetof(API_Box, yMin) == 8 && offsetof(API_Box, xMax) == 16 && offsetof(API_Box, yMax) == 24);
static_assert(sizeof(API_RGBColor) == 24);
static_assert(offsetof(API_RGBColor, f_green) == 8 && offsetof(API_RGBColor, f_blue) == 16);
static_assert(sizeof(API_Tranmat) == 96);
static_assert(sizeof(API_Polygon) == 12);
static_assert(offsetof(API_Polygon, nSubPolys) == 4 && offsetof(API_Polygon, nArcs) == 8);
static_assert(sizeof(API_PolyArc) == 16);
static_assert(offsetof(API_PolyArc, endIndex) == 4 && offsetof(API_PolyArc, arcAngle) == 8);
static_assert(sizeof(API_HeadedCoord3D) == 40);
static_assert(offsetof(API_HeadedCoord3D, x) == 16 && offsetof(API_HeadedCoord3D, y) == 24 &&
              offsetof(API_HeadedCoord3D, z) == 32);
