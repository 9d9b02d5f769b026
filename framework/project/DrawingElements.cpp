// Elements as wrappers: the element of a link made from the host's record, with the selection's neig data
// and its memo, and written back to the host whole, by its parameters or by its layer, storey and group.
#include "framework/project/Drawing.h"
#include "framework/project/DrawingParts.h"
#include "framework/project/Element.h"
#include "framework/project/ElementCreators.h"
#include "framework/project/Layer.h"
#include "framework/project/Memo.h"
#include "framework/project/Storey.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/ScopeExit.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/gs/Array.h"

#include <cstring>
#include <memory>

namespace morvaine {
namespace {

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

HostRead Drawing::ReadMemo(const ElementVuve& link, uint32_t mask, ElementMemoPtr& memo)
{
    memo.reset();
    if (!link.GetGuid().IsValid())
        return HostRead::kNone;
    memo = GetMemo(link, mask);
    return memo != nullptr ? HostRead::kRead : HostRead::kRefused;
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

}  // namespace morvaine
