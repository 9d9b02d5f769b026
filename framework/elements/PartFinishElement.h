// An element whose surfaces by part go through GetPartFinish and SetPartFinish. A kind that also inherits
// a lookup of surfaces by index with the same signatures (a free-form element's BodyMemo answers
// FinishLookup::GetFinish and keeps its own SetFinish) derives from this instead of Element, so that each
// base keeps its own meaning and neither overrides the other.
#pragma once

#include "framework/project/Element.h"
#include "framework/project/Finish.h"
#include "framework/runtime/ElementVuve.h"

#include <cstdint>

namespace morvaine {

class PartFinishElement : public Element {
public:
    explicit PartFinishElement(const ElementVuve& link) : Element(link) {}
    PartFinishElement(const PartFinishElement& other) = default;
    PartFinishElement& operator=(const PartFinishElement&) = delete;

    Finish GetFinish(int32_t part) final { return GetPartFinish(part); }
    void SetFinish(const Finish& finish, int32_t part) final { SetPartFinish(finish, part); }

protected:
    // The element's surface of the part, and setting it (Element::GetFinish, Element::SetFinish).
    virtual Finish GetPartFinish(int32_t part) = 0;
    virtual void SetPartFinish(const Finish& finish, int32_t part) = 0;
};

}  // namespace morvaine
