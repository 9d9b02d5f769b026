// Edits waiting to be applied to an element: an owning list of transformations that copies deeply. An
// element keeps its newest edit first.
#pragma once

#include "framework/geometry/Transformation.h"
#include "framework/foundation/List.h"

namespace morvaine {

class TransformList : public List<Transformation> {
public:
    TransformList() = default;
    TransformList(const TransformList& other) = default;
    TransformList& operator=(const TransformList& other) = default;
    ~TransformList() override = default;

    // A deep copy on the heap, each transformation cloned in order; the caller owns it.
    virtual TransformList* Clone() const;
};

}  // namespace morvaine
