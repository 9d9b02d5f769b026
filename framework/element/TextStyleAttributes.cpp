/*
 * Translates between a text style's plain indexes and the project's pen and font attributes.
 */
#include "framework/element/TextStyleAttributes.h"

#include "framework/project/AttributeVuve.h"

namespace morvaine {

TextStyle MakeTextStyle(const Font& font, Pen pen)
{
    TextStyle style;
    SetFont(style, font);
    SetPen(style, std::move(pen));
    return style;
}

// Only the index goes into the pen; the colour kept in the style is not passed on.
Pen GetPen(const TextStyle& style) { return Pen(AttributeVuve(style.GetPenIndex(), Pen::kTypeCode, nullptr)); }

Font GetFont(const TextStyle& style) { return Font(AttributeVuve(style.GetFontIndex(), Font::kTypeCode, nullptr)); }

void SetPen(TextStyle& style, Pen pen)
{
    // Index and colour are written together so that the style's colour matches its pen.
    style.SetPenIndex(pen.GetIndex().GetIndex());
    style.SetColour(pen.GetColour());
}

void SetFont(TextStyle& style, const Font& font) { style.SetFontIndex(font.GetIndex().GetIndex()); }

}  // namespace morvaine
