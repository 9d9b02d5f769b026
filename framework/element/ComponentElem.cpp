/*
 * Connects an element to its library part and carries its gables and parameters between the host's
 * memo and the two memo bases. LoadParts takes or fetches a store and lets each base read its own
 * field; CreateHostMemo goes the other way, with both bases writing into one store. Each base has
 * its own loaded and held flags, so calls name the base they mean. The part's source is cached on
 * first use and dropped when the link changes.
 */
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
namespace {

// Whether the memo names the part: it wrote the part, or the part was read from the host or written
// before and is left empty now, so that the host drops its own. A part that could not be read is never
// named: the host keeps what it holds.
bool NamesPart(const MemoStore& store, MemoPart field, Memo& part)
{
    // Held is set as soon as something is written, so that a later write that leaves the part
    // empty still names it.
    if (store.GetHandle(field) != nullptr) {
        part.SetHeldFlag(true);
        return true;
    }
    return part.GetLoadedFlag() && part.GetHeldFlag();
}

}  // namespace

ComponentElem::ComponentElem(const ElementVuve& link, const ComponentVuve& part) : Element(link), part_(part) {}

// The source is not copied: the copy starts with none and looks it up through its own link.
ComponentElem::ComponentElem(const ComponentElem& other)
    : Element(other), ComponentParameterMemo(other), GableMemo(other), part_(other.part_)
{
}

ComponentElem::~ComponentElem() = default;

double ComponentElem::GetHeight() { return GetZzyzx(); }

void ComponentElem::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) { LoadParts(mask, store); }

HostRead ComponentElem::LoadParts(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // Without loading on demand the mask is widened to both parts, so a request for the gables
    // alone also reads parameters that are not loaded yet.
    if (!MemoLoadOnDemand) {
        if (!GableMemo::GetLoadedFlag() || !GableMemo::IsLoaded())
            mask |= GableMemo::GetMemoMask();
        if (!ComponentParameterMemo::GetLoadedFlag() || !ComponentParameterMemo::IsLoaded())
            mask |= ComponentParameterMemo::GetMemoMask();
    }
    const bool gables = (mask & GableMemo::GetMemoMask()) != 0;
    const bool parameters = (mask & ComponentParameterMemo::GetMemoMask()) != 0;
    // A store handed in counts as read and the host is not asked, which lets ReadToolDefaults feed
    // in a memo of its own.
    const HostRead read = store != nullptr ? HostRead::kRead : FetchElementMemo(GetVuve(), mask, store);
    switch (read) {
    case HostRead::kRead:
        if (gables)
            GableMemo::ReadFrom(*store);
        if (parameters)
            ParameterMemo::ReadFrom(*store);
        break;
    case HostRead::kNone:
        // Not placed yet: the element has no gables but those it was given, and starts with its part's
        // default parameters, read from a store left for the caller.
        if (gables)
            GableMemo::SetLoadedFlag(true);
        if (parameters) {
            store = std::make_unique<ElementMemoStore>();
            LoadDefaults(*store, false);
            ParameterMemo::ReadFrom(*store);
        }
        break;
    case HostRead::kRefused:
        // Nothing is known of the parts: they stay as they were, and a part not loaded is asked for
        // again at its next use.
        break;
    }
    return read;
}

ElementMemoPtr ComponentElem::CreateHostMemo(uint32_t& mask)
{
    // Cleared before the writes, so that the null return below leaves no bits set.
    mask = 0;
    ElementMemoStore store;
    if (!GableMemo::WriteTo(store) || !ParameterMemo::WriteTo(store))
        return nullptr;
    if (NamesPart(store, MemoPart::kParameters, static_cast<ParameterMemo&>(*this)))
        mask |= ComponentParameterMemo::GetMemoMask();
    // When the last gable was removed, the store's gable field stays null, but a part both loaded
    // and held still adds its bit.
    if (NamesPart(store, MemoPart::kGables, static_cast<GableMemo&>(*this)))
        mask |= GableMemo::GetMemoMask();
    return store.Release();
}

bool ComponentElem::GetComponentFlag() const { return false; }

void ComponentElem::SetComponentVuve(const ComponentVuve& part, bool resetDefaults, bool reloadParameters)
{
    part_ = part;
    // GetComponentSource only tests for null, so a source left here would go on answering for the
    // former part. Link and source change before Reload, so that it finds the new part through
    // either.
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
    // An element that is not valid turns the caller's isDefault to true; for a valid one the flag
    // stays as given and chooses between Guid and variation.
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
    // A lookup that gives nothing is not remembered, so the next call asks the library again. The
    // pointer returned lasts until the link changes or the element is destroyed.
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
    // The defaults go into a local record first, so the caller's record is replaced only once the
    // outcome is known.
    API_Element read;
    if (!GetDefaults(read, memo.get())) {
        record = API_Element();
        GetVuve().FillHead(record.header);
        return false;
    }
    record = read;
    // Set whether or not the memo was asked for, so it does not tell that the parts were loaded
    // here.
    record.header.hasMemo = true;
    if (memo != nullptr) {
        // The store takes over the memo. As it is not null, LoadParts reads the defaults from it
        // instead of fetching the element's own memo.
        std::unique_ptr<MemoStore> store = std::make_unique<ElementMemoStore>(std::move(memo));
        LoadMemo(acapi::kMemoEveryPart, store);
    }
    return true;
}

}  // namespace morvaine
