// The element functions (the tools' defaults among them), element links, the selection and the shared
// project's query, forwarded to the host's table: each family to its slot, each function under its code.

#include "standin/stub/Table.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Notify.h"
#include "host/acapi/Quantities.h"
#include "host/acapi/Selection.h"
#include "host/acapi/ShapePrims.h"
#include "host/acapi/Teamwork.h"
#include "host/acapi/WallRelations.h"

namespace {

// Turns typed calls into one uniform request: a function code and four untyped pointers. Pointers
// the caller gives go on as they are, while references and plain values go by address, and
// arguments too many for four places share a query record on the stack. Element serves the element
// slot; the notify, elementVuve, selection and teamwork functions call stub::ForwardTo themselves.
// Results come back through the caller's own pointers and the host's code is returned unchanged,
// except where a bool function folds both into one answer. Argument drops const because the slots
// take void*, so the receiver must not write to what was const here.
void* Argument(const void* pointer) { return const_cast<void*>(pointer); }

// Places a function does not use default to null, so the slot gets four pointers whatever the
// call. The order of par1 to par4 is the agreement with the host for that code: swapping two still
// compiles, as they are untyped.
GSErrCode Element(uint32_t function, const void* par1 = nullptr, const void* par2 = nullptr,
                  const void* par3 = nullptr, const void* par4 = nullptr)
{
    return stub::ForwardTo(&acapi::FunctionTable::element, function, Argument(par1), Argument(par2), Argument(par3),
                           Argument(par4));
}

}  // namespace

GSErrCode ACAPI_Element_Get(API_Element* element) { return Element(acapi::kElementGet, element); }

GSErrCode ACAPI_Element_GetHeader(API_Elem_Head* header) { return Element(acapi::kElementGetHeader, header); }

// The callback travels as the address of a pointer to it: a function pointer need not fit a void*.
GSErrCode ACAPI_Element_ShapePrims(const API_Elem_Head& head, ShapePrimsProc proc)
{
    // proc is this function's own parameter, so its address is good until the return and no
    // longer. The receiver reads the function pointer through it during the call.
    return Element(acapi::kElementShapePrims, &head, &proc);
}

GSErrCode ACAPI_Element_Select(API_Neig** neigs, int32_t count, bool add)
{
    // count and add are copies in this frame and travel by address. The receiver must read them as
    // an int32_t and a bool, with exactly those widths.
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

GSErrCode ACAPI_Element_GetConnectedElements(const API_Guid& guid, int32_t connectedType,
                                             GS::Array<API_Guid>* connected)
{
    return Element(acapi::kElementGetConnectedElements, &guid, &connectedType, connected);
}

GSErrCode ACAPI_Element_Decompose(const API_Guid& guid, API_ElementDecomposerInterface* decomposer)
{
    return Element(acapi::kElementDecompose, &guid, decomposer);
}

GSErrCode ACAPI_Element_GetTrimElements(const API_Guid& guid, API_Guid*** trimElements, uint32_t* count)
{
    // The caller's two output pointers pass through untouched; guid alone needs its address taken.
    return Element(acapi::kElementGetTrimElements, &guid, trimElements, count);
}

GSErrCode ACAPI_Element_GetMemo(const API_Guid& guid, API_ElementMemo* memo, uint32_t mask)
{
    // The mask goes last although it is an input: the memo to fill keeps the second place.
    return Element(acapi::kElementGetMemo, &guid, memo, &mask);
}

GSErrCode ACAPI_Element_Create(API_Element* element, API_ElementMemo* memo)
{
    return Element(acapi::kElementCreate, element, memo);
}

GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
                               uint32_t memoMask, bool withDelete)
{
    // Six values with the code's four places: element, mask and memo take the first three, and the
    // two plain values share a record in the fourth. The record lives until the call returns.
    const acapi::ElementChangeQuery query{memoMask, withDelete};
    return Element(acapi::kElementChange, element, mask, memo, &query);
}

GSErrCode ACAPI_Element_ChangeParameters(const GS::Array<API_Elem_Head>& heads, const API_Element* values,
                                         const API_ElementMemo* memo, const API_Element* mask)
{
    // The first place holds the address of the array object, not of its first head. The four
    // places are full, so a further argument would need a record as in ACAPI_Element_Change.
    return Element(acapi::kElementChangeParameters, &heads, values, memo, mask);
}

GSErrCode ACAPI_Element_GetElemList(int32_t typeID, GS::Array<API_Guid>* elemList, uint32_t filterBits,
                                    uint32_t variationID, const API_Guid& renovationFilterGuid)
{
    // Four inputs and the output list are one too many for the request, so the inputs share a
    // record. The braces fill it by position, so the order here must follow the record's own.
    const acapi::ElementListQuery query{typeID, filterBits, variationID, renovationFilterGuid};
    return Element(acapi::kElementGetElemList, &query, elemList);
}

bool ACAPI_Element_Filter(const API_Guid& guid, uint32_t filterBits, uint32_t variationID,
                          const API_Guid& renovationFilterGuid)
{
    // The record carries the answer back too: passes starts as false and turns true if the host
    // sets it, which is why the record is not const.
    acapi::ElementFilterQuery query{filterBits, variationID, renovationFilterGuid, false};
    // A failed call and an element that does not pass both give false. With no table, for example,
    // the result is kErrMissingFunction and passes is not even looked at.
    return Element(acapi::kElementFilter, &guid, &query) == acapi::kNoError && query.passes;
}

GSErrCode ACAPI_Element_Trim_GetTrimType(const API_Guid& guid1, const API_Guid& guid2, uint32_t* trimType)
{
    return Element(acapi::kElementGetTrimType, &guid1, &guid2, trimType);
}

GSErrCode ACAPI_Element_Trim_ElementsWith(const GS::Array<API_Guid>& guids, const API_Guid& with, uint32_t trimType)
{
    // guids goes as the address of the whole array; trimType is an input here and goes by the
    // address of the local copy, whereas ACAPI_Element_Trim_GetTrimType passes the caller's
    // pointer to be filled.
    return Element(acapi::kElementTrimElementsWith, &guids, &with, &trimType);
}

GSErrCode ACAPI_Element_GetQuantities(API_Guid elemGuid, const API_QuantityPar* params, API_Quantities* quantities,
                                      const API_ElementQuantity* mask)
{
    // elemGuid comes by value, so the host sees the address of this copy, not of the caller's
    // guid.
    return Element(acapi::kElementGetQuantities, &elemGuid, params, quantities, mask);
}

GSErrCode ACAPI_Notify_GetParentElement(API_Element* element, API_ElementMemo* memo, uint32_t memoMask)
{
    // This one goes to the notify slot, so it can answer kErrMissingFunction while the element
    // functions work, and the other way round.
    return stub::ForwardTo(&acapi::FunctionTable::notify, acapi::kGetParentElement, Argument(element),
                           Argument(memo), Argument(&memoMask), nullptr);
}

GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask)
{
    // The memo comes before the mask here; ACAPI_Element_Change sends the mask second and the memo
    // third.
    return Element(acapi::kElementChangeDefaults, element, memo, mask);
}

GSErrCode ACAPI_Element_AttachObserver(API_Elem_Head* head, uint32_t flags)
{
    return Element(acapi::kElementAttachObserver, head, &flags);
}

GSErrCode ACAPI_Element_DetachObserver(API_Elem_Head* head) { return Element(acapi::kElementDetachObserver, head); }

GSErrCode ACAPI_ElementVuve_Vuve(const API_Guid& from, const API_Guid& to, uint32_t flags)
{
    // These links have a slot of their own. The direction is kept by place: from is first, to is
    // second.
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
    // flags is the caller's pointer and goes on as it is, to be filled. In ACAPI_ElementVuve_Vuve
    // the same third place holds the address of a local copy, to be read.
    return stub::ForwardTo(&acapi::FunctionTable::elementVuve, acapi::kElementVuveGetVuveFlags, Argument(&from),
                           Argument(&to), Argument(flags), nullptr);
}

GSErrCode ACAPI_Selection_Get(API_SelectionInfo* info, API_Neig*** neigs, bool onlyEditable, bool ignorePartial)
{
    // Both switches go by address and must be read as bool objects; reading a wider integer there
    // would take in neighbouring bytes.
    return stub::ForwardTo(&acapi::FunctionTable::selection, acapi::kSelectionGet, Argument(info), Argument(neigs),
                           Argument(&onlyEditable), Argument(&ignorePartial));
}

bool ACAPI_Teamwork_IsShared()
{
    bool shared = false;
    const GSErrCode result = stub::ForwardTo(&acapi::FunctionTable::teamwork, acapi::kTeamworkIsShared,
                                             Argument(&shared), nullptr, nullptr, nullptr);
    // A failed call counts as not shared, whatever the flag holds by then, so callers cannot tell
    // an unshared project from a host that did not answer.
    return result == 0 && shared;
}

GSErrCode ACAPI_Element_GetRelations(const API_Guid& guid, int32_t otherType, API_WallRelation* relation)
{
    return Element(acapi::kElementGetRelations, &guid, &otherType, relation);
}
