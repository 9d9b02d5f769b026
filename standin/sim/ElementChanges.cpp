// What the module makes and changes of the project's elements, and how it finds them: creating
// ('ELCR'), changing ('ELCH'), changing parameters ('ELCP'), reading memos ('ELMG'), the element list
// ('ELLS') and the filter ('ELFI'), the trim type and trimming ('TRMT', 'TRMW'), and the element of the
// notification being handled ('NPAR').
//
// The host's rules: the module makes an element in the current database (the floor plan's for the 3D
// window) and the host gives it a new Guid whatever the record says, unlocked, with its first stamp.
// The record's layer must be a layer of the project and not locked; an element of the floor plan
// stands on a storey of the project; a section element (type 29) stands for an element of the project
// in a view that cuts or looks at the model. A header that says it has a memo needs a memo.
//
// A change takes from the record the fields the mask marks: of the header the floor index, layer,
// renovation status, memo flag, drawing order and group Guid (the rest of the header is the host's), and
// of the kind's part the kind's fields (standin/sim/ToolDefaults.h). The memo parts the memo mask names
// are replaced, removed (with-delete) or kept, and every other part stays as it was. An element that
// is locked or on a locked layer is not changed, nor put on a locked layer. Every change counts in the
// element's stamp. A section or elevation marker made or changed with a memo counts the points of the
// section line it then has in its record (standin/sim/CutPlaneMarkers.h). Creations, changes and trims
// are told in the host's notices.
//
// A change or a trim of an element the element observer watches is the module's own edit of it: the
// observer hears it as an edit (kNotifyElementEdit) at the end of the call, with no transformation to
// report (ACAPI_Notify_GetTranParams answers kErrGeneral), in a run of its own; made while a handler
// runs, in a new run once the outermost handler has returned. An element the module creates has no
// observer yet, and requests for new elements hear only of what the user places: its creation is told
// to no handler.
//
// The element list names the elements of the current database in the order they were made. Of the
// filter bits the host knows one: 0x2 (acapi::kFilterEditable), elements the user may edit, not locked
// and on a layer neither locked nor hidden; it refuses any other. The host keeps no renovation filters:
// any Guid but the null one is refused.
//
// Trimming puts the trimmed element in a trim relation with the trimming one (which the trim query
// answers) and keeps the trim type with it; the trim type of two elements is 'TRNO' until a trim or
// the project gives them one.

#include "standin/sim/Attributes.h"
#include "standin/sim/CutPlaneMarkers.h"
#include "standin/sim/Databases.h"
#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Labels.h"
#include "standin/sim/Library.h"
#include "standin/sim/ModelElements.h"
#include "standin/sim/Project.h"
#include "standin/sim/Storeys.h"
#include "standin/sim/Texts.h"
#include "standin/sim/ToolDefaults.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Notify.h"
#include "host/gs/Array.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

// What a notice of a creation or change tells beyond the element: a marker's section line; a text's
// place, box and characters; a label's class, leader, and text or symbol part; and of a text or a label
// on the floor plan the storey it stands on.
std::string KindDetail(const Element& element, const Library& library, const Storeys& storeys)
{
    if (IsCutPlaneMarker(element.type))
        return ": " + DescribeCutPlaneMarker(element);
    if (IsModelType(element.type))
        return ": " + DescribeModel(element);
    if (element.type != acapi::kTextElementType && element.type != acapi::kLabelElementType)
        return std::string();
    API_Element record;
    element.GetRecord(record);
    std::string storey;
    if (element.database.IsNull()) {
        storey = " on the storey " + std::to_string(element.floor);
        if (const std::optional<Storey> found = storeys.Find(element.floor))
            storey += " \"" + found->name + '"';
    }
    if (element.type == acapi::kLabelElementType)
        return storey + ": " + DescribeLabel(record.label, &element.memo, library);
    return storey + ": " + DescribeText(record.text, &element.memo);
}

std::string MaskText(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string PartsText(size_t count) { return std::to_string(count) + (count == 1 ? " memo part" : " memo parts"); }

// The header fields a change takes; the others are the host's.
constexpr ToolDefaults::Field kChangedHeadFields[] = {
    {offsetof(API_Elem_Head, floorInd), sizeof(int16_t)},
    {offsetof(API_Elem_Head, layer), sizeof(int16_t)},
    {offsetof(API_Elem_Head, renovationStatus), sizeof(int16_t)},
    {offsetof(API_Elem_Head, hasMemo), sizeof(bool)},
    {offsetof(API_Elem_Head, drawIndex), sizeof(uint8_t)},
    {offsetof(API_Elem_Head, groupGuid), sizeof(API_Guid)},
};

// Takes from `from` into `into` each field whose first byte the mask marks; the number taken.
size_t TakeMarked(API_Element& into, const API_Element& from, const API_Element& mask,
                  const std::vector<ToolDefaults::Field>& kindFields)
{
    size_t taken = 0;
    auto take = [&](const ToolDefaults::Field& field) {
        if (mask.bytes[field.offset] != acapi::kMaskTakeField)
            return;
        std::memcpy(into.bytes + field.offset, from.bytes + field.offset, field.size);
        ++taken;
    };
    for (const ToolDefaults::Field& field : kChangedHeadFields)
        take(field);
    for (const ToolDefaults::Field& field : kindFields)
        take(field);
    return taken;
}

// Why the host takes no parts of a memo (MemoParts::Take).
constexpr const char* kUntakenMemo =
    "a drawing-data field that is no block, a contour record too small, or a paragraph with a block that is "
    "none of the host's";

std::string FieldsText(size_t count) { return std::to_string(count) + (count == 1 ? " field" : " fields"); }

// The parts of the module's memo into `parts` (none without a memo); false, with the reason in the
// call's log, for a memo the host takes no parts of.
bool TakeMemoParts(Host& host, const API_ElementMemo* memo, std::optional<MemoParts>& parts)
{
    if (memo == nullptr)
        return true;
    parts = MemoParts::Take(*memo);
    if (!parts) {
        host.LogDetail(kUntakenMemo);
        return false;
    }
    return true;
}

}  // namespace

GSErrCode Elements::CheckPlace(const API_Elem_Head& head, const Database& database, std::string& why) const
{
    const API_Attribute* layer = host_.Attributes().Find(acapi::kAttrLayer, head.layer);
    if (layer == nullptr) {
        why = "the project has no layer " + std::to_string(head.layer);
        return acapi::kErrBadParameter;
    }
    if ((layer->header.flags & acapi::kLayerLocked) != 0) {
        why = "layer " + std::to_string(head.layer) + " is locked";
        return acapi::kErrNotEditable;
    }
    if (database.type == acapi::kDatabaseFloorPlan && !host_.Storeys().Find(head.floorInd)) {
        why = "the project has no storey " + std::to_string(head.floorInd);
        return acapi::kErrBadParameter;
    }
    return acapi::kNoError;
}

bool Elements::IsEditable(const Element& element) const
{
    if (element.lockId != 0)
        return false;
    const API_Attribute* layer = host_.Attributes().Find(acapi::kAttrLayer, element.layer);
    return layer != nullptr && (layer->header.flags & (acapi::kLayerLocked | acapi::kLayerHidden)) == 0;
}

GSErrCode Elements::CheckChangeable(const Element& element, std::string& why) const
{
    if (element.lockId != 0) {
        why = Describe(element) + " is locked";
        return acapi::kErrNotEditable;
    }
    const API_Attribute* layer = host_.Attributes().Find(acapi::kAttrLayer, element.layer);
    if (layer != nullptr && (layer->header.flags & acapi::kLayerLocked) != 0) {
        why = Describe(element) + " is on the locked layer " + std::to_string(element.layer);
        return acapi::kErrNotEditable;
    }
    return acapi::kNoError;
}

void Elements::SetChangeHandlers(Host& host)
{
    host.On(Family::Element, acapi::kElementCreate, *this, &Elements::CreateElement);
    host.On(Family::Element, acapi::kElementChange, *this, &Elements::ChangeElement);
    host.On(Family::Element, acapi::kElementChangeParameters, *this, &Elements::ChangeParameters);
    host.On(Family::Element, acapi::kElementGetMemo, *this, &Elements::GetMemo);
    host.On(Family::Notify, acapi::kGetParentElement, *this, &Elements::GetParentElement);
    host.On(Family::Element, acapi::kElementGetElemList, *this, &Elements::GetElementList);
    host.On(Family::Element, acapi::kElementFilter, *this, &Elements::FilterElement);
    host.On(Family::Element, acapi::kElementGetTrimType, *this, &Elements::AnswerTrimType);
    host.On(Family::Element, acapi::kElementTrimElementsWith, *this, &Elements::TrimElementsWith);
}

GSErrCode Elements::CheckChange(const Element& element, const API_Element& changed)
{
    std::string why;
    GSErrCode refused = CheckChangeable(element, why);
    if (refused == acapi::kNoError &&
        (changed.header.layer != element.layer || changed.header.floorInd != element.floor))
        refused = CheckPlace(changed.header, *host_.Databases().FindElementDatabase(element.database), why);
    if (refused != acapi::kNoError)
        host_.LogDetail(why);
    return refused;
}

GSErrCode Elements::CreateElement(API_Element& record, const API_ElementMemo* memo)
{
    const API_Elem_Head& head = record.header;
    host_.LogDetail("type " + std::to_string(head.typeID));
    if (head.typeID < 1 || head.typeID > 255)
        return acapi::kErrBadParameter;
    if (!host_.Project().IsOpen())
        return acapi::kErrNoProject;
    if (head.hasMemo && memo == nullptr) {
        host_.LogDetail("says it has a memo and comes without one");
        return acapi::kErrBadParameter;
    }
    Database& database = host_.Databases().GetElementDatabase(host_.Databases().GetCurrent());
    std::string why;
    if (const GSErrCode refused = CheckPlace(head, database, why); refused != acapi::kNoError) {
        host_.LogDetail(why);
        return refused;
    }
    Element element;
    element.SetRecord(record);
    if (element.type == acapi::kSectionElementType &&
        (!ShowsModel(database.type) || Find(element.GetParentGuid()) == nullptr)) {
        host_.LogDetail("a section element standing for no element of the project, or outside a view that "
                        "cuts or looks at the model");
        return acapi::kErrBadParameter;
    }
    std::optional<MemoParts> parts;
    if (!TakeMemoParts(host_, memo, parts))
        return acapi::kErrBadParameter;
    if (parts)
        element.memo = std::move(*parts);
    CountSectionLine(element);
    element.database = database.guid;
    element.lockId = 0;
    element.lockValue = 0;
    element.modiStamp = 1;
    element.hotlink = GS::Guid();
    Element* made = Add(std::move(element));
    if (made == nullptr)
        return acapi::kErrGeneral;
    record.header = made->GetHead();
    host_.LogDetail(made->guid + ", " + PartsText(made->memo.GetCount()));
    host_.Notice("created " + Describe(*made) + " in the " + Databases::Describe(database) +
                 KindDetail(*made, host_.Library(), host_.Storeys()));
    return acapi::kNoError;
}

GSErrCode Elements::ChangeElement(API_Element& record, const API_Element* mask, const API_ElementMemo* memo,
                                  const acapi::ElementChangeQuery& query)
{
    Element* element = FindNamed(&record.header.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*element));
    if (record.header.typeID != 0 && record.header.typeID != element->type)
        return acapi::kErrBadParameter;
    API_Element changed;
    element->GetRecord(changed);
    const std::vector<ToolDefaults::Field>& kindFields = host_.ToolDefaults().GetKindFields(element->type);
    const size_t taken = mask != nullptr ? TakeMarked(changed, record, *mask, kindFields) : 0;
    if (const GSErrCode refused = CheckChange(*element, changed); refused != acapi::kNoError)
        return refused;
    std::optional<MemoParts> parts;
    if (!TakeMemoParts(host_, memo, parts))
        return acapi::kErrBadParameter;
    element->SetRecord(changed);
    if (parts) {
        element->memo.Replace(*parts, query.memoMask, query.withDelete);
        CountSectionLine(*element);
    }
    ++element->modiStamp;
    record.header = element->GetHead();
    std::string detail = ": " + FieldsText(taken);
    if (parts)
        detail += ", memo mask " + MaskText(query.memoMask) + (query.withDelete ? " with delete" : "");
    host_.LogDetail(detail);
    host_.Notice("changed " + Describe(*element) + KindDetail(*element, host_.Library(), host_.Storeys()));
    std::vector<Pending> pending;
    NotifyObserver(pending, acapi::kNotifyElementEdit, *element);
    Deliver(std::move(pending));
    return acapi::kNoError;
}

GSErrCode Elements::ChangeParameters(const GS::Array<API_Elem_Head>& heads, const API_Element& values,
                                     const API_ElementMemo* memo, const API_Element& mask)
{
    if (heads.IsEmpty())
        return acapi::kErrBadParameter;
    std::vector<Element*> targets;
    for (const API_Elem_Head& head : heads) {
        Element* element = FindNamed(&head.guid);
        if (element == nullptr)
            return acapi::kErrBadParameter;
        if (std::find(targets.begin(), targets.end(), element) == targets.end())
            targets.push_back(element);
    }
    std::optional<MemoParts> parts;
    if (!TakeMemoParts(host_, memo, parts))
        return acapi::kErrBadParameter;
    // All or none: every element is checked before any changes.
    std::vector<API_Element> changed(targets.size());
    size_t taken = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        const Element& element = *targets[i];
        element.GetRecord(changed[i]);
        taken = TakeMarked(changed[i], values, mask, host_.ToolDefaults().GetKindFields(element.type));
        if (const GSErrCode refused = CheckChange(element, changed[i]); refused != acapi::kNoError)
            return refused;
    }
    std::vector<Pending> pending;
    for (size_t i = 0; i < targets.size(); ++i) {
        Element& element = *targets[i];
        element.SetRecord(changed[i]);
        if (parts) {
            element.memo.Merge(*parts);
            CountSectionLine(element);
        }
        ++element.modiStamp;
        host_.Notice("changed " + Describe(element) + KindDetail(element, host_.Library(), host_.Storeys()));
        NotifyObserver(pending, acapi::kNotifyElementEdit, element);
    }
    host_.LogDetail(std::to_string(targets.size()) + (targets.size() == 1 ? " element, " : " elements, ") +
                    FieldsText(taken) + (parts ? ", " + PartsText(parts->GetCount()) : std::string()));
    Deliver(std::move(pending));
    return acapi::kNoError;
}

GSErrCode Elements::GetMemo(const API_Guid& guid, API_ElementMemo& memo, const uint32_t* mask)
{
    const uint32_t parts = mask != nullptr ? *mask : acapi::kMemoEveryPart;
    Element* element = Find(guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    size_t count = 0;
    // A wall's windows and doors are the host's to list, from the owners they name.
    const bool listsOpenings = element->type == acapi::kWallType &&
                               (MaskNamesField(parts, kWallWindowsField) || MaskNamesField(parts, kWallDoorsField));
    MemoParts withOpenings;
    if (listsOpenings) {
        withOpenings = element->memo;
        ListWallOpenings(withOpenings, *element, GetAll());
    }
    if (!(listsOpenings ? withOpenings : element->memo).HandOut(memo, parts, &count))
        return acapi::kErrGeneral;
    if (host_.IsLogging())
        host_.LogDetail(Describe(*element) + ": mask " + MaskText(parts) + ", " + PartsText(count));
    return acapi::kNoError;
}

GSErrCode Elements::GetParentElement(API_Element& record, API_ElementMemo* memo, const uint32_t* mask)
{
    if (notifiedElement_ == nullptr) {
        host_.LogDetail("outside an element notification");
        return acapi::kErrGeneral;
    }
    const Element* now = Find(notifiedElement_->guid);
    const Element& element = now != nullptr ? *now : *notifiedElement_;
    size_t count = 0;
    if (memo != nullptr && !element.memo.HandOut(*memo, mask != nullptr ? *mask : acapi::kMemoEveryPart, &count))
        return acapi::kErrGeneral;
    GS::Guid own;
    own.ConvertFromString(element.guid.c_str());
    FillRecord(element, own, record);
    host_.LogDetail(Describe(element) + (now != nullptr ? "" : " (deleted)") +
                    (memo != nullptr ? ": " + PartsText(count) : std::string()));
    return acapi::kNoError;
}

GSErrCode Elements::GetElementList(const acapi::ElementListQuery& query, GS::Array<API_Guid>& list)
{
    list.Clear();
    if (query.typeID < 0 || query.typeID > 255 || (query.filterBits & ~acapi::kFilterEditable) != 0 ||
        !query.renovationFilter.IsNull()) {
        host_.LogDetail("type " + std::to_string(query.typeID) + ", filter " + MaskText(query.filterBits));
        return acapi::kErrBadParameter;
    }
    Database& database = host_.Databases().GetElementDatabase(host_.Databases().GetCurrent());
    const bool editable = (query.filterBits & acapi::kFilterEditable) != 0;
    if (auto found = byDatabase_.find(database.guid); found != byDatabase_.end()) {
        list.SetCapacity(static_cast<uint32_t>(found->second.entries.size() - found->second.holes));
        for (const InDatabase& entry : found->second.entries) {
            if (entry.element == nullptr)
                continue;
            const Element& element = *entry.element;
            if ((query.typeID != 0 && element.type != query.typeID) ||
                (query.variationID != 0 && element.variation != query.variationID) ||
                (editable && !IsEditable(element)))
                continue;
            list.Push(entry.guid);
        }
    }
    if (host_.IsLogging())
        host_.LogDetail(Databases::Describe(database) + ", type " + std::to_string(query.typeID) + ", filter " +
                        MaskText(query.filterBits) + ": " + std::to_string(list.GetSize()));
    return acapi::kNoError;
}

GSErrCode Elements::FilterElement(const API_Guid& guid, acapi::ElementFilterQuery& query)
{
    query.passes = false;
    const Element* element = Find(guid);
    if (element == nullptr || (query.filterBits & ~acapi::kFilterEditable) != 0 || !query.renovationFilter.IsNull())
        return acapi::kErrBadParameter;
    query.passes = (query.variationID == 0 || query.variationID == element->variation) &&
                   ((query.filterBits & acapi::kFilterEditable) == 0 || IsEditable(*element));
    if (host_.IsLogging())
        host_.LogDetail(Describe(*element) + ", filter " + MaskText(query.filterBits) + ": " +
                        (query.passes ? "passes" : "fails"));
    return acapi::kNoError;
}

GSErrCode Elements::AnswerTrimType(const API_Guid& trimmed, const API_Guid& trimming, uint32_t& type)
{
    const Element* one = Find(trimmed);
    const Element* by = Find(trimming);
    if (one == nullptr || by == nullptr || one == by)
        return acapi::kErrBadParameter;
    type = GetTrimType(trimmed, trimming);
    host_.LogDetail(Describe(*one) + " by " + Describe(*by) + ": " + SelectorText(type));
    return acapi::kNoError;
}

GSErrCode Elements::TrimElementsWith(const GS::Array<API_Guid>& guids, const API_Guid& with, const uint32_t& type)
{
    const Element* trimming = Find(with);
    if (guids.IsEmpty() || trimming == nullptr || type == acapi::kTrimNone)
        return acapi::kErrBadParameter;
    std::vector<std::pair<API_Guid, Element*>> targets;
    for (const API_Guid& guid : guids) {
        Element* target = Find(guid);
        if (target == nullptr || target == trimming)
            return acapi::kErrBadParameter;
        std::string why;
        if (const GSErrCode refused = CheckChangeable(*target, why); refused != acapi::kNoError) {
            host_.LogDetail(why);
            return refused;
        }
        if (std::none_of(targets.begin(), targets.end(), [&](const auto& t) { return t.second == target; }))
            targets.emplace_back(guid, target);
    }
    host_.LogDetail(std::to_string(targets.size()) + " with " + Describe(*trimming) + ", " + SelectorText(type));
    std::vector<Pending> pending;
    for (const auto& [guid, target] : targets) {
        SetTrimType(guid, with, type);
        ++target->modiStamp;
        host_.Notice("trimmed " + Describe(*target) + " with " + Describe(*trimming) + " (" + SelectorText(type) +
                     ")");
        NotifyObserver(pending, acapi::kNotifyElementEdit, *target);
    }
    Deliver(std::move(pending));
    return acapi::kNoError;
}

}  // namespace sim
