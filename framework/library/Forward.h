// The library layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

class AngleParameter;
class AttributeParameterMap;
class BooleanParameter;
class ColourParameter;
class ComponentSource;
class ComponentVuve;
class FillParameter;
class IntegerParameter;
class IntensityParameter;
class LengthParameter;
class Library;
class LineStyleParameter;
class MacroSource;
class MaterialParameter;
class PenParameter;
class PictureSource;
class SeparatorParameter;
class SwitchParameter;
class TextDatabase;
class TextField;
class TextRecord;
class TitleParameter;

}  // namespace morvaine
