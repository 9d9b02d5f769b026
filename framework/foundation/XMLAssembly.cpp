/*
 * Resolves a child element's name to a record's member through a linear search of a name table,
 * whose order must match the indexes GetItem takes.
 */
#include "framework/foundation/XMLAssembly.h"

#include <cstring>

namespace morvaine {

uint32_t FindItemInTable(const String& name, std::span<const char* const> names)
{
    const char* text = name.GetCString();
    for (size_t index = 0; index < names.size(); ++index) {
        if (std::strcmp(text, names[index]) == 0)
            return static_cast<uint32_t>(index);
    }
    return static_cast<uint32_t>(names.size());
}

std::unique_ptr<Shipping> XMLAssembly::GetItemFromTable(const String& name, std::span<const char* const> names)
{
    const uint32_t index = FindItemInTable(name, names);
    // An index equal to the table's size means no match.
    return index < names.size() ? GetItem(index, false) : nullptr;
}

}  // namespace morvaine
