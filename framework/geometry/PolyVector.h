// The holes of a polygon: an owning vector of polygons that copies deeply.
#pragma once

#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/Vector.h"

namespace morvaine {

class PolyVector : public Vector<MorPolygon> {
public:
    PolyVector() = default;
    PolyVector(const PolyVector& other) = default;
    PolyVector& operator=(const PolyVector& other) = default;
    ~PolyVector() override = default;

    // A deep copy on the heap; the caller owns it.
    virtual PolyVector* Clone() const;
};

}  // namespace morvaine
