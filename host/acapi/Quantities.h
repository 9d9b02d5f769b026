// The quantities the host computes of an element (its lengths, areas and volumes): the request
// ACAPI_Element_GetQuantities, its parameter record, the header that points at the values, and the
// element quantity record, which holds the quantities of every element kind in one layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/acapi/Element.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"

// How the host computes: openings smaller than the minimal size (in metres) count as none.
struct API_QuantityPar {
    double minOpeningSize;
    uint8_t reserved[24];
};
static_assert(sizeof(API_QuantityPar) == 32);

// An object's (type 6) and a lamp's (type 7) quantities.
struct API_ObjectQuantity {
    double surface;  // the area of the object's faces
    double volume;
};
static_assert(sizeof(API_ObjectQuantity) == 16);
static_assert(offsetof(API_ObjectQuantity, volume) == 8);

// A fill's (type 18) quantities.
struct API_HatchQuantity {
    double surface;  // the area of the fill, its holes taken away
    double holesPerimeter;  // the length of the holes' edges
    double holesSurface;  // the area of the holes
};
static_assert(sizeof(API_HatchQuantity) == 24);
static_assert(offsetof(API_HatchQuantity, holesPerimeter) == 8 && offsetof(API_HatchQuantity, holesSurface) == 16);

// The quantities of an element: each element kind has its member, all members starting at the
// record's first byte. A kind that gets quantities adds its member here and one row per field to
// acapi::kElementQuantityFields below. A record is made cleared.
union API_ElementQuantity {
    static constexpr size_t kSize = 1024;

    API_ElementQuantity() : bytes{} {}

    API_ObjectQuantity object;
    API_HatchQuantity hatch;
    uint8_t bytes[kSize];
};
static_assert(sizeof(API_ElementQuantity) == API_ElementQuantity::kSize);

// Where the host writes what it computes: the element quantities, then quantities the module does not
// ask for (of the layers of composite structures and of complex profiles), which stay null.
struct API_Quantities {
    API_ElementQuantity* elements;
    void* composites;
    void* profiles;
    void* reserved[5];
};
static_assert(sizeof(API_Quantities) == 64);
static_assert(offsetof(API_Quantities, composites) == 8 && offsetof(API_Quantities, profiles) == 16);

namespace acapi {

// A quantity field of the element quantity record: the element type whose member holds it, where it
// starts in the record (API_ElementQuantity) and its size in bytes.
struct QuantityField {
    int32_t typeID;
    uint32_t offset;
    uint32_t size;
};

#define ACAPI_QUANTITY_FIELD(type, member, field)                                                                 \
    QuantityField                                                                                                \
    {                                                                                                            \
        type, static_cast<uint32_t>(offsetof(API_ElementQuantity, member.field)),                                \
            static_cast<uint32_t>(sizeof(API_ElementQuantity::member.field))                                     \
    }

// Every field of the element quantity record, one row per element type whose member holds it.
inline constexpr QuantityField kElementQuantityFields[] = {
    ACAPI_QUANTITY_FIELD(6, object, surface),
    ACAPI_QUANTITY_FIELD(6, object, volume),
    ACAPI_QUANTITY_FIELD(7, object, surface),
    ACAPI_QUANTITY_FIELD(7, object, volume),
    ACAPI_QUANTITY_FIELD(18, hatch, surface),
    ACAPI_QUANTITY_FIELD(18, hatch, holesPerimeter),
    ACAPI_QUANTITY_FIELD(18, hatch, holesSurface),
};

#undef ACAPI_QUANTITY_FIELD

// Every row lies within the record, and no two rows of one type share a byte.
constexpr bool QuantityFieldsAreSound()
{
    for (const QuantityField& field : kElementQuantityFields) {
        if (field.size == 0 || field.offset + field.size > API_ElementQuantity::kSize)
            return false;
        for (const QuantityField& other : kElementQuantityFields)
            if (&other != &field && other.typeID == field.typeID && other.offset < field.offset + field.size &&
                field.offset < other.offset + other.size)
                return false;
    }
    return true;
}
static_assert(QuantityFieldsAreSound());

// The value of a field's first byte in the quantity mask that asks for the field.
constexpr uint8_t kQuantityAsked = 0xFF;

// Of the element family (FunctionTable::element), internal to the stub and the host.
constexpr uint32_t kElementGetQuantities = FourCC("ELQT");

}  // namespace acapi

// The quantities of the element the Guid names (in whichever database holds it). The mask is a record
// of the element quantity layout: the host writes into quantities->elements exactly the fields of the
// element's type (acapi::kElementQuantityFields) whose first byte in the mask is acapi::kQuantityAsked,
// and leaves every other byte of the values as it was. The stand-in computes nothing: it answers the
// values its project gives the element (a test's, or its kind's), zero where it gives none.
// kErrBadParameter, with the values untouched, for an element the project lacks, or a null parameter
// record, header, values record or mask.
GSErrCode ACAPI_Element_GetQuantities(API_Guid elemGuid, const API_QuantityPar* params, API_Quantities* quantities,
                                      const API_ElementQuantity* mask);
