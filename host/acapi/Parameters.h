// The host's records of library-part parameters: the parameter record of a library part's parameter
// list (1600 bytes each in a parameter handle) and the record of one changed parameter value. Texts
// of 8 bits are in the system code page.
#pragma once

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
