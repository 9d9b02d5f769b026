// The elements layer's classes, declared for headers that only name them. The element kinds join it as
// they come.
#pragma once

namespace morvaine {

struct ElementKindRow;
struct KindMemoPart;
struct PartPen;

class AngularDimension;
class Circle;
class ConstructionProfile;
class Dimension;
class DimensionMemo;
class DimensionPoint;
class DrawingDataMemo;
class ElevationReference;
class Hatch;
class Hotspot;
class ImageElement;
class ImageMemo;
class Joinery;
class Lamp;
class LevelDimension;
class LineElement;
class LinearDimension;
class Object;
class Opening;
class PlacedDrawing;
class PolyLine;
class RadialDimension;
class SectionReference;
class Spline;
class SplinePoint;
class SplinePolygonMemo;
class Wall;

}  // namespace morvaine
