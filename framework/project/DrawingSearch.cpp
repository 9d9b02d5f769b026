// Finding elements: the links of the elements a filter takes, counted or collected for a walk, judged in
// a cut-plane view by the model elements that section elements stand for; and what the element
// iterators need of a drawing.
#include "framework/project/Drawing.h"
#include "framework/project/DrawingParts.h"
#include "framework/project/Element.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/gs/Array.h"

#include <algorithm>
#include <memory>
#include <span>

namespace morvaine {
namespace {

const element_id kSectionElementID(static_cast<uint8_t>(acapi::kSectionElementType), 0);

}  // namespace

uint32_t Drawing::CountElements(const Filter& filter)
{
    if (!MakeCurrent())
        return 0;
    return CollectElements(filter, nullptr);
}

uint32_t Drawing::CollectElements(const Filter& filter, ElementVuveList* list)
{
    if (!MakeElementDatabaseCurrent())
        return 0;
    const bool follow = filter.FollowsCutPlane() && IsCutPlaneView();
    const element_id kind = filter.GetElementID();
    const uint32_t flags = filter.GetHostFlags();
    uint32_t count = 0;
    if (filter.IsSelectedOnly()) {
        if (LoadSelection()) {
            if (list != nullptr)
                list->reserve(list->size() + selection_->size());
            for (const ElementVuve* entry : *selection_) {
                if (entry == nullptr)
                    continue;
                if (follow && list != nullptr) {
                    // Judged below by what it stands for.
                    list->push_back(entry->Clone());
                    continue;
                }
                if ((!kind.IsNull() && !IsOfKind(*entry, kind)) || (flags != 0 && !PassesHostFlags(*entry, flags)))
                    continue;
                ++count;
                if (list != nullptr)
                    list->push_back(entry->Clone());
            }
        }
    } else {
        GS::Array<API_Guid> guids;
        // Following the cut plane, every section element is listed: its own type says nothing of what it
        // stands for.
        const int32_t type = follow ? 0 : kind.GetType();
        if (ACAPI_Element_GetElemList(type, &guids, flags, 0, API_Guid()) != acapi::kNoError)
            return 0;
        if (list != nullptr)
            count = list->AppendGuids(std::span<const API_Guid>(guids.begin(), guids.end()), this);
        else
            count = guids.GetSize();
    }
    if (!follow || list == nullptr)
        return count;
    return list->KeepIf([this, kind, flags](const ElementVuve& entry) {
        ElementVuve resolved(entry);
        return ResolveVuve(true, this, resolved) && (kind.IsNull() || IsOfKind(resolved, kind)) &&
               (flags == 0 || PassesHostFlags(resolved, flags));
    });
}

std::shared_ptr<ElementVuveList> Drawing::CollectForWalk(const Filter& filter)
{
    // Every entry of the selection passes a selected-only filter that asks nothing of the kind, the
    // host's flags or the cut plane: the walk goes over the selection the drawing keeps, which a new
    // selection replaces rather than changes, instead of a copy of each of its links.
    const bool wholeSelection = filter.IsSelectedOnly() && filter.GetElementID().IsNull() &&
                                filter.GetHostFlags() == 0 && !(filter.FollowsCutPlane() && IsCutPlaneView());
    if (wholeSelection && MakeElementDatabaseCurrent() && LoadSelection() &&
        std::find(selection_->begin(), selection_->end(), nullptr) == selection_->end())
        return selection_;
    auto links = std::make_shared<ElementVuveList>(50);
    CollectElements(filter, links.get());
    return links;
}

void Drawing::GetElements(iterator& elements, bool writeBack, const Filter& filter)
{
    elements = iterator(CollectForWalk(filter), filter, elements.GetObserver());
    elements.SetWriteBack(writeBack);
}

void Drawing::GetElementsReverse(reverse_iterator& elements, bool writeBack, const Filter& filter)
{
    elements = reverse_iterator(CollectForWalk(filter), filter, elements.GetObserver());
    elements.SetWriteBack(writeBack);
}

void Drawing::MarkSectionLinks(ElementVuveList& links, Drawing& view)
{
    const Filter every(0, element_id(), false, true, false);
    iterator element;
    view.GetElements(element, false, every);
    for (; !element.IsEnd(); ++element) {
        const ElementVuve& seen = element->GetVuve();
        if (seen.GetOwnerID().GetType() != kSectionElementID.GetType())
            continue;
        for (ElementVuve* link : links) {
            if (link == nullptr || link->GetGuid() != seen.GetGuid())
                continue;
            link->SetViewDrawing(&view);
            link->SetOwnerGuid(seen.GetOwnerGuid());
            link->SetOwnerID(kSectionElementID);
            break;
        }
    }
}

// ---- Iterating -----------------------------------------------------------------------------------------

Drawing* IterationTraits<Drawing>::GetContainer(const ElementVuve& link) { return link.GetDrawing(); }

Element* IterationTraits<Drawing>::MakeItem(Drawing& drawing, const ElementVuve& link, Drawing::Filter& filter)
{
    return drawing.CreateElement(link, &filter).release();
}

Element* IterationTraits<Drawing>::GetNext(Drawing& drawing, const ElementVuve& link, bool /*forward*/,
                                           Drawing::Filter& filter)
{
    return drawing.GetNextElement(link, true, filter).release();
}

bool IterationTraits<Drawing>::Store(Drawing& drawing, Element& element)
{
    return drawing.StoreElement(element, false, true);
}

ElementVuve IterationTraits<Drawing>::GetLink(const Element& element) { return element.GetVuve(); }

}  // namespace morvaine
