// The style of a run of text: its pen and font (as the attribute indexes that reach the host's records),
// the colour and face bits (1 bold, 2 italic, 4 underline; other bits pass through unchanged) that the
// dialog controls read, the host's effect bits, and the anchor, justification, size, spacing and slant
// of the host's text records. A style has no table of its own in the host. The element layer gives the
// pen and font as the project's attributes (framework/element/TextStyleAttributes.h).
#pragma once

#include "framework/geometry/Colour.h"
#include "framework/foundation/Forward.h"

#include <cstdint>

struct API_CompactTextType;
struct API_RunType;

namespace morvaine {

class TextStyle {
public:
    static constexpr uint16_t kBold = 1;
    static constexpr uint16_t kItalic = 2;
    static constexpr uint16_t kUnderline = 4;

    // The defaults of a new style: pen and font 0, black, the anchor at the left bottom (6), size and
    // spacing 3.0.
    static constexpr uint32_t kDefaultAnchor = 6;
    static constexpr double kDefaultSize = 3.0;
    static constexpr double kDefaultSpacing = 3.0;

    // The default style with the face bits given.
    explicit TextStyle(uint16_t faceBits = 0);
    // The pen, font and size of the compact settings of a dimension's or zone's record.
    explicit TextStyle(const API_CompactTextType& record);
    // The pen, face bits, font, effect bits and size of a run record.
    explicit TextStyle(const API_RunType& run);
    TextStyle(const TextStyle& other) = default;
    TextStyle& operator=(const TextStyle& other) = default;
    virtual ~TextStyle();

    // A heap copy owned by the caller.
    virtual TextStyle* Clone() const;

    // Equal fonts, pens, colours, sizes, justifications, anchors, spacings, slants, face bits and effect
    // bits (pens and fonts by their indexes).
    bool operator==(const TextStyle& other) const;
    bool operator!=(const TextStyle& other) const { return !(*this == other); }

    // Every field back to its default.
    void ResetToDefaults();

    int16_t GetPenIndex() const { return penIndex_; }
    // The pen alone; the element layer's SetPen takes the pen's colour as well.
    void SetPenIndex(int16_t index) { penIndex_ = index; }
    const Colour& GetColour() const { return colour_; }
    void SetColour(const Colour& colour) { colour_ = colour; }
    int16_t GetFontIndex() const { return fontIndex_; }
    void SetFontIndex(int16_t index) { fontIndex_ = index; }
    uint16_t GetFaceBits() const { return faceBits_; }
    void SetFaceBits(uint16_t faceBits) { faceBits_ = faceBits; }
    void SetBold(bool bold) { SetFaceBit(kBold, bold); }
    void SetItalic(bool italic) { SetFaceBit(kItalic, italic); }
    void SetUnderline(bool underline) { SetFaceBit(kUnderline, underline); }
    uint16_t GetEffectBits() const { return effectBits_; }
    void SetEffectBits(uint16_t effectBits) { effectBits_ = effectBits; }
    uint32_t GetAnchor() const { return anchor_; }
    void SetAnchor(uint32_t anchor) { anchor_ = anchor; }
    uint32_t GetJustification() const { return justification_; }
    void SetJustification(uint32_t justification) { justification_ = justification; }
    double GetSize() const { return size_; }
    void SetSize(double size) { size_ = size; }
    double GetSpacing() const { return spacing_; }
    void SetSpacing(double spacing) { spacing_ = spacing; }
    // Used only when a line of text is measured; no host record keeps it.
    double GetSlant() const { return slant_; }
    void SetSlant(double slant) { slant_ = slant; }

    // The style code of the host's list, pop-up and tree items: 16 for bold alone, 32 for italic alone,
    // 48 for underline alone, 0 (plain) for any other face bits.
    int16_t GetItemStyleCode() const;

    // The pen index, font index and size into a compact record.
    void WriteTo(API_CompactTextType& record) const;
    // Clears the run record, then writes the range and the pen index, face bits, font index, effect bits
    // and size.
    void WriteToRun(API_RunType& run, int32_t from, int32_t range) const;

private:
    void SetFaceBit(uint16_t bit, bool set);

    int16_t penIndex_ = 0;
    Colour colour_;
    int16_t fontIndex_ = 0;
    uint16_t faceBits_ = 0;
    uint16_t effectBits_ = 0;
    uint32_t anchor_ = kDefaultAnchor;
    uint32_t justification_ = 0;
    double size_ = kDefaultSize;
    double spacing_ = kDefaultSpacing;
    double slant_ = 0.0;
};

// The width of the text set in one line in the style ('GTLL', with the style's font, face bits, slant and
// size and the value given); 0.0 for an empty text or a host error.
double GetLineLength(const String& text, const TextStyle& style, int16_t value);

}  // namespace morvaine
