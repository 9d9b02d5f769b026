// The host's line (type 19): a straight segment from a begin point to an end point, drawn with a pen and
// a line type, with arrows. It keeps a copy of its host record and has no memo parts.
#pragma once

#include "framework/project/ArrowStyle.h"
#include "framework/project/ElementKind.h"
#include "framework/project/LineStyle.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class LineElement : public ElementKind<LineElement, KindRecord<Element, API_LineType, &API_Element::line>> {
public:
    static constexpr uint8_t kType = 19;
    // The part whose pen is the arrows'.
    static constexpr int32_t kArrowPart = 17;

    // The line of a record the host gave.
    using ElementKind::ElementKind;
    // A new line, not stored yet, with the host's defaults of the line tool (ApplyDefaults).
    LineElement();
    ~LineElement() override;

    // Parts 0 and 1: the line's pen and line type; part 17: the arrows' pen. Pen and line type 0 for any
    // other part, whose setters change nothing.
    Pen GetPen(int32_t part) override;
    LineStyle GetLineStyle(int32_t part) override;
    // Parts 0 and 1: a new style of the arrow record; null for any other.
    std::unique_ptr<ArrowStyle> GetArrowStyle(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // Parts 0 and 1: the style's shape, pen and size into the arrow record.
    void SetArrowStyle(const ArrowStyle& arrow, int32_t part) override;
    // The begin point, at z 0.
    MorPoint GetReferencePoint() override;
    // The plan distance from the begin point to the end point.
    double GetLength() override;
    double GetPerimeter() override;
    // A new open polygon of the begin and the end point, straight.
    std::unique_ptr<MorPolygon> GetPolygon() override;
    // The begin point moves to the point's plan position; the end point stays.
    void SetReferencePoint(const MorPoint& point) override;

    // None: a line has no memo parts (mask 0).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // The record's lineFlag, a flag of the host's.
    virtual bool GetFlag1() const;
    // Writes the record's lineFlag.
    virtual void SetFlag1(bool flag);
    // The end point, at z 0.
    virtual MorPoint GetEndPoint() const;
    virtual void SetEndPoint(const MorPoint& point);
    // The record becomes the host's defaults of the line tool, without a memo, from the origin to the
    // origin.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
