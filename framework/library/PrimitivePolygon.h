// A polygon of an element's drawing (with holes and curved edges, closed or an open polyline), written
// in 2D only: its vertices as a "put" value list, then "poly2_b" when filled or "poly2_a" for the
// outline, reading the list with "get".
#pragma once

#include "framework/library/Primitive.h"
#include "framework/geometry/MorPolygon.h"

struct API_PrimPoly;
struct API_PrimPolyLine;
struct API_PrimTri;

namespace morvaine {

class PrimitivePolygon : public MorPolygon, public Primitive {
public:
    // The host's polygon with its line type, filled when the host fills it. The fill pen is the one
    // given; when that is 0, the host's fill pen, or, when the host gives the fill as a colour, the pen
    // of the current project nearest to that colour and to the polygon's pen width.
    PrimitivePolygon(const API_PrimPoly& primitive, const MorPolygon& polygon, AttributeIndex fillPen, bool writes2D,
                     bool writes3D);
    // The host's polyline with its line type; not filled, fill pen 0.
    PrimitivePolygon(const API_PrimPolyLine& primitive, const MorPolygon& polygon, bool writes2D, bool writes3D);
    // The host's triangle: filled when the host fills it, with its own pen; line type 1.
    PrimitivePolygon(const API_PrimTri& primitive, const MorPolygon& triangle, bool writes2D, bool writes3D);
    // Not filled, fill pen 0.
    PrimitivePolygon(const MorPolygon& polygon, int16_t drawIndex, AttributeIndex pen, AttributeIndex lineType,
                     bool writes2D, bool writes3D);

    std::unique_ptr<Cube> GetBounds() const override;
    // The value list, the pen and line type statements, then the polygon statement: "poly2_b" with the
    // frame-and-fill code (2, plus 1 with a pen above 0) and the fill pen as both pens when filled,
    // "poly2_a" with the pen otherwise. Nothing for an invalid polygon.
    bool Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;
    // Nothing.
    bool Write3D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;

    virtual bool IsFilled() const;
    virtual AttributeIndex GetFillPen() const;
    virtual void SetFilled(bool filled);
    virtual void SetFillPen(AttributeIndex fillPen);

    // The vertices of the outer contour and of each hole as a value list (with the head "put " when
    // withHead), answering the number of value triplets written: 0, writing nothing, when the 2D flag is
    // off or the polygon is not valid (crossing edges included).
    //
    // Each contour starts with its first vertex, then the end of each edge (two triplets for an arc);
    // a closed contour's last edge returns to the first vertex. A polygon with holes ends every contour
    // with its first vertex and the end code -1; a closed one without holes ends with 0, 0 and the end
    // code 700. Every triplet but the last is followed by a comma.
    uint32_t WritePutList(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset, uint16_t indent,
                          bool withHead) const;
    // The pen (slot 0) and line type statements; nothing without a map.
    void WriteLineAttributes(DataBufferOut& out, AttributeParameterMap* map, uint16_t indent) const;

protected:
    // What follows the line attributes: the polygon statement of a value list of count triplets.
    virtual void WritePolygonStatement(DataBufferOut& out, uint32_t count, AttributeParameterMap* map,
                                       const MorPoint& offset, uint16_t indent) const;

private:
    AttributeIndex fillPen_;
    bool isFilled_ = false;
};

}  // namespace morvaine
