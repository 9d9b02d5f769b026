// The attribute functions and the element functions of tool defaults and memos, forwarded to the host's
// table: each family to its slot, each function under its code.

#include "host/acapi/Attributes.h"

#include "standin/stub/Table.h"
#include "host/acapi/ElementMemo.h"

namespace {

// The one place where const is dropped, since the table takes plain void pointers. The cast makes
// nothing writable: a handler must still not write through a pointer that came in as const, such
// as the head given to ACAPI_Attribute_Delete.
void* Argument(const void* pointer) { return const_cast<void*>(pointer); }

// Arguments keep their position, and those a function lacks go on as null, the fourth in every
// call. The pointers are untyped from here on, so the compiler no longer checks them against what
// the handler expects.
GSErrCode Attribute(uint32_t function, const void* par1 = nullptr, const void* par2 = nullptr,
                    const void* par3 = nullptr)
{
    return stub::ForwardTo(&acapi::FunctionTable::attribute, function, Argument(par1), Argument(par2), Argument(par3),
                           nullptr);
}

GSErrCode Element(uint32_t function, const void* par1 = nullptr, const void* par2 = nullptr)
{
    return stub::ForwardTo(&acapi::FunctionTable::element, function, Argument(par1), Argument(par2), nullptr,
                           nullptr);
}

}  // namespace

GSErrCode ACAPI_Attribute_Get(API_Attribute* attribute) { return Attribute(acapi::kAttributeGet, attribute); }

// The type comes by value but travels as the address of this parameter, which is gone once the
// call returns; a handler has to read it during the call and not keep the pointer.
GSErrCode ACAPI_Attribute_GetNum(int32_t typeID, int16_t* count)
{
    return Attribute(acapi::kAttributeGetNum, &typeID, count);
}

GSErrCode ACAPI_Attribute_Search(API_Attr_Head* head) { return Attribute(acapi::kAttributeSearch, head); }

GSErrCode ACAPI_Attribute_Create(API_Attribute* attribute, API_AttributeDef* defs)
{
    return Attribute(acapi::kAttributeCreate, attribute, defs);
}

GSErrCode ACAPI_Attribute_Modify(API_Attribute* attribute, API_AttributeDef* defs)
{
    return Attribute(acapi::kAttributeModify, attribute, defs);
}

GSErrCode ACAPI_Attribute_Delete(const API_Attr_Head* head) { return Attribute(acapi::kAttributeDelete, head); }

GSErrCode ACAPI_Attribute_DeleteMore(const API_Attr_Head* head, GSConstPtr indexes)
{
    return Attribute(acapi::kAttributeDeleteMore, head, indexes);
}

// The type is read through the first pointer as 32 bits and the index through the second as 16, so
// swapping them would still compile.
GSErrCode ACAPI_Attribute_GetDef(int32_t typeID, int16_t index, API_AttributeDef* defs)
{
    return Attribute(acapi::kAttributeGetDef, &typeID, &index, defs);
}

GSErrCode ACAPI_DisposeAttrDefsHdls(API_AttributeDef* defs) { return Attribute(acapi::kAttributeDisposeDefs, defs); }

// Uses the element slot, so its code is looked up apart from the attribute codes.
GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo)
{
    return Element(acapi::kElementGetDefaults, element, memo);
}

GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo) { return Element(acapi::kElementDisposeMemo, memo); }
