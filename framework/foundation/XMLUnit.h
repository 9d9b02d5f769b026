// A value written as text: a child element holding the text, or, with the attribute flag, an attribute
// of its container's start tag.
#pragma once

#include "framework/foundation/ShippingUnit.h"
#include "framework/foundation/XMLShipping.h"

namespace morvaine {

class XMLUnit : public ShippingUnit, public virtual XMLShipping {
public:
    explicit XMLUnit(bool attribute = false) : attribute_(attribute) {}

    // A unit with the flag set is written as an attribute when its container does the attribute pass,
    // and never as an element.
    virtual bool IsAttribute() const { return attribute_; }
    virtual void SetAttribute(bool attribute) { attribute_ = attribute; }

private:
    bool attribute_;
};

}  // namespace morvaine
