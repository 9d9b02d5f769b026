// InputOutput's error codes. The module tells none of them apart except the unusable-name code it
// shares with the add-on interface (acapi::kErrBadName); every other non-zero code is a failure.
#pragma once

#include "host/acapi/Errors.h"

namespace IO {

// A name that contains '/', '\' or NUL, or is empty, "." or "..": such a name could leave its folder.
constexpr GSErrCode kErrBadName = acapi::kErrBadName;
constexpr GSErrCode kErrBadParameter = acapi::kErrBadParameter;

constexpr GSErrCode kErrNotFound = acapi::Code(0x81060101);  // no file or folder at the location
constexpr GSErrCode kErrExists = acapi::Code(0x81060102);  // a file or folder already has the name
constexpr GSErrCode kErrAccessDenied = acapi::Code(0x81060103);  // the system refused access
constexpr GSErrCode kErrNotAFolder = acapi::Code(0x81060104);  // a folder was expected
constexpr GSErrCode kErrNotAFile = acapi::Code(0x81060105);  // a file was expected
constexpr GSErrCode kErrFolderNotEmpty = acapi::Code(0x81060106);  // the folder still holds entries
constexpr GSErrCode kErrNotOpen = acapi::Code(0x81060107);  // the file is not open
constexpr GSErrCode kErrAlreadyOpen = acapi::Code(0x81060108);  // the file is open already
constexpr GSErrCode kErrEndOfFile = acapi::Code(0x81060109);  // the data ended before the count read
constexpr GSErrCode kErrBadLocation = acapi::Code(0x8106010A);  // an empty or malformed location
constexpr GSErrCode kErrWrongMode = acapi::Code(0x8106010B);  // the open mode does not allow the call
constexpr GSErrCode kErrSystem = acapi::Code(0x8106010C);  // any other failure of the system

}  // namespace IO
