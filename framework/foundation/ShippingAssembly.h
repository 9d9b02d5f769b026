// A container of fixed, named members: a record.
#pragma once

#include "framework/foundation/ShippingContainer.h"

namespace morvaine {

class ShippingAssembly : public ShippingContainer {
public:
    bool IsArray() const override { return false; }
};

}  // namespace morvaine
