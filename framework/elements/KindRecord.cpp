/*
 * Shared helpers that translate between raw record fields and framework values: storey offsets,
 * pens chosen by part code, attribute indexes and fixed-size texts. The pen functions work on a
 * table of pointers into a record, so setting through the table changes that record directly.
 */
#include "framework/elements/KindRecord.h"

#include "framework/project/Attribute.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Element.h"
#include "framework/project/Plan.h"
#include "framework/project/Storey.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/HostEnvironment.h"

#include <cstring>
#include <string>

namespace morvaine {

Storey* StoreyAboveHome(const ElementVuve& link, int16_t relative)
{
    if (relative == 0)
        return nullptr;
    Plan* plan = HostEnvironment::Get().GetPlan();
    if (plan == nullptr)
        return nullptr;
    // A negative offset counts downwards: home 1 with -2 gives storey -1.
    const int32_t index = link.GetHomeKey().GetStoreyIndex().GetIndex() + relative;
    return plan->GetStorey(static_cast<int16_t>(index));
}

int16_t StoreysAboveHome(const ElementVuve& link, const Storey& storey)
{
    const int32_t home = link.GetHomeKey().GetStoreyIndex().GetIndex();
    const int32_t index = storey.GetIndex().GetIndex();
    // Home 1 and storey 4 give 3, which StoreyAboveHome turns back into 4. A storey below home
    // gives 0, so it cannot be recovered that way.
    return index > home ? static_cast<int16_t>(index - home) : int16_t{0};
}

namespace {

int16_t PartPenIndex(std::span<const PartPen> pens, int32_t part)
{
    const int32_t named = part == 0 ? 1 : part;
    for (const PartPen& pen : pens)
        if (pen.part == named && !pen.setOnly)
            return *pen.field;
    return 0;
}

}  // namespace

Pen GetPartPen(std::span<const PartPen> pens, int32_t part) { return PenOfIndex(PartPenIndex(pens, part)); }

int16_t SetPartPen(std::span<const PartPen> pens, const Pen& pen, int32_t part)
{
    bool changed = false;
    // The loop does not stop at the first match, as part 0 may have several fields to set.
    // Set-only fields are written too, although PartPenIndex skips them when reading.
    for (const PartPen& slot : pens)
        if (part == 0 ? slot.wholeElement : slot.part == part) {
            *slot.field = IndexOf(pen);
            changed = true;
        }
    return changed ? IndexOf(pen) : PartPenIndex(pens, part);
}

Pen PenOfIndex(int16_t index) { return Pen(AttributeVuve(index, Pen::kTypeCode, nullptr)); }

LineStyle LineStyleOfIndex(int16_t index) { return LineStyle(AttributeVuve(index, LineStyle::kTypeCode, nullptr)); }

int16_t IndexOf(const Attribute& attribute) { return attribute.GetIndex().GetIndex(); }

String ReadRecordText(const char* field, size_t size)
{
    // The search is bounded because a full field may have no terminator; then all size bytes are
    // the text.
    const void* end = std::memchr(field, 0, size);
    const size_t length = end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - field) : size;
    return String(std::string(field, length).c_str());
}

void WriteRecordText(char* field, size_t size, const String& text)
{
    // Clears the whole field first, so nothing of a longer earlier text remains behind the new
    // one.
    std::memset(field, 0, size);
    text.CopyTo(field, static_cast<uint32_t>(size));
}

}  // namespace morvaine
