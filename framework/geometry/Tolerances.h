// The fixed tolerances of the geometry layer. Every comparison that does not take a tolerance from its
// caller uses one of these; nothing else in the layer spells the numbers.
#pragma once

namespace morvaine {

// Lengths are in model units (metres), so this is a hundredth of a millimetre: far below anything a
// drawing shows, and far above the rounding error of coordinates in a building's range. The same value
// serves for angles in radians, for near-zero vector components and for the arc angle below which a
// polygon edge counts as straight, so that the layer's tests agree with one another.
constexpr double kGeometryTolerance = 1e-5;

// 4 x 4 matrices are compared element by element an order finer than points: their elements are
// cosines and factors near 1, and a view transformation that differs by 1e-5 in a rotation element
// already moves a far point by more than the geometry tolerance.
constexpr double kMatrixTolerance = 1e-6;

// A turn about z so small that every tolerance above takes it as none. A leveller made with it only
// tilts, and its levelled plan angles are those of the tilted plane itself.
constexpr double kNoTurn = 1e-8;

// A line that passes inside a circle by less than this share of the caller's tolerance is taken as a
// tangent with one point, the foot of the perpendicular from the centre. Two points so close together
// would only be the same touch counted twice, and the foot is the better of the two.
constexpr double kSecantShareOfTolerance = 0.01;

// The largest distance between an arc and the chords that replace it when a polygon's arcs are turned
// into straight edges: 2 mm, finer than a drawing at any usual scale shows, yet few enough vertices for
// the arcs of a building's outlines.
constexpr double kArcChordDeviation = 0.002;

}  // namespace morvaine
