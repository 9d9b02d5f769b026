// Makes a plane horizontal: turns its normal onto +z (a turn about y, then one about x), then turns the
// result about z. This is how 3D work is done with plan algorithms: level the objects, work in plan,
// and bring the results back with the inverted leveller.
#pragma once

#include "framework/geometry/Forward.h"
#include "framework/geometry/Rotater.h"
#include "framework/geometry/Vector3.h"

#include <memory>

namespace morvaine {

class Leveller {
public:
    // The plane z = 0 without a turn: changes nothing.
    Leveller();
    Leveller(const Vector3& normal, double turn, double tolerance);
    Leveller(const Leveller& other);
    Leveller& operator=(const Leveller& other);
    virtual ~Leveller() = default;

    virtual const Vector3& GetNormal() const;
    // Rebuilds the rotaters so that Level carries normal onto +z and then turns by -turn about z. Any
    // rotation within tolerance of 0 is skipped.
    virtual void SetPlane(const Vector3& normal, double turn, double tolerance);
    // Replaces the last rotation by a turn of -turn about z.
    virtual void SetTurn(double turn);
    // Every vertex of the polygon, then of each hole in order.
    virtual void LevelPolygon(MorPolygon& polygon) const;
    // Levels the arc's centre and turns its normal with it; radius, start angle and sweep stay, as they
    // are measured in the arc's own plane.
    virtual void LevelArc(MorArc& arc) const;
    virtual void LevelLine(Line& line) const;
    // Tilts about y, then about x, then turns about z.
    virtual void Level(MorPoint& point) const;

    // Exchanges the turn and the first tilt in their places and inverts all three, so that Level then
    // undoes a levelling.
    Leveller& Invert();

private:
    Vector3 normal_{0.0, 0.0, 1.0};
    // Applied last; after Invert it holds the inverted tilt about y.
    std::unique_ptr<Rotater> turn_;
    // Applied first; after Invert it holds the inverted turn about z.
    std::unique_ptr<Rotater> tiltY_;
    std::unique_ptr<Rotater> tiltX_;
};

}  // namespace morvaine
