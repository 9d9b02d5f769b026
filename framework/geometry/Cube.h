// The framework's axis-aligned box: bounds of arcs, polygons, elements and bodies, with sizes, centre,
// nine plan anchor points, containment and overlap tests. The corners are kept as passed, so a box may
// be inverted on an axis until Normalise; the operations say which of them order the corners first.
#pragma once

#include "framework/geometry/MorPoint.h"
#include "framework/geometry/PositionCode.h"
#include "host/acapi/Geometry.h"
#include "host/geometry/Primitives.h"
#include "host/modeler/Primitives.h"

#include <cstdint>

namespace morvaine {

class Cube {
public:
    // Both corners at the origin.
    Cube() = default;
    Cube(const MorPoint& min, const MorPoint& max);
    Cube(double minX, double minY, double minZ, double maxX, double maxY, double maxZ);
    // From the origin to (width, depth, 0).
    Cube(double width, double depth);
    // Both heights 0.
    explicit Cube(const Geometry::Box2DData& box);
    explicit Cube(const API_Box3D& box);
    // The modeller's bounds of a body or of the model.
    explicit Cube(const ModelerAPI::Bounds& bounds);
    Cube(const Cube& other) = default;
    virtual ~Cube() = default;
    Cube& operator=(const Cube& other) = default;

    // IsEqual.
    virtual bool operator==(const Cube& other) const;
    virtual bool operator!=(const Cube& other) const;
    // Moves both corners.
    virtual Cube operator+(const MorPoint& offset) const;
    virtual Cube& operator+=(const MorPoint& offset);
    virtual Cube operator-(const MorPoint& offset) const;
    virtual Cube& operator-=(const MorPoint& offset);
    // Scales both corners about the origin.
    virtual Cube operator*(double factor) const;
    virtual Cube& operator*=(double factor);
    // Of the normalised box.
    virtual Geometry::Box2DData GetBox2D() const;
    virtual const MorPoint& GetMin() const;
    virtual MorPoint& GetMin();
    virtual const MorPoint& GetMax() const;
    virtual MorPoint& GetMax();
    virtual MorPoint GetCentre() const;
    // The nine plan anchors of the normalised box, at its minimum height, row by row from the minimum
    // corner (0): 1 the middle of the minimum-y side, 4 the plan centre, 8 the maximum corner. Indexes
    // wrap by 3 in both directions.
    virtual MorPoint GetAnchorPoint(uint32_t index) const;
    // Axis 0 width, 1 depth, 2 height; any other throws std::out_of_range.
    virtual double GetSize(uint32_t axis) const;
    virtual double GetWidth() const;
    virtual double GetDepth() const;
    virtual double GetHeight() const;
    virtual double GetLargestSize() const;
    virtual MorPoint& SetMin(const MorPoint& point);
    // Moves the box so that its normalised minimum corner comes to point.
    virtual void MoveMinTo(const MorPoint& point);
    virtual MorPoint& SetMax(const MorPoint& point);
    virtual void MoveCentreTo(const MorPoint& point);
    virtual void Include(const Cube& other);
    // Normalises, then widens the box on each axis as far as point.
    virtual void Include(const MorPoint& point);
    // Orders the corners on every axis.
    virtual void Normalise();
    // About the centre.
    virtual void Scale(double factor);
    // Normalises, then widens by distance on every side; a negative distance shrinks.
    virtual void Inflate(double distance);
    // Both corners within the geometry tolerance, in 3D.
    virtual bool IsEqual(const Cube& other) const;
    // kPositionBeyondEnd (outside) when beyond a side by more than tolerance; kPositionOn within
    // tolerance of a corner; kPositionBeforeStart (inside) otherwise, also on a face or an edge.
    virtual PositionCode GetPointPosition(const MorPoint& point, double tolerance) const;
    // ContainsPlan, and the other's heights within this one's by tolerance (corners as they stand).
    virtual bool Contains(const Cube& other, double tolerance) const;
    virtual bool IsEqual2D(const Cube& other) const;
    virtual PositionCode GetPointPosition2D(const MorPoint& point, double tolerance) const;
    // None of the other's four plan corners lies outside this box.
    virtual bool ContainsPlan(const Cube& other) const;
    // Overlapping in plan by more than the geometry tolerance on both axes; touching boxes do not.
    virtual bool OverlapsPlan(const Cube& other) const;
    virtual double GetArea() const;
    virtual double GetVolume() const;

private:
    // The position test on the first axes coordinates.
    PositionCode Locate(const MorPoint& point, double tolerance, uint32_t axes) const;

    MorPoint min_;
    MorPoint max_;
};

}  // namespace morvaine
