// The element layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

class StyledString;
class Text;
class TextMemo;
class TextRuler;

}  // namespace morvaine
