// The host's fill (type 18): a closed polygon with holes and arcs, filled with a fill attribute and drawn
// with three pens, a line type and a text style for the text of its area. It keeps a copy of its host
// record, which counts the polygon; the polygon itself is its polygon memo part, always closed. Its areas
// are the host's quantities of it.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pattern.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Hatch : public ElementKind<Hatch, KindRecord<Element, API_HatchType, &API_Element::hatch>>, public PolygonMemo {
public:
    static constexpr uint8_t kType = 18;
    // The parts whose pens are the fill pattern's and the fill background's.
    static constexpr int32_t kFillPenPart = 6;
    static constexpr int32_t kBackgroundPenPart = 8;

    // The fill of a record the host gave, its polygon not read yet.
    using ElementKind::ElementKind;
    // A new fill, not stored yet, with the host's defaults of the fill tool (ApplyDefaults), of the
    // polygon (none for null), which it closes and takes.
    explicit Hatch(std::unique_ptr<MorPolygon> polygon);
    ~Hatch() override;

    String GetRecordText() const override;
    // Whole characters of the text, at most 15 bytes.
    void SetRecordText(const String& text) override;

    // The host's quantities of the fill; 0 when the host gives none.
    // The area of the fill, its holes taken away (the fill quantities' surface).
    double GetQuantity17() override;
    // The length of the holes' edges.
    double GetQuantity25() override;
    // The area of the holes.
    double GetQuantity23() override;
    // The holes of the polygon; 0 without one.
    int32_t GetHoleCount() override;

    // Parts 0 and 1: the contour's pen; 6 and 8: the fill pattern's and the background's. Pen 0 for
    // any other part. Setting part 0 sets all three pens, part 1 the contour's.
    Pen GetPen(int32_t part) override;
    // Parts 0 and 1: the contour's line type; 0 for any other part.
    LineStyle GetLineStyle(int32_t part) override;
    // Parts 0 and 1: a new Fill of the record's fill; null for fill 0 or any other part.
    std::unique_ptr<Pattern> GetFill(int32_t part) override;
    // Parts 0 and 1: a new style of the record's text settings; null for any other part.
    std::unique_ptr<TextStyle> GetTextStyle(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 1 take a fill of index 1 or more; any other fill or part changes nothing.
    void SetFill(const Pattern& fill, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // Parts 0 and 1: the style's pen, font and size into the record's text settings.
    void SetTextStyle(const TextStyle& style, int32_t part) override;
    // A copy of the polygon, owned by the caller; null when there is none.
    std::unique_ptr<MorPolygon> GetPolygon() override;

    // The record with the header from the link and the polygon's counts.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Reads the polygon from the host's memo of the element when the mask names it (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the polygon, with the polygon bit in mask; null without a polygon.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The polygon as a polygon memo part ----
    // The counts of the record.
    const API_Polygon& GetReadCounts(MemoStore& store) override;
    // A polygon is closed before the memo takes it.
    void SetPolygon(std::unique_ptr<MorPolygon> polygon) override;

    // The record's hatchFlag, a flag of the host's.
    virtual bool GetFlag2() const;
    // No value stands behind the spare value: the getter answers 0.0 and the setter keeps nothing.
    virtual double GetSpareValue() const;
    // Writes the record's hatchFlag.
    virtual void SetFlag2(bool flag);
    virtual void SetSpareValue(double value);
    // The record becomes the host's defaults of the fill tool, with a memo.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
