// The host's text element (type 15): a block of styled text placed at a point of a drawing, with a box
// in paper millimetres. The element keeps a copy of its host record; its content is its text memo part,
// read from the host on first use.
#pragma once

#include "framework/element/StyledString.h"
#include "framework/element/TextMemo.h"
#include "framework/project/ElementKind.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Text : public ElementKind<Text, KindRecord<Element, API_TextType, &API_Element::text>>, public TextMemo {
public:
    static constexpr uint8_t kType = 15;

    // The text of a record the host gave, its content not read yet.
    using ElementKind::ElementKind;
    // A new text of the content, in one default style run and ruler, not stored in any drawing yet, with
    // the host's defaults of the text tool (ApplyDefaults).
    explicit Text(const String& content);
    ~Text() override;

    // For part 0 or 16 the record's pen; a pen of index 0 for any other part.
    Pen GetPen(int32_t part) override;
    // For part 0 or 16 the record takes the pen's index, which it answers; 0 for any other part.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // The location, at z 0.
    MorPoint GetReferencePoint() override;
    void SetReferencePoint(const MorPoint& point) override;
    // The box in paper millimetres.
    double GetWidth() override;
    double GetHeight() override;
    virtual void SetWidth(double width);
    virtual void SetHeight(double height);

    // A new host record from the element: the record with the memo flag set for a content that is not
    // empty or that the host held (an emptied content goes with an empty memo), the several-styles flag and the line count of the content (the one style of a content that
    // has one written into the record's style), and the link's identity in the header.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Reads the content from the drawing's memo of the text when the mask names it (every part not loaded
    // while memos do not load on demand); a text the host holds without characters is empty. A text
    // that no drawing holds keeps the content it was made with; after a read the host refused the
    // content stays unread.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo of the content, with the text bits in mask. An emptied content the host held
    // gives an empty memo with the text bits, so that the host drops its text parts. Null, with mask 0,
    // when the content cannot be written (an empty one the host never held among them).
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // The host's flag that follows the box height.
    virtual bool IsTextOptionSet() const;
    // The line count of the record (CreateHostRecord sets it from the content).
    virtual uint32_t GetTextOption() const;
    virtual void SetTextOption(uint32_t option);
    // For part 0 or 1 a new style of the record's font, pen (with its colour), face bits, anchor,
    // justification, size and spacing; null for any other part.
    std::unique_ptr<TextStyle> GetTextStyle(int32_t part) override;
    // For part 0 or 1 the record takes the style's font, pen, face bits, anchor, justification, size
    // and spacing.
    void SetTextStyle(const TextStyle& style, int32_t part) override;
    // The record becomes the host's default text record (without a memo), or takes the text style
    // defaults when the host gives none; the whole content takes its style, and the location the origin.
    virtual void ApplyDefaults();
};

}  // namespace morvaine
