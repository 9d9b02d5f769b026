// The module's own resources, reached through the Windows resource functions. A resource is named by
// its type (four characters, such as "STR#" or "MDID") and an integer id.
#pragma once

#include <cstdint>

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
// The handle of a loaded module; the module learns its own from the add-on interface
// (ACAPI_GetOwnResModule, host/acapi/Module.h).
using HMODULE = HINSTANCE;

struct HRSRC__;
// A resource found in a module.
using HRSRC = HRSRC__*;
// A loaded resource; LockResource gives its first byte.
using HGLOBAL = void*;

// An integer resource id passed where the functions take a name.
inline const char* MakeIntResourceA(uint16_t id) { return reinterpret_cast<const char*>(static_cast<uintptr_t>(id)); }

// The resource of the given type and id in the module, or null when the module has none. The name must
// be an integer id (MakeIntResourceA); the type is the four characters of the type code in reading
// order ("MDID").
HRSRC FindResourceA(HMODULE module, const char* name, const char* type);
// The resource's data, or null for a null resource.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's size in bytes; 0 for a null resource.
uint32_t SizeofResource(HMODULE module, HRSRC resource);
// The first byte of the loaded data; it stays valid while the module is loaded.
void* LockResource(HGLOBAL data);

// Item `item` (counted from 1) of the module's string list (resource type "STR#") `listId`, in the
// system code page. Writes as much of the text as fits into the buffer with a terminator (nothing
// for a null buffer or a size of 0) and answers the text's full length in bytes without the
// terminator, so that a caller whose buffer was too small can ask again with a larger one. Answers
// -1 when the module, the list or the item is missing.
int32_t LoadIndexedStringA(HMODULE module, int32_t listId, int32_t item, char* buffer, int32_t bufferSize);
