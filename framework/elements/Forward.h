// The elements layer's classes, declared for headers that only name them. The element kinds join it as
// they come.
#pragma once

namespace morvaine {

struct ElementKindRow;
struct KindMemoPart;
struct PartPen;

class AngularDimension;
class Circle;
class Dimension;
class DimensionMemo;
class DimensionPoint;
class DrawingDataMemo;
class Hatch;
class Hotspot;
class ImageElement;
class ImageMemo;
class LevelDimension;
class LineElement;
class LinearDimension;
class PlacedDrawing;
class PolyLine;
class RadialDimension;
class Spline;
class SplinePoint;
class SplinePolygonMemo;

}  // namespace morvaine
