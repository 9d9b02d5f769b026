// A text of an element's drawing, written in 2D only: "text2" at its position, the text as a GDL text
// literal (so that quotes and line breaks in it cannot end the statement early).
#pragma once

#include "framework/library/Primitive.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"

struct API_PrimText;

namespace morvaine {

class PrimitiveText : public String, public MorPoint, public Primitive {
public:
    // The host's text at its place, height 0, line type 1.
    PrimitiveText(const API_PrimText& primitive, const String& text, bool writes2D, bool writes3D);

    // The position as both corners.
    std::unique_ptr<Cube> GetBounds() const override;
    // The pen and line type statements, then the text.
    bool Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;
    // Nothing.
    bool Write3D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                 uint16_t indent) const override;

    const String& GetText() const { return *this; }
    const MorPoint& GetPosition() const { return *this; }
};

}  // namespace morvaine
