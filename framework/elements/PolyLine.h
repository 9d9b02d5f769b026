// The host's polyline (type 20): an open path of straight and curved edges, drawn with a pen and a line
// type. It keeps a copy of its host record, which counts the path's coordinates; the path itself is its
// polygon memo part, an open polygon without closing coordinates.
#pragma once

#include "framework/project/ElementKind.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/project/PolygonMemo.h"
#include "framework/runtime/ElementVuve.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class PolyLine : public ElementKind<PolyLine, KindRecord<Element, API_PolyLineType, &API_Element::polyLine>>,
                 public PolygonMemo {
public:
    static constexpr uint8_t kType = 20;
    // The part whose pen is the arrows'.
    static constexpr int32_t kArrowPart = 17;

    // The polyline of a record the host gave, its path not read yet.
    using ElementKind::ElementKind;
    // A new polyline, not stored yet, with the host's defaults of the polyline tool (ApplyDefaults),
    // along the polygon (none for null), which it takes.
    explicit PolyLine(std::unique_ptr<MorPolygon> polygon);
    ~PolyLine() override;

    // Parts 0 and 1: the path's pen and line type; part 17: the arrows' pen. Pen and line type 0 for any
    // other part, whose setters change nothing.
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // A copy of the path, owned by the caller; null when there is none.
    std::unique_ptr<MorPolygon> GetPolygon() override;

    // The record with the header from the link and the path's counts.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Reads the path from the host's memo of the element when the mask names it (KindMemo.h).
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the path, with the polygon bit in mask; null without a path.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // ---- The path as a polygon memo part ----
    // An open path: no closing coordinates.
    bool IsClosedPolygon() const override;
    // The counts of the record.
    const API_Polygon& GetReadCounts(MemoStore& store) override;

    // The record's lineFlag, a flag of the host's.
    virtual bool GetFlag1() const;
    // Writes the record's lineFlag.
    virtual void SetFlag1(bool flag);
    // The record becomes the host's defaults of the polyline tool, with a memo.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
