// Declarations of the geometry layer's classes, so that headers can name them without including them.
#pragma once

namespace morvaine {

template <typename T>
class List;

class ArcStepper;
class Colour;
class Cube;
class InterPoint;
class InterSide;
class Leveller;
class Line;
class LinearEquation;
class Matrix3x3;
class Matrix4x4;
class MorArc;
class MorPoint;
class MorPolygon;
class MoveTransform;
class OrthogonalProjection;
class PerspectiveProjection;
class Plane;
class PolyEdge;
class PolyList;
class PolyPoint;
class PolyVector;
class Projection;
class RotateTransform;
class Rotater;
class TransformList;
class Transformation;
class Vector3;
class Vector4;
class XRotater;
class YRotater;
class ZRotater;

// Intersection results are a List of their own kind, with filters (InterPointList.h).
template <>
class List<InterPoint>;

}  // namespace morvaine
