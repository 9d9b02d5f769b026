// The base of the four dimension kinds (linear, radial, level and angular dimensions): an element that
// adds no data of its own, and what the kinds' records share in their text and arrow settings.
#pragma once

#include "framework/project/ArrowStyle.h"
#include "framework/project/Element.h"
#include "framework/project/Font.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "host/acapi/Arrows.h"
#include "host/acapi/Text.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Dimension : public Element {
public:
    ~Dimension() override;

protected:
    explicit Dimension(const ElementVuve& link);
    Dimension(const Dimension& other);
    Dimension& operator=(const Dimension& other);

    // Parts 0 and 1: a new style of the text settings (their pen, font and size); null for any other.
    static std::unique_ptr<TextStyle> GetTextSettings(const API_CompactTextType& text, int32_t part);
    // Parts 0 and 1: the style's pen, font and size into the text settings.
    static void SetTextSettings(API_CompactTextType& text, const TextStyle& style, int32_t part);
    // Parts 0 and 1: a new arrow style of the record's shape, pen and size, its other values those of a
    // style of shape 8; null for any other part.
    static std::unique_ptr<ArrowStyle> GetArrowSettings(const API_ArrowData& arrow, int32_t part);
    // Parts 0 and 1: the style's shape, pen and size into the arrow record.
    static void SetArrowSettings(API_ArrowData& arrow, const ArrowStyle& style, int32_t part);
    // The font of the text settings.
    static Font GetTextFont(const API_CompactTextType& text);
};

}  // namespace morvaine
