#include "framework/element/ComponentElem.h"

#include "framework/library/ComponentSource.h"
#include "framework/library/Library.h"
#include "framework/project/Drawing.h"
#include "framework/project/MemoStore.h"
#include "framework/runtime/ElementId.h"
#include "framework/foundation/FamilyGuid.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Library.h"
#include "host/acapi/Parameters.h"
#include "host/gs/UniString.h"

#include <memory>
#include <utility>

namespace morvaine {

ComponentElem::ComponentElem(const ElementVuve& link, const ComponentVuve& part) : Element(link), part_(part) {}

ComponentElem::ComponentElem(const ComponentElem& other)
    : Element(other), ComponentParameterMemo(other), GableMemo(other), part_(other.part_)
{
}

ComponentElem::~ComponentElem() = default;

double ComponentElem::GetHeight() { return GetZzyzx(); }

void ComponentElem::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    if (!MemoLoadOnDemand) {
        if (!GableMemo::GetLoadedFlag() || !GableMemo::IsLoaded())
            mask |= GableMemo::GetMemoMask();
        if (!ComponentParameterMemo::GetLoadedFlag() || !ComponentParameterMemo::IsLoaded())
            mask |= ComponentParameterMemo::GetMemoMask();
    }
    const bool gables = (mask & GableMemo::GetMemoMask()) != 0;
    const bool parameters = (mask & ComponentParameterMemo::GetMemoMask()) != 0;
    if (store == nullptr)
        if (Drawing* drawing = GetVuve().GetDrawing())
            store = std::make_unique<ElementMemoStore>(drawing->GetMemo(GetVuve(), mask));
    if (store == nullptr && parameters) {
        // Not placed yet: the element starts with its part's default parameters.
        store = std::make_unique<ElementMemoStore>();
        LoadDefaults(*store, false);
    }
    if (store == nullptr) {
        if (gables)
            GableMemo::SetLoadedFlag(true);
        return;
    }
    if (gables)
        GableMemo::ReadFrom(*store);
    if (parameters)
        ParameterMemo::ReadFrom(*store);
}

ElementMemoPtr ComponentElem::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    ElementMemoStore store;
    if (!GableMemo::WriteTo(store) || !ParameterMemo::WriteTo(store))
        return nullptr;
    if (store.GetHandle(MemoPart::kParameters) != nullptr)
        mask |= ComponentParameterMemo::GetMemoMask();
    if (store.GetHandle(MemoPart::kGables) != nullptr)
        mask |= GableMemo::GetMemoMask();
    return store.Release();
}

bool ComponentElem::GetComponentFlag() const { return false; }

void ComponentElem::SetComponentVuve(const ComponentVuve& part, bool resetDefaults, bool reloadParameters)
{
    part_ = part;
    source_.reset();
    ClearElement3D();
    Reload(resetDefaults, reloadParameters, false);
}

void ComponentElem::SetComponentFlag(bool) {}

ComponentVuve ComponentElem::GetLibraryPart() const { return part_; }

bool ComponentElem::StoreAsDefaults() { return Element::StoreAsDefaults(); }

void ComponentElem::FillParameterOwner(API_ParamOwnerType& owner, bool& isDefault)
{
    owner.typeID = GetElementID().GetType();
    if (!IsValid()) {
        isDefault = true;
        owner.variationID = GetVariation();
    } else if (!isDefault) {
        owner.guid = GetGuid().GetHostGuid();
    } else {
        owner.variationID = GetVariation();
    }
}

ComponentSource* ComponentElem::GetComponentSource()
{
    if (source_ == nullptr)
        if (Library* library = part_.GetLibrary())
            source_ = library->GetSource(part_);
    return source_.get();
}

String ComponentElem::GetPartID()
{
    const ComponentSource* source = GetComponentSource();
    return source != nullptr ? String(source->GetOwnID()) : String();
}

String ComponentElem::GetParentID()
{
    const ComponentSource* source = GetComponentSource();
    return source != nullptr ? String(source->GetParentID()) : String();
}

String ComponentElem::GetPartName()
{
    if (const ComponentSource* source = GetComponentSource())
        return source->GetName();
    API_Guid guid = GetGuid().GetHostGuid();
    GS::UniString name;
    if (ACAPI_Goodies(acapi::kGetElementLibPartName, &guid, &name) != acapi::kNoError)
        return String();
    return String(name);
}

bool ComponentElem::RedrawElement()
{
    API_Elem_Head head{};
    GetVuve().FillHead(head);
    return ACAPI_Database(acapi::kRedrawElement, &head) == acapi::kNoError;
}

bool ComponentElem::ReadPartFixedSize(uint8_t& flag) const
{
    if (!part_.IsValid())
        return false;
    API_LibPartDetails details{};
    if (ACAPI_LibPart_GetDetails(part_.GetIndex(), &details) != acapi::kNoError)
        return false;
    flag = details.flag0;
    return true;
}

bool ComponentElem::ReadToolDefaults(API_Element& record, bool withMemo)
{
    ElementMemoPtr memo(withMemo ? new API_ElementMemo{} : nullptr);
    API_Element read;
    if (!GetDefaults(read, memo.get())) {
        record = API_Element();
        GetVuve().FillHead(record.header);
        return false;
    }
    record = read;
    record.header.hasMemo = true;
    if (memo != nullptr) {
        std::unique_ptr<MemoStore> store = std::make_unique<ElementMemoStore>(std::move(memo));
        LoadMemo(acapi::kMemoEveryPart, store);
    }
    return true;
}

}  // namespace morvaine
