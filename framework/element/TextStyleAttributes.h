// A text style's pen and font as the project's attributes: the style itself keeps only their indexes
// (framework/runtime/TextStyle.h), and these functions make the attributes of them and take them back.
#pragma once

#include "framework/project/Font.h"
#include "framework/project/Pen.h"
#include "framework/runtime/TextStyle.h"

namespace morvaine {

// The default style with the font and pen (their indexes) and the pen's colour.
TextStyle MakeTextStyle(const Font& font, Pen pen);
// The style's pen and font of the current project, not loaded until first used.
Pen GetPen(const TextStyle& style);
Font GetFont(const TextStyle& style);
// The style takes the pen's index and its colour.
void SetPen(TextStyle& style, Pen pen);
void SetFont(TextStyle& style, const Font& font);

}  // namespace morvaine
