// What the files of the drawing share and no file outside the project layer includes: the index that
// finds a link's entry in the kept selection (complete wherever a drawing is made, ended or drops its
// selection), the test of a link against a kind and the host's filter flags, and a handle of one record
// for the host calls that take a list.
#pragma once

#include "framework/project/Drawing.h"
#include "framework/runtime/ElementId.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/Element.h"
#include "host/gs/Guid.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace morvaine {

// What makes the selection's entry of a link quick to find: the entry after the last one found, which a
// walk over the selection itself, in its order, wants next; and, made when first needed, where the first
// entry of each Guid stands in the selection, which tells at once that a link has none.
struct Drawing::SelectionIndex {
    struct GuidHash {
        size_t operator()(const GS::Guid& guid) const
        {
            uint64_t tail = 0;
            std::memcpy(&tail, guid.data4, sizeof tail);
            const uint64_t head = static_cast<uint64_t>(guid.data1) << 32 | static_cast<uint64_t>(guid.data2) << 16 |
                                  guid.data3;
            return std::hash<uint64_t>()(head ^ (tail * 0x9E3779B97F4A7C15ULL));
        }
    };

    // Equal in every byte: the test of equality needs no call into the host's library.
    struct GuidEqual {
        bool operator()(const GS::Guid& a, const GS::Guid& b) const
        {
            return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
                   std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
        }
    };

    size_t next = 0;
    std::unordered_map<GS::Guid, size_t, GuidHash, GuidEqual> firsts;  // empty until a guess fails
    size_t builtFor = 0;  // the number of entries the selection had; a list changed since is indexed anew
};

// A new handle of one record.
template <typename Record>
Record** OneRecordHandle(const Record& record)
{
    auto** handle = reinterpret_cast<Record**>(AllocateHandle(static_cast<GSSize>(sizeof(Record))));
    CopyBytes(*handle, &record, sizeof record);
    return handle;
}

// The link is of the kind: the same type and, when both have one, the same variation (the link's own
// variation byte, or else the host's variation it carries).
inline bool IsOfKind(const ElementVuve& link, element_id kind)
{
    const element_id own = link.GetElementID();
    if (own.GetType() != kind.GetType())
        return false;
    const uint32_t variation = own.GetVariation() != 0 ? own.GetVariation() : link.GetVariation();
    return kind.GetVariation() == 0 || variation == 0 || variation == kind.GetVariation();
}

// The host's test of the element against filter flags (0: every element there is).
inline bool PassesHostFlags(const ElementVuve& link, uint32_t flags)
{
    return ACAPI_Element_Filter(link.GetGuid().GetHostGuid(), flags, 0, API_Guid());
}

}  // namespace morvaine
