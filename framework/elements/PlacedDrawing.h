// The host's placed drawing (type 30): a view of the project placed on a layout or in another view, with
// its names, pen, position and scale, a clipping polygon, and the host's drawing data, bytes only the
// host reads. It keeps a copy of its host record, which counts the clipping polygon; the polygon and the
// drawing data are its two memo parts.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/Memo.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Cube.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/HostOwners.h"
#include "framework/foundation/String.h"
#include "host/acapi/Database.h"
#include "host/acapi/Element.h"
#include "host/gs/Types.h"

#include <cstdint>
#include <memory>

namespace morvaine {

// The memo part of a placed drawing's data: one host pointer block, held as the host's memo holds it.
class DrawingDataMemo : public Memo {
public:
    static constexpr uint32_t kMemoMask = 0x800;

    // No block, not loaded.
    DrawingDataMemo() = default;
    // The loaded flag and a copy of the block.
    DrawingDataMemo(const DrawingDataMemo& other);
    DrawingDataMemo& operator=(const DrawingDataMemo& other);
    ~DrawingDataMemo() override;

    // Always true: the loaded flag alone says whether the part was read.
    bool IsLoaded() const override;
    // Loads the part, then puts a copy of the block into the store's drawing-data field (the block there
    // freed first). No block, or a part that cannot be loaded, writes nothing and succeeds. False when
    // the host's memory fails.
    bool WriteTo(MemoStore& store) override;
    // A copy of the store's drawing-data block becomes the part's (none when the store has none); the
    // part is loaded. False when the host's memory fails.
    bool ReadFrom(MemoStore& store) override;
    virtual uint32_t GetMemoMask() const;

    // The block, loaded first; it stays the part's. Null when there is none.
    GSPtr GetDrawingData();
    // Takes the block (freeing the one held, unless it is that block) and marks the part loaded; none
    // clears the data as ClearDrawingData does.
    void SetDrawingData(GSPtr data);
    // Frees the block; the part counts as loaded, and the next store has the host drop its data.
    void ClearDrawingData();

private:
    HostPointer data_;
};

class PlacedDrawing : public ElementKind<PlacedDrawing, KindRecord<Element, API_DrawingType, &API_Element::drawing>>,
                      public DrawingDataMemo,
                      public PolygonMemo {
public:
    static constexpr uint8_t kType = 30;

    // The placed drawing of a record the host gave, its memo parts not read yet.
    using ElementKind::ElementKind;
    // A new placed drawing, not stored yet, of the database the record describes, with the host's
    // defaults of the drawing tool (ApplyDefaults).
    explicit PlacedDrawing(const API_DatabaseInfo& database);
    ~PlacedDrawing() override;

    // Parts 0 and 1: its pen; pen 0 for any other part, whose setter changes nothing.
    Pen GetPen(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // The position, at z 0.
    MorPoint GetReferencePoint() override;
    // A copy of the clipping polygon, owned by the caller; null when there is none.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The position becomes the point's plan position; the box, the clipping polygon and the second
    // position stay.
    void SetReferencePoint(const MorPoint& point) override;

    // The record with the header from the link and the clipping polygon's counts. Its memo flag is set
    // when it has a clipping polygon or drawing data.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Reads the clipping polygon (mask bit 1) and the drawing data (0x800) from the host's memo of the
    // element when the mask names them (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the clipping polygon, when there is one (it is optional), and the drawing data;
    // in mask the bits of those it holds. Null when a part cannot be written.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The clipping polygon as a polygon memo part ----
    // The counts of the record.
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    // A polygon is closed before the memo takes it. None removes the clip: the drawing has no polygon
    // from then on, and the next store has the host drop its own.
    void SetPolygon(std::unique_ptr<MorPolygon> polygon) override;

    // The number and the name when the drawing gives its own (naming kind 2); empty otherwise.
    virtual String GetCustomNumber() const;
    virtual String GetCustomName() const;
    // The record's pos2, a second point of the host's kept with the position, at z 0.
    virtual MorPoint GetPosition2() const;
    // The view the drawing shows, as its record names it.
    virtual Guid GetDrawingGuid() const;
    // The view the host says the drawing shows ('GDLN'); the null Guid when the host gives none.
    virtual Guid GetVuveGuid() const;
    virtual void SetDrawingFlag(uint8_t flag);
    // The box becomes the cube's plan box.
    virtual void SetBounds(const Cube& bounds);
    // Writes the point's plan position into the record's pos2.
    virtual void SetPosition2(const MorPoint& point);
    // The record becomes the host's defaults of the drawing tool, without a memo, placed by its centre
    // (4) at scale 1.0; the view it shows stays.
    virtual void ApplyDefaults();

    // The title becomes the library part of that name (of any type) in the project's library; no title
    // for an empty name, a name the library lacks, or a project without a library.
    void SetTitle(const String& name);

private:
    // The clip was removed: the polygon part, which would load the host's again, is no longer asked.
    bool clipRemoved_ = false;
};

}  // namespace morvaine
