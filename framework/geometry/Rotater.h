// A turn about one coordinate axis through the origin, by an angle in the right-handed sense about the
// positive axis. The sine and cosine are kept; a rotater whose angle is within its tolerance of 0 is
// inactive and changes nothing at all.
#pragma once

#include "framework/geometry/Forward.h"

#include <cstdint>

namespace morvaine {

class Rotater {
public:
    Rotater(const Rotater& other) = default;
    Rotater& operator=(const Rotater& other) = default;
    virtual ~Rotater() = default;

    // A heap copy of the same axis kind; the caller owns it.
    virtual Rotater* Clone() const = 0;
    // 0 x, 1 y, 2 z.
    virtual uint32_t GetAxis() const = 0;
    virtual double GetAngle() const;
    virtual bool IsActive() const;
    // Active when |angle| > tolerance.
    virtual void SetAngle(double angle, double tolerance);
    // Turns the other way. An inactive rotater stays inactive; an active one stays active, whatever
    // tolerance made it so, so that inverting undoes exactly what it did.
    virtual void Invert();
    virtual void Rotate(MorPoint& point) const = 0;
    // Every vertex of the polygon and then of each hole, each contour from its last vertex to its first.
    virtual void Rotate(MorPolygon& polygon) const;
    // The normal turns; the distance stays.
    virtual void Rotate(Plane& plane) const;
    // (x, y, z) turn; w stays.
    virtual void Rotate(Vector4& vector) const;
    virtual void Rotate(Vector3& vector) const;
    // Both ends; the arc angle stays.
    virtual void Rotate(PolyEdge& edge) const;
    virtual void Rotate(Line& line) const;
    // The start point, midpoint and end point turn, and the arc is rebuilt through them: its normal
    // then points upwards again, and a plan arc turned over runs the other way.
    virtual void Rotate(MorArc& arc) const;

protected:
    Rotater() = default;

    // sin(-angle) and cos(-angle): the axis kinds turn a point with these.
    double GetSine() const { return sine_; }
    double GetCosine() const { return cosine_; }
    double GetStoredAngle() const { return angle_; }

private:
    bool active_ = false;
    double angle_ = 0.0;
    double sine_ = 0.0;
    double cosine_ = 1.0;
};

}  // namespace morvaine
