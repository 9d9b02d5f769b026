// A hatch of an element's drawing: a polygon with a fill (a pattern or a gradient) and a contour that may
// be hidden. Written as a polygon, with the fill statement (or the gradient's declaration and selection)
// before the polygon statement.
#pragma once

#include "framework/library/PrimitivePolygon.h"

struct API_PrimHatchBorder;

namespace morvaine {

class PrimitiveHatch : public PrimitivePolygon {
public:
    // The host's polygon with the fill pen of the hatch record that came with it; the contour and
    // gradient flags, the background pen and the fill index from that record.
    PrimitiveHatch(const API_PrimPoly& primitive, const API_PrimHatchBorder& hatch, const MorPolygon& polygon,
                   bool writes2D, bool writes3D);

    // A fill index other than 0, or a gradient.
    virtual bool HasFill() const;
    virtual bool HasContour() const;
    virtual bool IsGradient() const;
    virtual bool IsLinearGradient() const;
    // The background pen with a fill, else the fill pen.
    virtual AttributeIndex GetBackgroundPen() const;
    virtual AttributeIndex GetFillIndex() const;
    virtual void SetContour(bool hasContour);
    virtual void SetGradient(bool isGradient);
    virtual void SetLinearGradient(bool isLinearGradient);
    virtual void SetBackgroundPen(AttributeIndex backgroundPen);
    virtual void SetFillIndex(AttributeIndex fillIndex);

    // With a map, for a valid polygon written in 2D: the fill index as a "fill" statement (left out when
    // unchanged); for a gradient its declaration the first time the script meets it and "set fill" with
    // its name unless that gradient is the script's last fill already.
    void WriteFillStatement(DataBufferOut& out, AttributeParameterMap* map, uint16_t indent) const;

protected:
    // The fill statement, then "poly2_b" with the fill pen and the background pen when the hatch has a
    // fill, else "poly2_a"; the frame-and-fill code is 2 for the fill plus 1 for the contour.
    void WritePolygonStatement(DataBufferOut& out, uint32_t count, AttributeParameterMap* map,
                               const MorPoint& offset, uint16_t indent) const override;
    // The polygon statement of a hatch with a fill.
    virtual void WriteFilledStatement(DataBufferOut& out, uint32_t count, int32_t frameAndFill,
                                      AttributeParameterMap* map, const MorPoint& offset, uint16_t indent) const;

private:
    AttributeIndex backgroundPen_;
    AttributeIndex fillIndex_;
    bool hasContour_ = false;
    bool isGradient_ = false;
    bool isLinearGradient_ = false;
};

}  // namespace morvaine
