// One request for quantities the host computes of an element (a length, an area, a volume): the element
// kinds' quantity getters mark the field they want in the mask, send the request for their element and
// read that field of the values back, 0.0 when the host fails. The record is a value: a copy asks
// through values of its own.
#pragma once

#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Quantities.h"

namespace morvaine {

class QuantityQuery {
public:
    // The values and the mask cleared; the header points at the values.
    QuantityQuery();
    // The values and the mask; the header points at this query's own values.
    QuantityQuery(const QuantityQuery& other);
    QuantityQuery& operator=(const QuantityQuery& other);

    // Marks the field at the address, which lies in this query's mask (GetMask), as asked for: its first
    // byte becomes the host's mark. An address outside the mask changes nothing.
    void SetQuantityMask(void* field);
    // Clears the values, then asks the host for the fields the mask marks of the element the link's Guid
    // names. True when the host answered; the values stay cleared otherwise.
    bool QueryQuantities(const ElementVuve& link);

    const API_ElementQuantity& GetValues() const { return values_; }
    API_ElementQuantity& GetMask() { return mask_; }
    const API_ElementQuantity& GetMask() const { return mask_; }

private:
    API_Quantities header_;
    API_ElementQuantity values_;
    API_ElementQuantity mask_;
};

// One field of the host's quantities of the element of the link: the kind's record in the quantities
// (API_ElementQuantity::wall) and its field (API_WallQuantity::volume). Zero when the host gives none.
template <typename Kind, typename Value>
Value QueryQuantity(const ElementVuve& link, Kind API_ElementQuantity::*kind, Value Kind::*field)
{
    QuantityQuery query;
    query.SetQuantityMask(&(query.GetMask().*kind.*field));
    if (!query.QueryQuantities(link))
        return Value{};
    return query.GetValues().*kind.*field;
}

}  // namespace morvaine
