// The 3D functions, forwarded to the host's table in the element family under their codes.

#include "host/acapi/Model3D.h"

#include "standin/stub/Table.h"

// Sends the 3D queries through the element slot, told apart from the other element calls by their
// codes. The caller's pointers are handed on for the host to fill, with null in the unused places.
GSErrCode ACAPI_3D_GetComponent(API_Component3D* component)
{
    return stub::ForwardTo(&acapi::FunctionTable::element, acapi::kGet3DComponent, static_cast<void*>(component),
                           static_cast<void*>(nullptr), static_cast<void*>(nullptr), static_cast<void*>(nullptr));
}

GSErrCode ACAPI_3D_GetCurrentWindowSight(Modeler::SightPtr* sight)
{
    return stub::ForwardTo(&acapi::FunctionTable::element, acapi::kGetCurrentWindowSight, static_cast<void*>(sight),
                           static_cast<void*>(nullptr), static_cast<void*>(nullptr), static_cast<void*>(nullptr));
}

GSErrCode ACAPI_Element_Get3DInfo(const API_Elem_Head& head, API_ElemInfo3D* info)
{
    // head is const while the slot takes void*, so the const goes first; the host may read the
    // head but must not change it.
    return stub::ForwardTo(&acapi::FunctionTable::element, acapi::kGet3DInfo,
                           static_cast<void*>(const_cast<API_Elem_Head*>(&head)), static_cast<void*>(info),
                           static_cast<void*>(nullptr), static_cast<void*>(nullptr));
}
