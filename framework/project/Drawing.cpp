#include "framework/project/Drawing.h"

#include "framework/project/CutPlane.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Layer.h"
#include "framework/project/Memo.h"
#include "framework/project/OwnedHandle.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/project/Storey.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Transformation.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/Vector.h"
#include "host/acapi/Api.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Edit.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Selection.h"
#include "host/gs/Array.h"
#include "host/gs/UniString.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <unordered_map>

namespace morvaine {
namespace {

// A new handle of one record.
template <typename Record>
Record** OneRecordHandle(const Record& record)
{
    auto** handle = reinterpret_cast<Record**>(AllocateHandle(static_cast<GSSize>(sizeof(Record))));
    CopyBytes(*handle, &record, sizeof record);
    return handle;
}

bool IsMarqueeKind(int32_t kind)
{
    return kind == acapi::kSelectionMarqueeRectangle || kind == acapi::kSelectionMarqueeRotated ||
           kind == acapi::kSelectionMarqueePolygon;
}

const element_id kSectionElementID(static_cast<uint8_t>(acapi::kSectionElementType), 0);

// The link is of the kind: the same type and, when both have one, the same variation (the link's own
// variation byte, or else the host's variation it carries).
bool IsOfKind(const ElementVuve& link, element_id kind)
{
    const element_id own = link.GetElementID();
    if (own.GetType() != kind.GetType())
        return false;
    const uint32_t variation = own.GetVariation() != 0 ? own.GetVariation() : link.GetVariation();
    return kind.GetVariation() == 0 || variation == 0 || variation == kind.GetVariation();
}

// The host's test of the element against filter flags (0: every element there is).
bool PassesHostFlags(const ElementVuve& link, uint32_t flags)
{
    return ACAPI_Element_Filter(link.GetGuid().GetHostGuid(), flags, 0, API_Guid());
}

// Marks the field of a change mask whose first byte is at `field`: the host takes that field.
template <typename Field>
void MarkField(Field& field)
{
    reinterpret_cast<uint8_t*>(&field)[0] = acapi::kMaskTakeField;
}

// Reads every memo part of a new element at once, as the memo switch asks while it is off.
void LoadEveryPart(Element& element)
{
    std::unique_ptr<MemoStore> store;
    element.LoadMemo(acapi::kMemoEveryPart, store);
}

}  // namespace

ElementSet::~ElementSet() = default;

Drawing::Filter::Filter(uint32_t hostFlags, element_id id, bool selectedOnly, bool flag, bool userDataOnly)
    : hostFlags_(hostFlags), id_(id), flag_(flag), selectedOnly_(selectedOnly), userDataOnly_(userDataOnly)
{
}

Drawing::Filter::Filter(element_id id, bool selectedOnly, bool flag, bool userDataOnly)
    : Filter(0, id, selectedOnly, flag, userDataOnly)
{
}

Drawing::Filter::Filter(bool selectedOnly, bool userDataOnly) : Filter(0, element_id(), selectedOnly, false, userDataOnly)
{
}

Drawing::Filter::~Filter() = default;

Drawing::Filter* Drawing::Filter::Clone() const { return new Filter(*this); }

bool Drawing::Filter::Accept(Element& /*element*/) { return true; }

Drawing::Drawing(Project* project, const Guid& databaseGuid) : project_(project), databaseGuid_(databaseGuid) {}

Drawing::~Drawing() = default;

void Drawing::ClearCache() { KeepSelection(nullptr); }

// ---- The selection -------------------------------------------------------------------------------------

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
    KeepSelection(nullptr);
    return SetLastError(SelectInHost(links, true, resolveSection)) == acapi::kNoError;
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

// ---- Elements as wrappers ------------------------------------------------------------------------------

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

std::unique_ptr<Element> Drawing::GetElement(const ElementVuve& link)
{
    ElementVuve resolved(link);
    if (ResolveVuve(false, this, resolved) && resolved.GetGuid().IsValid()) {
        API_Guid guid = resolved.GetGuid().GetHostGuid();
        API_Element record;
        if (ACAPI_Database(acapi::kGetElementFromAnywhere, &guid, &record) == acapi::kNoError) {
            ElementVuve made(record.header, resolved.GetDrawing());
            if (LoadSelection())
                if (const ElementVuve* selected = FindSelected(link); selected != nullptr)
                    made.SetNeigPart(*selected);
            std::unique_ptr<Element> element = CreateElementObject(record, made);
            if (element != nullptr && !MemoLoadOnDemand)
                LoadEveryPart(*element);
            return element;
        }
    }
    return CreateElement(link, nullptr);
}

std::unique_ptr<Element> Drawing::GetSelectedElement(element_id id)
{
    if (!LoadSelection())
        return nullptr;
    if (id.IsNull())
        return GetElement(ElementVuve(firstSelected_));
    for (auto entry = selection_->rbegin(); entry != selection_->rend(); ++entry)
        if (*entry != nullptr && IsOfKind(**entry, id))
            return GetElement(ElementVuve(**entry));
    return nullptr;
}

uint32_t Drawing::CountElements(const Filter& filter)
{
    if (!MakeCurrent())
        return 0;
    return CollectElements(filter, nullptr);
}

ElementMemoPtr Drawing::GetMemo(const ElementVuve& link, uint32_t mask)
{
    if (!MakeElementDatabaseCurrent())
        return nullptr;
    ElementMemoPtr memo(new API_ElementMemo{});
    const uint32_t parts = mask != 0 ? mask : acapi::kMemoEveryPart;
    if (SetLastError(ACAPI_Element_GetMemo(link.GetGuid().GetHostGuid(), memo.get(), parts)) != acapi::kNoError)
        return nullptr;
    return memo;
}

bool Drawing::StoreElement(Element& element, bool create, bool withMemo)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    const std::unique_ptr<API_Element> record = element.CreateHostRecord();
    if (record == nullptr)
        return false;
    bool creating = true;
    if (!create && Guid(record->header.guid).IsValid() && element.GetDrawing() == this) {
        creating = false;
    } else {
        // A new element, or a copy of one of another database, takes all its parts with it.
        withMemo = true;
    }
    uint32_t memoMask = 0;
    ElementMemoPtr memo;
    if (withMemo) {
        memo = element.CreateHostMemo(memoMask);
        if (record->header.hasMemo && memo == nullptr)
            return false;
    }
    GSErrCode result = acapi::kNoError;
    if (creating) {
        result = ACAPI_Element_Create(record.get(), memo.get());
    } else {
        const auto mask = std::make_unique<API_Element>();
        std::memset(mask->bytes, acapi::kMaskTakeField, sizeof mask->bytes);
        result = ACAPI_Element_Change(record.get(), mask.get(), memo.get(), memoMask, true);
    }
    if (SetLastError(result) != acapi::kNoError)
        return false;
    element.GetHostRecord().header = record->header;
    ElementVuve link(element.GetVuve());
    link.SetGuid(Guid(record->header.guid), this);
    link.SetHomeDrawing(this);
    element.SetVuve(link);
    return true;
}

bool Drawing::StoreParameters(Element& element, Element* source, Element* mask)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    Element& from = source != nullptr ? *source : element;
    const std::unique_ptr<API_Element> record = from.CreateHostRecord();
    if (record == nullptr)
        return false;
    // The values may come from another element, but the change is the element's: the header names it.
    if (source != nullptr)
        element.GetVuve().FillHead(record->header);
    uint32_t memoMask = 0;
    const ElementMemoPtr memo = from.CreateHostMemo(memoMask);
    if (record->header.hasMemo && memo == nullptr)
        return false;
    const std::unique_ptr<API_Element> maskRecord = mask != nullptr ? mask->CreateHostRecord() : nullptr;
    GS::Array<API_Elem_Head> heads;
    heads.Push(record->header);
    const API_Element* marks = maskRecord != nullptr ? maskRecord.get() : record.get();
    if (SetLastError(ACAPI_Element_ChangeParameters(heads, record.get(), memo.get(), marks)) != acapi::kNoError)
        return false;
    element.GetHostRecord().header = record->header;
    element.SetVuve(ElementVuve(record->header, this));
    if (element.GetTransformationCount() >= 1)
        return EditElements(element);
    return true;
}

bool Drawing::ChangeAttributes(Element& element, const Layer* layer, const Storey* storey, const Guid* group)
{
    if (element.GetDrawing() != this)
        return false;
    if (layer == nullptr && storey == nullptr && group == nullptr)
        return true;
    if (!MakeElementDatabaseCurrent())
        return false;
    API_Element mask;
    if (layer != nullptr) {
        element.SetLayer(*layer);
        MarkField(mask.header.layer);
    }
    if (storey != nullptr) {
        element.SetStorey(*storey, true);
        MarkField(mask.header.floorInd);
    }
    if (group != nullptr) {
        element.SetGroupGuid(*group);
        MarkField(mask.header.groupGuid);
    }
    const std::unique_ptr<API_Element> record = element.CreateHostRecord();
    if (record == nullptr)
        return false;
    GS::Array<API_Elem_Head> heads;
    heads.Push(record->header);
    if (SetLastError(ACAPI_Element_ChangeParameters(heads, record.get(), nullptr, &mask)) != acapi::kNoError)
        return false;
    element.GetHostRecord().header = record->header;
    element.SetVuve(ElementVuve(record->header, this));
    return true;
}

bool Drawing::EditElements(Element& element)
{
    ElementVuve link(element.GetVuve());
    link.SetHomeDrawing(this);
    while (std::unique_ptr<Transformation> transformation = element.PopTransformation())
        if (!EditElement(link, *transformation))
            return false;
    element.SetVuve(link);
    return true;
}

bool Drawing::EditElement(Element& element, const Transformation& transformation)
{
    ElementVuve link(element.GetVuve());
    link.SetHomeDrawing(this);
    if (!EditElement(link, transformation))
        return false;
    element.SetVuve(link);
    return true;
}

bool Drawing::TrimElements(Element& element, const ElementVuve& target)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    ElementVuveList trimming;
    element.GetTrimElements(trimming);
    const API_Guid own = element.GetGuid().GetHostGuid();
    for (const ElementVuve* with : trimming) {
        if (with == nullptr)
            continue;
        const API_Guid other = with->GetGuid().GetHostGuid();
        uint32_t type = acapi::kTrimNone;
        if (ACAPI_Element_Trim_GetTrimType(own, other, &type) != acapi::kNoError)
            return false;
        if (type == acapi::kTrimNone)
            continue;
        GS::Array<API_Guid> targets;
        targets.Push(target.GetGuid().GetHostGuid());
        if (ACAPI_Element_Trim_ElementsWith(targets, other, type) != acapi::kNoError)
            return false;
    }
    return true;
}

std::unique_ptr<Element> Drawing::GetNextElement(const ElementVuve& /*link*/, bool /*writeBack*/, Filter& /*filter*/)
{
    return nullptr;
}

std::unique_ptr<Element> Drawing::CreateElement(const ElementVuve& link, Filter* filter)
{
    if (!MakeElementDatabaseCurrent())
        return nullptr;
    const bool selectedOnly = filter != nullptr && filter->IsSelectedOnly();
    // The selection's entry of the element, when the selection holds it: the link it stands for with a
    // selected-only filter, and the neig data the element's link takes in any case.
    const ElementVuve* entry = nullptr;
    if (LoadSelection())
        entry = FindSelected(link);
    if (selectedOnly && entry == nullptr)
        return nullptr;
    ElementVuve working(selectedOnly ? *entry : link);
    // What the link takes of the entry once the record's header has replaced its own, kept apart from
    // the selection, which a host call below may drop.
    ElementVuve neigPart;
    if (entry != nullptr)
        neigPart.SetNeigPart(*entry);
    const Guid selectedGuid = entry != nullptr ? entry->GetGuid() : Guid();
    if (!ResolveInElementDatabase(filter != nullptr && filter->FollowsCutPlane(), working))
        return nullptr;
    if (filter != nullptr && !filter->GetElementID().IsNull() && !IsOfKind(working, filter->GetElementID()))
        return nullptr;
    // Without flags the host's test only asks whether the element is there, which reading its user
    // data or its record below asks as well.
    if (filter != nullptr && filter->GetHostFlags() != 0 && !PassesHostFlags(working, filter->GetHostFlags()))
        return nullptr;
    // A walk over the elements that carry user data reads them to take the element, and hands them to
    // the element it makes: its caller reads them next, and the host need not copy them out again.
    API_ElementUserData userData{};
    HostHandle userDataHandle;
    bool userDataRead = false;
    if (filter != nullptr && filter->IsUserDataOnly()) {
        API_Elem_Head head;
        working.GetHead(head);
        userDataRead = ACAPI_Element_GetUserData(&head, &userData) == acapi::kNoError;
        userDataHandle.Reset(userData.dataHdl);
        if (userDataHandle.Get() == nullptr)
            return nullptr;
    }
    API_Element record;
    record.header.typeID = working.GetElementID().GetType();
    record.header.guid = working.GetGuid().GetHostGuid();
    if (ACAPI_Element_Get(&record) != acapi::kNoError)
        return nullptr;
    working.SetHead(record.header);
    if (entry != nullptr && selectedGuid == working.GetGuid())
        working.SetNeigPart(neigPart);
    std::unique_ptr<Element> element = MakeElementObject(record, working);
    if (element == nullptr)
        return nullptr;
    if (userDataRead) {
        auto data = std::make_unique<MemoryBlock>();
        data->Reset(userDataHandle.Release());
        element->KeepReadUserData(std::move(data), userData.dataVersion, userData.platformSign);
    }
    if (filter != nullptr && !filter->Accept(*element))
        return nullptr;
    if (!MemoLoadOnDemand)
        LoadEveryPart(*element);
    return element;
}

bool Drawing::ResolveInElementDatabase(bool redirect, ElementVuve& link)
{
    // An element of this element database that is no section element is itself, and its database is
    // current already: nothing to ask the host.
    if (link.GetElementID().GetType() != acapi::kSectionElementType && link.GetDrawing() == GetElementDatabase()) {
        link.SetOwnerID(element_id());
        link.SetViewDrawing(nullptr);
        return true;
    }
    return ResolveVuve(redirect, this, link);
}

std::unique_ptr<Element> Drawing::CreateElementObject(const API_Element& record, const ElementVuve& link,
                                                      std::unique_ptr<MemoStore>* memoStore)
{
    ElementVuve typed(link);
    std::unique_ptr<Element> element = MakeElementObject(record, typed);
    if (element == nullptr || memoStore == nullptr || *memoStore == nullptr)
        return element;
    // The parts come from the store given, all of them, without a further host memo of their own.
    const bool onDemand = MemoLoadOnDemand;
    MemoLoadOnDemand = true;
    const auto restore = MakeScopeExit([onDemand] { MemoLoadOnDemand = onDemand; });
    element->LoadMemo(acapi::kMemoEveryPart, *memoStore);
    return element;
}

std::unique_ptr<Element> Drawing::MakeElementObject(const API_Element& record, ElementVuve& link)
{
    link.SetVariation(record.header.variationID);
    return CreateRegisteredElement(record, link);
}

// ---- Finding elements ----------------------------------------------------------------------------------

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

// ---- Elements ------------------------------------------------------------------------------------------

bool Drawing::ReadElement(ElementVuve& link, API_Elem_Head* header)
{
    API_Element element{};
    element.header.typeID = link.GetElementID().GetType();
    element.header.guid = link.GetGuid().GetHostGuid();
    if (SetLastError(ACAPI_Element_Get(&element)) != acapi::kNoError)
        return false;
    link = ElementVuve(element.header, this);
    if (header != nullptr)
        *header = element.header;
    return true;
}

bool Drawing::EditElement(ElementVuve& link, const Transformation& transformation)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    API_Neig neig;
    link.GetNeig(neig, true);
    OwnedHandle<API_Neig> handle(OneRecordHandle(neig));
    if (ACAPI_Element_Edit(handle.Get(), 1, &transformation.GetHostRecord()) != acapi::kNoError)
        return false;
    link = ElementVuve(handle[0], this);
    return true;
}

bool Drawing::DeleteElement(const ElementVuve& link)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    API_Elem_Head head;
    link.GetHead(head, false);
    OwnedHandle<API_Elem_Head> handle(OneRecordHandle(head));
    return SetLastError(ACAPI_Element_Delete(handle.Get(), 1)) == acapi::kNoError;
}

bool Drawing::Group(ElementSet& set) { return RunTool(set, acapi::kToolGroup); }

bool Drawing::Ungroup(ElementSet& set) { return RunTool(set, acapi::kToolUngroup); }

bool Drawing::Lock(const ElementVuveList& links)
{
    return MakeElementDatabaseCurrent() && RunTool(links, acapi::kToolLock, nullptr);
}

bool Drawing::Lock(ElementSet& set) { return RunTool(set, acapi::kToolLock); }

bool Drawing::Unlock(const ElementVuveList& links)
{
    return MakeElementDatabaseCurrent() && RunTool(links, acapi::kToolUnlock, nullptr);
}

bool Drawing::Unlock(ElementSet& set) { return RunTool(set, acapi::kToolUnlock); }

bool Drawing::RunTool(ElementSet& set, uint32_t command)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    std::unique_ptr<ElementVuveList> links = set.CopyLinks();
    if (links == nullptr)
        return true;
    return RunTool(*links, command, &set);
}

bool Drawing::RunTool(const ElementVuveList& links, uint32_t command, ElementSet* set)
{
    OwnedHandle<API_Elem_Head> heads(links.MakeHeadHandle(false));
    const auto count = static_cast<int32_t>(links.size());
    if (SetLastError(ACAPI_Element_Tool(heads.Get(), count, command, nullptr)) != acapi::kNoError)
        return false;
    if (set != nullptr)
        set->TakeHeads(heads.Get(), count);
    return true;
}

bool Drawing::Query33() { return false; }

bool Drawing::DrawElements(const ElementVuveList& links)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    bool drawn = true;
    for (const ElementVuve* link : links) {
        API_Elem_Head head{};
        if (link != nullptr)
            link->GetHead(head, false);
        if (ACAPI_Database(acapi::kDrawElement, &head) != acapi::kNoError)
            drawn = false;
    }
    return drawn;
}

bool Drawing::ResolveVuve(bool redirect, Drawing* drawing, ElementVuve& link)
{
    if (link.GetDrawing() == nullptr)
        link.SetHomeDrawing(drawing);
    if (link.GetElementID().GetType() != acapi::kSectionElementType) {
        if (project_ == nullptr || !project_->SetCurrentDatabase(link.GetDrawing()))
            return false;
        link.SetOwnerID(element_id());
        link.SetViewDrawing(nullptr);
        return true;
    }
    if (project_ == nullptr || !project_->SetCurrentDatabase(drawing))
        return false;
    API_Element element{};
    element.header.typeID = acapi::kSectionElementType;
    element.header.guid = link.GetGuid().GetHostGuid();
    if (ACAPI_Element_Get(&element) != acapi::kNoError)
        return false;
    const element_id modelType(static_cast<uint8_t>(element.sectElem.parentType & 0xFF), 0);
    const Guid modelGuid(element.sectElem.parentGuid);
    if (redirect) {
        link.SetOwnerID(element_id(static_cast<uint8_t>(acapi::kSectionElementType), 0));
        link.SetViewDrawing(drawing);
        link.SetElementID(modelType);
        // The neig id was the section element's; the model element's follows from its kind.
        link.ClearNeigID();
        link.SetOwnerGuid(link.GetGuid());
        link.SetGuid(modelGuid, project_->GetPlanDrawing());
        project_->SetCurrentDatabase(project_->GetPlanDrawing());
        return true;
    }
    link.SetOwnerID(modelType);
    link.SetOwnerGuid(modelGuid);
    link.SetViewDrawing(nullptr);
    return true;
}

bool Drawing::GetElementInfo(const Guid& guid, ElementVuve* link, Layer* layer, Storey** storey)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    API_Elem_Head head{};
    const bool read = ReadHeader(guid.GetHostGuid(), head);
    if (link != nullptr)
        *link = read ? ElementVuve(head, this) : ElementVuve();
    if (layer != nullptr)
        *layer = Layer(AttributeVuve(read ? head.layer : int16_t{0}, Layer::kTypeCode, nullptr));
    if (storey != nullptr)
        *storey = read ? GetHomeStorey(head) : nullptr;
    return read;
}

bool Drawing::ReadHeader(const API_Guid& guid, API_Elem_Head& head)
{
    head = API_Elem_Head{};
    head.guid = guid;
    return SetLastError(ACAPI_Element_GetHeader(&head)) == acapi::kNoError;
}

Storey* Drawing::GetHomeStorey(const API_Elem_Head& head)
{
    const uint32_t type = GetDatabaseType();
    if (type != DatabaseKey::kFloorPlan && type != DatabaseKey::kModel3D)
        return nullptr;
    return project_->GetPlan()->GetStorey(head.floorInd);
}

uint32_t Drawing::AppendLinks(std::span<const API_Guid> guids, ElementVuveList& links)
{
    links.reserve(links.size() + static_cast<uint32_t>(guids.size()));
    // Each link is the one ElementVuve(guid, this) makes, but the element database is made current
    // once for all of them rather than once for each.
    const bool current = MakeElementDatabaseCurrent();
    uint32_t appended = 0;
    for (const API_Guid& guid : guids) {
        std::unique_ptr<ElementVuve> link;
        if (!current) {
            link = std::make_unique<ElementVuve>(Guid(guid), this);
        } else {
            API_Elem_Head head;
            if (!ReadHeader(guid, head))
                continue;
            link = std::make_unique<ElementVuve>(head, this);
            if (Storey* storey = GetHomeStorey(head))
                link->SetHomeStorey(*storey);
        }
        if (!link->GetGuid().IsValid() || link->GetDrawing() == nullptr)
            continue;
        links.push_back(link.release());
        ++appended;
    }
    return appended;
}

uint32_t Drawing::GetLinkedElements(const ElementVuve& link, Vector<ElementVuve>& linked)
{
    OwnedHandle<API_Guid> guids;
    uint32_t count = 0;
    if (SetLastError(ACAPI_ElementVuve_GetLinks(link.GetGuid().GetHostGuid(), guids.Receive(), &count)) !=
            acapi::kNoError ||
        count == 0 || guids.Get() == nullptr)
        return 0;
    // Never past the end of the handle, whatever count the host gave.
    count = std::min(count, guids.GetCount());
    linked.reserve(linked.size() + count);
    for (uint32_t i = 0; i < count; ++i) {
        const API_Guid guid = guids[i];
        linked.push_back(new ElementVuve(Guid(guid), this));
    }
    return count;
}

bool Drawing::HasUserData(const ElementVuve& link)
{
    API_Elem_Head head;
    link.GetHead(head);
    API_ElementUserData userData{};
    ACAPI_Element_GetUserData(&head, &userData);
    HostHandle data(userData.dataHdl);
    return data.Get() != nullptr;
}

bool Drawing::DeleteElements(const ElementVuveList& links)
{
    OwnedHandle<API_Elem_Head> heads(links.MakeHeadHandle(false));
    return SetLastError(ACAPI_Element_Delete(heads.Get(), static_cast<int32_t>(links.size()))) == acapi::kNoError;
}

bool Drawing::DeleteElementSet(ElementSet& set)
{
    if (!MakeElementDatabaseCurrent())
        return false;
    if (std::unique_ptr<ElementVuveList> links = set.CopyLinks())
        DeleteElements(*links);
    return true;
}

bool Drawing::VuveElements(const ElementVuve& from, const ElementVuveList& to)
{
    bool linked = true;
    for (const ElementVuve* link : to) {
        const GS::Guid target = link != nullptr ? link->GetGuid().GetHostGuid() : GS::Guid();
        if (ACAPI_ElementVuve_Vuve(from.GetGuid().GetHostGuid(), target, 0) != acapi::kNoError)
            linked = false;
    }
    return linked;
}

bool Drawing::SetObserved(const ElementVuve& link, bool observed)
{
    API_Elem_Head head;
    link.GetHead(head);
    const GSErrCode result =
        observed ? ACAPI_Element_AttachObserver(&head, acapi::kObserveEditsAndDeletions) : ACAPI_Element_DetachObserver(&head);
    return result == acapi::kNoError;
}

// ---- The database --------------------------------------------------------------------------------------

DatabaseKey Drawing::GetDatabaseKey() { return DatabaseKey(GetDatabaseType(), databaseGuid_, AttributeIndex()); }

String Drawing::GetName()
{
    API_DatabaseInfo info;
    return ReadDatabaseInfo(info) == acapi::kNoError ? TextOf(info.name) : String();
}

String Drawing::GetReferenceID()
{
    API_DatabaseInfo info;
    return ReadDatabaseInfo(info) == acapi::kNoError ? TextOf(info.ref) : String();
}

String Drawing::GetTitle()
{
    API_DatabaseInfo info;
    return ReadDatabaseInfo(info) == acapi::kNoError ? TextOf(info.title) : String();
}

Library* Drawing::GetLibrary() { return project_ != nullptr ? project_->GetLibrary() : nullptr; }

Specification* Drawing::GetSpecification() { return project_ != nullptr ? project_->GetSpecification() : nullptr; }

Drawing* Drawing::GetElementDatabase() { return this; }

GSErrCode Drawing::SetReferenceID(const String& reference)
{
    API_DatabaseInfo info;
    if (GSErrCode result = ReadDatabaseInfo(info); result != acapi::kNoError)
        return result;
    WriteDatabaseText(reference, info.ref);
    return ACAPI_Database(acapi::kModifyDatabaseInfo, &info);
}

void Drawing::WriteDatabaseText(const String& text, GS::UniChar (&field)[acapi::kDatabaseTextLength])
{
    // The host keeps names and reference ids of at most 127 characters: 256 bytes with the terminator.
    constexpr uint32_t kTextBytes = 256;
    std::memset(field, 0, sizeof field);
    text.CopyToUnicode(field, kTextBytes);
}

GSErrCode Drawing::ReadDatabaseInfo(API_DatabaseInfo& info)
{
    info = API_DatabaseInfo{};
    info.typeID = static_cast<int32_t>(GetDatabaseType());
    info.databaseUnId = databaseGuid_.GetHostGuid();
    return ACAPI_Database(acapi::kGetDatabaseInfo, &info);
}

String Drawing::TextOf(const GS::UniChar (&field)[acapi::kDatabaseTextLength])
{
    uint32_t length = 0;
    while (length < acapi::kDatabaseTextLength && field[length] != 0)
        ++length;
    return String(GS::UniString(field, length));
}

// ---- The window ----------------------------------------------------------------------------------------

GSErrCode Drawing::AskZoom(const API_Box* box) { return ACAPI_Automate(acapi::kZoom, const_cast<API_Box*>(box)); }

GSErrCode Drawing::ZoomTo(const Cube& box)
{
    if (!MakeCurrent())
        return acapi::kNoError;
    Cube normal(box);
    normal.Normalise();
    const API_Box plan{normal.GetMin().GetX(), normal.GetMin().GetY(), normal.GetMax().GetX(), normal.GetMax().GetY()};
    return AskZoom(&plan);
}

GSErrCode Drawing::HostCommandDOOM()
{
    if (!MakeCurrent())
        return acapi::kNoError;
    return ACAPI_Automate(acapi::kZoomBack);
}

GSErrCode Drawing::Zoom() { return AskZoom(nullptr); }

GSErrCode Drawing::SetScale(double scale, bool keepPaperSize)
{
    return ACAPI_Database(acapi::kChangeDrawingScale, &scale, &keepPaperSize);
}

std::unique_ptr<Cube> Drawing::GetZoomBox(bool extent)
{
    if (!MakeCurrent())
        return nullptr;
    API_Box box{};
    if (ACAPI_Database(extent ? acapi::kGetExtent : acapi::kGetZoomBox, &box) != acapi::kNoError)
        return nullptr;
    return std::make_unique<Cube>(MorPoint(box.xMin, box.yMin, 0.0), MorPoint(box.xMax, box.yMax, 0.0));
}

double Drawing::GetScale()
{
    if (!MakeCurrent())
        return 0.0;
    double scale = 0.0;
    return ACAPI_Database(acapi::kGetDrawingScale, &scale) == acapi::kNoError ? scale : 0.0;
}

double Drawing::GetPaperScale()
{
    // Two pixels 100 columns apart: the host's pixel record as the 32-bit value 6553600.
    constexpr uint32_t kHundredColumns = 6553600;
    API_Point origin{};
    API_Point across{};
    std::memcpy(&across, &kHundredColumns, sizeof across);
    API_Coord first{};
    API_Coord second{};
    if (ACAPI_Database(acapi::kPixelToCoord, &origin, &first) != acapi::kNoError ||
        ACAPI_Database(acapi::kPixelToCoord, &across, &second) != acapi::kNoError)
        return 0.0;
    return std::hypot(second.x - first.x, second.y - first.y) / 100.0;
}

GSErrCode Drawing::HostCommandDRDB()
{
    if (!MakeCurrent())
        return acapi::kNoError;
    return ACAPI_Database(acapi::kDrawDatabase);
}

GSErrCode Drawing::Rebuild(bool regenerate)
{
    if (!MakeCurrent())
        return acapi::kNoError;
    return ACAPI_Automate(acapi::kRebuild, &regenerate);
}

GSErrCode Drawing::RebuildDatabase()
{
    if (!MakeCurrent())
        return acapi::kNoError;
    return ACAPI_Database(acapi::kRebuildDatabase);
}

bool Drawing::RetargetVuve(ElementVuve&) { return false; }

ElementVuve Drawing::CopyVuveWithType(const ElementVuve& link, const Filter& filter)
{
    ElementVuve copy(link);
    if (!filter.GetElementID().IsNull())
        copy.SetElementID(filter.GetElementID());
    return copy;
}

GSErrCode Drawing::SetLastError(GSErrCode code)
{
    lastError_ = code;
    return code;
}

bool Drawing::MakeCurrent() { return project_ != nullptr && project_->SetCurrentDatabase(this); }

bool Drawing::MakeElementDatabaseCurrent()
{
    return project_ != nullptr && project_->SetCurrentDatabase(GetElementDatabase());
}

bool Drawing::IsCutPlaneView() const { return dynamic_cast<const CutPlane*>(this) != nullptr; }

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
