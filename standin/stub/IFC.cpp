// The IFC data functions of the element family, forwarded to the host's table under their codes.

#include "host/acapi/IFC.h"

#include "standin/stub/Table.h"

namespace {

// Gives the IFC calls one shape: a code, the element's guid and one piece of data. The get
// functions pass a vector for the host to fill, the set and remove functions a const record to
// read. They share the element slot with the functions of Elements.cpp, so the code alone tells
// the host which call it is.
void* IFCArgument(const void* pointer) { return const_cast<void*>(pointer); }

// guid and data are the first two places and the last two are null. Nothing in the types shows
// whether data is read or written; that hangs on the code.
GSErrCode IFCFunction(uint32_t function, const void* guid, const void* data)
{
    return stub::ForwardTo(&acapi::FunctionTable::element, function, IFCArgument(guid), IFCArgument(data),
                           static_cast<void*>(nullptr), static_cast<void*>(nullptr));
}

}  // namespace

GSErrCode ACAPI_Element_GetIFCProperties(const API_Guid& guid, std::vector<API_IFCProperty>* properties)
{
    // The vector object itself crosses to the host, so module and host must be built with the same
    // std::vector layout and a matching allocator.
    return IFCFunction(acapi::kElementGetIFCProperties, &guid, properties);
}

GSErrCode ACAPI_Element_GetIFCAttributes(const API_Guid& guid, std::vector<API_IFCAttribute>* attributes)
{
    return IFCFunction(acapi::kElementGetIFCAttributes, &guid, attributes);
}

GSErrCode ACAPI_Element_GetIFCClassificationReferences(const API_Guid& guid,
                                                       std::vector<API_IFCClassificationReference>* references)
{
    return IFCFunction(acapi::kElementGetIFCClassificationReferences, &guid, references);
}

GSErrCode ACAPI_Element_SetIFCProperty(const API_Guid& guid, const API_IFCProperty& property)
{
    return IFCFunction(acapi::kElementSetIFCProperty, &guid, &property);
}

GSErrCode ACAPI_Element_SetIFCAttribute(const API_Guid& guid, const API_IFCAttribute& attribute)
{
    return IFCFunction(acapi::kElementSetIFCAttribute, &guid, &attribute);
}

GSErrCode ACAPI_Element_RemoveIFCProperty(const API_Guid& guid, const API_IFCProperty& property)
{
    return IFCFunction(acapi::kElementRemoveIFCProperty, &guid, &property);
}
