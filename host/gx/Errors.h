// GX's error codes. The module tells none of them apart; every non-zero code is a failure.
#pragma once

#include "host/acapi/Errors.h"

namespace GX {

constexpr GSErrCode kErrBadParameter = acapi::kErrBadParameter;
constexpr GSErrCode kErrUnknownType = acapi::Code(0x81060201);  // no image type the library reads or writes
constexpr GSErrCode kErrEmptyImage = acapi::Code(0x81060202);  // the image holds no picture
constexpr GSErrCode kErrEncode = acapi::Code(0x81060203);  // the picture could not be encoded
constexpr GSErrCode kErrWrite = acapi::Code(0x81060204);  // the file could not be written
constexpr GSErrCode kErrNoMemory = acapi::Code(0x81060205);  // a pixel map could not be made

}  // namespace GX
