// The framework's point: three coordinates in model units with the arithmetic, transforms, distances,
// plan angles and tolerant comparisons every other geometric class stands on. Every operation is
// virtual, so that the point kinds (polygon vertices, intersection points, user-input points) are
// handled through one interface.
#pragma once

#include "framework/geometry/Forward.h"
#include "host/acapi/Geometry.h"
#include "host/geometry/Primitives.h"
#include "host/modeler/Primitives.h"

#include <cstdint>

namespace morvaine {

class MorPoint {
public:
    MorPoint() = default;
    MorPoint(double x, double y, double z);
    // x, y and z in that order.
    explicit MorPoint(const double (&coordinates)[3]);
    explicit MorPoint(const API_Coord& coord, double z = 0.0);
    explicit MorPoint(const API_Coord3D& coord);
    explicit MorPoint(const API_HeadedCoord3D& record);
    MorPoint(const MorPoint& other) = default;
    virtual ~MorPoint() = default;

    MorPoint& operator=(const MorPoint& other) = default;
    // The 2D forms set z to 0.
    MorPoint& operator=(const API_Coord& coord);
    MorPoint& operator=(const Geometry::Coord& coord);
    MorPoint& operator=(const API_Coord3D& coord);
    MorPoint& operator=(const API_HeadedCoord3D& record);

    // A heap copy of the same kind; the caller owns it.
    virtual MorPoint* Clone() const;

    // Equal within the geometry tolerance, in 3D.
    virtual bool operator==(const MorPoint& other) const;
    virtual bool operator!=(const MorPoint& other) const;

    virtual MorPoint operator+(const MorPoint& other) const;
    virtual MorPoint& operator+=(const MorPoint& other);
    virtual MorPoint operator-(const MorPoint& other) const;
    virtual MorPoint& operator-=(const MorPoint& other);
    // The point as the column vector (x, y, z, 1); the fourth result is dropped without dividing by it.
    virtual MorPoint operator*(const Matrix4x4& matrix) const;
    virtual MorPoint operator*(const Matrix3x3& matrix) const;
    virtual MorPoint operator*(double factor) const;
    virtual MorPoint& operator*=(const Matrix4x4& matrix);
    virtual MorPoint& operator*=(const Matrix3x3& matrix);
    virtual MorPoint& operator*=(double factor);
    // No test of the divisor.
    virtual MorPoint operator/(double divisor) const;
    virtual MorPoint& operator/=(double divisor);

    // Axis 0 is x, 1 is y, any other value z.
    virtual const double& operator[](uint32_t axis) const;
    virtual double& operator[](uint32_t axis);

    virtual API_Coord GetCoord() const;
    virtual API_Coord3D GetCoord3D() const;
    virtual ModelerAPI::Vertex& GetCoord3D(ModelerAPI::Vertex& vertex) const;

    virtual double GetX() const;
    virtual double& X();
    virtual double GetY() const;
    virtual double& Y();
    virtual double GetZ() const;
    virtual double& Z();

    // A square test per plan coordinate, not a distance test; z is ignored.
    virtual bool IsEqual2D(const MorPoint& other, double tolerance) const;
    virtual double GetDistance2D(const MorPoint& other) const;
    // A sphere test: the 3D distance is at most tolerance.
    virtual bool IsEqual(const MorPoint& other, double tolerance) const;
    virtual double GetDistance(const MorPoint& other) const;
    // The plan direction from this point to other, in [0, 2 pi); 0 when they coincide in plan.
    virtual double GetAngle(const MorPoint& other) const;
    // The same for the plan offset (dx, dy) from one point to the other.
    static double GetPlanAngle(double dx, double dy);
    // The elevation from this point to other, in [-pi/2, pi/2]; 0 when they coincide.
    virtual double GetElevationAngle(const MorPoint& other) const;
    // Moves along a plan angle and an elevation. The plan move keeps the direction of angle even for
    // elevations beyond +-pi/2.
    virtual MorPoint& MovePolar3D(double length, double angle, double elevation);
    virtual MorPoint& MovePolar(double length, double angle);

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};

// Axis indexes: 0 x, 1 y, 2 z. The next axis, with wrap-around (2 gives 0).
uint32_t NextAxis(uint32_t axis);
// Steps an axis variable to the next axis in place.
uint32_t& StepAxis(uint32_t& axis);

}  // namespace morvaine
