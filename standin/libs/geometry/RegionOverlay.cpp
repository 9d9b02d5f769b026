// The overlays of the region functions: union and difference, of two regions and of two sets of them.

#include "standin/libs/geometry/RegionOperations.h"

namespace standin::geometry {

namespace bg = boost::geometry;

Regions Unite(const Region& first, const Region& second)
{
    Regions result;
    bg::union_(first, second, result);
    return result;
}

Regions Unite(const Regions& first, const Regions& second)
{
    Regions result;
    bg::union_(first, second, result);
    return result;
}

Regions Subtract(const Region& first, const Region& second)
{
    Regions result;
    bg::difference(first, second, result);
    return result;
}

Regions Subtract(const Regions& first, const Regions& second)
{
    Regions result;
    bg::difference(first, second, result);
    return result;
}

}  // namespace standin::geometry
