// The Boost.Geometry operations behind the region functions of the polygon record. Their templates are
// almost all of the build of those functions, so they are compiled in files of their own, which the
// build compiles side by side: the overlays (union and difference) in RegionOverlay.cpp, the buffer in
// RegionBuffer.cpp.
#pragma once

#include "standin/libs/geometry/Shapes.h"

namespace standin::geometry {

// The union of the two, and the first less the second.
Regions Unite(const Region& first, const Region& second);
Regions Unite(const Regions& first, const Regions& second);
Regions Subtract(const Region& first, const Region& second);
Regions Subtract(const Regions& first, const Regions& second);

// The region with its outline moved outwards by distance (inwards when negative), corners mitred.
Regions Buffer(const Region& region, double distance);

}  // namespace standin::geometry
