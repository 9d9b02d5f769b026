// The host's radial dimension (type 12): the radius of an arc, written at its reference point with a
// text and an arrow. It keeps a copy of its host record and has no memo parts.
#pragma once

#include "framework/elements/Dimension.h"
#include "framework/project/ArrowStyle.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Font.h"
#include "framework/project/Pen.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Arrows.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class RadialDimension
    : public ElementKind<RadialDimension,
                         KindRecord<Dimension, API_RadialDimensionType, &API_Element::radialDimension>> {
public:
    static constexpr uint8_t kType = 12;
    // The parts whose pens are the text's and the arrow's.
    static constexpr int32_t kTextPart = 16;
    static constexpr int32_t kArrowPart = 17;

    // The radial dimension of a record the host gave.
    using ElementKind::ElementKind;
    // A new dimension, not stored yet, with the host's defaults of its tool (ApplyDefaults).
    RadialDimension();
    ~RadialDimension() override;

    // Parts 0 and 1: the dimension line's pen; 16 the text's, 17 the arrow's; pen 0 for any other part.
    // Setting part 0 sets all three.
    Pen GetPen(int32_t part) override;
    // Parts 0 and 1: a new style of the text settings; null for any other part.
    std::unique_ptr<TextStyle> GetTextStyle(int32_t part) override;
    // Parts 0 and 1: a new arrow style of the arrow record's shape, pen and size; null for any other.
    std::unique_ptr<ArrowStyle> GetArrowStyle(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    void SetTextStyle(const TextStyle& style, int32_t part) override;
    void SetArrowStyle(const ArrowStyle& arrow, int32_t part) override;
    // The reference point, at z 0.
    MorPoint GetReferencePoint() override;
    void SetReferencePoint(const MorPoint& point) override;

    // None: the dimension has no memo parts (mask 0).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    virtual Font GetFont() const;
    virtual Pen GetTextPen() const;
    virtual int32_t GetOrientation() const;
    // The record's mode1: where the text stands, a code of the host's.
    virtual int32_t GetMode1() const;
    virtual double GetTextSize() const;
    virtual API_ArrowData GetArrowRecord() const;
    virtual void SetFont(AttributeIndex font);
    virtual void SetTextPen(AttributeIndex pen);
    virtual void SetOrientation(int32_t orientation);
    // Writes the record's mode1.
    virtual void SetMode1(int32_t mode);
    virtual void SetTextSize(double size);
    virtual void SetArrowRecord(const API_ArrowData& arrow);
    // The record becomes the host's defaults of the tool. It has no memo, so that a new dimension can
    // be stored.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
