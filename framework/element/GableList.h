// The gables of an element, owned: a copy holds clones of every gable.
#pragma once

#include "framework/element/Gable.h"
#include "framework/foundation/Vector.h"

namespace morvaine {

class GableList : public Vector<Gable> {
public:
    GableList() = default;
    GableList(const GableList& other) = default;
    GableList& operator=(const GableList& other) = default;
    ~GableList() override;

    // A new list with clones of every gable, owned by the caller.
    virtual GableList* Clone() const;
};

}  // namespace morvaine
