// The elements layer's classes, declared for headers that only name them. The element kinds join it as
// they come.
#pragma once

namespace morvaine {

// These three are structs and stay declared as such, since some compilers warn when struct and
// class are mixed for one type. A header that needs their size, as an array of them does, must
// include the full definition.
struct ElementKindRow;
struct KindMemoPart;
struct PartPen;

// The classes stand in alphabetical order, capitals before small letters, so PolyRoof comes before
// PolygonLevelMemo. A name declared here is enough for pointers and references; deriving from the
// class, or destroying it through a unique_ptr, needs its full definition.
class AccessoryMemo;
class AngularDimension;
class Beam;
class BodyMemo;
class BorderedPolygonMemo;
class BuiltPoint;
class Circle;
class Column;
class ConstructionProfile;
class CurtainWall;
class CurtainWallAccessory;
class CurtainWallFrame;
class CurtainWallJunction;
class CurtainWallPanel;
class CurtainWallSegment;
class CurtainWallSegmentContour;
class Dimension;
class DimensionMemo;
class DimensionPoint;
class Door;
class DrawingDataMemo;
class ElevationReference;
class Extrusion;
class FlagTriples;
class FrameMemo;
class FreeForm;
class Hatch;
class Hotspot;
class ImageElement;
class ImageMemo;
class Joinery;
class JunctionMemo;
class Lamp;
class LevelDimension;
class LineElement;
class LinearDimension;
class Mesh;
class MeshMemo;
class Morph;
class Object;
class Opening;
class PanelMemo;
class PartFinishElement;
class PivotPoint;
class PivotPolygonMemo;
class PlacedDrawing;
class PolyLine;
class PolyRoof;
class PolyRoofConverter;
class PolygonLevelMemo;
class Profile;
class ProfileMemo;
class RadialDimension;
class Roof;
class RoofPivotMemo;
class SectionReference;
class SegmentMemo;
class Shelter;
class Skylight;
class Slab;
class Spline;
class SplinePoint;
class SplinePolygonMemo;
class Sweep;
class Wall;
class Window;
class ZoneElement;

}  // namespace morvaine
