// The host's slab (type 8): a horizontal plate whose contour edges carry their edge trims and side
// surfaces (no roof edge types). It answers from a copy of its host record and its contour, with the
// attribute and elevation rules of the modelled shapes (ShapeAttributes.h).
#pragma once

#include "framework/elements/BorderedPolygonMemo.h"
#include "framework/elements/ShapeAttributes.h"
#include "framework/element/IFCMemo.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Finish.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Material.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/Forward.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Slab : public ElementKind<Slab, KindRecord<Element, API_SlabType, &API_Element::slab>>,
             public BorderedPolygonMemo,
             public IFCMemo {
public:
    static constexpr uint8_t kType = 8;

    // The slab of a record the host gave, its contour not read yet.
    using ElementKind::ElementKind;
    // A new slab, not stored yet, with the host's defaults of the slab tool (ApplyDefaults).
    Slab();
    Slab& operator=(const Slab&) = delete;
    ~Slab() override;

    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;

    // ---- The host's quantities (0 when the host gives none) ----
    // GetSlabQuantity1: the bottom.
    double GetQuantity14() override;
    // GetSlabQuantity2: the top.
    double GetQuantity15() override;
    // GetSlabQuantity3: the edges.
    double GetQuantity16() override;
    // The slab's volume (the slab quantities' volume).
    double GetQuantity18() override;
    // The slab quantities' value14, a value of the host's.
    double GetQuantity19() override;
    // The area of the contour's holes (holesSurface).
    double GetQuantity23() override;
    // The length of the holes' edges (holesPerimeter).
    double GetQuantity25() override;
    // The holes of the contour; 0 without one.
    int32_t GetHoleCount() override;

    // ---- Attributes by part: 0 and 1 the contour, 3 the fill, 6, 8, 10 pens, 5 and 7 surfaces, 11 and
    // 12 the cut fill's pens ----
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    // Parts 0, 1 and 6 the first surface, 5 the second, 7 the third, each when it overrides the building
    // material's; the material's surface otherwise and for any other part.
    Finish GetFinish(int32_t part) override;
    // Parts 0, 1 and 3: the composite of a composite structure, else the building material's fill;
    // null for index 0 or any other part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    Material GetMaterial() override;
    int32_t GetStructureType() override;
    // Part 0: the contour's, the pen of part 10 and both cut-fill pens (not 6 and 8); parts 1, 6, 8, 10,
    // 11 and 12 their own.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 3, a composite of index 1 or more: the slab becomes a composite structure of it. A
    // plain fill, or any other part, changes nothing.
    void SetFill(const Pattern& fill, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    void SetFinish(const Finish& finish, int32_t part) override;
    void SetStructureType(int32_t type) override;

    // ---- Geometry ----
    // The contour's first vertex in plan at the absolute elevation; the origin without a contour.
    MorPoint GetReferencePoint() override;
    // The elevation; absolute adds the home storey's level.
    double GetElevation(bool absolute) override;
    // GetPerimeter.
    double GetLength() override;
    double GetPerimeter() override;
    // A copy of the contour with its edge data, owned by the caller; null without one.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The contour (when there is one) moves by the point's offset from the reference point; the
    // elevation becomes the point's z (absolute). Nothing changes while the contour cannot be read.
    void SetReferencePoint(const MorPoint& point) override;
    // With absolute, less the home storey's level; otherwise the value as it is.
    void SetElevation(double elevation, bool absolute) override;

    // ---- Host records and memos ----
    // The record with the header from the link and the contour's counts.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Reads the contour with its edge data when the mask names any of their bits; while memos do not
    // load on demand, the contour joins the mask when it is not loaded (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the contour with its edge trims and side surfaces; mask names the polygon
    // (0x1), the edge trims (0x8) and the side surfaces (0x40000000) written. Null, with mask 0,
    // without a contour.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The contour's memo ----
    // The contour is closed before the memo takes it.
    void SetPolygon(std::unique_ptr<MorPolygon> polygon) override;
    // The record's contour counts.
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    // A slab's edges have no roof edge types.
    bool HasEdgeTypes() const override;

    // ---- The slab's own ----
    // Whether the slab's own cut-fill pens apply rather than its material's (ownCutFillPens).
    virtual bool GetFlag1() const;
    // The record's slabFlag2, a flag of the host's.
    virtual bool GetFlag2() const;
    // The flag triples (ShapeAttributes.h).
    virtual bool IsFlagTripleSet(int32_t part) const;
    // The second byte of the part's flag triple, a flag of the host's (part 1: mainTriple, else otherTriple).
    virtual uint8_t GetTripleFlag2(int32_t part) const;
    // The third byte of the part's flag triple.
    virtual uint8_t GetTripleFlag3(int32_t part) const;
    // With the option flag set, true and the option value in value; else false, value untouched.
    virtual bool GetOption(int32_t& value) const;
    // Writes what GetFlag1 reads.
    virtual void SetFlag1(bool value);
    // Writes the record's slabFlag2.
    virtual void SetFlag2(bool value);
    virtual void SetFlagTriple(uint8_t value, int32_t part);
    // Writes the second byte of the part's flag triple (part 1 the main, 6 the other, 0 both).
    virtual void SetTripleFlag2(uint8_t value, int32_t part);
    // Writes the third byte of the part's flag triple, by the same parts.
    virtual void SetTripleFlag3(uint8_t value, int32_t part);
    // The option point (z 0) when the option applies; the origin otherwise.
    virtual MorPoint GetOptionPoint() const;
    // The arc cosine of the option cosine when the option applies with the value 0 or 1 and the cosine
    // lies within [-1, 1] widened by the tolerance (the cosine limited to [-1, 1] first); 0 otherwise.
    virtual double GetOptionAngle() const;
    // The area of the bottom (the slab quantities' bottomSurface).
    virtual double GetSlabQuantity1();
    // The area of the top.
    virtual double GetSlabQuantity2();
    // The area of the edges' faces.
    virtual double GetSlabQuantity3();
    // The slab quantities' value12, a value of the host's.
    virtual double GetSlabQuantity4();
    // The slab quantities' value11.
    virtual double GetSlabQuantity5();
    // The slab quantities' value13.
    virtual double GetSlabQuantity6();
    virtual double GetThickness() const;
    virtual void SetThickness(double value);
    // The record becomes the host's defaults of the slab tool, with a memo.
    virtual void ApplyDefaults();

private:
    FlagTriples Triples() const;
};

}  // namespace morvaine
