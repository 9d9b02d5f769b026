// The index check of the framework's own lists of 3D data (the bodies, faces, edges and vertices that the
// body builder fills): an index past the end throws std::out_of_range with the message the host's
// containers give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace morvaine {

inline constexpr const char* kBodyListSubscriptError = "invalid vector<T> subscript";

template <typename List>
const typename List::value_type& CheckedBodyListEntry(const List& list, int64_t index)
{
    if (index < 0 || static_cast<uint64_t>(index) >= list.size())
        throw std::out_of_range(kBodyListSubscriptError);
    return list[static_cast<size_t>(index)];
}

}  // namespace morvaine
