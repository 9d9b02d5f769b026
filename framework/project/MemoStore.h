// The accessor of one host memo record (an element's memo or an attribute's definition): it hands out
// the record's handle fields, and their addresses for a Memo to fill. The kinds of store say which
// record they serve and whether it is theirs to free.
#pragma once

#include "framework/project/Attribute.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/HostRead.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <functional>
#include <memory>

struct API_AttributeDef;
struct API_ContourRecord;
struct API_ElementMemo;

namespace morvaine {

// Gives a host element memo back: its handles through the host, then the record.
struct ElementMemoDeleter {
    void operator()(API_ElementMemo* memo) const;
};
// A host element memo on the heap with its handles, owned.
using ElementMemoPtr = std::unique_ptr<API_ElementMemo, ElementMemoDeleter>;

// The handle fields a store serves, by their role. An element memo and an attribute definition share
// the parts that mean the same: a placed element's library-part parameters and a zone category's stamp
// parameters are both kParameters, so that one parameter memo reads either. The fields of an element
// memo that no framework class names yet keep their numbers in the host record (kField13 is its
// thirteenth field).
enum class MemoPart : uint8_t {
    // Element memo fields 1 to 4: the polygon.
    kCoordinates,
    kSubPolygonEnds,
    kArcs,
    kVertexIds,
    // Element memo field 7; attribute definition field 15.
    kParameters,
    // Element memo fields 8 to 18, 20 and 21 (field 19 is a pointer block: GetDrawingData).
    kGables,
    kEdgeTrims,  // an edge-trim record per polygon coordinate, kept with the coordinates
    kHeights,  // a real value per polygon coordinate, kept with the coordinates
    kRoofEdgeTypes,  // a roof edge type per polygon coordinate
    kSideSurfaces,  // a side surface per polygon coordinate
    kField13,
    kPicture,  // a picture's encoded image
    kTextContent,
    kTextLineStarts,
    kSplineDirections,  // a direction record per spline coordinate, kept with the coordinates
    kDimensionElements,  // a linear dimension's measured points
    kParagraphs,
    kSectionLine,  // a section or elevation marker's section line
    // Element memo fields 24 and 25: a mesh's level coordinates and the running ends of its level lines
    // and points.
    kMeshLevelCoordinates,
    kMeshLevelEnds,
    // Attribute definition fields 1 to 4, 12, 13 and 14.
    kAttributeItems1,
    kAttributeItems2,
    kAttributeItems3,
    kAttributeItems4,
    kCompositeCores,
    kCompositeEdges,
    kLayerStates,
    // Element memo fields 26 to 30: a polygonal roof's pivot polygon, laid out as fields 1 to 4 are, and a
    // pivot edge record per pivot coordinate; read from the source record. Fields 27 and 28, the pivot
    // polygon's contour ends and arcs, are served like the others although the store's first table of
    // fields skipped them: the roof's pivot polygon memo reads and writes all five arrays, and a store
    // that threw for two of them would leave every polygonal roof unreadable and unstorable.
    kPivotCoordinates,
    kPivotEnds,
    kPivotArcs,
    kPivotVertexIds,
    kPivotEdges,
    // Element memo fields 34 to 38: pointer blocks of a curtain wall's part records (GetPartBlock).
    kCWSegments,
    kCWFrames,
    kCWPanels,
    kCWJunctions,
    kCWAccessories,
    // Element memo fields 31, 32, 39, 40, 47 and 60: read from the source record.
    kField31,
    kField32,
    kField39,
    kField40,
    kField47,
    kField60,
    // Element memo fields 41 to 44, 61 and 62: read from the destination record as well.
    kField41,
    kField42,
    kField43,
    kField44,
    kField61,
    kField62,
    // Element memo field 48: only its address is handed out.
    kField48,
};

class MemoStore {
public:
    MemoStore() = default;
    MemoStore(const MemoStore&) = delete;
    MemoStore& operator=(const MemoStore&) = delete;
    // A store frees the record it owns with its handles unless it is told to keep them.
    virtual ~MemoStore();

    // The handle held in the part's field of the record read from; null when the field is empty.
    // Throws BadAllocation ("bad allocation") for a part the record kind lacks.
    virtual GSHandle GetHandle(MemoPart part) const;
    // The address of the part's field in the record written to, through which a memo stores a new
    // handle (freeing the one there first, when it replaces it). Throws as GetHandle.
    virtual GSHandle* GetHandleAddress(MemoPart part);
    // Element memo field 33, which holds a pointer block with one contour record: the record read
    // from, and the address of the field in the record written to, where a new zeroed record is made
    // first when the field is empty. Throws as GetHandle for a record kind without the field.
    virtual API_ContourRecord* GetContourRecord() const;
    virtual API_ContourRecord** GetContourRecordAddress();
    // Element memo field 19, a pointer block of bytes only the host reads (a placed drawing's data): the
    // block of the record read from (null when none), and the address of the field in the record written
    // to, through which a memo stores a new block. Throws as GetHandle for a record kind without it.
    virtual GSPtr GetDrawingData() const;
    virtual GSPtr* GetDrawingDataAddress();
    // Element memo fields 34 to 38 (kCWSegments to kCWAccessories), pointer blocks of records of a
    // curtain wall's parts: the block of the record read from (null when none), and the address of the
    // field in the record written to. Throws as GetHandle for another part or a record kind without them.
    virtual GSPtr GetPartBlock(MemoPart part) const;
    virtual GSPtr* GetPartBlockAddress(MemoPart part);

    // With keep set, the store leaves the handles of its record alone when it goes: the caller has taken
    // them (handed them to the host, or keeps the record).
    void SetKeep(bool keep) { keep_ = keep; }
    bool GetKeep() const { return keep_; }

private:
    bool keep_ = false;
};

// The store of a host element memo. It writes into a destination record and reads from a source
// record, which is the destination unless another is given.
class ElementMemoStore : public MemoStore {
public:
    // Over a new zeroed record of its own.
    ElementMemoStore();
    // Over the record, which it owns from now on (a new zeroed one for null).
    explicit ElementMemoStore(ElementMemoPtr destination);
    // Over a record the caller lends (a new zeroed one of the store's own for null), reading from the
    // source (the destination for null). A lent record stays the caller's, but its handles are the
    // store's to dispose of unless it keeps them.
    ElementMemoStore(API_ElementMemo* destination, const API_ElementMemo* source);
    // Unless kept, disposes of every handle of the destination (the host's memo disposal); frees the
    // record when it is the store's own.
    ~ElementMemoStore() override;

    GSHandle GetHandle(MemoPart part) const override;
    GSHandle* GetHandleAddress(MemoPart part) override;
    API_ContourRecord* GetContourRecord() const override;
    API_ContourRecord** GetContourRecordAddress() override;
    GSPtr GetDrawingData() const override;
    GSPtr* GetDrawingDataAddress() override;
    GSPtr GetPartBlock(MemoPart part) const override;
    GSPtr* GetPartBlockAddress(MemoPart part) override;

    API_ElementMemo& GetDestination() { return *destination_; }
    const API_ElementMemo& GetSource() const { return *source_; }
    // Hands the store's own record over with its handles, which the store then keeps; null for a lent
    // record.
    ElementMemoPtr Release();

private:
    ElementMemoPtr owned_;
    API_ElementMemo* destination_;
    const API_ElementMemo* source_;
};

// The store of a host attribute definition: it reads from and writes into its one record.
class AttributeMemoStore : public MemoStore {
public:
    // Over a new zeroed record of its own.
    AttributeMemoStore();
    // Over the record, which it owns from now on (a new zeroed one for null).
    explicit AttributeMemoStore(AttributeDefinition record);
    // Over a record the caller lends (a new zeroed one of the store's own for null); its handles are
    // the store's to dispose of unless it keeps them.
    explicit AttributeMemoStore(API_AttributeDef* record);
    // Unless kept, disposes of the record's handles; frees the record when it is the store's own.
    ~AttributeMemoStore() override;

    GSHandle GetHandle(MemoPart part) const override;
    GSHandle* GetHandleAddress(MemoPart part) override;

    API_AttributeDef& GetRecord() { return *record_; }
    // Hands the store's own record over with its handles, which the store then keeps; null for a lent
    // record.
    AttributeDefinition Release();

private:
    AttributeDefinition owned_;
    API_AttributeDef* record_;
};

// Reads the definition the link's database holds of the attribute into a new store: kRead with the
// store; kNone, with no store, when the attribute is not in the host (no database, index 0, or an
// attribute the host does not have), so that its parts are what it holds; kRefused, with no store, when
// the host refuses, so that the parts stay unread and their next use asks again.
HostRead FetchAttributeDefinition(const AttributeVuve& link, std::unique_ptr<MemoStore>& store);

// Reads the host memo of the element of the link (the parts the mask names; 0: every part) into a new
// store: kRead with the store; kNone, with no store, when the element is not in the host (no drawing,
// or not stored yet), so that its parts are what it holds; kRefused, with no store, when the host
// refuses, so that the parts stay unread and their next use asks again.
HostRead FetchElementMemo(const ElementVuve& link, uint32_t mask, std::unique_ptr<MemoStore>& store);
// For a load of memo parts: true when there is a store to read them from, the one given or the
// element's memo fetched into it. False when there is none: notInHost is called when the element is not
// in the host (its parts are what it holds, and are marked loaded there); after a refusal nothing is,
// so that the parts stay unread and their next use asks again.
bool FetchMemoToLoad(const ElementVuve& link, uint32_t mask, std::unique_ptr<MemoStore>& store,
                     const std::function<void()>& notInHost);

}  // namespace morvaine
