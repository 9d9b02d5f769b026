// The host's records of library-part parameters: the parameter record of a library part's parameter
// list (1600 bytes each in a parameter handle) and the record of one changed parameter value. Texts
// of 8 bits are in the system code page.
#pragma once

#include "host/acapi/FourCC.h"
#include "host/gs/Guid.h"
#include "host/gs/Types.h"

#include <cstddef>
#include <cstdint>

// The value of a library-part parameter: a real (integers, booleans and attribute indexes are reals as
// well), a text, or, for an array, a handle of values: reals one after the other, or texts each closed
// by a zero unit.
union API_ParValue {
    double real;
    GS::UniChar uStr[256];
    GSHandle array;
};
static_assert(sizeof(API_ParValue) == 512);

struct API_AddParType {
    int32_t typeID;  // the parameter type (1 to 15)
    int16_t typeMod;  // 0 a single value, 2 an array
    int16_t index;  // the parameter's index in its library part
    char name[32];  // at most 31 bytes and a terminator
    GS::UniChar uDescname[128];  // at most 127 characters and a terminator
    int32_t dim1;  // rows of an array
    int32_t dim2;  // columns of an array
    uint16_t flags;
    uint8_t filler[6];
    API_ParValue value;
    uint8_t reserved[776];
};
static_assert(sizeof(API_AddParType) == 1600);
static_assert(offsetof(API_AddParType, typeMod) == 4 && offsetof(API_AddParType, name) == 8 &&
              offsetof(API_AddParType, uDescname) == 40 && offsetof(API_AddParType, dim1) == 296 &&
              offsetof(API_AddParType, dim2) == 300 && offsetof(API_AddParType, flags) == 304 &&
              offsetof(API_AddParType, value) == 312);

namespace acapi {

constexpr int16_t kParameterSingle = 0;
constexpr int16_t kParameterArray = 2;

}  // namespace acapi

// One value of a library-part parameter to change: by name (or index), at the array subscripts ind1
// (row) and ind2 (column), both counted from 1 for arrays.
struct API_ChangeParamType {
    char name[32];
    int32_t index;
    int32_t ind1;
    int32_t ind2;
    int32_t filler;
    const GS::UniChar* uStrValue;  // the new text, or null
    double realValue;
    uint8_t reserved[16];
};
static_assert(sizeof(API_ChangeParamType) == 80);
static_assert(offsetof(API_ChangeParamType, index) == 32 && offsetof(API_ChangeParamType, uStrValue) == 48 &&
              offsetof(API_ChangeParamType, realValue) == 56);

namespace acapi {

// Parameter types the host tells apart: a text parameter takes a change's text, every other type its
// real (an integer, a boolean or an attribute index is a real too).
constexpr int32_t kParameterTypeText = 12;

}  // namespace acapi

// The owner of the parameters to edit: a placed element, the defaults of an element tool, or the
// defaults of a library part.
struct API_ParamOwnerType {
    int32_t typeID;  // the element type of the tool whose defaults are meant; 0 for none
    uint32_t variationID;  // the tool's variation
    GS::Guid guid;  // the placed element, when isDefault is false
    int32_t libInd;  // the library part, when isDefault is true and typeID is 0
    bool isDefault;
    uint8_t filler[3];
    uint8_t reserved[8];
};
static_assert(sizeof(API_ParamOwnerType) == 40);
static_assert(offsetof(API_ParamOwnerType, guid) == 8 && offsetof(API_ParamOwnerType, libInd) == 24 &&
              offsetof(API_ParamOwnerType, isDefault) == 28);

// The owner's parameters as they are now: a new handle of API_AddParType records, which the caller frees
// with ACAPI_DisposeAddParHdl, and its sizes A and B (the values of its "A" and "B" parameters, else
// its defaults).
struct API_GetParamsType {
    GSHandle params;
    double a;
    double b;
    uint8_t reserved[16];
};
static_assert(sizeof(API_GetParamsType) == 40);
static_assert(offsetof(API_GetParamsType, a) == 8 && offsetof(API_GetParamsType, b) == 16);

namespace acapi {

// Editing an owner's parameters, one owner at a time, as a user edits them in a settings dialog: the
// host runs the part's parameter script after each change, so that values that depend on the one
// changed follow it. Every request answers kErrBadParameter for a null argument and kErrGeneral out of
// order (a change, a read or a close with no owner open, an open while one is).
//
// 'OPAR': ACAPI_Goodies(kOpenParameters, API_ParamOwnerType* owner). Opens the owner's parameters: a
// placed element's memo parameters, a tool's default parameters, or a part's defaults. kErrBadParameter
// for an element the project lacks, or a part index the library does not have.
constexpr uint32_t kOpenParameters = FourCC("OPAR");
// 'CHGP': ACAPI_Goodies(kChangeParameter, API_ChangeParamType* change). Changes one value: the
// parameter of change->name (when it is not empty; else of change->index), at change->ind1 (row) and
// change->ind2 (column), both from 1 for an array and 0 for a single value. kErrBadParameter for a name
// or index the owner has no parameter of, a cell outside its array, or a text parameter without text.
constexpr uint32_t kChangeParameter = FourCC("CHGP");
// 'GPAR': ACAPI_Goodies(kGetParameters, API_GetParamsType* params). The owner's parameters as they are
// now, with the changes so far.
constexpr uint32_t kGetParameters = FourCC("GPAR");
// 'CPAR': ACAPI_Goodies(kCloseParameters). Closes the owner: the values changed are its own from then
// on.
constexpr uint32_t kCloseParameters = FourCC("CPAR");

}  // namespace acapi
