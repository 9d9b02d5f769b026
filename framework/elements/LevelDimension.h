// The host's level dimension (type 13): the height of a point, written at its reference point with a
// marker and a text. It keeps a copy of its host record and has no memo parts.
#pragma once

#include "framework/elements/Dimension.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Font.h"
#include "framework/project/Pen.h"
#include "framework/runtime/AttributeIndex.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class LevelDimension
    : public ElementKind<LevelDimension, KindRecord<Dimension, API_LevelDimensionType, &API_Element::levelDimension>> {
public:
    static constexpr uint8_t kType = 13;
    // The part whose pen is the text's.
    static constexpr int32_t kTextPart = 16;

    // The level dimension of a record the host gave.
    using ElementKind::ElementKind;
    // A new dimension, not stored yet, with the host's defaults of its tool (ApplyDefaults).
    LevelDimension();
    ~LevelDimension() override;

    // Parts 0 and 1: the marker's pen; 16 the text's; pen 0 for any other part. Setting part 0 sets
    // both.
    Pen GetPen(int32_t part) override;
    // Parts 0 and 1: a new style of the text settings; null for any other part.
    std::unique_ptr<TextStyle> GetTextStyle(int32_t part) override;
    int16_t SetPen(const Pen& pen, int32_t part) override;
    void SetTextStyle(const TextStyle& style, int32_t part) override;
    // The reference point, at z 0.
    MorPoint GetReferencePoint() override;
    void SetReferencePoint(const MorPoint& point) override;

    // None: the dimension has no memo parts (mask 0).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    virtual Font GetFont() const;
    virtual Pen GetTextPen() const;
    virtual double GetTextSize() const;
    virtual void SetFont(AttributeIndex font);
    virtual void SetTextPen(AttributeIndex pen);
    virtual void SetTextSize(double size);
    // The record becomes the host's defaults of the tool. It has no memo, so that a new dimension can
    // be stored.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
