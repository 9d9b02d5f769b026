// The library-part functions, forwarded to the host's table: each under its code in the library-part
// slot. Functions with more arguments than a request carries hand them over in one query record.

#include "host/acapi/Library.h"

#include "standin/stub/Table.h"
#include "host/acapi/Parameters.h"

namespace {

// Sends the library-part calls to the libPart slot as a code and up to four pointers. Plain values
// go by address, output pointers unchanged, and calls with five values or more fill a query record
// on the stack. The host writes results straight into the caller's variables through the pointers,
// also through those inside a record, so nothing is copied back here.
void* LibPartArgument(const void* pointer) { return const_cast<void*>(pointer); }

// Missing arguments become null, so a call with a single argument still fills the slot's four
// places.
GSErrCode LibPart(uint32_t function, const void* par1 = nullptr, const void* par2 = nullptr,
                  const void* par3 = nullptr, const void* par4 = nullptr)
{
    return stub::ForwardTo(&acapi::FunctionTable::libPart, function, LibPartArgument(par1), LibPartArgument(par2),
                           LibPartArgument(par3), LibPartArgument(par4));
}

}  // namespace

GSErrCode ACAPI_LibPart_GetNum(int32_t* count) { return LibPart(acapi::kGetLibPartCount, count); }

GSErrCode ACAPI_LibPart_Register(API_LibPart* part) { return LibPart(acapi::kRegisterLibPart, part); }

GSErrCode ACAPI_LibPart_Search(API_LibPart* part, bool createIfMissing, bool onlyPlaceable)
{
    // The order of the two switches matters, as both arrive as plain addresses of a bool: second
    // is createIfMissing, third is onlyPlaceable.
    return LibPart(acapi::kSearchLibPart, part, &createIfMissing, &onlyPlaceable);
}

GSErrCode ACAPI_LibPart_Get(API_LibPart* part) { return LibPart(acapi::kGetLibPart, part); }

GSErrCode ACAPI_LibPart_GetParams(int32_t index, double* a, double* b, int32_t* count, GSHandle* parameters)
{
    // Five values do not fit four places. The record holds the index by value and the caller's
    // pointers as given.
    acapi::LibPartParamsQuery query{index, a, b, count, parameters};
    return LibPart(acapi::kGetLibPartParams, &query);
}

// The address of the handle goes over, not the handle, so the host can change the caller's
// variable too.
GSErrCode ACAPI_DisposeAddParHdl(GSHandle* parameters) { return LibPart(acapi::kDisposeLibPartParams, parameters); }

GSErrCode ACAPI_LibPart_GetDetails(int32_t index, API_LibPartDetails* details)
{
    return LibPart(acapi::kGetLibPartDetails, &index, details);
}

GSErrCode ACAPI_LibPart_GetSectionList(int32_t index, int32_t* count, GSHandle* sections)
{
    return LibPart(acapi::kGetLibPartSectionList, &index, count, sections);
}

GSErrCode ACAPI_LibPart_GetSection(int32_t index, API_LibPartSection* section, GSHandle* handle, GS::UniString* text)
{
    // The record serves reading and writing: the third member is where a handle is returned, the
    // fourth a handle to be stored. Reading leaves the fourth null.
    acapi::LibPartSectionQuery query{index, section, handle, nullptr, text};
    return LibPart(acapi::kGetLibPartSection, &query);
}

GSErrCode ACAPI_LibPart_GetSect_ParamDef(const API_LibPart* part, GSHandle parameters, double* a, double* b,
                                         GSHandle, GSHandle* section, void*)
{
    // The two unnamed parameters are not sent; whatever a caller passes there has no effect.
    acapi::LibPartParamDefQuery query{part, parameters, a, b, section};
    return LibPart(acapi::kGetLibPartParamDef, &query);
}

GSErrCode ACAPI_LibPart_Create(const API_LibPart* part) { return LibPart(acapi::kCreateLibPart, part); }

GSErrCode ACAPI_LibPart_AddSection(const API_LibPartSection* section, GSHandle handle, const GS::UniString* text)
{
    // The caller gives no index, so 0 fills the place. The text loses its const because the same
    // member is an output in ACAPI_LibPart_GetSection; the host must only read it here.
    acapi::LibPartSectionQuery query{0, section, nullptr, handle, const_cast<GS::UniString*>(text)};
    return LibPart(acapi::kAddLibPartSection, &query);
}

GSErrCode ACAPI_LibPart_SetDetails_ParamDef(const API_LibPart* part, GSHandle paramDef,
                                            const API_LibPartDetails* details)
{
    // paramDef is itself a pointer and goes by value, unlike the handle in ACAPI_DisposeAddParHdl,
    // which goes by address.
    return LibPart(acapi::kSetLibPartDetails, part, paramDef, details);
}

GSErrCode ACAPI_LibPart_Save(API_LibPart* part) { return LibPart(acapi::kSaveLibPart, part); }

GSErrCode ACAPI_LibPart_UpdateSection(int32_t index, const API_LibPartSection* section, GSHandle handle,
                                      const GS::UniString* text)
{
    // Filled as in ACAPI_LibPart_AddSection, but with the index of the section to replace.
    acapi::LibPartSectionQuery query{index, section, nullptr, handle, const_cast<GS::UniString*>(text)};
    return LibPart(acapi::kUpdateLibPartSection, &query);
}
