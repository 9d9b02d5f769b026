// The project layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

class CutPlane;
class Database;
class Detail;
class Document3D;
class Drawing;
class ElementSet;
class ElementVuveList;
class Elevation;
class InteriorElevation;
class Layout;
class Model;
class Navigator;
class Plan;
class Project;
class Section;
class Worksheet;

// Of the layers above, made and kept by the project through what they install.
class Library;
class Specification;
class Storey;

}  // namespace morvaine
