// The project's elements: what the user places, moves and deletes; the element functions the module
// calls (get, header, delete, edit, user data, observers, links, trim relations, the tool commands
// 'GRUP', 'UGRP', 'LOCK' and 'ULCK', 'GEFA' and the bounds 'CABO'); the notifications the module asked
// for ('IELO', 'CNEL'), the report of the edit being notified ('TRNP'), the element type of a neig id
// ('NTOE'); and the project file's "elements" section. What the module makes and changes of elements,
// their memos, lists and filters and trimming are in standin/sim/ElementChanges.cpp.
//
// The host's rules: every element belongs to one database of the open project (the floor plan unless
// it names a view) and is found by its Guid through an index, in whichever database it is: the element
// functions work whatever database is current. The tool commands work as the user's tools do, in the
// current database (the floor plan's for the 3D window): an element of another database fails the
// command, and nothing is changed then. No two elements or databases of the project share a
// Guid; the host gives what it makes Guids from the project's counter (standin/sim/Guids.h). Each
// database lists its elements in the order made.
//
// An element keeps what the module attached to it (user data, links to other elements, whether the
// observer hears of it) until it is deleted; deleting it drops its links both ways and its trim
// relations. An element keeps its memo parts by field number and its IFC data (standin/sim/IFCData.h),
// and a copy takes both. The host knows the box in space of an element a test, a session or its kind
// gave one; every edit takes it along (standin/sim/PlanEdits.h), a copy takes the edited box, and an
// element without one has no bounds. An edit takes a text's location (its record's) as well, a label's
// points, and the points of the other kinds the host knows; a wall's windows and doors go with it, and
// are deleted with it (the observer hears of each one it watches, after the wall). The user places
// elements only into an open project (kErrNoProject without one). The neig ids the host knows name the
// element types 1 to 31.
//
// Each edit of the user is one run of notifications per handler: kNotifyElementBegin, the notifications
// of the elements, kNotifyElementEnd. An element placed of a type the module asked about is reported to
// that request's handler and gets an observer; edits and deletions of elements with an observer go to
// the element observer, the module's own as the user's (its changes and trims too, as edits), at the
// end of the call that made them. A handler is never called from inside another: what the module does
// while a handler runs is told in a new run once the outermost handler has returned. An element deleted
// in a run keeps its links, for the handler to ask of them (ACAPI_ElementVuve_GetLinks), until that run
// has ended.

#include "standin/sim/Elements.h"

#include "standin/sim/CutPlaneMarkers.h"
#include "standin/sim/Databases.h"
#include "standin/sim/DraftingElements.h"
#include "standin/sim/Guids.h"
#include "standin/sim/Host.h"
#include "standin/sim/IFCData.h"
#include "standin/sim/Labels.h"
#include "standin/sim/ModelElements.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/PlanEdits.h"
#include "standin/sim/Project.h"
#include "standin/sim/Texts.h"
#include "host/acapi/Element.h"
#include "host/acapi/Environment.h"
#include "host/acapi/Errors.h"
#include "host/gs/Guid.h"
#include "host/gs/Memory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace sim {
namespace {

using Json = nlohmann::json;

constexpr size_t kHeadSize = sizeof(API_Elem_Head);

// The host's element types by neig id: the neig of the element itself for every type that has one.
const std::map<uint32_t, int32_t>& ElementTypesByNeig()
{
    static const std::map<uint32_t, int32_t> table = {
        {1, 1},   {5, 2},   {6, 3},   {10, 4},  {12, 5},  {13, 6},  {14, 7},  {15, 8},  {17, 9},
        {21, 10}, {27, 11}, {28, 12}, {29, 13}, {31, 14}, {32, 15}, {33, 16}, {34, 17}, {38, 18},
        {40, 19}, {44, 21}, {46, 22}, {48, 23}, {50, 24}, {51, 25}, {53, 26}, {55, 29}, {57, 31},
    };
    return table;
}

std::optional<GS::Guid> ParseGuid(const std::string& text)
{
    GS::Guid guid;
    if (guid.ConvertFromString(text.c_str()) != acapi::kNoError || guid.IsNull())
        return std::nullopt;
    return guid;
}

const char* ElementNotificationName(int32_t notification)
{
    switch (notification) {
    case acapi::kNotifyElementNew:
        return "new";
    case acapi::kNotifyElementEdit:
        return "edit";
    case acapi::kNotifyElementDelete:
        return "delete";
    default:
        return "other";
    }
}

// The elements a handle of `count` records names, each once, in order; false when the handle is
// shorter than the count or a record names no element.
template <typename Record>
bool FindAll(Elements& elements, Record** handle, int32_t count, std::vector<Element*>& found)
{
    if (count < 0)
        return false;
    if (count == 0)
        return true;
    if (handle == nullptr || *handle == nullptr ||
        static_cast<size_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(handle))) <
            static_cast<size_t>(count) * sizeof(Record))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        Element* element = elements.Find((*handle)[i].guid);
        if (element == nullptr)
            return false;
        if (std::find(found.begin(), found.end(), element) == found.end())
            found.push_back(element);
    }
    return true;
}

// The link from one element to another, with both elements; the link is null when there is none.
struct FoundLink {
    Element* source = nullptr;
    Element* target = nullptr;
    ElementLink* link = nullptr;
};

FoundLink FindLink(Elements& elements, const API_Guid& from, const API_Guid& to)
{
    FoundLink found;
    found.source = elements.Find(from);
    found.target = elements.Find(to);
    if (found.source != nullptr && found.target != nullptr) {
        auto link = std::find_if(found.source->links.begin(), found.source->links.end(),
                                 [&](const ElementLink& l) { return l.to == to; });
        if (link != found.source->links.end())
            found.link = &*link;
    }
    return found;
}

// A handle of the records, or null for none.
template <typename Record>
Record** NewHandleOf(const std::vector<Record>& records)
{
    if (records.empty())
        return nullptr;
    const auto size = static_cast<GSSize>(records.size() * sizeof(Record));
    GSHandle handle = BMAllocateHandle(size, kBMClear, 0);
    if (handle == nullptr)
        return nullptr;
    std::memcpy(*handle, records.data(), static_cast<size_t>(size));
    return reinterpret_cast<Record**>(handle);
}

// Edits the element and its box, and a text's location and a label's points with them; a box in space
// becomes the box of its edited corners.
void EditBy(Element& element, const PlanEdit& edit)
{
    const API_Coord position = edit.Apply(API_Coord{element.position.x, element.position.y});
    element.position = standin::Coord{position.x, position.y, edit.ApplyZ(element.position.z)};
    if (element.type == acapi::kTextElementType) {
        API_Element record;
        element.GetRecord(record);
        record.text.loc = edit.Apply(record.text.loc);
        element.SetRecord(record);
    }
    EditCutPlaneMarker(element, edit);
    EditLabel(element, edit);
    EditDrafting(element, edit);
    EditModel(element, edit);
    if (element.box) {
        API_Box3D& box = *element.box;
        const API_Box plan = edit.ApplyBox(API_Box{box.xMin, box.yMin, box.xMax, box.yMax});
        box = API_Box3D{plan.xMin, plan.yMin, edit.ApplyZ(box.zMin), plan.xMax, plan.yMax, edit.ApplyZ(box.zMax)};
    }
}

// What a notice says the edit did: "moved", "rotated", "mirrored" or "stretched".
const char* EditVerb(const PlanEdit& edit)
{
    switch (edit.GetType()) {
    case acapi::kEditRotate:
        return "rotated";
    case acapi::kEditMirror:
        return "mirrored";
    case acapi::kEditStretch:
        return "stretched";
    default:
        return "moved";
    }
}

std::string BytesText(size_t count) { return std::to_string(count) + (count == 1 ? " byte" : " bytes"); }

std::string FlagsText(uint32_t flags)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", flags);
    return text;
}

// The Guid under the key of a project file's entry.
GS::Guid GuidAtKey(const Json& entry, const char* key)
{
    const std::optional<GS::Guid> guid = ParseGuid(entry.at(key).get<std::string>());
    if (!guid)
        throw std::runtime_error(std::string("a \"") + key + "\" that is no Guid");
    return *guid;
}

// An element as an entry of the project file's "elements" section gives it, but for its Guid.
Element ElementFromJson(const Json& entry)
{
    Element element;
    element.type = entry.at("type").get<int32_t>();
    element.variation = entry.value("variation", 0u);
    const Json& position = entry.value("position", Json::array({0.0, 0.0, 0.0}));
    element.position = standin::Coord{position.at(0).get<double>(), position.at(1).get<double>(),
                                      position.at(2).get<double>()};
    element.observed = entry.value("observed", false);
    if (entry.contains("database"))
        element.database = GuidAtKey(entry, "database");
    element.floor = entry.value("floor", int16_t{0});
    element.layer = entry.value("layer", int16_t{1});
    element.renovation = entry.value("renovation", int16_t{0});
    element.hasMemo = entry.value("hasMemo", false);
    element.drawIndex = entry.value("drawIndex", uint8_t{0});
    element.lockId = entry.value("lockId", int16_t{0});
    element.lockValue = entry.value("lockValue", int16_t{0});
    element.modiStamp = entry.value("modiStamp", uint64_t{0});
    if (entry.contains("group"))
        element.group = GuidAtKey(entry, "group");
    if (entry.contains("hotlink"))
        element.hotlink = GuidAtKey(entry, "hotlink");
    if (entry.contains("drawingLink"))
        element.drawingLink = GuidAtKey(entry, "drawingLink");
    if (entry.contains("record")) {
        element.record = FromBase64(entry.at("record").get<std::string>());
        if (element.record.size() > sizeof(API_Element) - kHeadSize)
            throw std::runtime_error("an element record longer than the host's");
    }
    for (const Json& link : entry.value("links", Json::array()))
        element.links.push_back(ElementLink{GuidAtKey(link, "guid"), link.value("flags", 0u)});
    for (const Json& partner : entry.value("trims", Json::array())) {
        const std::optional<GS::Guid> trim = ParseGuid(partner.get<std::string>());
        if (!trim)
            throw std::runtime_error("a trim relation with something that is no Guid");
        element.trims.push_back(*trim);
    }
    for (const Json& trim : entry.value("trimTypes", Json::array())) {
        const std::string type = trim.at("type").get<std::string>();
        if (type.size() != 4)
            throw std::runtime_error("a trim type \"" + type + "\" that is no four-character code");
        uint32_t code = 0;
        for (char c : type)
            code = code << 8 | static_cast<uint8_t>(c);
        element.trimTypes.push_back(ElementTrim{GuidAtKey(trim, "by"), code});
    }
    if (entry.contains("memo"))
        element.memo = MemoParts::Load(entry.at("memo"));
    if (entry.contains("quantities")) {
        element.quantities = FromBase64(entry.at("quantities").get<std::string>());
        if (element.quantities.size() > API_ElementQuantity::kSize)
            throw std::runtime_error("element quantities longer than the host's");
    }
    if (entry.contains("box")) {
        const Json& box = entry.at("box");
        if (!box.is_array() || box.size() != 6)
            throw std::runtime_error("a \"box\" that is not six numbers");
        element.SetBox(API_Coord3D{box.at(0).get<double>(), box.at(1).get<double>(), box.at(2).get<double>()},
                       API_Coord3D{box.at(3).get<double>(), box.at(4).get<double>(), box.at(5).get<double>()});
    }
    if (entry.contains("userData")) {
        const Json& userData = entry.at("userData");
        element.userData = ElementUserData(RecordFromJson(userData), userData.value("flags", 0u));
    }
    return element;
}

}  // namespace

std::string BoxText(const API_Box3D& box)
{
    std::string text = "(";
    text += NumberText(box.xMin) + ", " + NumberText(box.yMin) + ", " + NumberText(box.zMin) + ") to (";
    text += NumberText(box.xMax) + ", " + NumberText(box.yMax) + ", " + NumberText(box.zMax) + ")";
    return text;
}

std::string BoxText(const API_Box& box)
{
    std::string text = "(";
    text += NumberText(box.xMin) + ", " + NumberText(box.yMin) + ") to (";
    text += NumberText(box.xMax) + ", " + NumberText(box.yMax) + ")";
    return text;
}

std::string Elements::Describe(const Element& element)
{
    return "element " + element.guid + " (type " + std::to_string(element.type) + ")";
}

uint32_t NeigIdOfType(int32_t type)
{
    for (const auto& [neig, neigType] : ElementTypesByNeig())
        if (neigType == type)
            return neig;
    return 0;
}

API_Elem_Head Element::GetHead() const
{
    GS::Guid own;
    own.ConvertFromString(guid.c_str());
    return GetHead(own);
}

API_Elem_Head Element::GetHead(const GS::Guid& own) const
{
    API_Elem_Head head{};
    head.typeID = type;
    head.variationID = variation;
    head.guid = own;
    head.floorInd = floor;
    head.layer = layer;
    head.renovationStatus = renovation;
    head.hasMemo = hasMemo;
    head.drawIndex = drawIndex;
    head.lockId = lockId;
    head.lockValue = lockValue;
    head.modiStamp = modiStamp;
    head.groupGuid = group;
    head.hotlinkGuid = hotlink;
    return head;
}

void Element::SetHead(const API_Elem_Head& head)
{
    type = head.typeID;
    variation = head.variationID;
    floor = head.floorInd;
    layer = head.layer;
    renovation = head.renovationStatus;
    hasMemo = head.hasMemo;
    drawIndex = head.drawIndex;
    lockId = head.lockId;
    lockValue = head.lockValue;
    modiStamp = head.modiStamp;
    group = head.groupGuid;
    hotlink = head.hotlinkGuid;
}

void Element::GetRecord(API_Element& element) const
{
    GS::Guid own;
    own.ConvertFromString(guid.c_str());
    GetRecord(element, own);
}

void Element::GetRecord(API_Element& element, const GS::Guid& own) const
{
    // The Guid may lie in the record being filled.
    const GS::Guid id = own;
    element = API_Element();
    element.header = GetHead(id);
    if (!record.empty())
        std::memcpy(element.bytes + kHeadSize, record.data(), std::min(record.size(), sizeof element - kHeadSize));
}

void Element::SetRecord(const API_Element& element)
{
    SetHead(element.header);
    size_t used = sizeof element;
    while (used > kHeadSize && element.bytes[used - 1] == 0)
        --used;
    record.assign(element.bytes + kHeadSize, element.bytes + used);
}

void Element::SetBox(const API_Coord3D& corner, const API_Coord3D& otherCorner)
{
    box = API_Box3D{std::min(corner.x, otherCorner.x), std::min(corner.y, otherCorner.y),
                    std::min(corner.z, otherCorner.z), std::max(corner.x, otherCorner.x),
                    std::max(corner.y, otherCorner.y), std::max(corner.z, otherCorner.z)};
}

Element Element::SectionElementFor(int32_t parentType, const GS::Guid& parent)
{
    Element element;
    element.type = acapi::kSectionElementType;
    API_Element section{};
    section.header.typeID = acapi::kSectionElementType;
    section.sectElem.parentType = parentType;
    section.sectElem.parentGuid = parent;
    element.SetRecord(section);
    return element;
}

GS::Guid Element::GetParentGuid() const
{
    if (type != acapi::kSectionElementType)
        return GS::Guid();
    API_Element section;
    GetRecord(section);
    return section.sectElem.parentGuid;
}

Elements::Elements(Host& host) : host_(host)
{
    SetHandlers(host);
    SetChangeHandlers(host);
    SetQueryHandlers(host);
    SetDraftingHandlers(host);
}

void Elements::SetHandlers(Host& host)
{
    host.On(Family::Notify, acapi::kInstallElementObserver, *this, &Elements::InstallObserver);
    host.On(Family::Notify, acapi::kCatchNewElement, *this, &Elements::CatchNewElement);
    host.On(Family::Function, kGetTranParams, *this, &Elements::GetTranParams);
    host.On(Family::Goodies, acapi::kNeigToElementType, *this, &Elements::NeigToElementType);
    host.On(Family::Element, acapi::kElementGet, *this, &Elements::GetElement);
    host.On(Family::Database, acapi::kGetElementFromAnywhere, *this, &Elements::GetElementFromAnywhere);
    host.On(Family::Element, acapi::kElementGetHeader, *this, &Elements::GetHeader);
    host.On(Family::Element, acapi::kElementDelete, *this, &Elements::DeleteElements);
    host.On(Family::Element, acapi::kElementEdit, *this, &Elements::EditElements);
    host.On(Family::Element, acapi::kElementGetUserData, *this, &Elements::GetUserData);
    host.On(Family::Element, acapi::kElementSetUserData, *this, &Elements::SetUserData);
    host.On(Family::Element, acapi::kElementDeleteUserData, *this, &Elements::DeleteUserData);
    host.On(Family::Element, acapi::kElementGetTrimElements, *this, &Elements::GetTrimElements);
    host.On(Family::Element, acapi::kElementAttachObserver, *this, &Elements::AttachObserver);
    host.On(Family::Element, acapi::kElementDetachObserver, *this, &Elements::DetachObserver);
    host.On(Family::ElementVuve, acapi::kElementVuveVuve, *this, &Elements::Link);
    host.On(Family::ElementVuve, acapi::kElementVuveGetLinks, *this, &Elements::GetLinks);
    host.On(Family::ElementVuve, acapi::kElementVuveUnlink, *this, &Elements::Unlink);
    host.On(Family::ElementVuve, acapi::kElementVuveGetVuveFlags, *this, &Elements::GetLinkFlags);
    host.On(Family::Database, acapi::kCalcBounds, *this, &Elements::CalcBounds);
    host.On(Family::Tool, acapi::kToolGroup, *this, &Elements::Group);
    host.On(Family::Tool, acapi::kToolUngroup, *this, &Elements::Ungroup);
    host.On(Family::Tool, acapi::kToolLock, *this, &Elements::Lock);
    host.On(Family::Tool, acapi::kToolUnlock, *this, &Elements::Unlock);
}

void Elements::FillRecord(const Element& element, const GS::Guid& own, API_Element& record)
{
    element.GetRecord(record, own);
    if (element.type == acapi::kSectionElementType)
        if (const Element* parent = Find(record.sectElem.parentGuid); parent != nullptr) {
            record.sectElem.parentType = parent->type;
            record.sectElem.parentVariation = parent->variation;
        }
}

Element* Elements::FindDescribed(const GS::Guid& guid)
{
    Element* element = Find(guid);
    if (element != nullptr && host_.IsLogging())
        host_.LogDetail(Describe(*element));
    return element;
}

Element* Elements::FindNamed(const API_Guid* guid, bool recordsThere)
{
    Element* element = guid != nullptr ? Find(*guid) : nullptr;
    if (element == nullptr || !recordsThere) {
        host_.LogDetail(guid != nullptr ? "no element " + GuidText(*guid) : "no element");
        return nullptr;
    }
    return element;
}

GSErrCode Elements::InstallObserver(acapi::ElementEventHandler handler)
{
    observer_ = handler;
    host_.LogDetail(handler != nullptr ? "installed" : "removed");
    return acapi::kNoError;
}

GSErrCode Elements::CatchNewElement(const acapi::ToolBoxItem* tool, acapi::ElementEventHandler handler)
{
    const int32_t type = tool != nullptr ? tool->typeID & 0xFF : 0;
    const uint32_t variation = tool != nullptr ? tool->variationID : 0;
    std::erase_if(newElementCatches_,
                  [&](const NewElementCatch& c) { return c.type == type && c.variation == variation; });
    if (handler != nullptr)
        newElementCatches_.push_back(NewElementCatch{type, variation, handler});
    host_.LogDetail(type == 0 ? "every type"
                              : "type " + std::to_string(type) + " variation " + std::to_string(variation));
    return acapi::kNoError;
}

GSErrCode Elements::GetTranParams(API_ActTranPars& transformation)
{
    if (!notifiedEdit_) {
        // A change or a trim of the element, and a deletion, have no transformation to report.
        host_.LogDetail(notifiedElement_ != nullptr ? "no transformation to report" : "outside an edit");
        return acapi::kErrGeneral;
    }
    transformation = *notifiedEdit_;
    host_.LogDetail(SelectorText(notifiedEdit_->typeID));
    return acapi::kNoError;
}

GSErrCode Elements::NeigToElementType(const uint32_t& neigId, int32_t& typeID) const
{
    auto found = ElementTypesByNeig().find(neigId);
    if (found == ElementTypesByNeig().end())
        return acapi::kErrBadParameter;
    typeID = found->second;
    return acapi::kNoError;
}

GSErrCode Elements::GetElement(API_Element& record)
{
    Element* element = Find(record.header.guid);
    if (element == nullptr || (record.header.typeID != 0 && record.header.typeID != element->type))
        return acapi::kErrBadParameter;
    if (host_.IsLogging())
        host_.LogDetail(Describe(*element));
    FillRecord(*element, record.header.guid, record);
    return acapi::kNoError;
}

GSErrCode Elements::GetElementFromAnywhere(const API_Guid& guid, API_Element& record)
{
    Element* element = FindDescribed(guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    FillRecord(*element, guid, record);
    return acapi::kNoError;
}

GSErrCode Elements::GetHeader(API_Elem_Head& head)
{
    Element* element = FindDescribed(head.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    head = element->GetHead(head.guid);
    return acapi::kNoError;
}

GSErrCode Elements::DeleteElements(API_Elem_Head** heads, const int32_t& count)
{
    std::vector<Element*> found;
    if (!FindAll(*this, heads, count, found))
        return acapi::kErrBadParameter;
    host_.LogDetail(std::to_string(found.size()));
    // As the user may not delete what is locked, neither may the module; and a wall's windows and doors
    // go with it, so they must be free to go too.
    std::vector<const Element*> going(found.begin(), found.end());
    for (Element* element : found)
        for (const Element* opening : OpeningsOf(*element, GetAll()))
            going.push_back(opening);
    for (const Element* element : going) {
        std::string why;
        if (const GSErrCode refused = CheckChangeable(*element, why); refused != acapi::kNoError) {
            host_.Notice("cannot delete: " + why);
            return refused;
        }
    }
    // An element named after its wall has gone with it already.
    std::vector<GS::Guid> guids;
    for (const Element* element : found)
        guids.push_back(*ParseGuid(element->guid));
    std::vector<Pending> pending;
    for (const GS::Guid& guid : guids)
        if (Element* element = Find(guid); element != nullptr)
            DeleteElement(*element, "deleted", pending);
    Deliver(std::move(pending));
    return acapi::kNoError;
}

GSErrCode Elements::EditElements(API_Neig** neigs, const int32_t& count, const API_EditPars& pars)
{
    std::vector<Element*> found;
    if (!FindAll(*this, neigs, count, found))
        return acapi::kErrBadParameter;
    host_.LogDetail(SelectorText(pars.typeID) + " " + std::to_string(found.size()));
    // An edit of a type the host does not make, or about no point or line, is told and not made.
    const std::optional<PlanEdit> edit = PlanEdit::FromHostRecord(pars);
    std::optional<API_ActTranPars> report;
    if (edit) {
        report = edit->GetReport();
    } else {
        report = API_ActTranPars{};
        report->typeID = pars.typeID;
    }
    std::vector<Pending> pending;
    std::vector<std::pair<Element*, int32_t>> edited;  // each element edited, with its first neig
    for (int32_t i = 0; i < count; ++i) {
        API_Neig& neig = (*neigs)[i];
        Element* element = Find(neig.guid);
        // An element named twice is edited once; its second neig names what its first names now.
        auto before = std::find_if(edited.begin(), edited.end(), [&](const auto& e) { return e.first == element; });
        if (before != edited.end()) {
            neig.guid = (*neigs)[before->second].guid;
            continue;
        }
        edited.emplace_back(element, i);
        if (!edit) {
            host_.Notice("edited " + Describe(*element) + " (" + SelectorText(pars.typeID) + ")");
            ++element->modiStamp;
            NotifyObserver(pending, acapi::kNotifyElementEdit, *element, report);
        } else if (!pars.withDelete) {
            // A copy is made and edited; the neig names the copy from now on.
            const Element* made = AddEditedCopy(*element, *edit);
            if (made == nullptr)
                return acapi::kErrGeneral;
            neig.guid = *ParseGuid(made->guid);
        } else {
            EditElement(*element, *edit, found);
            NotifyObserver(pending, acapi::kNotifyElementEdit, *element, report);
        }
    }
    Deliver(std::move(pending));
    return acapi::kNoError;
}

Element* Elements::AddEditedCopy(const Element& element, const PlanEdit& edit)
{
    Element copy = element;
    copy.guid.clear();
    copy.observed = false;
    copy.links.clear();
    copy.trims.clear();
    copy.trimTypes.clear();
    copy.modiStamp = 0;
    EditBy(copy, edit);
    Element* made = Add(std::move(copy));
    if (made == nullptr)
        return nullptr;
    host_.IFCData().Copy(*ParseGuid(element.guid), *ParseGuid(made->guid));
    host_.Notice("copied " + Describe(element) + " to " + made->guid + " " + edit.Describe());
    return made;
}

GSErrCode Elements::GetUserData(const API_Elem_Head& head, API_ElementUserData& userData)
{
    Element* element = FindDescribed(head.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    if (!element->userData)
        return acapi::kErrNoUserData;
    const std::vector<uint8_t>& bytes = element->userData->bytes;
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), kBMClear, 0);
    if (handle == nullptr)
        return acapi::kErrGeneral;
    if (!bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    userData.dataVersion = static_cast<int16_t>(element->userData->version);
    userData.platformSign = element->userData->platform;
    userData.flags = element->userData->flags;
    userData.dataHdl = handle;
    return acapi::kNoError;
}

GSErrCode Elements::SetUserData(const API_Elem_Head& head, const API_ElementUserData& userData)
{
    Element* element = Find(head.guid);
    if (element == nullptr || userData.dataHdl == nullptr)
        return acapi::kErrBadParameter;
    const auto size = static_cast<size_t>(BMGetHandleSize(userData.dataHdl));
    const auto* bytes = reinterpret_cast<const uint8_t*>(*userData.dataHdl);
    ElementUserData stored;
    stored.version = userData.dataVersion;
    stored.platform = userData.platformSign;
    stored.flags = userData.flags;
    if (size > 0)
        stored.bytes.assign(bytes, bytes + size);
    element->userData = std::move(stored);
    host_.LogDetail(Describe(*element) + ": " + BytesText(size));
    return acapi::kNoError;
}

GSErrCode Elements::DeleteUserData(const API_Elem_Head& head)
{
    Element* element = Find(head.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*element) + ": " +
                    (element->userData ? BytesText(element->userData->bytes.size()) : std::string("none")));
    element->userData.reset();
    return acapi::kNoError;
}

GSErrCode Elements::GetTrimElements(const API_Guid& guid, API_Guid**& trims, uint32_t& count)
{
    Element* element = Find(guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*element) + ": " + std::to_string(element->trims.size()));
    trims = NewHandleOf(element->trims);
    if (!element->trims.empty() && trims == nullptr)
        return acapi::kErrGeneral;
    count = static_cast<uint32_t>(element->trims.size());
    return acapi::kNoError;
}

GSErrCode Elements::AttachObserver(const API_Elem_Head& head)
{
    Element* element = FindDescribed(head.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    element->observed = true;
    return acapi::kNoError;
}

GSErrCode Elements::DetachObserver(const API_Elem_Head& head)
{
    Element* element = FindDescribed(head.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    element->observed = false;
    return acapi::kNoError;
}

GSErrCode Elements::Link(const API_Guid& from, const API_Guid& to, const uint32_t* flags)
{
    Element* source = Find(from);
    Element* target = Find(to);
    if (source == nullptr || target == nullptr || source == target)
        return acapi::kErrBadParameter;
    const uint32_t given = flags != nullptr ? *flags : 0;
    host_.LogDetail(Describe(*source) + " to " + Describe(*target) + ", flags " + FlagsText(given));
    auto link = std::find_if(source->links.begin(), source->links.end(),
                             [&](const ElementLink& l) { return l.to == to; });
    if (link != source->links.end()) {
        link->flags = given;
    } else {
        source->links.push_back(ElementLink{to, given});
        linkedFrom_[to].push_back(from);
    }
    return acapi::kNoError;
}

GSErrCode Elements::GetLinks(const API_Guid& guid, API_Guid**& links, uint32_t& count)
{
    // An element deleted in the operation being told keeps its links until its run ends.
    const Element* element = Find(guid);
    const bool gone = element == nullptr;
    if (gone) {
        const std::string text = GuidText(guid);
        auto deleted = std::find_if(goneInRun_.begin(), goneInRun_.end(),
                                    [&](const Element* e) { return e->guid == text; });
        element = deleted != goneInRun_.end() ? *deleted : nullptr;
    }
    if (element == nullptr)
        return acapi::kErrBadParameter;
    std::vector<API_Guid> targets;
    for (const ElementLink& link : element->links)
        targets.push_back(link.to);
    host_.LogDetail(element->guid + (gone ? " (deleted): " : ": ") + std::to_string(targets.size()));
    links = NewHandleOf(targets);
    if (!targets.empty() && links == nullptr)
        return acapi::kErrGeneral;
    count = static_cast<uint32_t>(targets.size());
    return acapi::kNoError;
}

GSErrCode Elements::Unlink(const API_Guid& from, const API_Guid& to)
{
    const FoundLink found = FindLink(*this, from, to);
    if (found.link == nullptr)
        return acapi::kErrBadParameter;
    host_.LogDetail(Describe(*found.source) + " from " + Describe(*found.target));
    const GS::Guid source = from;
    const GS::Guid target = found.link->to;
    std::erase_if(found.source->links, [&](const ElementLink& l) { return l.to == target; });
    if (auto linking = linkedFrom_.find(target); linking != linkedFrom_.end()) {
        std::erase(linking->second, source);
        if (linking->second.empty())
            linkedFrom_.erase(linking);
    }
    return acapi::kNoError;
}

GSErrCode Elements::GetLinkFlags(const API_Guid& from, const API_Guid& to, uint32_t& flags)
{
    const FoundLink found = FindLink(*this, from, to);
    if (found.link == nullptr)
        return acapi::kErrBadParameter;
    flags = found.link->flags;
    host_.LogDetail(found.source->guid + " to " + found.target->guid + ": " + FlagsText(flags));
    return acapi::kNoError;
}

GSErrCode Elements::CalcBounds(const API_Elem_Head& head, API_Box3D& box)
{
    Element* element = Find(head.guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    // A box a test or a session gave wins; a text or a label takes up what its record says, at the
    // scale of its database; walls and objects have the box their record gives them.
    std::optional<API_Box3D> bounds = element->box;
    if (!bounds && (element->type == acapi::kTextElementType || element->type == acapi::kLabelElementType)) {
        const Database* database = host_.Databases().FindElementDatabase(element->database);
        const double scale = database != nullptr ? database->scale : 100.0;
        API_Element record;
        element->GetRecord(record);
        bounds = element->type == acapi::kTextElementType ? TextBounds(record.text, scale)
                                                          : LabelBounds(record.label, scale);
    }
    if (!bounds)
        bounds = ModelBoxOf(*element, host_);
    if (!bounds) {
        host_.LogDetail(Describe(*element) + ": no box");
        return acapi::kErrBadParameter;
    }
    box = *bounds;
    host_.LogDetail(Describe(*element) + ": " + BoxText(box));
    return acapi::kNoError;
}

GSErrCode Elements::Group(API_Elem_Head** heads, const int32_t& count)
{
    return RunToolCommand(acapi::kToolGroup, "grouped", heads, count);
}

GSErrCode Elements::Ungroup(API_Elem_Head** heads, const int32_t& count)
{
    return RunToolCommand(acapi::kToolUngroup, "ungrouped", heads, count);
}

GSErrCode Elements::Lock(API_Elem_Head** heads, const int32_t& count)
{
    return RunToolCommand(acapi::kToolLock, "locked", heads, count);
}

GSErrCode Elements::Unlock(API_Elem_Head** heads, const int32_t& count)
{
    return RunToolCommand(acapi::kToolUnlock, "unlocked", heads, count);
}

GSErrCode Elements::RunToolCommand(uint32_t command, const char* done, API_Elem_Head** heads, int32_t count)
{
    std::vector<Element*> found;
    if (!FindAll(*this, heads, count, found))
        return acapi::kErrBadParameter;
    host_.LogDetail(std::to_string(found.size()));
    const GS::Guid current = host_.Databases().GetElementDatabase(host_.Databases().GetCurrent()).guid;
    for (const Element* element : found) {
        if (element->database != current) {
            host_.LogDetail(Describe(*element) + " is not in the current database");
            return acapi::kErrBadParameter;
        }
    }
    const GS::Guid group = command == acapi::kToolGroup && !found.empty() ? host_.Guids().New() : GS::Guid();
    for (Element* element : found) {
        std::string told = std::string(done) + " " + Describe(*element);
        switch (command) {
        case acapi::kToolGroup:
            element->group = group;
            told += " as group " + GuidText(group);
            break;
        case acapi::kToolUngroup:
            element->group = GS::Guid();
            break;
        case acapi::kToolLock:
            element->lockId = 1;
            break;
        default:
            element->lockId = 0;
            break;
        }
        ++element->modiStamp;
        host_.Notice(told);
    }
    return acapi::kNoError;
}

std::vector<Element*> Elements::GetAll()
{
    std::vector<Element*> all;
    all.reserve(elements_.size());
    for (Element& element : elements_)
        all.push_back(&element);
    return all;
}

std::vector<Element*> Elements::GetIn(const GS::Guid& database)
{
    auto found = byDatabase_.find(database);
    if (found == byDatabase_.end())
        return {};
    std::vector<Element*> in;
    in.reserve(found->second.entries.size() - found->second.holes);
    for (const InDatabase& entry : found->second.entries)
        if (entry.element != nullptr)
            in.push_back(entry.element);
    return in;
}

Element* Elements::Find(const std::string& guid)
{
    const std::optional<GS::Guid> parsed = ParseGuid(guid);
    return parsed ? Find(*parsed) : nullptr;
}

Element* Elements::Find(const GS::Guid& guid)
{
    const Slot* found = index_.Find(guid);
    return found == nullptr ? nullptr : &*found->element;
}

std::optional<GS::Guid> Elements::GuidFor(const std::string& given, std::string& problem)
{
    if (given.empty())
        return host_.Guids().New();
    const std::optional<GS::Guid> guid = ParseGuid(given);
    if (!guid)
        problem = given + " is no Guid";
    else if (Find(*guid) != nullptr)
        problem = "the project has an element " + given + " already";
    else if (host_.Databases().FindByGuid(*guid) != nullptr)
        problem = "the project has a database " + given;
    else
        return guid;
    return std::nullopt;
}

Element* Elements::Insert(Element element, const GS::Guid& guid)
{
    element.guid = GuidText(guid);
    elements_.push_back(std::move(element));
    auto stored = std::prev(elements_.end());
    std::vector<InDatabase>& inDatabase = byDatabase_[stored->database].entries;
    inDatabase.push_back(InDatabase{guid, &*stored});
    index_.Insert(guid, Slot{stored, inDatabase.size() - 1});
    for (const ElementLink& link : stored->links)
        linkedFrom_[link.to].push_back(guid);
    return &*stored;
}

Element* Elements::Add(Element element)
{
    std::string problem;
    const std::optional<GS::Guid> guid = GuidFor(element.guid, problem);
    if (!guid || host_.Databases().FindElementDatabase(element.database) == nullptr)
        return nullptr;
    return Insert(std::move(element), *guid);
}

void Elements::Remove(const GS::Guid& guid)
{
    const Slot* found = index_.Find(guid);
    if (found == nullptr)
        return;
    const Slot slot = *found;
    Element& element = *slot.element;
    // The selection of its database loses it, and the elements that link to it lose their links.
    if (Database* database = host_.Databases().FindElementDatabase(element.database); database != nullptr)
        std::erase_if(database->selection, [&](const SelectedElement& s) { return s.guid == guid; });
    if (auto from = linkedFrom_.find(guid); from != linkedFrom_.end()) {
        for (const GS::Guid& source : from->second)
            if (Element* linking = Find(source); linking != nullptr)
                std::erase_if(linking->links, [&](const ElementLink& l) { return l.to == guid; });
        linkedFrom_.erase(from);
    }
    for (const ElementLink& link : element.links)
        if (auto to = linkedFrom_.find(link.to); to != linkedFrom_.end())
            std::erase(to->second, guid);
    for (const GS::Guid& partner : element.trims)
        if (Element* other = Find(partner); other != nullptr) {
            std::erase(other->trims, guid);
            std::erase_if(other->trimTypes, [&](const ElementTrim& t) { return t.by == guid; });
        }
    DatabaseElements& inDatabase = byDatabase_[element.database];
    inDatabase.entries[slot.inDatabase].element = nullptr;
    ++inDatabase.holes;
    if (inDatabase.holes == inDatabase.entries.size()) {
        byDatabase_.erase(element.database);
    } else if (inDatabase.holes * 2 > inDatabase.entries.size()) {
        // The holes close up; the elements that move are found at their new places.
        size_t kept = 0;
        for (const InDatabase& entry : inDatabase.entries) {
            if (entry.element == nullptr)
                continue;
            index_.Find(entry.guid)->inDatabase = kept;
            inDatabase.entries[kept++] = entry;
        }
        inDatabase.entries.resize(kept);
        inDatabase.holes = 0;
    }
    elements_.erase(slot.element);
    index_.Erase(guid);
    host_.IFCData().Forget(guid);
}

bool Elements::AddTrimRelation(const GS::Guid& one, const GS::Guid& other)
{
    Element* first = Find(one);
    Element* second = Find(other);
    if (first == nullptr || second == nullptr || first == second)
        return false;
    if (std::find(first->trims.begin(), first->trims.end(), other) == first->trims.end()) {
        first->trims.push_back(other);
        second->trims.push_back(one);
    }
    return true;
}

bool Elements::RemoveTrimRelation(const GS::Guid& one, const GS::Guid& other)
{
    Element* first = Find(one);
    Element* second = Find(other);
    if (first == nullptr || second == nullptr ||
        std::find(first->trims.begin(), first->trims.end(), other) == first->trims.end())
        return false;
    std::erase(first->trims, other);
    std::erase(second->trims, one);
    std::erase_if(first->trimTypes, [&](const ElementTrim& t) { return t.by == other; });
    std::erase_if(second->trimTypes, [&](const ElementTrim& t) { return t.by == one; });
    return true;
}

bool Elements::SetTrimType(const GS::Guid& one, const GS::Guid& by, uint32_t type)
{
    Element* trimmed = Find(one);
    Element* trimming = Find(by);
    if (trimmed == nullptr || trimming == nullptr || trimmed == trimming)
        return false;
    std::erase_if(trimmed->trimTypes, [&](const ElementTrim& t) { return t.by == by; });
    if (type == acapi::kTrimNone)
        return true;
    AddTrimRelation(one, by);
    trimmed->trimTypes.push_back(ElementTrim{by, type});
    return true;
}

uint32_t Elements::GetTrimType(const GS::Guid& one, const GS::Guid& by)
{
    const Element* trimmed = Find(one);
    if (trimmed == nullptr)
        return acapi::kTrimNone;
    for (const ElementTrim& trim : trimmed->trimTypes)
        if (trim.by == by)
            return trim.type;
    return acapi::kTrimNone;
}


GSErrCode Elements::SetLocked(const std::string& guid, bool locked)
{
    Element* element = Find(guid);
    if (element == nullptr)
        return acapi::kErrBadParameter;
    element->lockId = locked ? 1 : 0;
    ++element->modiStamp;
    return acapi::kNoError;
}

void Elements::DeleteAllIn(const GS::Guid& database)
{
    for (Element* element : GetIn(database))
        Remove(*ParseGuid(element->guid));
}

void Elements::Clear()
{
    elements_.clear();
    index_.Clear();
    byDatabase_.clear();
    linkedFrom_.clear();
}

void Elements::NotifyObserver(std::vector<Pending>& pending, int32_t notification, const Element& element,
                              const std::optional<API_ActTranPars>& edit)
{
    if (element.observed && observer_ != nullptr)
        pending.push_back(Pending{observer_, notification, element, edit});
}

void Elements::Deliver(std::vector<Pending> pending)
{
    if (pending.empty())
        return;
    if (delivering_ > 0) {
        waiting_.insert(waiting_.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
        return;
    }
    struct Running {
        int32_t& depth;
        explicit Running(int32_t& d) : depth(d) { ++depth; }
        ~Running() { --depth; }
    } running(delivering_);
    for (;;) {
        // In the order of each handler's first notification.
        std::vector<acapi::ElementEventHandler> handlers;
        for (const Pending& item : pending)
            if (std::find(handlers.begin(), handlers.end(), item.handler) == handlers.end())
                handlers.push_back(item.handler);
        for (acapi::ElementEventHandler handler : handlers) {
            goneInRun_.clear();
            for (const Pending& item : pending)
                if (item.handler == handler && item.notification == acapi::kNotifyElementDelete)
                    goneInRun_.push_back(&item.element);
            API_NotifyElementType bracket{};
            bracket.notifID = acapi::kNotifyElementBegin;
            handler(&bracket);
            for (const Pending& item : pending) {
                if (item.handler != handler)
                    continue;
                host_.Notice(std::string("element notification ") + ElementNotificationName(item.notification) +
                             " of type " + std::to_string(item.element.type) + " " + item.element.guid);
                API_NotifyElementType notification{};
                notification.notifID = item.notification;
                notification.elemHead = item.element.GetHead();
                // The report of the edit and the notified element are there while the notification is
                // handled, and only then.
                struct Notified {
                    Elements& elements;
                    const std::optional<API_ActTranPars> edit;
                    const Element* element;
                    explicit Notified(Elements& e) : elements(e), edit(e.notifiedEdit_), element(e.notifiedElement_) {}
                    ~Notified()
                    {
                        elements.notifiedEdit_ = edit;
                        elements.notifiedElement_ = element;
                    }
                } restore(*this);
                if (item.notification == acapi::kNotifyElementEdit)
                    notifiedEdit_ = item.edit;
                notifiedElement_ = &item.element;
                handler(&notification);
            }
            bracket.notifID = acapi::kNotifyElementEnd;
            handler(&bracket);
            goneInRun_.clear();
        }
        if (waiting_.empty())
            break;
        pending = std::move(waiting_);
        waiting_.clear();
    }
}

GSErrCode Elements::Place(Element& element)
{
    if (!host_.Project().IsOpen()) {
        host_.Notice("cannot place an element: no project is open");
        return acapi::kErrNoProject;
    }
    const Database* database = host_.Databases().FindElementDatabase(element.database);
    if (database == nullptr) {
        host_.Notice("cannot place an element: the project has no database " + GuidText(element.database));
        return acapi::kErrBadParameter;
    }
    if (element.type == acapi::kSectionElementType) {
        // A section element shows a model element in a view that cuts or looks at the model.
        if (!ShowsModel(database->type)) {
            host_.Notice("cannot place a section element in the " + Databases::Describe(*database) +
                         ": only views that cut or look at the model hold them");
            return acapi::kErrBadParameter;
        }
        if (Find(element.GetParentGuid()) == nullptr) {
            host_.Notice("cannot place a section element: it stands for no element of the project");
            return acapi::kErrBadParameter;
        }
    }
    std::string problem;
    const std::optional<GS::Guid> guid = GuidFor(element.guid, problem);
    if (!guid) {
        host_.Notice("cannot place an element: " + problem);
        return acapi::kErrBadParameter;
    }
    element.guid = GuidText(*guid);
    std::vector<Pending> pending;
    for (const NewElementCatch& request : newElementCatches_) {
        if ((request.type == 0 || request.type == element.type) &&
            (request.variation == 0 || request.variation == element.variation)) {
            element.observed = true;
            pending.push_back(Pending{request.handler, acapi::kNotifyElementNew, element, std::nullopt});
        }
    }
    Insert(element, *guid);
    Deliver(std::move(pending));
    return acapi::kNoError;
}

void Elements::DeleteElement(Element& element, const std::string& verb, std::vector<Pending>& pending)
{
    // The openings name their wall: they are found while it is there.
    std::vector<GS::Guid> openings;
    for (const Element* opening : OpeningsOf(element, GetAll()))
        openings.push_back(*ParseGuid(opening->guid));
    // The element is gone before the module hears of it; the notification keeps its header.
    const Element gone = element;
    Remove(*ParseGuid(gone.guid));
    host_.Notice(verb + " " + Describe(gone));
    NotifyObserver(pending, acapi::kNotifyElementDelete, gone);
    for (const GS::Guid& guid : openings) {
        Element* opening = Find(guid);
        if (opening == nullptr)
            continue;
        const Element goneWithWall = *opening;
        Remove(guid);
        host_.Notice(Describe(goneWithWall) + " was deleted with its wall");
        NotifyObserver(pending, acapi::kNotifyElementDelete, goneWithWall);
    }
}

void Elements::EditElement(Element& element, const PlanEdit& edit, const std::vector<Element*>& editedToo)
{
    EditBy(element, edit);
    ++element.modiStamp;
    host_.Notice(std::string(EditVerb(edit)) + " " + Describe(element) + " " + edit.Describe());
    // A wall's windows and doors stand where it puts them: their places in space go with it, untold.
    // One the operation edits as well is edited once, on its own.
    for (Element* opening : OpeningsOf(element, GetAll())) {
        if (std::find(editedToo.begin(), editedToo.end(), opening) != editedToo.end())
            continue;
        EditBy(*opening, edit);
        ++opening->modiStamp;
        host_.Notice(Describe(*opening) + " went with its wall");
    }
}

GSErrCode Elements::Edit(const standin::ElementEdit& edit)
{
    std::vector<Element*> targets;
    for (const std::string& guid : edit.GetGuids()) {
        Element* element = Find(guid);
        if (element == nullptr)
            return acapi::kErrBadParameter;
        if (std::find(targets.begin(), targets.end(), element) == targets.end())
            targets.push_back(element);
    }
    if (edit.kind == standin::ElementEdit::Kind::Text &&
        (targets.size() != 1 || targets.front()->type != acapi::kTextElementType))
        return acapi::kErrBadParameter;
    std::optional<PlanEdit> planEdit;
    switch (edit.kind) {
    case standin::ElementEdit::Kind::Move:
        planEdit = PlanEdit::Move(edit.offset.x, edit.offset.y, edit.offset.z);
        break;
    case standin::ElementEdit::Kind::Rotate:
        planEdit = PlanEdit::Rotate(edit.offset.x, edit.offset.y, edit.angle);
        break;
    case standin::ElementEdit::Kind::Mirror:
        planEdit = PlanEdit::Mirror(API_Coord{edit.offset.x, edit.offset.y}, API_Coord{edit.axisEnd.x, edit.axisEnd.y});
        if (!planEdit)
            return acapi::kErrBadParameter;
        break;
    default:
        break;
    }
    // One operation: every element changes first, then each handler hears of all of them in one run. A
    // target is found again by its Guid, as a window or door named after its wall has gone with it when
    // the wall was deleted.
    std::vector<GS::Guid> guids;
    for (const Element* element : targets)
        guids.push_back(*ParseGuid(element->guid));
    std::vector<Pending> pending;
    for (const GS::Guid& guid : guids) {
        Element* element = Find(guid);
        if (element == nullptr)
            continue;
        if (planEdit) {
            EditElement(*element, *planEdit, targets);
            NotifyObserver(pending, acapi::kNotifyElementEdit, *element, planEdit->GetReport());
        } else if (edit.kind == standin::ElementEdit::Kind::Text) {
            RewriteUserText(*element, edit.text);
            ++element->modiStamp;
            host_.Notice("the user wrote into the text " + element->guid + ": " + QuotedCharacters(&element->memo));
            NotifyObserver(pending, acapi::kNotifyElementEdit, *element);
        } else {
            DeleteElement(*element, "the user deleted", pending);
        }
    }
    Deliver(std::move(pending));
    return acapi::kNoError;
}

Json Elements::Save() const
{
    Json section = Json::array();
    for (const Element& element : elements_) {
        Json entry = {{"type", element.type},
                      {"variation", element.variation},
                      {"guid", element.guid},
                      {"position", {element.position.x, element.position.y, element.position.z}},
                      {"observed", element.observed},
                      {"floor", element.floor},
                      {"layer", element.layer},
                      {"renovation", element.renovation},
                      {"hasMemo", element.hasMemo},
                      {"drawIndex", element.drawIndex},
                      {"lockId", element.lockId},
                      {"lockValue", element.lockValue},
                      {"modiStamp", element.modiStamp}};
        if (!element.database.IsNull())
            entry["database"] = GuidText(element.database);
        if (!element.group.IsNull())
            entry["group"] = GuidText(element.group);
        if (!element.hotlink.IsNull())
            entry["hotlink"] = GuidText(element.hotlink);
        if (!element.drawingLink.IsNull())
            entry["drawingLink"] = GuidText(element.drawingLink);
        if (!element.record.empty())
            entry["record"] = Base64(element.record);
        if (!element.links.empty()) {
            Json links = Json::array();
            for (const ElementLink& link : element.links)
                links.push_back({{"guid", GuidText(link.to)}, {"flags", link.flags}});
            entry["links"] = links;
        }
        if (!element.trims.empty()) {
            Json trims = Json::array();
            for (const GS::Guid& partner : element.trims)
                trims.push_back(GuidText(partner));
            entry["trims"] = trims;
        }
        if (!element.trimTypes.empty()) {
            Json types = Json::array();
            for (const ElementTrim& trim : element.trimTypes)
                types.push_back({{"by", GuidText(trim.by)}, {"type", SelectorText(trim.type)}});
            entry["trimTypes"] = types;
        }
        if (!element.memo.IsEmpty())
            entry["memo"] = element.memo.Save();
        if (!element.quantities.empty())
            entry["quantities"] = Base64(element.quantities);
        if (element.box) {
            const API_Box3D& box = *element.box;
            entry["box"] = {box.xMin, box.yMin, box.zMin, box.xMax, box.yMax, box.zMax};
        }
        if (element.userData) {
            entry["userData"] = RecordToJson(*element.userData);
            entry["userData"]["flags"] = element.userData->flags;
        }
        section.push_back(std::move(entry));
    }
    return section;
}

std::function<void()> Elements::Load(const Json& section)
{
    std::vector<std::pair<GS::Guid, Element>> read;
    std::unordered_map<GS::Guid, bool, GuidHash> seen;
    if (!section.is_null()) {
        for (const Json& entry : section) {
            const GS::Guid guid = GuidAtKey(entry, "guid");
            if (!seen.emplace(guid, true).second)
                throw std::runtime_error("two elements of one Guid");
            read.emplace_back(guid, ElementFromJson(entry));
        }
    }
    // A trim relation binds two elements of the file, and each lists the other.
    std::unordered_map<GS::Guid, Element*, GuidHash> byGuid;
    for (auto& [guid, element] : read)
        byGuid.emplace(guid, &element);
    for (auto& [guid, element] : read)
        for (const GS::Guid& partner : element.trims) {
            auto other = byGuid.find(partner);
            if (other == byGuid.end() || partner == guid)
                throw std::runtime_error("a trim relation with an element the file does not have");
            std::vector<GS::Guid>& back = other->second->trims;
            if (std::find(back.begin(), back.end(), guid) == back.end())
                back.push_back(guid);
        }
    // A trim type goes with a trim relation.
    for (auto& [guid, element] : read)
        for (const ElementTrim& trim : element.trimTypes)
            if (std::find(element.trims.begin(), element.trims.end(), trim.by) == element.trims.end())
                throw std::runtime_error("a trim type without its trim relation");
    return [this, read = std::move(read)] {
        Clear();
        for (const auto& [guid, element] : read)
            Insert(element, guid);
    };
}

}  // namespace sim
