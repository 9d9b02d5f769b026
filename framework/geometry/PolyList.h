// The result of the polygon operations that make pieces: an owning list of polygons that copies deeply.
#pragma once

#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/List.h"

namespace morvaine {

class PolyList : public List<MorPolygon> {
public:
    PolyList() = default;
    PolyList(const PolyList& other) = default;
    PolyList& operator=(const PolyList& other) = default;
    ~PolyList() override = default;

    // A deep copy on the heap, each polygon cloned in order (null staying null); the caller owns it.
    virtual PolyList* Clone() const;
};

}  // namespace morvaine
