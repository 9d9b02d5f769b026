/*
 * Supplies the behaviour that kinds of element share and the neutral answers they override. Host
 * calls about user data, observing, bounds and defaults are addressed from the element's link,
 * while layer, phase, lock and similar settings live in the record the kind supplies through
 * GetHostRecord. The 3D model is built on first use and cached; it feeds the bounds, and the
 * bounds feed height, width and depth. Pending edits form a list with the newest first. Memory of
 * large deleted elements is recycled per thread by the class's own operator new and delete.
 */
#include "framework/project/Element.h"

#include "framework/project/ArrowStyle.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Body.h"
#include "framework/project/Drawing.h"
#include "framework/project/Element3D.h"
#include "framework/project/ElementVuveList.h"
#include "framework/project/Memo.h"
#include "framework/project/OwnedHandle.h"
#include "framework/project/Pattern.h"
#include "framework/project/Plan.h"
#include "framework/project/Storey.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/ProjectServices.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/Leveller.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/Tolerances.h"
#include "framework/geometry/TransformList.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/MemoryBlock.h"
#include "framework/foundation/Platform.h"
#include "framework/foundation/ScopeExit.h"
#include "framework/foundation/Vector.h"
#include "host/acapi/Api.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"
#include "host/acapi/Geometry.h"
#include "host/acapi/StoryVisibility.h"
#include "host/acapi/Teamwork.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

namespace morvaine {
namespace {

// One pointer for the whole process, null until a reader is installed; GetShapePrimitives tests it
// before the call.
ShapePrimitivesReader shapePrimitivesReader = nullptr;

ProjectServices& TheProject() { return HostEnvironment::Get().GetProject(); }

// The header that names the element to the host's element functions.
API_Elem_Head HeadOf(const ElementVuve& link)
{
    API_Elem_Head head;
    link.GetHead(head);
    return head;
}

// The blocks of deleted elements kept on this thread for the next elements of their size. Plain data,
// which stays usable to the end of the thread: an element deleted while the thread's other objects are
// destroyed finds the list closed and hands its block to the heap.
struct KeptElementBlocks {
    // A null block marks a free slot. The size is stored beside the block because reuse needs an
    // exact match and the sized delete must be given the size the block was allocated with.
    struct Kept {
        void* block;
        std::size_t size;
    };
    std::array<Kept, 4> kept;
    bool closed;
};
// Value initialisation gives four free slots and an open list. constinit makes the build fail if a
// member ever needs run-time initialisation, and adding a member with a destructor would end the
// guarantee that the list outlives the thread's other objects.
constinit thread_local KeptElementBlocks keptElementBlocks{};

// Smaller blocks come from the heap's lists of freed blocks of each size at little cost.
constexpr std::size_t kSmallestKeptElement = 1024;

// Hands every kept block back to the heap and keeps none from then on.
struct KeptElementBlocksRelease {
    ~KeptElementBlocksRelease()
    {
        // Nothing would release a block kept after this destructor has run, so the list is closed
        // and later deletions go straight to the heap.
        keptElementBlocks.closed = true;
        for (KeptElementBlocks::Kept& kept : keptElementBlocks.kept) {
            if (kept.block == nullptr)
                continue;
            // Undoes the poisoning done when the block was kept, so the heap gets back ordinary
            // memory.
            ASAN_UNPOISON_MEMORY_REGION(kept.block, kept.size);
            ::operator delete(std::exchange(kept.block, nullptr), kept.size);
        }
    }
};

}  // namespace

// ---- Storage --------------------------------------------------------------------------------------------------

void* Element::operator new(std::size_t size)
{
    // Only an exact size fits: with a block of 2048 bytes kept, a request for 2000 goes to the
    // heap. A looser match would later hand the sized delete a size that differs from the
    // allocated one.
    for (KeptElementBlocks::Kept& kept : keptElementBlocks.kept)
        if (kept.block != nullptr && kept.size == size) {
            // The constructor is about to write here, so the block must be accessible again before
            // it leaves the list.
            ASAN_UNPOISON_MEMORY_REGION(kept.block, size);
            return std::exchange(kept.block, nullptr);
        }
    return ::operator new(size);
}

// Because the destructor is virtual, size is that of the most derived object even when the
// deletion goes through an Element pointer. Blocks are therefore filed under the size their kind
// asked for in operator new.
void Element::operator delete(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    // A block of exactly 1024 bytes is kept, one of 1023 is not. The release object below is
    // constructed when a thread first gets this far, so a thread that keeps no block registers no
    // clean-up.
    if (size >= kSmallestKeptElement && !keptElementBlocks.closed) {
        // The blocks still kept when the thread ends go back to the heap then.
        static thread_local const KeptElementBlocksRelease release;
        // Takes the first free slot. With all four in use the loop ends without a return and the
        // block goes to the heap, which bounds what a thread can hold back.
        for (KeptElementBlocks::Kept& kept : keptElementBlocks.kept)
            if (kept.block == nullptr) {
                kept = KeptElementBlocks::Kept{block, size};
                // The slot's record lies outside the block, so the whole block can be poisoned
                // without hiding the list's own data.
                ASAN_POISON_MEMORY_REGION(block, size);
                return;
            }
    }
    ::operator delete(block, size);
}

ShapePrimitivesReader GetShapePrimitivesReader() { return shapePrimitivesReader; }

ShapePrimitivesReader InstallShapePrimitivesReader(ShapePrimitivesReader reader)
{
    // Handing back the former reader lets a caller install its own for a while and then restore
    // the old one. Installing null switches the primitives off.
    return std::exchange(shapePrimitivesReader, reader);
}

// ---- Construction -----------------------------------------------------------------------------------------

Element::Element(const ElementVuve& link) : link_(link) {}

// The edits are cloned, so popping or clearing them in one element leaves the other's alone. The
// model is only shared: ClearElement3D on one drops that element's reference and no more. The kept
// user data are left out of the list and start as null.
Element::Element(const Element& other)
    : link_(other.link_),
      transformations_(other.transformations_ != nullptr ? other.transformations_->Clone() : nullptr),
      element3D_(other.element3D_)
{
}

Element& Element::operator=(const Element& other)
{
    // Assigning an element to itself would otherwise clone its edits for nothing and drop its kept
    // user data at the end.
    if (this == &other)
        return *this;
    // Copied before anything changes, so that a failing copy leaves this element as it was.
    std::unique_ptr<TransformList> copy(other.transformations_ != nullptr ? other.transformations_->Clone() : nullptr);
    transformations_ = std::move(copy);
    link_ = other.link_;
    element3D_ = other.element3D_;
    // The kept bytes were read for the element the former link named.
    readUserData_.reset();
    return *this;
}

// Defaulted here and not in the header, because the unique_ptr members need complete types to
// delete and MemoryBlock, for one, is only declared there.
Element::~Element() = default;

// ---- Identity -----------------------------------------------------------------------------------------------

bool Element::IsValid() const { return link_.GetGuid().IsValid() && link_.IsValid(); }

const Guid& Element::GetGuid() const { return link_.GetGuid(); }

Drawing* Element::GetDrawing() const { return link_.GetDrawing(); }

element_id Element::GetElementID() const { return link_.GetElementID(); }

uint32_t Element::GetVariation() const { return link_.GetVariation(); }

const ElementVuve& Element::GetVuve() const { return link_; }

ElementVuve Element::GetOwner() const { return ElementVuve(); }

// ---- Storeys ------------------------------------------------------------------------------------------------

StoreyVisibility Element::GetStoreyVisibility() const { return StoreyVisibility(0, 0, false); }

String Element::GetRecordText() const { return String(); }

bool Element::IsOnStorey(const Storey& storey, double /*tolerance*/)
{
    const DatabaseKey& home = link_.GetHomeKey();
    if (!home.IsModel())
        return false;
    // Storeys are compared by index, not by address, so two Storey objects for the same floor
    // match. A model key without a storey answers false.
    const Storey* own = home.GetStorey();
    return own != nullptr && own->GetIndex().GetIndex() == storey.GetIndex().GetIndex();
}

bool Element::IsOnHomeStoreyOnly() const { return true; }

// ---- User data ----------------------------------------------------------------------------------------------

std::unique_ptr<MemoryBlock> Element::GetUserData(int16_t* version, int32_t* platformKind)
{
    // The database stays current afterwards; nothing here switches back to the one before.
    if (Drawing* drawing = GetDrawing())
        TheProject().SetCurrentDatabase(drawing);
    // The user data kept by KeepReadUserData are answered once; without them the host is asked.
    std::unique_ptr<MemoryBlock> data = std::move(readUserData_);
    // These two fields mean something only while readUserData_ held a block. They are not cleared
    // when it is taken, so both are replaced by the host's values when the move gave null.
    int16_t dataVersion = readUserDataVersion_;
    uint16_t platformSign = readUserDataSign_;
    if (data == nullptr) {
        API_Elem_Head head = HeadOf(link_);
        API_ElementUserData record{};
        const GSErrCode result = ACAPI_Element_GetUserData(&head, &record);
        // Having no user data is handled like success. The record was zeroed, so unless the host
        // wrote to it the block gets a null handle, the version is 0 and the sign is 0, which is
        // reported below as platform kind 2.
        if (result != acapi::kNoError && result != acapi::kErrNoUserData) {
            // The host hands out no handle on an error; one it did all the same is not kept.
            HostHandle discarded(record.dataHdl);
            if (version != nullptr)
                *version = 0;
            if (platformKind != nullptr)
                *platformKind = 0;
            return nullptr;
        }
        data = std::make_unique<MemoryBlock>();
        data->Reset(record.dataHdl);
        dataVersion = record.dataVersion;
        platformSign = record.platformSign;
    }
    if (version != nullptr)
        *version = dataVersion;
    if (platformKind != nullptr)
        *platformKind = platformSign == kOtherPlatformSign ? 1 : 2;
    return data;
}

void Element::KeepReadUserData(std::unique_ptr<MemoryBlock> data, int16_t version, uint16_t platformSign)
{
    // Replaces whatever was kept before. Passing a null block keeps nothing, and the next
    // GetUserData then asks the host whatever version and sign say.
    readUserData_ = std::move(data);
    readUserDataVersion_ = version;
    readUserDataSign_ = platformSign;
}

// ---- Quantities ---------------------------------------------------------------------------------------------

double Element::GetQuantity14() { return 0.0; }

double Element::GetQuantity15() { return 0.0; }

double Element::GetQuantity16() { return 0.0; }

// The faces of the 3D model come with the element layer's 3D bodies; until then an element has none.
double Element::GetQuantity17()
{
    // Holding the shared pointer keeps the model alive through the loops even if the element's own
    // reference is cleared meanwhile.
    const std::shared_ptr<Element3D> model = GetElement3D();
    if (model == nullptr)
        return 0.0;
    double area = 0.0;
    for (int32_t index = 0; index < model->GetBodyCount(); ++index) {
        const Body body = model->GetBody(index);
        for (int32_t polygon = 0; polygon < body.GetPolygonCount(); ++polygon) {
            MorPolygon outline;
            body.GetPolygonOutline(polygon, outline);
            // A polygon's area is measured in its own plane: measured in plan, a wall's faces would
            // count nothing.
            const Vector3 normal = body.GetPolygon(polygon).GetNormal();
            // Turns the face into the horizontal before measuring: a vertical face 4 long and 3
            // high then counts 12 rather than 0. A normal of zero length gives no direction to
            // turn from, so such an outline is measured as it stands.
            if (!normal.IsZero(kGeometryTolerance))
                Leveller(normal, 0.0, kGeometryTolerance).LevelPolygon(outline);
            if (outline.IsValid(false))
                area += outline.GetArea(true, false);
        }
    }
    return area;
}

double Element::GetQuantity18() { return 0.0; }

// The call is virtual, so a kind that overrides only GetQuantity18 changes this slot as well.
// Slots 20 and 21 follow an overridden GetHeight in the same way.
double Element::GetQuantity19() { return GetQuantity18(); }

double Element::GetQuantity20() { return GetHeight(); }

double Element::GetQuantity21() { return GetHeight(); }

int32_t Element::GetHoleCount() { return 0; }

double Element::GetQuantity23() { return 0.0; }

double Element::GetQuantity24() { return 0.0; }

double Element::GetQuantity25() { return 0.0; }

// ---- Identity changes ---------------------------------------------------------------------------------------

void Element::SetVuve(const ElementVuve& link)
{
    // The link may now name another element, whose user data the kept ones are not.
    if (link.GetGuid() != link_.GetGuid())
        readUserData_.reset();
    // The assignment below overwrites the element ID too, so it is saved first and put back after.
    // Without that an element of one kind could carry the ID of another.
    const element_id own = link_.GetElementID();
    link_ = link;
    link_.SetElementID(own);
    link.FillHead(Head());
}

void Element::ResetIdentity()
{
    // Beyond this only the link changes. The header of the host record, the pending edits and the
    // cached 3D model stay as they were; callers that want them gone must clear them separately.
    readUserData_.reset();
    link_.SetGuid(Guid(), nullptr);
    link_.SetHomeDrawing(nullptr);
    link_.SetOwnerGuid(Guid());
    link_.SetInIndex(0);
}

// Changes the link only. GetDefaults and StoreAsDefaults copy the link's variation into the header
// of the record they pass to the host.
void Element::SetVariation(uint32_t variation) { link_.SetVariation(variation); }

void Element::SetStoreyVisibility(const StoreyVisibility& /*visibility*/) {}

void Element::SetRecordText(const String& /*text*/) {}

// ---- User data, observing ------------------------------------------------------------------------------------

bool Element::SetUserData(const MemoryBlock& data, bool /*allowEmpty*/, bool observe, uint32_t flags)
{
    // An empty block would store a record with no bytes, which the readers of user data cannot tell
    // from a broken one: it is refused whatever the caller allows.
    if (data.GetHandle() == nullptr || data.GetSize() == 0)
        return false;
    // Dropped before the host is asked, so even after a refused store the next GetUserData reads
    // what the host really holds.
    readUserData_.reset();
    API_ElementUserData record{};
    record.dataVersion = kUserDataVersion;
    record.platformSign = platform.GetPlatformSign();
    record.flags = flags;
    record.dataHdl = data.GetHandle();
    API_Elem_Head head = HeadOf(link_);
    const bool stored = ACAPI_Element_SetUserData(&head, &record) == acapi::kNoError;
    // The outcome of observing is not reported: the returned value speaks only of the user data.
    if (observe)
        SetObserved(true);
    return stored;
}

bool Element::DeleteUserData()
{
    readUserData_.reset();
    API_Elem_Head head = HeadOf(link_);
    return ACAPI_Element_DeleteUserData(&head) == acapi::kNoError;
}

bool Element::SetObserved(bool observed)
{
    API_Elem_Head head = HeadOf(link_);
    const GSErrCode result = observed ? ACAPI_Element_AttachObserver(&head, acapi::kObserveEditsAndDeletions)
                                      : ACAPI_Element_DetachObserver(&head);
    return result == acapi::kNoError;
}

// ---- Attributes ---------------------------------------------------------------------------------------------

Pen Element::GetPen(int32_t /*part*/) { return Pen(); }

LineStyle Element::GetLineStyle(int32_t /*part*/) { return LineStyle(); }

Finish Element::GetFinish(int32_t /*part*/) { return Finish(); }

std::unique_ptr<Pattern> Element::GetFill(int32_t /*part*/) { return nullptr; }

std::unique_ptr<TextStyle> Element::GetTextStyle(int32_t /*part*/) { return nullptr; }

std::unique_ptr<ArrowStyle> Element::GetArrowStyle(int32_t /*part*/) { return nullptr; }

ComplexProfile Element::GetComplexProfile() { return ComplexProfile(); }

Material Element::GetMaterial() { return Material(); }

int32_t Element::GetStructureType() { return 0; }

// This and the empty setters below let a caller apply an attribute to any element without first
// asking its kind.
int16_t Element::SetPen(const Pen& /*pen*/, int32_t /*part*/) { return 0; }

void Element::SetFill(const Pattern& /*fill*/, int32_t /*part*/) {}

void Element::SetLineStyle(const LineStyle& /*lineStyle*/, int32_t /*part*/) {}

void Element::SetFinish(const Finish& /*finish*/, int32_t /*part*/) {}

void Element::SetTextStyle(const TextStyle& /*style*/, int32_t /*part*/) {}

void Element::SetArrowStyle(const ArrowStyle& /*arrow*/, int32_t /*part*/) {}

void Element::SetComplexProfile(const ComplexProfile& /*profile*/) {}

void Element::SetStructureType(int32_t /*type*/) {}

// ---- Geometry -----------------------------------------------------------------------------------------------

MorPoint Element::GetReferencePoint() { return MorPoint(); }

double Element::GetElevation(bool /*absolute*/) { return 0.0; }

double Element::GetHeight()
{
    // Each call builds a new box and may also build the 3D model, so keep the result when several
    // extents are needed. Without a model the base GetBounds gives both corners the same z, and
    // the height is then 0.
    const std::unique_ptr<Cube> bounds = GetBounds();
    return bounds != nullptr ? bounds->GetHeight() : 0.0;
}

double Element::GetWidth()
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    return bounds != nullptr ? bounds->GetWidth() : 0.0;
}

double Element::GetDepth()
{
    const std::unique_ptr<Cube> bounds = GetBounds();
    return bounds != nullptr ? bounds->GetDepth() : 0.0;
}

// Follows an overridden GetWidth, since the call is virtual.
double Element::GetLength() { return GetWidth(); }

double Element::GetPerimeter()
{
    const std::unique_ptr<MorPolygon> polygon = GetPolygon();
    return polygon != nullptr ? polygon->GetPerimeter2D() : 0.0;
}

double Element::GetArea()
{
    const std::unique_ptr<MorPolygon> polygon = GetPolygon();
    return polygon != nullptr ? polygon->GetArea(true, false) : 0.0;
}

std::unique_ptr<Cube> Element::GetBounds()
{
    bool fromModel = false;
    std::unique_ptr<Cube> bounds = ReadBounds(fromModel);
    // A box from the model already has true heights and is returned untouched; only the host's box
    // is moved to the element's elevation.
    if (bounds == nullptr || fromModel)
        return bounds;
    const double elevation = GetElevation(true);
    const MorPoint min = bounds->GetMin();
    const MorPoint max = bounds->GetMax();
    // Both corners were read before either is written. A host box with z from 0 to 3 and an
    // elevation of 1.2 ends with z 1.2 at both corners, so it has an extent in plan but no height.
    bounds->SetMin(MorPoint(min.GetX(), min.GetY(), elevation));
    bounds->SetMax(MorPoint(max.GetX(), max.GetY(), elevation));
    bounds->Normalise();
    return bounds;
}

std::unique_ptr<Cube> Element::GetGivenBounds()
{
    bool fromModel = false;
    return ReadBounds(fromModel);
}

std::unique_ptr<Cube> Element::ReadBounds(bool& fromModel)
{
    // Set first, so that the early returns below report a box that is not from the model.
    fromModel = false;
    if (const std::shared_ptr<Element3D> model = GetElement3D(); model != nullptr && !model->IsEmpty()) {
        // A model that has bodies but gives no box falls through to the host's calculation.
        if (std::unique_ptr<Cube> bounds = model->GetBounds()) {
            fromModel = true;
            return bounds;
        }
    }
    // GetElement3D switches the database only when it has to build a model, so with a cached one
    // the switch must be made here.
    if (Drawing* drawing = GetDrawing())
        TheProject().SetCurrentDatabase(drawing);
    API_Elem_Head head = HeadOf(link_);
    API_Box3D box{};
    if (ACAPI_Database(acapi::kCalcBounds, &head, &box) != acapi::kNoError)
        return nullptr;
    auto bounds = std::make_unique<Cube>(box);
    bounds->Normalise();
    return bounds;
}

std::unique_ptr<MorPolygon> Element::GetPolygon() { return nullptr; }

uint32_t Element::GetTransformationCount() const
{
    return transformations_ != nullptr ? transformations_->size() : 0;
}

bool Element::GetShapePrimitives(PrimitiveList& primitives, bool includeHatchLines)
{
    return shapePrimitivesReader != nullptr && shapePrimitivesReader(*this, primitives, includeHatchLines);
}

// ---- The 3D model -------------------------------------------------------------------------------------------

std::shared_ptr<Element3D> Element::GetElement3D()
{
    // A null result is not remembered: for an element without a body each call builds a model
    // anew, only to find it empty. That matters in loops that ask for bounds repeatedly.
    if (element3D_ == nullptr) {
        if (Drawing* drawing = GetDrawing())
            TheProject().SetCurrentDatabase(drawing);
        element3D_ = CreateElement3D();
    }
    return element3D_;
}

std::shared_ptr<Element3D> Element::CreateElement3D()
{
    if (!link_.IsValid())
        return nullptr;
    auto model = std::make_shared<Element3D>(link_, GetDrawing());
    // Turning an empty model into null lets callers such as GetQuantity17 make do with a single
    // null test.
    return model->IsEmpty() ? nullptr : model;
}

// The next GetElement3D builds the model afresh, which is needed after a change to the element's
// shape. Copies that share the old model keep it.
void Element::ClearElement3D() { element3D_.reset(); }

// ---- Geometry changes and pending edits ---------------------------------------------------------------------

void Element::SetReferencePoint(const MorPoint& /*point*/) {}

void Element::SetElevation(double /*elevation*/, bool /*absolute*/) {}

void Element::AddTransformation(std::unique_ptr<Transformation> transformation)
{
    if (transformation == nullptr)
        return;
    if (transformations_ == nullptr)
        transformations_ = std::make_unique<TransformList>();
    // Inserting at the front is what makes begin() the newest edit for PopTransformation.
    transformations_->push_front(transformation.release());
}

std::unique_ptr<Transformation> Element::PopTransformation()
{
    std::unique_ptr<Transformation> newest;
    // The list exists only while it holds an edit, so begin() names a real entry here. Detach
    // takes it out of the list without deleting it, and the caller becomes its owner.
    if (transformations_ != nullptr)
        newest.reset(transformations_->Detach(transformations_->begin()));
    // Keeps the rule that an existing list is never an empty one, which the next call relies on.
    if (transformations_ != nullptr && transformations_->empty())
        ClearTransformations();
    return newest;
}

void Element::ClearTransformations() { transformations_.reset(); }

bool Element::OpenSettingsDialog() { return HostEnvironment::Get().OpenToolSettingsDialog(link_); }

// ---- Host records and memos ---------------------------------------------------------------------------------

void Element::LoadMemo(uint32_t /*mask*/, std::unique_ptr<MemoStore>& /*store*/) {}

bool Element::GetDefaults(API_Element& record, API_ElementMemo* memo)
{
    if (memo == nullptr) {
        // The memo nobody asked for is given back on every path: a host that refuses may have handed out
        // part of it all the same.
        HostRecord<API_ElementMemo, &ACAPI_DisposeElemMemoHdls> unasked;
        // The qualified name bypasses virtual dispatch: a plain call would enter an override of
        // GetDefaults from within the base's own work.
        return Element::GetDefaults(record, &unasked.Get());
    }
    record = API_Element();
    *memo = API_ElementMemo{};
    // The type and variation tell the host which tool is meant. They have to be written after the
    // record is cleared, which would wipe them.
    link_.FillHead(record.header);
    record.header.variationID = link_.GetVariation();
    return ACAPI_Element_GetDefaults(&record, memo) == acapi::kNoError;
}

// ---- The header of the host record --------------------------------------------------------------------------

const API_Elem_Head& Element::Head() const { return GetHostRecord().header; }

// GetHostRecord is pure virtual here, so neither Head nor the accessors below may be used from
// this class's constructors or destructor. The setters change the element's own record only; none
// of them calls the host to store it.
API_Elem_Head& Element::Head() { return GetHostRecord().header; }

Layer Element::GetLayer() const { return Layer(AttributeVuve(Head().layer, Layer::kTypeCode, nullptr)); }

void Element::SetLayer(const Layer& layer) { Head().layer = layer.GetIndex().GetIndex(); }

Phase Element::GetPhase() const { return Phase(AttributeVuve(Head().renovationStatus, Phase::kTypeCode, nullptr)); }

void Element::SetPhase(const Phase& phase) { Head().renovationStatus = phase.GetIndex().GetIndex(); }

Guid Element::GetGroupGuid() const { return Guid(Head().groupGuid); }

void Element::SetGroupGuid(const Guid& guid) { Head().groupGuid = guid.GetHostGuid(); }

Guid Element::GetHotlinkGuid() const { return Guid(Head().hotlinkGuid); }

void Element::SetHotlinkGuid(const Guid& guid) { Head().hotlinkGuid = guid.GetHostGuid(); }

bool Element::IsInGroupOrHotlink() const { return GetGroupGuid().IsValid() || GetHotlinkGuid().IsValid(); }

uint64_t Element::GetModiStamp() const { return Head().modiStamp; }

void Element::SetModiStamp(uint64_t stamp) { Head().modiStamp = stamp; }

uint8_t Element::GetDrawIndex() const { return Head().drawIndex; }

void Element::SetDrawIndex(uint8_t index) { Head().drawIndex = index; }

int16_t Element::GetLockValue() const { return Head().lockValue; }

void Element::SetLockValue(int16_t value) { Head().lockValue = value; }

bool Element::IsLocked() const { return Head().lockId != 0; }

void Element::SetLocked(bool locked)
{
    if (ACAPI_Teamwork_IsShared())
        return;
    // IsLocked takes any value but 0 as locked; 1 is merely the one written here.
    Head().lockId = locked ? 1 : 0;
}

bool Element::IsEditable() const
{
    if (!ACAPI_Teamwork_IsShared() && IsLocked())
        return false;
    Layer layer = GetLayer();
    return !layer.IsOutsideWorkspace() && !layer.IsLocked() && !layer.IsHidden();
}

// ---- Storeys ------------------------------------------------------------------------------------------------

Storey* Element::GetStorey(bool relative) const
{
    const DatabaseKey& home = link_.GetHomeKey();
    if (!home.IsModel())
        return nullptr;
    if (!relative)
        return home.GetStorey();
    Plan* plan = HostEnvironment::Get().GetPlan();
    if (plan == nullptr)
        return nullptr;
    // A home storey of index 1 with an offset of 2 leads to index 3. The sum is formed in 32 bits
    // and narrowed only for the lookup.
    const int32_t index = home.GetStoreyIndex().GetIndex() + GetStoreyVisibility().GetOffset();
    return plan->GetStorey(static_cast<int16_t>(index));
}

bool Element::ReadStoreyLevel(double& level, bool relative) const
{
    level = 0.0;
    // An element outside the model counts as read, at level 0, and so does one whose storey is not
    // found below. Only a failed LoadStoreys answers false.
    if (!link_.GetHomeKey().IsModel())
        return true;
    // The storeys are read first, so that a refused read is told from a storey the plan does not list.
    if (Plan* plan = HostEnvironment::Get().GetPlan(); plan != nullptr && !plan->LoadStoreys())
        return false;
    if (const Storey* storey = GetStorey(relative))
        level = storey->GetLevel();
    return true;
}

double Element::GetStoreyLevel(bool relative) const
{
    double level = 0.0;
    // The answer is dropped on purpose: level is 0 after a failed read as well.
    ReadStoreyLevel(level, relative);
    return level;
}

bool Element::SetStoreyElevation(double& field, double elevation, bool absolute, bool relative) const
{
    double level = 0.0;
    // Storeys are read only for an absolute elevation. With a storey level of 3.0, an absolute 4.2
    // is stored as 1.2, while a relative 1.2 is stored as given because level stays 0.
    if (absolute && !ReadStoreyLevel(level, relative))
        return false;
    field = elevation - level;
    return true;
}

void Element::SetStorey(const Storey& storey, bool clearOffset)
{
    link_.SetHomeStorey(storey);
    if (!clearOffset)
        return;
    API_StoryVisibility visibility;
    API_StoryOffset offset;
    const StoreyVisibility current = GetStoreyVisibility();
    current.WriteTo(visibility);
    current.WriteSecondTo(offset);
    // The visibility goes through the host's two records so that only the offset is replaced and
    // the other values are carried over. In the base SetStoreyVisibility does nothing, so this
    // takes effect only in kinds that override it.
    offset.offset = 0;
    SetStoreyVisibility(StoreyVisibility(visibility, offset));
}

// ---- Links between elements, trim relations -----------------------------------------------------------------

bool Element::Rara(const ElementVuve& other, uint32_t flags)
{
    // This element's Guid goes first and the other's second. Unlink and GetVuveFlags use the same
    // order, and must, to reach the link made here.
    return ACAPI_ElementVuve_Vuve(GetGuid().GetHostGuid(), other.GetGuid().GetHostGuid(), flags) == acapi::kNoError;
}

bool Element::Unlink(const ElementVuve& other)
{
    return ACAPI_ElementVuve_Unlink(GetGuid().GetHostGuid(), other.GetGuid().GetHostGuid()) == acapi::kNoError;
}

uint32_t Element::GetVuveFlags(const ElementVuve& other) const
{
    // An answer of 0 covers both a failed call and a link whose flags are 0.
    uint32_t flags = 0;
    if (ACAPI_ElementVuve_GetVuveFlags(GetGuid().GetHostGuid(), other.GetGuid().GetHostGuid(), &flags) !=
        acapi::kNoError)
        return 0;
    return flags;
}

uint32_t Element::GetLinkedElements(Vector<ElementVuve>& linked)
{
    Drawing* drawing = GetDrawing();
    return drawing != nullptr ? drawing->GetLinkedElements(link_, linked) : 0;
}

uint32_t Element::GetTrimElements(ElementVuveList& links)
{
    Drawing* drawing = GetDrawing();
    if (drawing == nullptr)
        return 0;
    OwnedHandle<API_Guid> guids;
    uint32_t count = 0;
    // The host may succeed and still hand out no handle. That counts as no relations, and the test
    // also guards the dereference below.
    if (ACAPI_Element_GetTrimElements(GetGuid().GetHostGuid(), guids.Receive(), &count) != acapi::kNoError ||
        guids.Get() == nullptr)
        return 0;
    // Never past the end of the handle, whatever count the host gave.
    count = std::min(count, guids.GetCount());
    // A handle points to the pointer to the array, hence the single dereference. If the host
    // counts 5 but the handle holds 3, the span covers 3.
    return links.AppendGuids(std::span<const API_Guid>(*guids.Get(), count), drawing);
}

// ---- Defaults and memos -------------------------------------------------------------------------------------

bool Element::StoreAsDefaults()
{
    const std::unique_ptr<API_Element> record = CreateHostRecord();
    if (record == nullptr)
        return false;
    uint32_t memoMask = 0;
    ElementMemoPtr memo = CreateHostMemo(memoMask);
    // A header that promises a memo the element could not make would give the tool defaults without
    // their memo parts.
    if (record->header.hasMemo && memo == nullptr)
        return false;
    record->header.variationID = link_.GetVariation();
    auto mask = std::make_unique<API_Element>();
    // Sets each byte of the mask to the value that marks a field as taken, so the whole record
    // becomes the default and not just selected fields.
    std::memset(mask->bytes, acapi::kMaskTakeField, sizeof mask->bytes);
    return ACAPI_Element_ChangeDefaults(record.get(), memo.get(), mask.get()) == acapi::kNoError;
}

void Element::LoadAllMemos()
{
    // The former value is saved rather than assumed to be true, so a call made while loading on
    // demand is already off leaves it off.
    const bool onDemand = MemoLoadOnDemand;
    MemoLoadOnDemand = false;
    // The flag is process-wide: a load that throws must not leave every later element loading all its
    // parts at once.
    const auto restore = MakeScopeExit([onDemand] { MemoLoadOnDemand = onDemand; });
    std::unique_ptr<MemoStore> store;
    // The store starts out null and is declared after the restoring guard, so what it still holds
    // is destroyed before the flag gets its old value back.
    LoadMemo(0, store);
}

}  // namespace morvaine
