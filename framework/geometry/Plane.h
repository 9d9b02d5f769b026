// An infinite plane n . p = d: 3D projections, side tests along a line, and the intersections of lines,
// planes and boxes with it.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/PositionCode.h"
#include "framework/geometry/Vector3.h"

#include <memory>

namespace morvaine {

class Plane {
public:
    // z = 0: normal (0, 0, 1), d = 0.
    Plane();
    // Through the origin with the normal as passed (not made unit); a normal within the geometry
    // tolerance of zero length becomes (0, 0, 1).
    explicit Plane(const Vector3& normal);
    // The unit normal and the distance as passed.
    Plane(double distance, const Vector3& normal);
    // Through point with the unit normal.
    Plane(const MorPoint& point, const Vector3& normal);
    Plane(const Plane& other) = default;
    virtual ~Plane() = default;
    Plane& operator=(const Plane& other) = default;

    // None when the normal is zero within the geometry tolerance.
    static std::unique_ptr<Plane> Create(double distance, const Vector3& normal);
    static std::unique_ptr<Plane> Create(const MorPoint& point, const Vector3& normal);
    // The unit normal of (p1 - p2) x (p3 - p2), through p1; none for collinear points.
    static std::unique_ptr<Plane> Create(const MorPoint& p1, const MorPoint& p2, const MorPoint& p3);

    // Moves the plane by the offset; the normal becomes a unit vector.
    virtual Plane operator+(const MorPoint& offset) const;
    virtual Plane& operator+=(const MorPoint& offset);
    // The image of the plane under the transformation of points by the matrix. The normal is carried by
    // the inverse transpose of the matrix's linear part and made a unit vector, and d is signed: the
    // points above the plane stay above it.
    virtual Plane operator*(const Matrix4x4& matrix) const;
    virtual Plane operator*(const Matrix3x3& matrix) const;
    // The plane through the points scaled about the origin by factor, of either sign.
    virtual Plane operator*(double factor) const;
    virtual Plane& operator*=(const Matrix4x4& matrix);
    virtual Plane& operator*=(const Matrix3x3& matrix);
    virtual Plane& operator*=(double factor);

    const Vector3& GetNormal() const { return normal_; }
    double GetDistance() const { return distance_; }
    // The vector becomes the normal as it is (not made unit); a zero vector is ignored.
    void SetNormal(const Vector3& normal);

    // kSideLeft below the plane (d - n . p > tolerance), kSideRight above, else kSideOn.
    PositionCode GetSide(const MorPoint& point, double tolerance) const;
    double GetSignedDistance(const MorPoint& point) const;
    MorPoint ProjectPoint(const MorPoint& point) const;
    bool IsParallel(const Plane& other, double tolerance) const;
    // Where the line's carrying line pierces the plane (possibly outside the segment), codes 0; none for
    // a line parallel to the plane within tolerance or a degenerate line.
    std::unique_ptr<InterPoint> Intersect(const Line& line, double tolerance) const;
    // The line where the two planes meet, from a point on both to that point plus n x n_other; none for
    // parallel planes.
    std::unique_ptr<Line> Intersect(const Plane& other) const;
    // The height of the plane above point's plan position; point's own z for a vertical plane.
    double GetZAt(const MorPoint& point, double tolerance) const;
    // True when the box has corners on different sides of the plane, or some in it and some not.
    bool Intersects(const Cube& box) const;

private:
    // The point of the plane nearest the origin.
    MorPoint GetNearestPoint() const;
    // Carries the plane's point by transform and its normal by the inverse transpose of linear.
    template <typename Transform>
    void TransformBy(const Transform& transform, const Matrix3x3& linear);

    double distance_ = 0.0;
    Vector3 normal_{0.0, 0.0, 1.0};
};

}  // namespace morvaine
