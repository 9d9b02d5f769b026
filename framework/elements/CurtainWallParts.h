// The parts of a curtain wall as elements of their own: segments, frames, panels, junctions and
// accessories (host types 38 to 42), each naming its curtain wall by the owner Guid of its record; the
// open contour of a segment, kept in the memo's contour record; and the owning lists of part wrappers
// that a curtain wall (all five) and a segment (its frames) read from and write to the pointer blocks of
// their host memo.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/Memo.h"
#include "framework/project/MemoStore.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/String.h"
#include "framework/foundation/Vector.h"
#include "host/acapi/Element.h"
#include "host/acapi/ElementMemo.h"

#include <cstdint>
#include <memory>

struct API_ContourRecord;

namespace morvaine {

class CurtainWallSegment;
class CurtainWallFrame;
class CurtainWallPanel;
class CurtainWallJunction;
class CurtainWallAccessory;

// ---- The owning lists ----------------------------------------------------------------------------------

// A memo part holding the wrappers of one kind of part as an owning list, null until first read. Part
// names its host record (Part::PartRecord, the record's member Part::kRecordMember) and where the memo
// keeps the records (Part::kListPart, a pointer block of records back to back, and its bit
// Part::kListMask). A copy clones each wrapper; a wrapper whose clone is of another kind stays null.
template <typename Part>
class PartListMemo : public Memo {
public:
    using List = Vector<Part>;

    PartListMemo();
    PartListMemo(const PartListMemo& other);
    PartListMemo& operator=(const PartListMemo&) = delete;
    ~PartListMemo() override;

    // The loaded flag alone decides.
    bool IsLoaded() const override;
    // Writes a record per wrapper (their CreateHostRecord) into one new pointer block of the store's
    // field of the kind, after loading the part. Nothing is written for an empty list or none, which
    // succeeds; when a wrapper gives no record no block is written, and false. A part that cannot be
    // loaded (the host refused its read) writes nothing: it succeeds while it holds nothing, so that
    // the host keeps its own, and fails when it holds wrappers, which would stand for the host's.
    bool WriteTo(MemoStore& store) override;
    // Replaces the wrappers (the old ones deleted) by one per whole record of the store's block, each in
    // the owner's drawing. True; the part is loaded, empty without a block.
    bool ReadFrom(MemoStore& store) override;

    // The element whose memo this is: its drawing is the parts' drawing.
    virtual ElementVuve GetOwnerVuve() const = 0;
    virtual uint32_t GetMemoMask() const;

    // The number of wrappers, after loading the part; 0 without a list.
    int32_t GetCount();
    // The wrapper at the index, after loading the part; the list keeps it. Null when there is no list or
    // it is empty; throws std::out_of_range ("invalid vector<T> subscript") for an index past the end of
    // a list that has wrappers.
    Part* GetAt(uint32_t index);
    // The list itself, after loading the part (made empty when there is none); the memo keeps it. A
    // caller adds and removes parts here. Null when the part cannot be loaded (the host refused its
    // read): a change made over parts never read would be read over by the next load, or would drop the
    // host's parts at the next store.
    List* GetList();

private:
    std::unique_ptr<List> list_;
};

class SegmentMemo : public PartListMemo<CurtainWallSegment> {
public:
    using SegmentList = List;
};

class FrameMemo : public PartListMemo<CurtainWallFrame> {
public:
    using FrameList = List;
};

class PanelMemo : public PartListMemo<CurtainWallPanel> {
public:
    using PanelList = List;
};

class JunctionMemo : public PartListMemo<CurtainWallJunction> {
public:
    using JunctionList = List;
};

class AccessoryMemo : public PartListMemo<CurtainWallAccessory> {
public:
    using AccessoryList = List;
};

// ---- The part wrappers ----------------------------------------------------------------------------------

// What the five part wrappers share beside the copy of their host record (KindRecord), which holds the
// kind's record (PartRecord, the member kMember of API_Element): its text field and owner Guid, the host
// record of the kind's record alone, and a part made from a record of the kind that a list memo holds.
template <typename Record, Record API_Element::*kMember, uint8_t kTypeId>
class CurtainWallPart : public KindRecord<Element, Record, kMember> {
public:
    using PartRecord = Record;
    static constexpr uint8_t kType = kTypeId;
    static constexpr Record API_Element::*kRecordMember = kMember;

    // The creator's: the record as given, the link as given.
    CurtainWallPart(const API_Element& record, const ElementVuve& link);
    // The list memos': the kind's record, linked by its header in the drawing.
    CurtainWallPart(const Record& record, Drawing* drawing);
    CurtainWallPart& operator=(const CurtainWallPart&) = delete;
    ~CurtainWallPart() override;

    // The curtain wall, by the owner Guid in the part's own drawing.
    ElementVuve GetOwner() const override;
    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;
    // A new zero-filled host record holding the kind's record, the header written from the link.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // A part other than a segment keeps nothing in a memo: null, mask 0.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

protected:
    // A new part of the kind, not stored yet, with the record cleared but for the header: the kind takes
    // its defaults.
    CurtainWallPart();
};

// The open contour of a segment: a polygon memo part over the memo's contour record (field 33) instead
// of its polygon fields, written without closing points. Its vertex ids are the contour record's.
class CurtainWallSegmentContour : public PolygonMemo {
public:
    static constexpr uint32_t kMemoMask = 0x400000;

    CurtainWallSegmentContour();
    CurtainWallSegmentContour(const CurtainWallSegmentContour& other);
    CurtainWallSegmentContour& operator=(const CurtainWallSegmentContour&) = delete;
    ~CurtainWallSegmentContour() override;

    uint32_t GetMemoMask() const override;
    bool IsClosedPolygon() const override;
    // The counts of the store's contour record; zero counts when it has none.
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    // New handles of the counts in the store's contour record (made when the memo has none), in place
    // of any there, its counts written; then locked as GetHandles locks them.
    bool AllocateHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays) override;
    // Locks the contour record's handles and hands out their data (no heights). False unless the counts
    // give a coordinate and a contour, the record is there with coordinates and ends, with arcs when
    // the counts have arcs, and every handle present is long enough for the counts.
    bool GetHandles(MemoStore& store, const API_Polygon& counts, PolygonArrays& arrays) override;
    void UnlockHandles(MemoStore& store) override;

private:
    bool LockContour(API_ContourRecord* record, const API_Polygon& counts, PolygonArrays& arrays);

    API_ContourRecord* locked_ = nullptr;  // the record whose handles are locked, while they are
};

class CurtainWallSegment
    : public ElementKind<CurtainWallSegment, CurtainWallPart<API_CWSegmentType, &API_Element::cwSegment, 38>>,
      public CurtainWallSegmentContour,
      public FrameMemo {
public:
    static constexpr uint32_t kListMask = 0x800000;
    static constexpr MemoPart kListPart = MemoPart::kCWSegments;

    // The part of a record the host gave; or of a record of its kind that a list memo holds, linked by its
    // header in the memo's drawing.
    using ElementKind::ElementKind;
    // A new segment, not stored yet, with the host's defaults; the polygon, when given, is its contour,
    // an open polyline as it is read back.
    explicit CurtainWallSegment(std::unique_ptr<MorPolygon> contour = nullptr);
    ~CurtainWallSegment() override;

    MorPoint GetReferencePoint() override;
    double GetHeight() override;
    double GetLength() override;
    // A copy of the contour, owned by the caller; null without one.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // Reads the contour (0x400000) and the frames (0x1000000) the mask names; while memos do not load on
    // demand, each that is not loaded too (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the contour and the frames; mask names the contour when the contour record has
    // coordinates, the frames when there is a block of them. Null, with mask 0, when either cannot be
    // written (a segment without a contour).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;
    // The contour is an open polyline: the polygon is marked open before the memo takes it.
    void SetPolygon(std::unique_ptr<MorPolygon> polygon) override;
    ElementVuve GetOwnerVuve() const override;

    virtual PolyPoint GetEndVertex();
    // Always 0: the segment's record has no such value.
    virtual double GetSegmentValue1();
    virtual double GetArcAngle();
    virtual PolyEdge GetReferenceEdge();
    // The record becomes the host's defaults of the segment tool, with a memo.
    virtual void ApplyDefaults();
};

class CurtainWallFrame
    : public ElementKind<CurtainWallFrame, CurtainWallPart<API_CWFrameType, &API_Element::cwFrame, 39>> {
public:
    static constexpr uint32_t kListMask = 0x1000000;
    static constexpr MemoPart kListPart = MemoPart::kCWFrames;

    // The part of a record the host gave; or of a record of its kind that a list memo holds, linked by its
    // header in the memo's drawing.
    using ElementKind::ElementKind;
    // A new frame, not stored yet, with the host's defaults.
    CurtainWallFrame();
    ~CurtainWallFrame() override;

    MorPoint GetReferencePoint() override;
    double GetHeight() override;
    double GetLength() override;

    virtual PolyPoint GetEndVertex();
    virtual PolyEdge GetReferenceEdge();
    // The record becomes the host's defaults of the frame tool. A frame keeps nothing in a memo, so its
    // memo flag is clear: the host would refuse to store a new frame that claims one.
    virtual void ApplyDefaults();
};

class CurtainWallPanel
    : public ElementKind<CurtainWallPanel, CurtainWallPart<API_CWPanelType, &API_Element::cwPanel, 40>> {
public:
    static constexpr uint32_t kListMask = 0x2000000;
    static constexpr MemoPart kListPart = MemoPart::kCWPanels;

    // The part of a record the host gave; or of a record of its kind that a list memo holds, linked by its
    // header in the memo's drawing.
    using ElementKind::ElementKind;
    CurtainWallPanel();
    ~CurtainWallPanel() override;

    // The panel quantities' value1, the host's one panel quantity (0 when the host gives none).
    double GetQuantity17() override;

    // The record's value1, a value of the host's.
    virtual double GetPanelValue1();
    // As the frame's: the defaults with the memo flag clear.
    virtual void ApplyDefaults();
};

class CurtainWallJunction
    : public ElementKind<CurtainWallJunction, CurtainWallPart<API_CWJunctionType, &API_Element::cwJunction, 41>> {
public:
    static constexpr uint32_t kListMask = 0x4000000;
    static constexpr MemoPart kListPart = MemoPart::kCWJunctions;

    // The part of a record the host gave; or of a record of its kind that a list memo holds, linked by its
    // header in the memo's drawing.
    using ElementKind::ElementKind;
    CurtainWallJunction();
    ~CurtainWallJunction() override;

    // As the frame's: the defaults with the memo flag clear.
    virtual void ApplyDefaults();
};

class CurtainWallAccessory
    : public ElementKind<CurtainWallAccessory, CurtainWallPart<API_CWAccessoryType, &API_Element::cwAccessory, 42>> {
public:
    static constexpr uint32_t kListMask = 0x8000000;
    static constexpr MemoPart kListPart = MemoPart::kCWAccessories;

    // The part of a record the host gave; or of a record of its kind that a list memo holds, linked by its
    // header in the memo's drawing.
    using ElementKind::ElementKind;
    CurtainWallAccessory();
    ~CurtainWallAccessory() override;

    // As the frame's: the defaults with the memo flag clear.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
