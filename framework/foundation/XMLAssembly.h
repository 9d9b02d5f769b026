// A record with named members, written as one element: its attribute members in the start tag, its
// other members as child elements in order.
#pragma once

#include "framework/foundation/ShippingAssembly.h"
#include "framework/foundation/String.h"
#include "framework/foundation/XMLShipping.h"

#include <cstdint>
#include <memory>
#include <span>

namespace morvaine {

// The index of the first entry of the table equal to name (exact bytes, letter case counting); the size
// of the table when there is none.
uint32_t FindItemInTable(const String& name, std::span<const char* const> names);

class XMLAssembly : public virtual ShippingAssembly, public virtual XMLShipping {
public:
    // The reader's way from a child element's name to the member that reads it; null for names the
    // record does not hold (the element is then skipped).
    virtual std::unique_ptr<Shipping> GetItemByName(const String& name, const String& prefix) = 0;

protected:
    // How a record with a table of field names answers GetItemByName: the first entry equal to name
    // (exact bytes, letter case counting) gives GetItem of its index for the element pass. The prefix
    // plays no part.
    std::unique_ptr<Shipping> GetItemFromTable(const String& name, std::span<const char* const> names);
};

}  // namespace morvaine
