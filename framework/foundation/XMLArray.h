// A list written as one element holding one element per entry, each named by the entry's own tag.
#pragma once

#include "framework/foundation/ShippingArray.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLShipping.h"

#include <memory>

namespace morvaine {

class XMLArray : public virtual ShippingArray, public virtual XMLShipping {
public:
    // The reader's way to a new entry: for the list's entry tag, a new entry with default values is
    // appended (the list owns it) and a proxy to it is answered; null for names the list does not hold.
    virtual std::unique_ptr<Shipping> NewItem(const String& name, const String& prefix) = 0;
};

}  // namespace morvaine
