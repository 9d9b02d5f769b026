/*
 * Builds and shifts a column's tab record, with the end edge derived from start and width.
 */
#include "framework/runtime/ListColumnStyle.h"

#include <algorithm>

namespace morvaine {

ListColumnStyle::ListColumnStyle(int16_t width, int16_t start)
{
    const int16_t position = std::max<int16_t>(start, 0);
    tabData_.begPos = position;
    // Width 30 at start 10 gives 10 to 40; width -5 there gives 10 to 10.
    tabData_.endPos = static_cast<int16_t>(position + std::max<int16_t>(width, 0));
    tabData_.flags = kFlags;
    tabData_.status = 0;
}

ListColumnStyle::~ListColumnStyle() = default;

ListColumnStyle* ListColumnStyle::Clone() const { return new ListColumnStyle(*this); }

DGListTabData* ListColumnStyle::GetTabField() { return &tabData_; }

void ListColumnStyle::MoveTo(int16_t start)
{
    // Read first, because GetWidth is computed from both edges.
    const int32_t width = GetWidth();
    tabData_.begPos = start;
    tabData_.endPos = static_cast<int16_t>(start + width);
}

}  // namespace morvaine
