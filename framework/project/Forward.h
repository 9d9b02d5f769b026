// The project layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

class ArrowStyle;
class AttrRefList;
class Attribute;
class AttributeVuve;
class City;
class Composite;
class ComplexProfile;
class ConstructionMemo;
class CutPlane;
class CutPlaneReference;
class Database;
class Detail;
class Document3D;
class Drawing;
class Element;
class Element3D;
class ElementSet;
class EditManager;
class ElementVuveList;
class Elevation;
class Fill;
class Finish;
class FinishLookup;
class Font;
class InteriorElevation;
class Layer;
class LayerCombination;
class LayerMap;
class Layout;
class LineStyle;
class Material;
class Memo;
class MemoStore;
class Model;
class Navigator;
class Pattern;
class Pen;
class Phase;
class Plan;
class Project;
class Section;
class SectionLineMemo;
class Specification;
class Storey;
class StoreyList;
class StoreyVisibility;
class Worksheet;

// Of the layers above, made and kept by the project through what they install.
class Library;
class Primitive;

}  // namespace morvaine
