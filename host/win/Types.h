// Basic types and error codes shared by the Windows services the module calls.
#pragma once

#include <cstdint>

// A window of the system; the module passes none (null) to every service below.
struct HWND__;
using HWND = HWND__*;

// Result of the shell's folder calls: 0 for success, negative for failure.
using HRESULT = int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

// Error codes of the registry calls (and of the system in general).
constexpr int32_t ERROR_SUCCESS = 0;
constexpr int32_t ERROR_FILE_NOT_FOUND = 2;
constexpr int32_t ERROR_PATH_NOT_FOUND = 3;
constexpr int32_t ERROR_ACCESS_DENIED = 5;
constexpr int32_t ERROR_INVALID_HANDLE = 6;
constexpr int32_t ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr int32_t ERROR_BAD_FORMAT = 11;
constexpr int32_t ERROR_INVALID_PARAMETER = 87;
constexpr int32_t ERROR_BAD_PATHNAME = 161;
constexpr int32_t ERROR_MORE_DATA = 234;
constexpr int32_t ERROR_BADDB = 1009;  // the registry's store cannot be read
constexpr int32_t ERROR_KEY_DELETED = 1018;

// The longest path the shell's folder calls write, terminator included.
constexpr int32_t MAX_PATH = 260;
