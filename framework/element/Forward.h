// The element layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

class ComponentElem;
class Gable;
class GableList;
class GableMemo;
class IFCAttribute;
class IFCBoundedValue;
class IFCClassification;
class IFCClassificationReference;
class IFCData;
class IFCDataList;
class IFCEnumeratedValue;
class IFCListValue;
class IFCMemo;
class IFCProperty;
class IFCSingleValue;
class IFCTableValue;
class Label;
class QuantityQuery;
class StyledString;
class Text;
class TextMemo;
class TextRuler;

}  // namespace morvaine
