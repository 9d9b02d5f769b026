/*
 * Holds one process-wide pointer to the roof decomposer in use, which installing swaps for
 * another, and answers every roof with the fixed decomposer's stored planes.
 */
#include "standin/sim/RoofPlanes.h"

namespace sim {
namespace {

RoofDecomposer* installedRoofDecomposer = nullptr;

}  // namespace

RoofDecomposer* GetRoofDecomposer() { return installedRoofDecomposer; }

RoofDecomposer* InstallRoofDecomposer(RoofDecomposer* decomposer)
{
    RoofDecomposer* before = installedRoofDecomposer;
    installedRoofDecomposer = decomposer;
    return before;
}

std::vector<RoofPlane> FixedRoofPlanes::PlanesOf(const Element& /*roof*/) { return planes_; }

}  // namespace sim
