/*
 * Converts between the host's text and arrow records and the framework's style objects for the
 * dimension kinds. The getters build a new style that the caller owns, and the setters write a
 * style into the record passed in. Both sides ask IsMainPart first, so a rejected part yields null
 * or leaves the record as it was.
 */
#include "framework/elements/Dimension.h"

#include "framework/elements/KindRecord.h"
#include "framework/project/AttributeVuve.h"

namespace morvaine {
namespace {

// The shape a dimension's arrow style is made with before its record's values are taken: its other
// values keep the defaults of this shape.
constexpr int32_t kDimensionArrowShape = 8;

}  // namespace

Dimension::Dimension(const ElementVuve& link) : Element(link) {}

Dimension::Dimension(const Dimension& other) = default;

Dimension& Dimension::operator=(const Dimension& other) = default;

Dimension::~Dimension() = default;

std::unique_ptr<TextStyle> Dimension::GetTextSettings(const API_CompactTextType& text, int32_t part)
{
    return IsMainPart(part) ? std::make_unique<TextStyle>(text) : nullptr;
}

void Dimension::SetTextSettings(API_CompactTextType& text, const TextStyle& style, int32_t part)
{
    if (IsMainPart(part))
        style.WriteTo(text);
}

std::unique_ptr<ArrowStyle> Dimension::GetArrowSettings(const API_ArrowData& arrow, int32_t part)
{
    if (!IsMainPart(part))
        return nullptr;
    auto style = std::make_unique<ArrowStyle>(kDimensionArrowShape);
    style->SetArrowType(arrow.arrowType);
    style->SetPen(PenOfIndex(arrow.arrowPen));
    style->SetSize(arrow.arrowSize);
    return style;
}

// A rejected part is dropped silently, so a caller cannot tell from this call that nothing was
// written.
void Dimension::SetArrowSettings(API_ArrowData& arrow, const ArrowStyle& style, int32_t part)
{
    if (IsMainPart(part))
        style.WriteTo(arrow);
}

Font Dimension::GetTextFont(const API_CompactTextType& text)
{
    return Font(AttributeVuve(text.font, Font::kTypeCode, nullptr));
}

}  // namespace morvaine
