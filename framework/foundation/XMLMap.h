// A keyed collection: written like a list, each entry an XMLPair of a key unit and a value record.
#pragma once

#include "framework/foundation/Shipping.h"
#include "framework/foundation/XMLArray.h"

namespace morvaine {

class XMLMap : public XMLArray {
public:
    // After the reader has filled an item made by NewItem, the map takes what it keeps from it; false
    // fails the read. The reader deletes the item afterwards, so the map releases from it whatever it
    // keeps (XMLPair::ReleaseValue).
    virtual bool AddItem(Shipping& item) = 0;
};

}  // namespace morvaine
