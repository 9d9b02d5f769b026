// An arc, a circle or an elliptic arc of an element's drawing, written in 2D only: "arc2" or
// "circle2", and for an ellipse inside a rotation by its axis direction and a stretch by its axis ratio.
#pragma once

#include "framework/library/Primitive.h"
#include "framework/geometry/MorArc.h"

struct API_PrimArc;

namespace morvaine {

class PrimitiveArc : public MorArc, public Primitive {
public:
    // The host's arc at height 0 with normal (0, 0, 1), starting at its begin angle. The sweep runs from
    // the begin to the end angle counter-clockwise, within [0, 2 pi); a whole circle's is less 2 pi, so
    // one whose two angles agree sweeps -2 pi. Line type, axis ratio and direction are the host's.
    PrimitiveArc(const API_PrimArc& primitive, bool writes2D, bool writes3D);
    // A circular arc: ratio 1, direction 0.
    PrimitiveArc(const MorArc& arc, int16_t drawIndex, AttributeIndex pen, AttributeIndex lineType, bool writes2D,
                 bool writes3D);

    std::unique_ptr<Cube> GetBounds() const override;
    // The pen and line type statements, then the arc or the circle (a sweep of a whole turn). An arc of
    // negative sweep is written from its end to its start, since "arc2" runs counter-clockwise.
    //
    // An ellipse is drawn as a circular arc under "rot2" by its direction (in degrees, as every angle)
    // and "mulx" by its ratio, closed by "del 2". The two transformations move whatever is drawn under
    // them, the centre included, so the centre is written through their inverse and lands where it is.
    // An ellipse whose ratio is within the writer's step of 0 has no first axis: it is the segment of
    // its second axis the arc sweeps, written as "line2" (nothing when that is a point).
    bool Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;
    // Nothing.
    bool Write3D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;

    // The ratio of the second axis to the first; 1.0 for a circular arc.
    double axisRatio = 1.0;
    // The direction of the first axis, in radians.
    double axisDirection = 0.0;
};

}  // namespace morvaine
