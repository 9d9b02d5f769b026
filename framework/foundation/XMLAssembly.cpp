#include "framework/foundation/XMLAssembly.h"

#include <cstring>

namespace morvaine {

std::unique_ptr<Shipping> XMLAssembly::GetItemFromTable(const String& name, std::span<const char* const> names)
{
    const char* text = name.GetCString();
    for (size_t index = 0; index < names.size(); ++index) {
        if (std::strcmp(text, names[index]) == 0)
            return GetItem(static_cast<uint32_t>(index), false);
    }
    return nullptr;
}

}  // namespace morvaine
