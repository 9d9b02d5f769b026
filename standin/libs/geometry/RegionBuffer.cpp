// The buffer of the region functions: a region's outline moved outwards or inwards.

#include "standin/libs/geometry/RegionOperations.h"

namespace standin::geometry {

namespace {

namespace bg = boost::geometry;

// The corners of a resized contour reach at most this many distances from the corner they replace.
constexpr double kMitreLimit = 4.0;

}  // namespace

Regions Buffer(const Region& region, double distance)
{
    Regions grown;
    const bg::strategy::buffer::distance_symmetric<double> by(distance);
    bg::buffer(region, grown, by, bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(kMitreLimit),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
    return grown;
}

}  // namespace standin::geometry
