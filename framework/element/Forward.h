// The element layer's classes, declared for headers that only name them.
#pragma once

namespace morvaine {

class StyledString;
class TextRuler;

}  // namespace morvaine
