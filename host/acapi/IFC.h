// The IFC data of elements: IFC properties grouped in property sets, IFC attributes and classification
// references, each element's own, and the six element functions that read and write them.
//
// The host keeps the IFC data of every element of the project by the element's Guid, in the order the
// entries were first set; the project file keeps them. An element's data start empty. The readers
// replace the contents of the caller's array (a std::vector, which frees what it holds) with copies of
// the element's entries. Setting an entry replaces the element's entry of the same name (a property:
// of the same name and property-set name) where it stands, or adds it at the end. Names compare as
// written, letter case included. A null Guid, an element the project does not have, or a null array
// answers kErrBadParameter, and nothing changes then.
#pragma once

#include "host/acapi/ElementHead.h"
#include "host/acapi/FourCC.h"
#include "host/gs/Types.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <vector>

// One value of an IFC property or attribute. The host keeps every field as it is given; which field
// holds the value is the business of whoever reads it, by the value type name. The primitive type is
// the host's own tag of the value's kind (acapi::kIFCPrimitive...); the host keeps it as given.
struct API_IFCPropertyValue {
    double doubleValue = 0.0;
    int64_t intValue = 0;
    bool boolValue = false;
    GS::UniString stringValue;
    int32_t primitiveType = 0;
    GS::UniString valueType;  // the IFC measure type name ("IfcLengthMeasure"); empty for none
};

// What every property has: its kind (acapi::kIFCProperty...), where it belongs and its flag byte,
// which the host keeps without reading it.
struct API_IFCPropertyHead {
    int32_t propertyType = 0;
    GS::UniString propertySetName;
    GS::UniString propertyName;
    GS::UniString propertyDescription;
    uint8_t flags = 0;
};

// A property: its head and one part for each kind of value. The host keeps every part as it is given
// and reads none but the one of the property's kind.
struct API_IFCProperty {
    API_IFCPropertyHead head;
    // kind 0: one value
    API_IFCPropertyValue singleValue;
    // kind 1: a list of values, in order
    std::vector<API_IFCPropertyValue> listValues;
    // kind 2: two bounds, in this order
    API_IFCPropertyValue lowerBound;
    API_IFCPropertyValue upperBound;
    // kind 3: every value of the enumeration, and those of them that are selected
    std::vector<API_IFCPropertyValue> enumerationValues;
    std::vector<API_IFCPropertyValue> selectedValues;
    // kind 4: a table, row by row: each row's defining value and the value it defines
    std::vector<API_IFCPropertyValue> definingValues;
    std::vector<API_IFCPropertyValue> definedValues;
};

// An attribute: a named value given as text, with the name of its value type, whether a value is set,
// and a flag byte the host keeps without reading it.
struct API_IFCAttribute {
    GS::UniString attributeName;
    GS::UniString attributeType;
    GS::UniString attributeValue;
    bool hasValue = false;
    uint8_t flags = 0;
};

// A classification system: its source, edition, the date of the edition and its name.
struct API_IFCClassification {
    GS::UniString source;
    GS::UniString edition;
    GS::UniString editionDate;
    GS::UniString name;
};

// A reference into a classification: its name, three texts each followed by a flag byte of its own
// (the host keeps the flags without reading them), and the classification referred to.
struct API_IFCClassificationReference {
    GS::UniString name;
    GS::UniString location;
    uint8_t locationFlags = 0;
    GS::UniString itemReference;
    uint8_t itemReferenceFlags = 0;
    GS::UniString description;
    uint8_t descriptionFlags = 0;
    API_IFCClassification classification;
};

namespace acapi {

// The kinds of IFC property (API_IFCPropertyHead::propertyType).
constexpr int32_t kIFCPropertySingleValue = 0;
constexpr int32_t kIFCPropertyListValue = 1;
constexpr int32_t kIFCPropertyBoundedValue = 2;
constexpr int32_t kIFCPropertyEnumeratedValue = 3;
constexpr int32_t kIFCPropertyTableValue = 4;

// The host's tags of a value's kind (API_IFCPropertyValue::primitiveType).
constexpr int32_t kIFCPrimitiveNone = 0;
constexpr int32_t kIFCPrimitiveBoolean = 1;
constexpr int32_t kIFCPrimitiveInteger = 2;
constexpr int32_t kIFCPrimitiveReal = 3;
constexpr int32_t kIFCPrimitiveString = 4;

// Of the element family (FunctionTable::element), internal to the stub and the host: the module calls
// the functions below.
constexpr uint32_t kElementGetIFCProperties = FourCC("IFPG");
constexpr uint32_t kElementGetIFCAttributes = FourCC("IFAG");
constexpr uint32_t kElementGetIFCClassificationReferences = FourCC("IFCG");
constexpr uint32_t kElementSetIFCProperty = FourCC("IFPS");
constexpr uint32_t kElementSetIFCAttribute = FourCC("IFAS");
constexpr uint32_t kElementRemoveIFCProperty = FourCC("IFPR");

}  // namespace acapi

// The element's properties, attributes or classification references, in their order.
GSErrCode ACAPI_Element_GetIFCProperties(const API_Guid& guid, std::vector<API_IFCProperty>* properties);
GSErrCode ACAPI_Element_GetIFCAttributes(const API_Guid& guid, std::vector<API_IFCAttribute>* attributes);
GSErrCode ACAPI_Element_GetIFCClassificationReferences(const API_Guid& guid,
                                                       std::vector<API_IFCClassificationReference>* references);
// Gives the element the property. kErrBadParameter besides the above, with nothing changed, for a kind
// outside 0 to 4 or an empty name or property-set name.
GSErrCode ACAPI_Element_SetIFCProperty(const API_Guid& guid, const API_IFCProperty& property);
// Gives the element the attribute. kErrBadParameter besides the above, with nothing changed, for an
// empty name.
GSErrCode ACAPI_Element_SetIFCAttribute(const API_Guid& guid, const API_IFCAttribute& attribute);
// Removes the element's property that the record names by its name and property-set name (the rest of
// the record does not count). kErrBadParameter besides the above, with nothing changed, when the
// element has no such property.
GSErrCode ACAPI_Element_RemoveIFCProperty(const API_Guid& guid, const API_IFCProperty& property);
