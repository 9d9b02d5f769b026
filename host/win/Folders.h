// The Windows shell's special folders.
#pragma once

#include "host/win/Types.h"

#include <cstdint>

// The folders the module asks for: the user's application data and the common application data.
constexpr int32_t CSIDL_APPDATA = 0x001A;
constexpr int32_t CSIDL_COMMON_APPDATA = 0x0023;
// Added to a folder id: make the folder when it is missing.
constexpr int32_t CSIDL_FLAG_CREATE = 0x8000;

// Writes the folder's path, without a backslash at the end, into path (MAX_PATH bytes). The token must
// be null and flags 0 (the folder's current path). S_OK on success; E_INVALIDARG for another folder id
// or a null path, E_FAIL when the folder cannot be made.
HRESULT SHGetFolderPathA(HWND window, int32_t folder, void* token, uint32_t flags, char* path);
