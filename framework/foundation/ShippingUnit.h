// An item that is one value with a text form.
#pragma once

#include "framework/foundation/Shipping.h"
#include "framework/foundation/String.h"

namespace morvaine {

class ShippingUnit : public virtual Shipping {
public:
    // Puts the value's text form into text; false fails the write.
    virtual bool GetText(String& text) const = 0;
};

}  // namespace morvaine
