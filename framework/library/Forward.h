// The library layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

// Declares the library layer's classes by name, which is enough for pointers, references and
// function declarations. Code that creates, deletes, derives from or calls a member of one needs
// that class's own header, since the type is incomplete here. The names stand in alphabetical
// order, and a renamed or removed class has to be changed here as well.
class AngleParameter;
class AttributeParameterMap;
class BooleanParameter;
class ColourParameter;
class ComponentParameterMemo;
class ComponentResourceMemo;
class ComponentSource;
class ComponentVuve;
class DoorSource;
class FillParameter;
class IntegerParameter;
class IntensityParameter;
class LabelSource;
class LampSource;
class LengthParameter;
class Library;
class LineStyleParameter;
class MacroSource;
class MaterialParameter;
class ObjectSource;
class OpeningSource;
class ParameterHandle;
class ParameterMemo;
class ParameterMemoStore;
class ParameterVuve;
class ParametricSource;
class PenParameter;
class PictureSource;
class Primitive;
class PrimitiveArc;
class PrimitiveBody;
class PrimitiveDistortedHatch;
class PrimitiveHatch;
class PrimitiveLine;
class PrimitivePoint;
class PrimitivePolygon;
class PrimitiveText;
class PropertySource;
class SeparatorParameter;
class SkylightSource;
class SwitchParameter;
class TextDatabase;
class TextField;
class TextRecord;
class TitleParameter;
class WindowSource;
class ZoneCategory;
class ZoneSource;

}  // namespace morvaine
