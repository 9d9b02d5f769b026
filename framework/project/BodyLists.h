// What the 3D classes (Body, Face, Edge, Element3D) share about their two sources, a host object or the
// framework's own record that the body builder fills: the index check of the own lists (an index past the
// end throws std::out_of_range with the message the host's containers give), and the pen of a part.
#pragma once

#include "framework/project/AttributeVuve.h"
#include "framework/project/Pen.h"
#include "framework/runtime/AttributeIndex.h"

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

// The pen of the host part's colour index, or else of the record's pen; the pen of index 0 for neither.
template <typename HostPart, typename Record>
Pen PenOfBodyPart(const HostPart* host, const Record* data)
{
    AttributeIndex index;
    if (host != nullptr)
        index = AttributeIndex(static_cast<int16_t>(host->GetColorIndex()));
    else if (data != nullptr)
        index = data->GetPen();
    return Pen(AttributeVuve(index, Pen::kTypeCode, nullptr));
}

}  // namespace morvaine
