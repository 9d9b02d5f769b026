// An owned list of element links, as a walk of a database, the selection or a tool command uses them:
// sorted once on demand, searched by link equality, and turned into the host's handles of element
// headers and neigs.
#pragma once

#include "framework/project/Forward.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/foundation/Vector.h"
#include "host/acapi/ElementHead.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace morvaine {

class ElementVuveList : public Vector<ElementVuve> {
public:
    ElementVuveList() = default;
    // Room reserved for that many links.
    explicit ElementVuveList(uint32_t capacity);
    // A clone of every link, in order, and the same sorted flag.
    ElementVuveList(const ElementVuveList& other) = default;
    ElementVuveList& operator=(const ElementVuveList& other) = default;
    ~ElementVuveList() override;

    // A heap copy; the caller owns it.
    virtual ElementVuveList* Clone() const;

    // Sorts the links by ElementVuve::operator< the first time it is called; links appended afterwards
    // keep their places.
    void Sort();
    bool IsSorted() const { return sorted_; }

    // Appends a link for each Guid, in order, made from the Guid and the drawing (the drawing's lookup
    // gives its kind and storey); a link that gets no Guid or names no database of the project is
    // dropped. Answers how many were appended.
    uint32_t AppendGuids(std::span<const API_Guid> guids, Drawing* drawing);
    // A link equal to this one is in the list.
    bool Contains(const ElementVuve& link) const;
    // Appends a copy of every link of the other list but the null ones (this list itself among them: its
    // links as they were); answers how many.
    uint32_t AppendCopies(const ElementVuveList& other);
    // Deletes and removes, in one pass, every link (null ones included) that keep refuses; the others
    // keep their order. Answers how many are left.
    template <typename Keep>
    uint32_t KeepIf(Keep keep)
    {
        auto kept = items_.begin();
        for (ElementVuve*& link : items_) {
            // Taken out of its slot first, so that a keep that throws leaves no link in two slots.
            std::unique_ptr<ElementVuve> taken(std::exchange(link, nullptr));
            if (taken != nullptr && keep(*taken))
                *kept++ = taken.release();
        }
        items_.erase(kept, items_.end());
        return size();
    }

    // A new host handle with the header (ElementVuve::GetHead) or the neig (ElementVuve::GetNeig) of
    // every link, in order; with resolveSection a link seen through a section element names that
    // element. The caller frees the handle. An empty list gives an empty handle.
    API_Elem_Head** MakeHeadHandle(bool resolveSection) const;
    API_Neig** MakeNeigHandle(bool resolveSection) const;

private:
    bool sorted_ = false;
};

}  // namespace morvaine
