// The planes the host splits a polygonal roof into (ACAPI_Element_Decompose): where they come from is a
// point a test takes over, since the stand-in does not work out roof geometry itself.
#pragma once

#include "standin/sim/ElementMemos.h"
#include "host/acapi/Element.h"

#include <utility>
#include <vector>

namespace sim {

struct Element;

// One plane of a polygonal roof as the host hands it out: a single-plane roof's record (type 9, class 0)
// and the memo parts of its contour. The host gives each plane a new Guid and the roof's floor.
struct RoofPlane {
    API_Element record;
    MemoParts memo;
};

class RoofDecomposer {
public:
    virtual ~RoofDecomposer() = default;
    // The planes of the polygonal roof, in the order the host hands them out.
    virtual std::vector<RoofPlane> PlanesOf(const Element& roof) = 0;
};

// The installed decomposer; null when none is: a polygonal roof then splits into no planes.
RoofDecomposer* GetRoofDecomposer();
// Installs a decomposer (not owned; it must outlive its installation); null takes it away. Answers the
// one installed before.
RoofDecomposer* InstallRoofDecomposer(RoofDecomposer* decomposer);

// Every polygonal roof splits into the same planes, those last set.
class FixedRoofPlanes : public RoofDecomposer {
public:
    std::vector<RoofPlane> PlanesOf(const Element& roof) override;
    void Set(std::vector<RoofPlane> planes) { planes_ = std::move(planes); }

private:
    std::vector<RoofPlane> planes_;
};

}  // namespace sim
