// A container of repeated entries: a list.
#pragma once

#include "framework/foundation/ShippingContainer.h"

namespace morvaine {

class ShippingArray : public ShippingContainer {
public:
    bool IsArray() const override { return true; }
};

}  // namespace morvaine
