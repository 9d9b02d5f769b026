// The host's curtain wall (type 37): a copy of its record, and in its memo the base polygon and the lists
// of its segments, frames, panels, junctions and accessories (CurtainWallParts.h). Every memo part loads
// through the curtain wall's LoadMemo; a store writes the base polygon, the segments and the frames,
// and the host keeps the panels, junctions and accessories the curtain wall had.
#pragma once

#include "framework/elements/CurtainWallParts.h"
#include "framework/element/IFCMemo.h"
#include "framework/project/ElementKind.h"
#include "framework/project/LineStyle.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class CurtainWall : public ElementKind<CurtainWall,
                                       KindRecord<Element, API_CurtainWallType, &API_Element::curtainWall>>,
                    public AccessoryMemo,
                    public FrameMemo,
                    public JunctionMemo,
                    public PanelMemo,
                    public PolygonMemo,
                    public SegmentMemo,
                    public IFCMemo {
public:
    static constexpr uint8_t kType = 37;

    // The curtain wall of a record the host gave, no memo part read yet.
    using ElementKind::ElementKind;
    // A new curtain wall, not stored yet, with the host's defaults of the curtain-wall tool; the polygon,
    // when given, is its base polygon, closed.
    explicit CurtainWall(std::unique_ptr<MorPolygon> polygon = nullptr);
    CurtainWall& operator=(const CurtainWall&) = delete;
    ~CurtainWall() override;

    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;
    bool IsOnHomeStoreyOnly() const override;

    // ---- The host's quantities (0 when the host gives none) ----
    // The curtain-wall quantities' value3, the first of its ten values after the two counts.
    double GetQuantity16() override;
    // The curtain-wall quantities' value12, the last of those ten.
    double GetQuantity17() override;
    double GetHeight() override;
    double GetLength() override;

    // ---- Attributes by part: 0 and 1 the contour, 6 and 8 the cut fill's pens ----
    // Parts 6 and 8 are the building material's cut-fill pens until the record's own apply; pen 0 for
    // a part the curtain wall lacks.
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    // Parts 0 and 1: a new Fill of the building material's cut fill; null for fill 0 or another part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // Part 0: the contour's and both cut-fill pens; parts 1, 6 and 8 their own. Others: nothing.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // A curtain wall's fill is its material's: nothing changes.
    void SetFill(const Pattern& fill, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;

    // ---- Geometry ----
    // The start of the base line.
    MorPoint GetReferencePoint() override;

    // ---- Host records and memos ----
    // The record with the header from the link and the base polygon's counts.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Reads the parts the mask names: accessories, frames, junctions, panels, the base polygon (0x1) and
    // segments; while memos do not load on demand, each that is not loaded too (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the base polygon, the segments and the frames; mask names each of them written.
    // Null, with mask 0, when one cannot be written (no base polygon).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;
    // The base polygon is closed before the memo takes it.
    void SetPolygon(std::unique_ptr<MorPolygon> polygon) override;
    // The base polygon's counts of the record.
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    // The parts in the lists are the curtain wall's.
    ElementVuve GetOwnerVuve() const override;

    // ---- The curtain wall's own ----
    // GetQuantity16: the curtain-wall quantities' value3.
    virtual double GetCurtainWallQuantity1();
    // The curtain-wall quantities' value4, a value of the host's.
    virtual double GetCurtainWallQuantity2();
    // The curtain-wall quantities' value5.
    virtual double GetCurtainWallQuantity3();
    // The curtain-wall quantities' value6.
    virtual double GetCurtainWallQuantity4();
    // The curtain-wall quantities' value7.
    virtual double GetCurtainWallQuantity5();
    // The curtain-wall quantities' value8.
    virtual double GetCurtainWallQuantity6();
    // The curtain-wall quantities' value9.
    virtual double GetCurtainWallQuantity7();
    // The curtain-wall quantities' value10.
    virtual double GetCurtainWallQuantity8();
    // The curtain-wall quantities' value11.
    virtual double GetCurtainWallQuantity9();
    // The record's value1, a value of the host's.
    virtual double GetCurtainWallValue1();
    // The end of the base line, straight.
    virtual PolyPoint GetEndVertex();
    // Always 0: the record has no second value.
    virtual double GetCurtainWallValue2();
    // The base line is taken as straight: 0.
    virtual double GetArcAngle();
    virtual PolyEdge GetReferenceEdge();
    // The record's value3, a value of the host's.
    virtual uint32_t GetCurtainWallValue3();
    // The record becomes the host's defaults of the curtain-wall tool, with a memo.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
