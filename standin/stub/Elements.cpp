// The element functions (the tools' defaults among them), element links, the selection and the shared
// project's query, forwarded to the host's table: each family to its slot, each function under its code.

#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Selection.h"
#include "host/acapi/Teamwork.h"
#include "standin/stub/Table.h"

namespace {

void* Argument(const void* pointer) { return const_cast<void*>(pointer); }

GSErrCode Element(uint32_t function, const void* par1 = nullptr, const void* par2 = nullptr,
                  const void* par3 = nullptr, const void* par4 = nullptr)
{
    return stub::ForwardTo(&acapi::FunctionTable::element, function, Argument(par1), Argument(par2), Argument(par3),
                           Argument(par4));
}

}  // namespace

GSErrCode ACAPI_Element_Get(API_Element* element) { return Element(acapi::kElementGet, element); }

GSErrCode ACAPI_Element_GetHeader(API_Elem_Head* header) { return Element(acapi::kElementGetHeader, header); }

GSErrCode ACAPI_Element_Select(API_Neig** neigs, int32_t count, bool add)
{
    return Element(acapi::kElementSelect, neigs, &count, &add);
}

GSErrCode ACAPI_Element_Delete(API_Elem_Head** heads, int32_t count)
{
    return Element(acapi::kElementDelete, heads, &count);
}

GSErrCode ACAPI_Element_Edit(API_Neig** neigs, int32_t count, const API_EditPars* pars)
{
    return Element(acapi::kElementEdit, neigs, &count, pars);
}

GSErrCode ACAPI_Element_GetUserData(API_Elem_Head* head, API_ElementUserData* userData)
{
    return Element(acapi::kElementGetUserData, head, userData);
}

GSErrCode ACAPI_Element_SetUserData(API_Elem_Head* head, const API_ElementUserData* userData)
{
    return Element(acapi::kElementSetUserData, head, userData);
}

GSErrCode ACAPI_Element_DeleteUserData(API_Elem_Head* head) { return Element(acapi::kElementDeleteUserData, head); }

GSErrCode ACAPI_Element_GetTrimElements(const API_Guid& guid, API_Guid*** trimElements, uint32_t* count)
{
    return Element(acapi::kElementGetTrimElements, &guid, trimElements, count);
}

GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask)
{
    return Element(acapi::kElementChangeDefaults, element, memo, mask);
}

GSErrCode ACAPI_Element_AttachObserver(API_Elem_Head* head, uint32_t flags)
{
    return Element(acapi::kElementAttachObserver, head, &flags);
}

GSErrCode ACAPI_Element_DetachObserver(API_Elem_Head* head) { return Element(acapi::kElementDetachObserver, head); }

GSErrCode ACAPI_ElementVuve_Vuve(const API_Guid& from, const API_Guid& to, uint32_t flags)
{
    return stub::ForwardTo(&acapi::FunctionTable::elementVuve, acapi::kElementVuveVuve, Argument(&from),
                           Argument(&to), Argument(&flags), nullptr);
}

GSErrCode ACAPI_ElementVuve_GetLinks(const API_Guid& guid, API_Guid*** links, uint32_t* count)
{
    return stub::ForwardTo(&acapi::FunctionTable::elementVuve, acapi::kElementVuveGetLinks, Argument(&guid),
                           Argument(links), Argument(count), nullptr);
}

GSErrCode ACAPI_ElementVuve_Unlink(const API_Guid& from, const API_Guid& to)
{
    return stub::ForwardTo(&acapi::FunctionTable::elementVuve, acapi::kElementVuveUnlink, Argument(&from),
                           Argument(&to), nullptr, nullptr);
}

GSErrCode ACAPI_ElementVuve_GetVuveFlags(const API_Guid& from, const API_Guid& to, uint32_t* flags)
{
    return stub::ForwardTo(&acapi::FunctionTable::elementVuve, acapi::kElementVuveGetVuveFlags, Argument(&from),
                           Argument(&to), Argument(flags), nullptr);
}

GSErrCode ACAPI_Selection_Get(API_SelectionInfo* info, API_Neig*** neigs, bool onlyEditable, bool ignorePartial)
{
    return stub::ForwardTo(&acapi::FunctionTable::selection, acapi::kSelectionGet, Argument(info), Argument(neigs),
                           Argument(&onlyEditable), Argument(&ignorePartial));
}

bool ACAPI_Teamwork_IsShared()
{
    bool shared = false;
    const GSErrCode result = stub::ForwardTo(&acapi::FunctionTable::teamwork, acapi::kTeamworkIsShared,
                                             Argument(&shared), nullptr, nullptr, nullptr);
    return result == 0 && shared;
}
