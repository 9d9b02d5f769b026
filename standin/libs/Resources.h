// The resources of the loaded modules, as the Windows resource functions (host/win/Resources.h) find
// them. A module's resources are one table made by the resource compiler (standin/rescomp) from the
// text files of resources/; the module's stub registers it under the module's handle when the host
// hands over its table, and a test may register a table of its own under any handle.
//
// Layout of the data of a resource:
// - a string list ("STR#"), and a dialog's help texts ("DLGH", by item number): the item count as a
//   32-bit value, then for each item (1-based) its byte length as a 32-bit value followed by its UTF-8
//   bytes; the length 0xFFFFFFFF marks an item the list leaves out (no bytes follow);
// - every other type: the length of what follows as a 32-bit value, then those bytes.
// 32-bit values are little-endian, as the module reads them.
#pragma once

#include "host/win/Resources.h"

#include <cstdint>

namespace standin {

struct Resource {
    uint32_t type;  // four-character code, first character in the most significant byte
    int32_t id;
    const unsigned char* data;
    uint32_t size;
};

struct ResourceTable {
    const Resource* resources;
    uint32_t count;
};

// The item length that marks an item a string list leaves out.
constexpr uint32_t kMissingStringItem = 0xFFFFFFFF;

// Makes the table the module's resources (not owned; it must outlive its registration); null withdraws
// them. Answers the table registered before, or null.
const ResourceTable* RegisterResources(HMODULE module, const ResourceTable* table);

}  // namespace standin
