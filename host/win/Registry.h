// The Windows registry: keys under the predefined roots, holding named values of a type.
//
// Keys and value names are matched without regard to ASCII letter case and kept as first written. Key
// paths are names joined by one backslash. HKEY_LOCAL_MACHINE has two views, the 64-bit one (the
// default of a 64-bit program) and the 32-bit one, which hold separate keys; HKEY_CURRENT_USER has one
// view whatever is asked. A key opened or created is a handle that RegCloseKey frees; the predefined
// roots need no opening and no closing.
#pragma once

#include "host/win/Types.h"

#include <cstdint>

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = uint32_t;

// The predefined roots. Only these two are kept; any other root answers ERROR_INVALID_HANDLE.
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002));

// Access rights of a key handle. A handle allows exactly what was asked for when it was opened:
// reading a value needs KEY_QUERY_VALUE, setting one KEY_SET_VALUE, creating a key below an opened
// one KEY_CREATE_SUB_KEY on the parent (ERROR_ACCESS_DENIED otherwise).
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
// The view, given with the access: the 64-bit or the 32-bit one; with neither, the 64-bit one; both
// together are refused with ERROR_INVALID_PARAMETER.
constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
constexpr REGSAM KEY_WOW64_32KEY = 0x0200;

// Value types. Values are kept as the bytes given, of whatever type.
constexpr uint32_t REG_NONE = 0;
constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_EXPAND_SZ = 2;
constexpr uint32_t REG_BINARY = 3;
constexpr uint32_t REG_DWORD = 4;
constexpr uint32_t REG_MULTI_SZ = 7;

// What RegCreateKeyExA did.
constexpr uint32_t REG_CREATED_NEW_KEY = 1;
constexpr uint32_t REG_OPENED_EXISTING_KEY = 2;

// Creates the key subKey below key (with every missing key on the way), or opens it when it exists, and
// gives a handle with the access asked for. The class text and the security attributes are accepted
// and ignored; reserved and options must be 0. disposition may be null.
int32_t RegCreateKeyExA(HKEY key, const char* subKey, uint32_t reserved, const char* className, uint32_t options,
                        REGSAM access, const void* securityAttributes, HKEY* result, uint32_t* disposition);

// Opens an existing key; ERROR_FILE_NOT_FOUND when it does not exist. A null or empty subKey opens key
// itself anew.
int32_t RegOpenKeyExA(HKEY key, const char* subKey, uint32_t options, REGSAM access, HKEY* result);

// Sets the value (a null or empty name: the key's default value) to size bytes of data. A string value
// counts its terminator in size.
int32_t RegSetValueExA(HKEY key, const char* valueName, uint32_t reserved, uint32_t type, const uint8_t* data,
                       uint32_t size);

// Reads the value. type (when given) receives its type. With data null, *size receives the value's
// byte count; otherwise *size gives the room at data: a value that does not fit answers ERROR_MORE_DATA
// with the count it needs in *size and data untouched, one that fits is copied and its count stored.
// ERROR_FILE_NOT_FOUND for a missing value; reserved must be null.
int32_t RegQueryValueExA(HKEY key, const char* valueName, uint32_t* reserved, uint32_t* type, uint8_t* data,
                         uint32_t* size);

// Frees a handle; closing a predefined root does nothing.
int32_t RegCloseKey(HKEY key);
