#include "framework/project/ElementVuveList.h"

#include "framework/project/Drawing.h"
#include "framework/foundation/HostMemory.h"

#include <algorithm>
#include <memory>

namespace morvaine {
namespace {

// A new handle of one record per link, each written by fill.
template <typename Record, typename Fill>
Record** MakeHandle(const ElementVuveList& links, Fill fill)
{
    GSHandle handle = AllocateHandle(static_cast<GSSize>(links.size() * sizeof(Record)));
    auto** records = reinterpret_cast<Record**>(handle);
    uint32_t index = 0;
    for (const ElementVuve* link : links) {
        Record record{};
        if (link != nullptr)
            fill(*link, record);
        CopyBytes(*records + index++, &record, sizeof record);
    }
    return records;
}

}  // namespace

ElementVuveList::ElementVuveList(uint32_t capacity) { reserve(capacity); }

ElementVuveList::~ElementVuveList() = default;

ElementVuveList* ElementVuveList::Clone() const { return new ElementVuveList(*this); }

void ElementVuveList::Sort()
{
    if (sorted_)
        return;
    const auto before = [](const ElementVuve* a, const ElementVuve* b) {
        if (a == nullptr || b == nullptr)
            return a != nullptr && b == nullptr;
        return *a < *b;
    };
    // The host often lists its elements in order already (a selection made in creation order), and
    // one pass tells it. Otherwise a stable sort keeps links that order alike in the order they came in.
    if (!std::is_sorted(items_.begin(), items_.end(), before))
        std::stable_sort(items_.begin(), items_.end(), before);
    sorted_ = true;
}

uint32_t ElementVuveList::AppendGuids(std::span<const API_Guid> guids, Drawing* drawing)
{
    // Without a drawing no link names a database.
    return drawing != nullptr ? drawing->AppendLinks(guids, *this) : 0;
}

bool ElementVuveList::Contains(const ElementVuve& link) const
{
    return std::any_of(begin(), end(), [&link](const ElementVuve* entry) { return entry != nullptr && *entry == link; });
}

uint32_t ElementVuveList::AppendCopies(const ElementVuveList& other)
{
    // The other list may be this one, which grows as it is walked: its count is taken first, and its
    // links are reached by index, since growing moves them.
    const size_type count = other.size();
    const auto links = static_cast<size_type>(
        std::count_if(other.begin(), other.end(), [](const ElementVuve* link) { return link != nullptr; }));
    reserve(size() + links);
    uint32_t appended = 0;
    for (size_type i = 0; i < count; ++i) {
        if (const ElementVuve* link = other[i]; link != nullptr) {
            push_back(link->Clone());
            ++appended;
        }
    }
    return appended;
}

API_Elem_Head** ElementVuveList::MakeHeadHandle(bool resolveSection) const
{
    return MakeHandle<API_Elem_Head>(
        *this, [resolveSection](const ElementVuve& link, API_Elem_Head& head) { link.GetHead(head, resolveSection); });
}

API_Neig** ElementVuveList::MakeNeigHandle(bool resolveSection) const
{
    return MakeHandle<API_Neig>(
        *this, [resolveSection](const ElementVuve& link, API_Neig& neig) { link.GetNeig(neig, resolveSection); });
}

}  // namespace morvaine
