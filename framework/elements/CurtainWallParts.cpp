/*
 * Converts the parts of a curtain wall between wrappers and the host's memo storage. PartListMemo
 * turns a pointer block of back-to-back records into an owning list of wrappers and back, while
 * CurtainWallSegmentContour gives the polygon code access to the handles of the memo's contour
 * record. A segment joins both: its load and its store pass through a table of parts that pairs
 * each with a mask bit and a test of the store. Contour handles stay locked between a successful
 * GetHandles or AllocateHandles and UnlockHandles, with locked_ remembering which record they
 * belong to. List access loads first, so callers need no separate read.
 */
#include "framework/elements/CurtainWallParts.h"

#include "framework/elements/KindMemo.h"
#include "framework/elements/KindRecord.h"
#include "framework/element/QuantityQuery.h"
#include "framework/project/Drawing.h"
#include "framework/runtime/ElementId.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Quantities.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace morvaine {
namespace {

// The handle holds at least that many entries of the size.
bool ContourHolds(GSHandle handle, int64_t entries, size_t entrySize)
{
    // The product is taken in 64 bits so that large counts cannot wrap. One contour needs 2
    // entries in its ends, so with 4-byte entries the handle must have at least 8 bytes; a longer
    // handle passes too.
    return handle != nullptr && *handle != nullptr &&
           static_cast<int64_t>(GetHandleSize(handle)) >= entries * static_cast<int64_t>(entrySize);
}

// A new handle of that many bytes in the field, in place of the one there.
void ReplaceContourHandle(GSHandle* field, int64_t bytes)
{
    // The old handle is released first because the field is its only reference here, and
    // overwriting it would leak the memory.
    if (*field != nullptr)
        KillHandle(field);
    *field = AllocateHandle(static_cast<GSSize>(bytes));
}

// Gives the address of a typed handle field, for calls that must change the field itself, such as
// replacing or killing its handle.
template <typename T>
GSHandle* HandleField(T**& field)
{
    return reinterpret_cast<GSHandle*>(&field);
}

// Gives the handle's value rather than its field's address, for calls that only measure, lock or
// unlock it.
template <typename T>
GSHandle HandleOfField(T** field)
{
    return reinterpret_cast<GSHandle>(field);
}

// The contour record's four handles, in the record's order.
std::array<GSHandle, 4> ContourHandlesOf(const API_ContourRecord& record)
{
    // Locking and unlocking both walk this one list, so they cover the same handles. Entries can
    // be null, and both loops skip those.
    return {HandleOfField(record.coords), HandleOfField(record.pends), HandleOfField(record.parcs),
            HandleOfField(record.vertexIDs)};
}

bool HoldsContour(const MemoStore& store)
{
    // The coordinates alone decide: a contour record that exists but has none counts as holding no
    // contour.
    const API_ContourRecord* record = store.GetContourRecord();
    return record != nullptr && record->coords != nullptr;
}

template <typename Part>
bool HoldsPartBlock(const MemoStore& store)
{
    return store.GetPartBlock(Part::kListPart) != nullptr;
}

// GetReadCounts returns a reference, so the zero counts need storage that outlives the call.
const API_Polygon kNoCounts{};

}  // namespace

// ---- PartListMemo -----------------------------------------------------------------------------------------

template <typename Part>
PartListMemo<Part>::PartListMemo() = default;

// The list is copied, not shared, so each memo deletes its own wrappers. A source without a list
// gives a copy without one, and copying starts no load of its own.
template <typename Part>
PartListMemo<Part>::PartListMemo(const PartListMemo& other)
    : Memo(other), list_(other.list_ != nullptr ? std::make_unique<List>(*other.list_) : nullptr)
{
}

template <typename Part>
PartListMemo<Part>::~PartListMemo() = default;

template <typename Part>
bool PartListMemo<Part>::IsLoaded() const
{
    return true;
}

template <typename Part>
uint32_t PartListMemo<Part>::GetMemoMask() const
{
    return Part::kListMask;
}

template <typename Part>
bool PartListMemo<Part>::WriteTo(MemoStore& store)
{
    using Record = typename Part::PartRecord;
    const bool loaded = Load(GetMemoMask());
    if (list_ == nullptr || list_->empty())
        return true;
    if (!loaded)
        return false;
    // The block already in the store is released before any wrapper is asked for its record, so a
    // failure further down leaves the field without the earlier block.
    GSPtr* field = store.GetPartBlockAddress(Part::kListPart);
    if (*field != nullptr)
        KillPtr(field);
    // The size is never zero here, since an empty list has returned above.
    GSPtr block = AllocatePtr(static_cast<GSSize>(static_cast<size_t>(list_->size()) * sizeof(Record)));
    size_t index = 0;
    for (Part* part : *list_) {
        const std::unique_ptr<API_Element> record = part != nullptr ? part->CreateHostRecord() : nullptr;
        if (record == nullptr) {
            // The loop's failure is reported through block: it has to be null after KillPtr,
            // because it is then stored in the field and a null field is what makes the result
            // false.
            KillPtr(&block);
            break;
        }
        // Only the kind's own record goes into the block, not the whole API_Element, because
        // ReadFrom steps through it by the same sizeof(Record).
        std::memcpy(block + index * sizeof(Record), &(record.get()->*Part::kRecordMember), sizeof(Record));
        ++index;
    }
    *field = block;
    return *field != nullptr;
}

template <typename Part>
bool PartListMemo<Part>::ReadFrom(MemoStore& store)
{
    using Record = typename Part::PartRecord;
    // An existing list object is emptied and reused, so a pointer from GetList survives a new
    // read, but wrappers obtained from GetAt or the list are deleted.
    if (list_ == nullptr)
        list_ = std::make_unique<List>();
    else
        list_->DeleteAll();
    const GSPtr block = store.GetPartBlock(Part::kListPart);
    Drawing* drawing = GetOwnerVuve().GetDrawing();
    // Only whole records count: a block's tail shorter than a record is none.
    const size_t records = block != nullptr ? static_cast<size_t>(GetPtrSize(block)) / sizeof(Record) : 0;
    // The division above rounds down: a block of two and a half records gives 2 wrappers, and a
    // missing block gives 0.
    list_->reserve(static_cast<typename List::size_type>(records));
    for (size_t index = 0; index < records; ++index) {
        Record record;
        std::memcpy(&record, block + index * sizeof(Record), sizeof(Record));
        // The list takes ownership of the raw pointer and deletes the wrapper later.
        list_->push_back(new Part(record, drawing));
    }
    // The two flags differ for a store without a block: nothing is held, yet the part counts as
    // loaded with an empty list.
    SetHeldFlag(block != nullptr);
    SetLoadedFlag(true);
    return true;
}

template <typename Part>
int32_t PartListMemo<Part>::GetCount()
{
    // The load's result is ignored, so wrappers already in the list are counted even when the host
    // refuses the read, although GetAt gives null in that case.
    Load(GetMemoMask());
    return list_ != nullptr ? static_cast<int32_t>(list_->size()) : 0;
}

template <typename Part>
Part* PartListMemo<Part>::GetAt(uint32_t index)
{
    if (!Load(GetMemoMask()) || list_ == nullptr || list_->empty())
        return nullptr;
    // With 3 wrappers, index 2 gives the last and index 3 throws. On an empty list the same index
    // 3 has already returned null above.
    if (index >= static_cast<size_t>(list_->size()))
        throw std::out_of_range("invalid vector<T> subscript");
    return (*list_)[static_cast<typename List::size_type>(index)];
}

template <typename Part>
typename PartListMemo<Part>::List* PartListMemo<Part>::GetList()
{
    if (!Load(GetMemoMask()))
        return nullptr;
    if (list_ == nullptr)
        list_ = std::make_unique<List>();
    return list_.get();
}

// ---- CurtainWallPart ------------------------------------------------------------------------------------

template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
CurtainWallPart<Record, kMember, kTypeId>::CurtainWallPart(const API_Element& record, const ElementVuve& link)
    : KindRecord<Element, Record, kMember>(record, link)
{
}

template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
CurtainWallPart<Record, kMember, kTypeId>::CurtainWallPart(const Record& record, Drawing* drawing)
    : KindRecord<Element, Record, kMember>(API_Element(), ElementVuve(record.head, drawing))
{
    // The base takes a whole API_Element, so it starts from an empty one and the kind's record is
    // put in afterwards. The link comes from the record's own head.
    this->Record() = record;
}

// The id carries the type with number 0, as no stored element exists yet. The constructors of the
// five kinds call ApplyDefaults next to fill the record.
template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
CurtainWallPart<Record, kMember, kTypeId>::CurtainWallPart()
    : KindRecord<Element, Record, kMember>(kNewElement, ElementVuve(element_id(kTypeId, 0), 0))
{
}

template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
CurtainWallPart<Record, kMember, kTypeId>::~CurtainWallPart() = default;

template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
ElementVuve CurtainWallPart<Record, kMember, kTypeId>::GetOwner() const
{
    return ElementVuve(Guid(this->Record().owner), this->GetVuve().GetDrawing());
}

template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
String CurtainWallPart<Record, kMember, kTypeId>::GetRecordText() const
{
    return ReadRecordText(this->Record().recordText);
}

template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
void CurtainWallPart<Record, kMember, kTypeId>::SetRecordText(const String& text)
{
    WriteRecordText(this->Record().recordText, text);
}

template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
std::unique_ptr<API_Element> CurtainWallPart<Record, kMember, kTypeId>::CreateHostRecord()
{
    auto record = std::make_unique<API_Element>();
    record.get()->*kMember = this->Record();
    // The header is filled after the kind's record is copied, so the link has the last word on it.
    this->GetVuve().FillHead(record->header);
    return record;
}

template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
ElementMemoPtr CurtainWallPart<Record, kMember, kTypeId>::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

// ---- CurtainWallSegmentContour ----------------------------------------------------------------------------

CurtainWallSegmentContour::CurtainWallSegmentContour() = default;

// locked_ is left at null rather than copied: the copy has locked nothing and must not unlock the
// handles of the other's record.
CurtainWallSegmentContour::CurtainWallSegmentContour(const CurtainWallSegmentContour& other) : PolygonMemo(other) {}

CurtainWallSegmentContour::~CurtainWallSegmentContour() = default;

uint32_t CurtainWallSegmentContour::GetMemoMask() const { return kMemoMask; }

bool CurtainWallSegmentContour::IsClosedPolygon() const { return false; }

const API_Polygon& CurtainWallSegmentContour::GetReadCounts(MemoStore& store)
{
    const API_ContourRecord* record = store.GetContourRecord();
    return record != nullptr ? record->poly : kNoCounts;
}

bool CurtainWallSegmentContour::AllocateHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays)
{
    // Unusable counts are refused before the store is touched, so its contour record keeps its old
    // handles.
    if (counts.nCoords < 1 || counts.nSubPolys < 1 || counts.nArcs < 0)
        return false;
    API_ContourRecord* record = *store.GetContourRecordAddress();
    record->poly = counts;
    // The host numbers polygon coordinates from 1, which takes one entry more than the count. For
    // 3 coordinates, 1 contour and 2 arcs, the coordinates and vertex ids get 4 entries each, the
    // ends 2 and the arcs 2.
    const int64_t coordinates = static_cast<int64_t>(counts.nCoords) + 1;
    ReplaceContourHandle(HandleField(record->coords), coordinates * static_cast<int64_t>(sizeof(API_Coord)));
    ReplaceContourHandle(HandleField(record->pends),
                         (static_cast<int64_t>(counts.nSubPolys) + 1) * static_cast<int64_t>(sizeof(int32_t)));
    // Without arcs an old arc handle is removed, so arcs of an earlier contour cannot remain
    // beside the new coordinates.
    if (counts.nArcs > 0)
        ReplaceContourHandle(HandleField(record->parcs),
                             static_cast<int64_t>(counts.nArcs) * static_cast<int64_t>(sizeof(API_PolyArc)));
    else if (record->parcs != nullptr)
        KillHandle(HandleField(record->parcs));
    ReplaceContourHandle(HandleField(record->vertexIDs), coordinates * static_cast<int64_t>(sizeof(uint32_t)));
    // The size checks in LockContour also catch a null handle among the coordinates, ends or
    // needed arcs. Vertex ids are optional there, so a null one does not fail.
    return LockContour(record, counts, arrays);
}

bool CurtainWallSegmentContour::GetHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays)
{
    return LockContour(store.GetContourRecord(), counts, arrays);
}

void CurtainWallSegmentContour::UnlockHandles(MemoStore& /*store*/)
{
    // Works from locked_ instead of the store, so a call after a failed lock or a second call does
    // nothing. The record must still exist with the handles that were locked.
    if (locked_ == nullptr)
        return;
    for (GSHandle handle : ContourHandlesOf(*locked_))
        if (handle != nullptr)
            UnlockHandle(handle);
    locked_ = nullptr;
}

bool CurtainWallSegmentContour::LockContour(API_ContourRecord* record, const API_Polygon& counts,
                                            PolygonArrays& arrays)
{
    // Cleared first, so a caller that gets false is left with no pointers from an earlier use.
    arrays = PolygonArrays{};
    if (record == nullptr || counts.nCoords < 1 || counts.nSubPolys < 1 || counts.nArcs < 0)
        return false;
    const int64_t entries = static_cast<int64_t>(counts.nCoords) + 1;
    const GSHandle coordinates = HandleOfField(record->coords);
    const GSHandle ends = HandleOfField(record->pends);
    const GSHandle arcs = HandleOfField(record->parcs);
    const GSHandle vertexIds = HandleOfField(record->vertexIDs);
    // Each handle is read as far as the counts say: a shorter one would be read, or written, past its end.
    if (!ContourHolds(coordinates, entries, sizeof(API_Coord)) ||
        !ContourHolds(ends, static_cast<int64_t>(counts.nSubPolys) + 1, sizeof(int32_t)) ||
        (counts.nArcs > 0 && !ContourHolds(arcs, counts.nArcs, sizeof(API_PolyArc))) ||
        (vertexIds != nullptr && !ContourHolds(vertexIds, entries, sizeof(uint32_t))))
        return false;
    // Locking starts only once every check has passed, so a false result leaves no handle locked
    // by this call.
    for (GSHandle handle : ContourHandlesOf(*record))
        if (handle != nullptr)
            LockHandle(handle);
    locked_ = record;
    // The data pointers are taken after locking because an unlocked handle's memory may move. They
    // are good only until UnlockHandles.
    arrays.coordinates = *record->coords;
    arrays.ends = *record->pends;
    arrays.arcs = counts.nArcs > 0 ? *record->parcs : nullptr;
    arrays.vertexIds = vertexIds != nullptr ? *record->vertexIDs : nullptr;
    return true;
}

// ---- CurtainWallSegment -----------------------------------------------------------------------------------

CurtainWallSegment::CurtainWallSegment(std::unique_ptr<MorPolygon> contour)
{
    // Defaults come first and the contour second, through this class's SetPolygon, which marks it
    // open.
    ApplyDefaults();
    if (contour != nullptr)
        SetPolygon(std::move(contour));
}

CurtainWallSegment::~CurtainWallSegment() = default;

MorPoint CurtainWallSegment::GetReferencePoint() { return MorPoint(Record().refPoint); }

double CurtainWallSegment::GetHeight() { return 0.0; }

double CurtainWallSegment::GetLength() { return 0.0; }

std::unique_ptr<MorPolygon> CurtainWallSegment::GetPolygon()
{
    // The qualified call reaches the memo's own contour instead of this override. Changes to the
    // returned clone do not reach the segment; SetPolygon is the way to put them back.
    const MorPolygon* contour = CurtainWallSegmentContour::GetPolygon();
    return std::unique_ptr<MorPolygon>(contour != nullptr ? contour->Clone() : nullptr);
}

void CurtainWallSegment::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    // Each row pairs a memo part with its mask bit and the test for its data in a store. A mask of
    // 0x1400000 names both rows. CreateHostMemo uses the same rows, so a part added to one belongs
    // in the other.
    const KindMemoPart parts[] = {
        {static_cast<CurtainWallSegmentContour*>(this), CurtainWallSegmentContour::kMemoMask, &HoldsContour},
        {static_cast<FrameMemo*>(this), CurtainWallFrame::kListMask, &HoldsPartBlock<CurtainWallFrame>}};
    LoadKindMemo(GetVuve(), parts, mask, store);
}

ElementMemoPtr CurtainWallSegment::CreateHostMemo(uint32_t& mask)
{
    const KindMemoPart parts[] = {
        {static_cast<CurtainWallSegmentContour*>(this), CurtainWallSegmentContour::kMemoMask, &HoldsContour},
        {static_cast<FrameMemo*>(this), CurtainWallFrame::kListMask, &HoldsPartBlock<CurtainWallFrame>}};
    return CreateKindMemo(parts, mask);
}

void CurtainWallSegment::SetPolygon(std::unique_ptr<MorPolygon> polygon)
{
    // Marked as the contour is read back: a closed flag here would not survive a store.
    if (polygon != nullptr)
        polygon->SetClosed(false);
    CurtainWallSegmentContour::SetPolygon(std::move(polygon));
}

// FrameMemo asks this for the drawing, so frames read from the segment's memo are linked in the
// segment's drawing.
ElementVuve CurtainWallSegment::GetOwnerVuve() const { return GetVuve(); }

// The angle comes from the virtual GetArcAngle, so an override there also bends the end vertex and
// the reference edge built from it.
PolyPoint CurtainWallSegment::GetEndVertex() { return PolyPoint(MorPoint(Record().endPoint), GetArcAngle(), 0); }

double CurtainWallSegment::GetSegmentValue1() { return 0.0; }

double CurtainWallSegment::GetArcAngle() { return 0.0; }

PolyEdge CurtainWallSegment::GetReferenceEdge() { return PolyEdge(GetReferencePoint(), GetEndVertex()); }

void CurtainWallSegment::ApplyDefaults() { TakeDefaults(true); }

// ---- CurtainWallFrame -------------------------------------------------------------------------------------

CurtainWallFrame::CurtainWallFrame() { ApplyDefaults(); }

CurtainWallFrame::~CurtainWallFrame() = default;

MorPoint CurtainWallFrame::GetReferencePoint() { return MorPoint(Record().refPoint); }

double CurtainWallFrame::GetHeight() { return 0.0; }

double CurtainWallFrame::GetLength() { return 0.0; }

PolyPoint CurtainWallFrame::GetEndVertex() { return PolyPoint(MorPoint(Record().endPoint), 0.0, 0); }

PolyEdge CurtainWallFrame::GetReferenceEdge() { return PolyEdge(GetReferencePoint(), GetEndVertex()); }

void CurtainWallFrame::ApplyDefaults() { TakeDefaults(false); }

// ---- CurtainWallPanel -------------------------------------------------------------------------------------

CurtainWallPanel::CurtainWallPanel() { ApplyDefaults(); }

CurtainWallPanel::~CurtainWallPanel() = default;

double CurtainWallPanel::GetQuantity17()
{
    // Asks the host through the element's link, whereas GetPanelValue1 reads the wrapper's own
    // copy of the record.
    return QueryQuantity(GetVuve(), &API_ElementQuantity::cwPanel, &API_CWPanelQuantity::value1);
}

double CurtainWallPanel::GetPanelValue1() { return Record().value1; }

void CurtainWallPanel::ApplyDefaults() { TakeDefaults(false); }

// ---- CurtainWallJunction ----------------------------------------------------------------------------------

CurtainWallJunction::CurtainWallJunction() { ApplyDefaults(); }

CurtainWallJunction::~CurtainWallJunction() = default;

void CurtainWallJunction::ApplyDefaults() { TakeDefaults(false); }

// ---- CurtainWallAccessory ---------------------------------------------------------------------------------

CurtainWallAccessory::CurtainWallAccessory() { ApplyDefaults(); }

CurtainWallAccessory::~CurtainWallAccessory() = default;

void CurtainWallAccessory::ApplyDefaults() { TakeDefaults(false); }

// The wrappers and lists of the five kinds of part.
template class CurtainWallPart<API_CWSegmentType, &API_Element::cwSegment, 38>;
template class CurtainWallPart<API_CWFrameType, &API_Element::cwFrame, 39>;
template class CurtainWallPart<API_CWPanelType, &API_Element::cwPanel, 40>;
template class CurtainWallPart<API_CWJunctionType, &API_Element::cwJunction, 41>;
template class CurtainWallPart<API_CWAccessoryType, &API_Element::cwAccessory, 42>;
// The template bodies are in this .cpp, so other sources can link only to the kinds instantiated
// here. A new kind of part needs a line among the wrappers and one among the lists.
template class PartListMemo<CurtainWallSegment>;
template class PartListMemo<CurtainWallFrame>;
template class PartListMemo<CurtainWallPanel>;
template class PartListMemo<CurtainWallJunction>;
template class PartListMemo<CurtainWallAccessory>;

}  // namespace morvaine
