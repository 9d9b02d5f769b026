// The deep copy shared by the owning containers.
#pragma once

#include <type_traits>

namespace morvaine {

// A heap copy of element through its Clone, as a T. A null element stays null. When Clone answers a
// more general type and the copy is not a T, the copy is deleted and the answer is null.
template <typename T>
T* CloneOwned(const T* element)
{
    if (element == nullptr)
        return nullptr;
    auto* copy = element->Clone();
    if constexpr (std::is_convertible_v<decltype(copy), T*>) {
        return copy;
    } else {
        T* typed = dynamic_cast<T*>(copy);
        if (typed == nullptr)
            delete copy;
        return typed;
    }
}

}  // namespace morvaine
