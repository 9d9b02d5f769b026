#include "framework/project/Drawing.h"

#include "framework/project/CutPlane.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Layer.h"
#include "framework/project/OwnedHandle.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Transformation.h"
#include "framework/foundation/HostMemory.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/Vector.h"
#include "host/acapi/Api.h"
#include "host/acapi/Automation.h"
#include "host/acapi/Edit.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Selection.h"
#include "host/gs/UniString.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

Drawing::Drawing(Project* project, const Guid& databaseGuid) : project_(project), databaseGuid_(databaseGuid) {}

Drawing::~Drawing() = default;

void Drawing::ClearCache() { selection_.reset(); }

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
    if (!MakeCurrent())
        return false;
    ClearSelection();
    if (SetLastError(SelectInHost(links, true, IsCutPlaneView())) != acapi::kNoError)
        return false;
    // What the host now holds, so that it need not be read back during this event.
    selection_.reset(links.Clone());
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
    selection_.reset();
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
    if (!MakeCurrent())
        return false;
    selection_.reset();
    return SelectInHost(links, false, true) == acapi::kNoError;
}

bool Drawing::RemoveVuveFromSelection(const ElementVuve& link)
{
    if (!MakeCurrent())
        return false;
    selection_.reset();
    API_Neig neig;
    link.GetNeig(neig, true);
    OwnedHandle<API_Neig> handle(OneRecordHandle(neig));
    return ACAPI_Element_Select(handle.Get(), 1, false) == acapi::kNoError;
}

bool Drawing::AddLinks(ElementVuveList& links, bool resolveSection)
{
    if (!MakeCurrent())
        return false;
    selection_.reset();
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
    if (count == 0)
        return false;
    auto list = std::make_unique<ElementVuveList>(count);
    for (uint32_t i = 0; i < count; ++i) {
        const API_Neig neig = neigs[i];
        list->push_back(new ElementVuve(neig, this));
    }
    firstSelected_ = *list->front();
    list->Sort();
    selection_ = std::move(list);
    return true;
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
    head.guid = guid.GetHostGuid();
    const bool read = SetLastError(ACAPI_Element_GetHeader(&head)) == acapi::kNoError;
    if (link != nullptr)
        *link = read ? ElementVuve(head, this) : ElementVuve();
    if (layer != nullptr)
        *layer = Layer(AttributeVuve(read ? head.layer : int16_t{0}, Layer::kTypeCode, nullptr));
    if (storey != nullptr) {
        *storey = nullptr;
        const uint32_t type = GetDatabaseType();
        if (read && (type == DatabaseKey::kFloorPlan || type == DatabaseKey::kModel3D))
            *storey = project_->GetPlan()->GetStorey(head.floorInd);
    }
    return read;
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

}  // namespace morvaine
