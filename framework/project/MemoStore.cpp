/*
 * Lets callers reach the variable-length parts of two host records by part name. A part maps to a
 * field number, and the number to an address inside the record. An element store can read from one
 * record and write to another; an attribute store has just one. Each store either owns its record
 * or borrows it, and the keep flag tells the destructor to leave the handles alone. The fetch
 * functions at the end read a record from the host and wrap it in an owning store.
 */
#include "framework/project/MemoStore.h"

#include "framework/project/Drawing.h"
#include "framework/project/Specification.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/Attributes.h"
#include "host/acapi/ElementMemo.h"

#include <cstddef>

namespace morvaine {
namespace {

// Where a part lives in a record: the field's number (counted from 1 in the record's order, each field
// one handle wide) and which of the store's records it is read from.
enum class ReadFrom : uint8_t { kSource, kDestination, kNowhere };
// The two members answer different questions: field alone decides whether a part has an address to
// write to, read decides where its value is taken from.
struct FieldPlace {
    uint8_t field;  // 0: the record kind lacks the part
    ReadFrom read;
};

constexpr FieldPlace kLacking{0, ReadFrom::kNowhere};

// Fields 33 to 38 are absent because they hold plain pointers, not handles; GetContourRecord and
// PartBlockField serve them.
FieldPlace ElementField(MemoPart part)
{
    switch (part) {
    case MemoPart::kCoordinates: return {1, ReadFrom::kSource};
    case MemoPart::kSubPolygonEnds: return {2, ReadFrom::kSource};
    case MemoPart::kArcs: return {3, ReadFrom::kSource};
    case MemoPart::kVertexIds: return {4, ReadFrom::kSource};
    case MemoPart::kParameters: return {7, ReadFrom::kSource};
    case MemoPart::kGables: return {8, ReadFrom::kSource};
    case MemoPart::kEdgeTrims: return {9, ReadFrom::kSource};
    case MemoPart::kHeights: return {10, ReadFrom::kSource};
    case MemoPart::kRoofEdgeTypes: return {11, ReadFrom::kSource};
    case MemoPart::kSideSurfaces: return {12, ReadFrom::kSource};
    case MemoPart::kField13: return {13, ReadFrom::kSource};
    case MemoPart::kPicture: return {14, ReadFrom::kSource};
    case MemoPart::kTextContent: return {15, ReadFrom::kSource};
    case MemoPart::kTextLineStarts: return {16, ReadFrom::kSource};
    case MemoPart::kSplineDirections: return {17, ReadFrom::kSource};
    case MemoPart::kDimensionElements: return {18, ReadFrom::kSource};
    case MemoPart::kParagraphs: return {20, ReadFrom::kSource};
    case MemoPart::kSectionLine: return {21, ReadFrom::kSource};
    case MemoPart::kMeshLevelCoordinates: return {24, ReadFrom::kSource};
    case MemoPart::kMeshLevelEnds: return {25, ReadFrom::kSource};
    case MemoPart::kPivotCoordinates: return {26, ReadFrom::kSource};
    case MemoPart::kPivotEnds: return {27, ReadFrom::kSource};
    case MemoPart::kPivotArcs: return {28, ReadFrom::kSource};
    case MemoPart::kPivotVertexIds: return {29, ReadFrom::kSource};
    case MemoPart::kPivotEdges: return {30, ReadFrom::kSource};
    case MemoPart::kField31: return {31, ReadFrom::kSource};
    case MemoPart::kField32: return {32, ReadFrom::kSource};
    case MemoPart::kField39: return {39, ReadFrom::kSource};
    case MemoPart::kField40: return {40, ReadFrom::kSource};
    case MemoPart::kField47: return {47, ReadFrom::kSource};
    case MemoPart::kField60: return {60, ReadFrom::kSource};
    // From here on values are read from the destination even when the store has a separate source,
    // so a reader sees what was put into the record being written.
    case MemoPart::kField41: return {41, ReadFrom::kDestination};
    case MemoPart::kField42: return {42, ReadFrom::kDestination};
    case MemoPart::kField43: return {43, ReadFrom::kDestination};
    case MemoPart::kField44: return {44, ReadFrom::kDestination};
    case MemoPart::kField61: return {61, ReadFrom::kDestination};
    case MemoPart::kField62: return {62, ReadFrom::kDestination};
    // Can be written but not read: GetHandleAddress finds field 48, while GetHandle falls through
    // to the base and throws.
    case MemoPart::kField48: return {48, ReadFrom::kNowhere};
    default: return kLacking;
    }
}

// Field numbers hold for one record kind only: kParameters is field 15 here and field 7 in an
// element memo.
FieldPlace AttributeField(MemoPart part)
{
    switch (part) {
    case MemoPart::kAttributeItems1: return {1, ReadFrom::kSource};
    case MemoPart::kAttributeItems2: return {2, ReadFrom::kSource};
    case MemoPart::kAttributeItems3: return {3, ReadFrom::kSource};
    case MemoPart::kAttributeItems4: return {4, ReadFrom::kSource};
    case MemoPart::kCompositeCores: return {12, ReadFrom::kSource};
    case MemoPart::kCompositeEdges: return {13, ReadFrom::kSource};
    case MemoPart::kLayerStates: return {14, ReadFrom::kSource};
    case MemoPart::kParameters: return {15, ReadFrom::kSource};
    default: return kLacking;
    }
}

// The field of a curtain wall's part records; 0 for any other part.
uint8_t PartBlockField(MemoPart part)
{
    // These fields hold a GSPtr instead of a handle. They are kept out of ElementField, so asking
    // for kCWPanels through GetHandle throws.
    switch (part) {
    case MemoPart::kCWSegments: return 34;
    case MemoPart::kCWFrames: return 35;
    case MemoPart::kCWPanels: return 36;
    case MemoPart::kCWJunctions: return 37;
    case MemoPart::kCWAccessories: return 38;
    default: return 0;
    }
}

// The field of that number in a record made of handle-wide fields (the host records declare every
// field at its number's place, which their headers check).
template <typename Record>
GSHandle* FieldOf(Record& record, uint8_t field)
{
    // Numbers count from 1, so with 8-byte handles field 14 starts at byte 13 * 8 = 104. Field 0
    // would point in front of the record, so callers must rule it out first.
    return reinterpret_cast<GSHandle*>(reinterpret_cast<std::byte*>(&record) + (field - 1) * sizeof(GSHandle));
}

// The const overload returns the handle itself, not its address. Constness selects it, which is
// why some callers cast their record to const.
template <typename Record>
GSHandle FieldOf(const Record& record, uint8_t field)
{
    return *reinterpret_cast<const GSHandle*>(reinterpret_cast<const std::byte*>(&record) +
                                              (field - 1) * sizeof(GSHandle));
}

}  // namespace

// The handles go first, because the host finds them through the record that is deleted next.
void ElementMemoDeleter::operator()(API_ElementMemo* memo) const
{
    if (memo == nullptr)
        return;
    ACAPI_DisposeElemMemoHdls(memo);
    delete memo;
}

// ---- MemoStore --------------------------------------------------------------------------------------------

MemoStore::~MemoStore() = default;

// The base versions throw for a part the store's kind lacks, and the derived stores fall back on
// them. A null handle therefore means a field that exists but is empty.
GSHandle MemoStore::GetHandle(MemoPart) const { throw BadAllocation(); }

GSHandle* MemoStore::GetHandleAddress(MemoPart) { throw BadAllocation(); }

API_ContourRecord* MemoStore::GetContourRecord() const { throw BadAllocation(); }

API_ContourRecord** MemoStore::GetContourRecordAddress() { throw BadAllocation(); }

GSPtr MemoStore::GetDrawingData() const { throw BadAllocation(); }

GSPtr* MemoStore::GetDrawingDataAddress() { throw BadAllocation(); }

GSPtr MemoStore::GetPartBlock(MemoPart) const { throw BadAllocation(); }

GSPtr* MemoStore::GetPartBlockAddress(MemoPart) { throw BadAllocation(); }

// ---- ElementMemoStore -------------------------------------------------------------------------------------

ElementMemoStore::ElementMemoStore() : ElementMemoStore(ElementMemoPtr()) {}

// Owning form: a null argument is replaced by a cleared record, and reading and writing share it.
// The pointers are taken from owned_, which must therefore be declared before them.
ElementMemoStore::ElementMemoStore(ElementMemoPtr destination)
    : owned_(destination != nullptr ? std::move(destination) : ElementMemoPtr(new API_ElementMemo{})),
      destination_(owned_.get()),
      source_(destination_)
{
}

// Borrowing form: a given destination stays the caller's record, and a missing one is made and
// owned. Without a source, reads come from the destination. A separate source is never disposed of
// here.
ElementMemoStore::ElementMemoStore(API_ElementMemo* destination, const API_ElementMemo* source)
    : owned_(destination == nullptr ? ElementMemoPtr(new API_ElementMemo{}) : ElementMemoPtr()),
      destination_(destination != nullptr ? destination : owned_.get()),
      source_(source != nullptr ? source : destination_)
{
}

// Without the keep flag, an owned record is left to ElementMemoDeleter, which disposes of its
// handles and deletes it. With the flag, release() bypasses that deleter so that only the record's
// own memory is freed.
ElementMemoStore::~ElementMemoStore()
{
    if (GetKeep()) {
        // The record's handles are someone else's now; the record itself goes when it is the store's.
        if (owned_ != nullptr)
            delete owned_.release();
        return;
    }
    // For a borrowed record only the handles are disposed of; the record's memory remains the
    // caller's.
    if (owned_ == nullptr)
        ACAPI_DisposeElemMemoHdls(destination_);
}

GSHandle ElementMemoStore::GetHandle(MemoPart part) const
{
    const FieldPlace place = ElementField(part);
    switch (place.read) {
    case ReadFrom::kSource: return FieldOf(*source_, place.field);
    // destination_ is not const, so the cast is needed to pick the overload that returns the
    // handle.
    case ReadFrom::kDestination: return FieldOf(static_cast<const API_ElementMemo&>(*destination_), place.field);
    case ReadFrom::kNowhere: break;
    }
    return MemoStore::GetHandle(part);
}

GSHandle* ElementMemoStore::GetHandleAddress(MemoPart part)
{
    const FieldPlace place = ElementField(part);
    // Tests the field number and not the read place, so a part that cannot be read still has an
    // address. The address lies in the destination: with a separate source, a handle stored there
    // does not show up in GetHandle for parts read from the source.
    if (place.field == 0)
        return MemoStore::GetHandleAddress(part);
    return FieldOf(*destination_, place.field);
}

API_ContourRecord* ElementMemoStore::GetContourRecord() const { return source_->field33; }

API_ContourRecord** ElementMemoStore::GetContourRecordAddress()
{
    // Allocates the contour record on first request, so the caller gets a place to write into;
    // later calls find it and return the same address. GetDrawingDataAddress does no such
    // allocation, and its pointer may be null.
    if (destination_->field33 == nullptr)
        destination_->field33 = reinterpret_cast<API_ContourRecord*>(AllocatePtr(sizeof(API_ContourRecord)));
    return &destination_->field33;
}

GSPtr ElementMemoStore::GetDrawingData() const { return source_->drawingData; }

GSPtr* ElementMemoStore::GetDrawingDataAddress() { return &destination_->drawingData; }

GSPtr ElementMemoStore::GetPartBlock(MemoPart part) const
{
    const uint8_t field = PartBlockField(part);
    if (field == 0)
        return MemoStore::GetPartBlock(part);
    return reinterpret_cast<GSPtr>(FieldOf(*source_, field));
}

GSPtr* ElementMemoStore::GetPartBlockAddress(MemoPart part)
{
    const uint8_t field = PartBlockField(part);
    if (field == 0)
        return MemoStore::GetPartBlockAddress(part);
    // The field is one handle wide and holds a pointer, so its address is only reinterpreted, not
    // followed.
    return reinterpret_cast<GSPtr*>(FieldOf(*destination_, field));
}

ElementMemoPtr ElementMemoStore::Release()
{
    // A borrowed record cannot be handed over, so the answer is null; a second Release gets null
    // as well.
    if (owned_ == nullptr)
        return nullptr;
    // Once owned_ is moved out, the store looks like a borrower. Without the flag its destructor
    // would dispose of the handles the caller has just received.
    SetKeep(true);
    return std::move(owned_);
}

// ---- AttributeMemoStore -----------------------------------------------------------------------------------

AttributeMemoStore::AttributeMemoStore() : AttributeMemoStore(AttributeDefinition()) {}

AttributeMemoStore::AttributeMemoStore(AttributeDefinition record)
    : owned_(record != nullptr ? std::move(record) : AttributeDefinition(new API_AttributeDef{})), record_(owned_.get())
{
}

// A given record is borrowed: the destructor disposes of its handles unless the keep flag is set,
// but never deletes the record.
AttributeMemoStore::AttributeMemoStore(API_AttributeDef* record)
    : owned_(record == nullptr ? AttributeDefinition(new API_AttributeDef{}) : AttributeDefinition()),
      record_(record != nullptr ? record : owned_.get())
{
}

AttributeMemoStore::~AttributeMemoStore()
{
    if (GetKeep()) {
        // release() avoids the deleter of AttributeDefinition, so that the handles, which belong
        // to someone else by now, are not touched.
        if (owned_ != nullptr)
            delete owned_.release();
        return;
    }
    if (owned_ == nullptr)
        ACAPI_DisposeAttrDefsHdls(record_);
}

GSHandle AttributeMemoStore::GetHandle(MemoPart part) const
{
    const FieldPlace place = AttributeField(part);
    if (place.field == 0)
        return MemoStore::GetHandle(part);
    return FieldOf(static_cast<const API_AttributeDef&>(*record_), place.field);
}

GSHandle* AttributeMemoStore::GetHandleAddress(MemoPart part)
{
    const FieldPlace place = AttributeField(part);
    if (place.field == 0)
        return MemoStore::GetHandleAddress(part);
    return FieldOf(*record_, place.field);
}

AttributeDefinition AttributeMemoStore::Release()
{
    if (owned_ == nullptr)
        return nullptr;
    // Needed for the same reason as in ElementMemoStore: the destructor must not take the emptied
    // store for a borrower.
    SetKeep(true);
    return std::move(owned_);
}

// The store is non-null only after kRead, as whatever it held is dropped at the start. Index 0 or
// a link without a database gives kNone without asking the host, which LayerCombination::LoadMemo
// tells apart from kRefused.
HostRead FetchAttributeDefinition(const AttributeVuve& link, std::unique_ptr<MemoStore>& store)
{
    store.reset();
    Specification* database = link.GetDatabase();
    if (database == nullptr || link.GetIndex().GetIndex() == 0)
        return HostRead::kNone;
    AttributeDefinition definition;
    const HostRead read = database->ReadDefinition(link, definition);
    if (read == HostRead::kRead)
        store = std::make_unique<AttributeMemoStore>(std::move(definition));
    return read;
}

HostRead FetchElementMemo(const ElementVuve& link, uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    store.reset();
    Drawing* drawing = link.GetDrawing();
    if (drawing == nullptr)
        return HostRead::kNone;
    ElementMemoPtr memo;
    const HostRead read = drawing->ReadMemo(link, mask, memo);
    if (read == HostRead::kRead)
        store = std::make_unique<ElementMemoStore>(std::move(memo));
    return read;
}

// A store passed in is used as it is, without checking it against the mask. Otherwise kNone and
// kRefused both answer false, but only kNone calls notInHost, so the caller can treat an absent
// memo as known and leave a refused one to be asked for again.
bool FetchMemoToLoad(const ElementVuve& link, uint32_t mask, std::unique_ptr<MemoStore>& store,
                     const std::function<void()>& notInHost)
{
    if (store != nullptr)
        return true;
    switch (FetchElementMemo(link, mask, store)) {
    case HostRead::kRead: return true;
    case HostRead::kNone: notInHost(); return false;
    case HostRead::kRefused: return false;
    }
    // Reached only by a value outside the cases above.
    return false;
}

}  // namespace morvaine
