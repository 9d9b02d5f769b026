// The drawing's part of the host's selection: reading it once an event and keeping it sorted, selecting
// and deselecting links, and finding the selection's entry of a link quickly.
#include "framework/project/Drawing.h"
#include "framework/project/DrawingParts.h"
#include "framework/project/OwnedHandle.h"
#include "framework/project/Storey.h"
#include "host/acapi/Element.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Selection.h"

#include <algorithm>
#include <memory>

namespace morvaine {
namespace {

bool IsMarqueeKind(int32_t kind)
{
    return kind == acapi::kSelectionMarqueeRectangle || kind == acapi::kSelectionMarqueeRotated ||
           kind == acapi::kSelectionMarqueePolygon;
}

}  // namespace

ElementVuveList* Drawing::GetSelection()
{
    LoadSelection();
    return selection_.get();
}

bool Drawing::SelectElements(const ElementVuveList& links)
{
    std::unique_ptr<ElementVuveList> copy(links.Clone());
    return copy->empty() ? ClearSelection() : Select(*copy);
}

bool Drawing::Select(ElementVuveList& links)
{
    // The list may be the cached selection itself (the one GetSelection answers), which the clearing
    // drops: it is held until the host has been given it.
    const std::shared_ptr<ElementVuveList> held = selection_;
    if (IsCutPlaneView())
        MarkSectionLinks(links, *this);
    if (!MakeCurrent())
        return false;
    ClearSelection();
    if (SetLastError(SelectInHost(links, true, IsCutPlaneView())) != acapi::kNoError)
        return false;
    // What the host now holds, so that it need not be read back during this event.
    KeepSelection(std::unique_ptr<ElementVuveList>(links.Clone()));
    if (!selection_->empty() && selection_->front() != nullptr)
        firstSelected_ = *selection_->front();
    selection_->Sort();
    return true;
}

void Drawing::Update() {}

bool Drawing::ClearSelection()
{
    if (!MakeCurrent())
        return false;
    GSErrCode result = ACAPI_Element_Select(nullptr, 0, false);
    KeepSelection(nullptr);
    return result == acapi::kNoError;
}

bool Drawing::AddToSelection(const ElementVuveList& links)
{
    std::unique_ptr<ElementVuveList> copy(links.Clone());
    return AddLinks(*copy, IsCutPlaneView());
}

bool Drawing::AddToSelection(ElementVuveList& links) { return AddLinks(links, true); }

bool Drawing::AddVuveToSelection(const ElementVuve& link)
{
    ElementVuveList one(1);
    one.push_back(link.Clone());
    return AddToSelection(one);
}

bool Drawing::RemoveFromSelection(const ElementVuveList& links)
{
    std::unique_ptr<ElementVuveList> copy(links.Clone());
    return RemoveFromSelection(*copy);
}

bool Drawing::RemoveFromSelection(ElementVuveList& links)
{
    // The host's deselection of no elements deselects all of them; removing nothing must keep them.
    if (links.empty())
        return true;
    if (IsCutPlaneView())
        MarkSectionLinks(links, *this);
    if (!MakeCurrent())
        return false;
    // The list may be the cached selection itself, which is held while the host is given it.
    const std::shared_ptr<ElementVuveList> held = selection_;
    KeepSelection(nullptr);
    return SelectInHost(links, false, true) == acapi::kNoError;
}

bool Drawing::RemoveVuveFromSelection(const ElementVuve& link)
{
    if (!MakeCurrent())
        return false;
    KeepSelection(nullptr);
    API_Neig neig;
    link.GetNeig(neig, true);
    OwnedHandle<API_Neig> handle(OneRecordHandle(neig));
    return ACAPI_Element_Select(handle.Get(), 1, false) == acapi::kNoError;
}

bool Drawing::AddLinks(ElementVuveList& links, bool resolveSection)
{
    if (IsCutPlaneView())
        MarkSectionLinks(links, *this);
    if (!MakeCurrent())
        return false;
    // The list may be the cached selection itself: the cache is dropped once the host has been given it.
    const GSErrCode result = SetLastError(SelectInHost(links, true, resolveSection));
    KeepSelection(nullptr);
    return result == acapi::kNoError;
}

GSErrCode Drawing::SelectInHost(const ElementVuveList& links, bool add, bool resolveSection)
{
    OwnedHandle<API_Neig> handle(links.MakeNeigHandle(resolveSection));
    return ACAPI_Element_Select(handle.Get(), static_cast<int32_t>(links.size()), add);
}

bool Drawing::LoadSelection()
{
    if (selection_ != nullptr)
        return true;
    // Nothing was selected when the host was asked during this event: a walk asks for every element
    // it makes, and need not ask the host each time.
    if (selectionRead_)
        return false;
    if (!MakeCurrent())
        return false;
    API_SelectionInfo info{};
    OwnedHandle<API_Neig> neigs;
    GSErrCode result = ACAPI_Selection_Get(&info, neigs.Receive(), false, true);
    OwnedHandle<API_Coord> marquee(info.marquee);
    if (result != acapi::kNoError)
        return false;
    marquee_ = IsMarqueeKind(info.typeID);
    const uint32_t count = neigs.GetCount();
    if (count == 0) {
        selectionRead_ = true;
        return false;
    }
    auto list = std::make_unique<ElementVuveList>(count);
    // Each link is the one ElementVuve(neig, this) makes, but the element database is made current once
    // for all of them rather than once for each, and this drawing's key is worked out once as well.
    const bool current = MakeElementDatabaseCurrent();
    ElementVuve homed;
    homed.SetHomeDrawing(this);
    for (uint32_t i = 0; i < count; ++i) {
        const API_Neig neig = neigs[i];
        if (!current) {
            list->push_back(new ElementVuve(neig, this));
            continue;
        }
        auto link = std::make_unique<ElementVuve>(homed);
        const ElementVuve fromNeig(neig);
        link->SetNeigPart(fromNeig);
        // The home key is set already: the Guid alone changes.
        link->ReplaceGuid(fromNeig.GetGuid());
        API_Elem_Head head;
        if (ReadHeader(neig.guid, head)) {
            link->SetElementID(element_id(static_cast<uint8_t>(head.typeID & 0xFF), 0));
            link->SetVariation(head.variationID);
            if (Storey* storey = GetHomeStorey(head))
                link->SetHomeStorey(*storey);
        }
        list->push_back(link.release());
    }
    firstSelected_ = *list->front();
    list->Sort();
    KeepSelection(std::move(list));
    return true;
}

namespace {

// Whether the entry at `at` of the sorted selection is the one of the link: the first entry not ordered
// before the link, naming its Guid. The selection is ordered by type, Guid and variation, so this needs
// no comparison of Guids: an entry of the link's type and Guid is not ordered before it unless its
// variation is smaller, and an entry of that type before it names a smaller Guid when it names
// another. False, too, when the entry is of another type than the link: that is for a search to tell.
bool IsSelectionEntryOf(const ElementVuveList& selection, size_t at, const ElementVuve& link)
{
    if (at >= selection.size())
        return false;
    const ElementVuve* entry = selection[at];
    if (entry == nullptr || entry->GetGuid() != link.GetGuid())
        return false;
    const element_id wanted = link.GetElementID();
    const element_id own = entry->GetElementID();
    if (own.GetType() != wanted.GetType() || own.GetVariation() < wanted.GetVariation())
        return false;
    if (at == 0)
        return true;
    const ElementVuve* before = selection[at - 1];
    if (before == nullptr)
        return false;
    const element_id previous = before->GetElementID();
    return previous.GetType() < wanted.GetType() ||
           (previous.GetType() == wanted.GetType() &&
            (before->GetGuid() != link.GetGuid() || previous.GetVariation() < wanted.GetVariation()));
}

}  // namespace

void Drawing::KeepSelection(std::unique_ptr<ElementVuveList> selection)
{
    selection_ = std::move(selection);
    selectionIndex_.reset();
    selectionRead_ = selection_ != nullptr;
}

const ElementVuve* Drawing::FindSelected(const ElementVuve& link)
{
    if (selection_ == nullptr)
        return nullptr;
    if (selectionIndex_ == nullptr || selectionIndex_->builtFor != selection_->size()) {
        selectionIndex_ = std::make_unique<SelectionIndex>();
        selectionIndex_->builtFor = selection_->size();
    }
    SelectionIndex& index = *selectionIndex_;
    const ElementVuveList& selection = *selection_;
    size_t found = index.next;
    if (!IsSelectionEntryOf(selection, found, link)) {
        if (index.firsts.empty()) {
            index.firsts.reserve(selection.size());
            for (size_t i = 0; i < selection.size(); ++i)
                if (const ElementVuve* entry = selection[i]; entry != nullptr)
                    index.firsts.try_emplace(entry->GetGuid().GetHostGuid(), i);
        }
        const auto first = index.firsts.find(link.GetGuid().GetHostGuid());
        if (first == index.firsts.end())
            return nullptr;
        found = first->second;
        if (!IsSelectionEntryOf(selection, found, link)) {
            // By halving in the sorted selection (null links last), rather than by a walk from its start.
            const auto before = [](const ElementVuve* entry, const ElementVuve* wanted) {
                return entry != nullptr && *entry < *wanted;
            };
            found = static_cast<size_t>(std::lower_bound(selection.begin(), selection.end(), &link, before) -
                                        selection.begin());
            if (found == selection.size() || selection[found] == nullptr ||
                selection[found]->GetGuid() != link.GetGuid())
                return nullptr;
        }
    }
    index.next = found + 1;
    return selection[found];
}

}  // namespace morvaine
