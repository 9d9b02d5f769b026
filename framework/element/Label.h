// The host's label element (type 16): a leader line from a point of the drawing to a text or to a symbol
// drawn by a library part of the label type (9). A text label ('TEXT') shows styled text, its text memo
// part; a symbol label ('SYMB') carries its part's parameters as every element placed from a library
// part does. The label keeps a copy of its host record; the text part and the symbol part of that record
// share their storage, so each operation reads the part the label's class names.
//
// The label holds no reference to the element it annotates: the annotation tools tie the two through
// the host's element link and observer, and give the label the element's storey.
#pragma once

#include "framework/element/ComponentElem.h"
#include "framework/element/TextMemo.h"
#include "framework/library/ComponentVuve.h"
#include "framework/project/ArrowStyle.h"
#include "framework/project/ElementKind.h"
#include "framework/project/LineStyle.h"
#include "framework/project/MemoStore.h"
#include "framework/project/Pen.h"
#include "framework/runtime/ElementVuve.h"
#include "framework/runtime/TextStyle.h"
#include "framework/geometry/MorPoint.h"
#include "framework/foundation/String.h"
#include "host/acapi/Element.h"

#include <cstdint>
#include <memory>

namespace morvaine {

class Label : public ElementKind<Label, KindRecord<ComponentElem, API_LabelType, &API_Element::label>>,
              public TextMemo {
public:
    static constexpr uint8_t kType = 16;
    // The library part type of symbol labels.
    static constexpr int32_t kSymbolPartType = 9;
    static constexpr uint32_t kTextClass = acapi::kLabelClassText;
    static constexpr uint32_t kSymbolClass = acapi::kLabelClassSymbol;

    // How a label made from the host's defaults takes them: the record alone, or with the default memo
    // (its text, or a symbol label's parameters).
    enum class Defaults : uint8_t { kRecordOnly, kWithMemo };

    // The label of a record the host gave, its content not read yet. A symbol label names the part of its
    // record's part index in the project's library.
    Label(const API_Element& record, const ElementVuve& link);
    // A new label of the content, in one default style run and ruler, not stored in any drawing yet, with
    // the host's defaults of the label tool (ApplyDefaults).
    explicit Label(const String& content);
    // A new label of the part, with an empty content and the label tool's defaults (ApplyDefaults): a
    // symbol label when the link names a part.
    explicit Label(const ComponentVuve& part);
    // A new label of the label tool's defaults, the default memo read as well when asked for; a record
    // of zeros when the host gives no defaults. Defaults that are a symbol label name their part, whose
    // parameters are read anew unless the memo gave them.
    explicit Label(Defaults defaults);
    ~Label() override;

    // ---- Parts: 0 and 1 the leader, 8 the label, 16 the text, 17 the arrow ----
    // Parts 0 and 1 the leader's pen, 8 the label's, 16 the text's (not of a symbol label), 17 the
    // arrow's; a pen of index 0 for any other part.
    Pen GetPen(int32_t part) override;
    // Writes the pen's index where GetPen reads it; other parts change nothing.
    int16_t SetPen(const Pen& pen, int32_t part) override;
    // Parts 0 and 1: the leader's line type; the line type of index 0 for any other part.
    LineStyle GetLineStyle(int32_t part) override;
    void SetLineStyle(const LineStyle& lineStyle, int32_t part) override;
    // Parts 0 and 1: a new style of the record's arrow; null for any other part.
    std::unique_ptr<ArrowStyle> GetArrowStyle(int32_t part) override;
    // Parts 0 and 1: the record's arrow takes the style's type, pen and size; other parts change nothing.
    void SetArrowStyle(const ArrowStyle& arrow, int32_t part) override;

    // ---- The leader: its begin (the reference point), middle and end points, and the label point ----
    MorPoint GetReferencePoint() override;
    void SetReferencePoint(const MorPoint& point) override;
    virtual MorPoint GetMiddlePoint() const;
    virtual MorPoint GetEndPoint() const;
    virtual MorPoint GetLabelPoint() const;
    virtual void SetMiddlePoint(const MorPoint& point);
    virtual void SetEndPoint(const MorPoint& point);
    virtual void SetLabelPoint(const MorPoint& point);

    // ---- Host record and memo ----
    // A new host record: a copy of the label's, its header filled from the link.
    std::unique_ptr<API_Element> CreateHostRecord() override;
    // Loads the parts the mask names (while memos do not load on demand, the text as well when it is not
    // loaded). Labels have no gables, and text labels no parameters: those parts count as loaded. Without
    // a store the drawing's memo of the label is read; a label that no drawing holds keeps the content it
    // was made with; after a read the host refused, the parts stay as they were.
    void LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store) override;
    // A new host memo and, in mask, the bits of its parts: a symbol label's parameters (never gables;
    // emptied ones the host held as well) and the text. A text label whose text cannot be written (an empty one among them) gives null, with
    // mask 0; a symbol label then gives its parameters alone, and null only when those cannot be written.
    ElementMemoPtr CreateHostMemo(uint32_t& mask) override;

    // Only a link of the label part type (9), or of no type, is taken; any other changes nothing. The
    // label becomes a symbol label of the link's part (in the link's library); a text label's new symbol
    // takes the part's size mode and default sizes.
    void SetComponentVuve(const ComponentVuve& part, bool resetDefaults, bool reloadParameters) override;

    // ---- Class and options ----
    virtual uint32_t GetLabelClass() const;
    virtual bool IsTextLabel() const;
    virtual bool IsSymbolLabel() const;
    // A symbol label whose symbol option is set.
    virtual bool GetSymbolOption() const;
    virtual bool GetLeaderOption() const;
    // A label that changes class gets a part of its own: a text label's text style is the symbol label's
    // text fields (with the leader's pen), its justification, spacing and box at their defaults; a
    // symbol label's text fields take the text's font, face bits, size and anchor row, and its symbol
    // the part's default sizes. A record of neither class takes the text style defaults.
    virtual void SetLabelClass(uint32_t labelClass);
    // Symbol labels only.
    virtual void SetSymbolOption(bool option);
    virtual void SetLeaderOption(bool option);

    // ---- Text style, value and box ----
    // Parts 0 and 1: a new style of a text label's text fields, or of a symbol label's symbol text
    // fields with the leader's pen (the anchor's row back as the anchor of the left column, and the
    // default justification and spacing); null for any other part.
    virtual std::unique_ptr<TextStyle> GetLabelTextStyle(int32_t part) const;
    // Parts 0 and 1: the same fields from the style; a symbol label keeps the row of the anchor.
    virtual void SetLabelTextStyle(const TextStyle& style, int32_t part);
    // A symbol label's angle, a text label's value.
    virtual double GetLabelValue() const;
    // Text labels only: true when stored.
    virtual bool SetTextWidth(double width);
    virtual bool SetTextHeight(double height);
    // Symbol labels only: the angle reduced into [0, 2 pi).
    virtual void SetSymbolAngle(double angle);

    // ---- The symbol's sizes ----
    // A symbol label's sizes: the stored lengths, or the stored factors times the part's default sizes,
    // by the record's size mode; 0.0 for a text label.
    double GetA() const override;
    double GetB() const override;
    // Symbol labels only. With the size mode set the size is stored as a length and the size parameter
    // follows; with it clear the size is stored as a factor of the part's default size, and a part
    // whose default size is nought (or cannot be read) takes the factor 1.0. The parameter stays as it
    // is then.
    void SetA(double length) override;
    void SetB(double length) override;

    // The record becomes the label tool's defaults (with the memo flag set), or, when the host gives
    // none, a text label in the text style defaults; a label that names a part becomes a symbol label of
    // it, with the part's size mode (the record's when the host refuses the part's details) and its
    // default sizes.
    virtual void ApplyDefaults();

private:
    // The text style of the label's class; the text style defaults for a record of neither class.
    TextStyle GetClassTextStyle() const;
    // The record becomes a text label, or a symbol label, with a part of its own (SetLabelClass).
    void GiveTextPart();
    void GiveSymbolPart();
    // The symbol takes the part's size mode (unless its details cannot be read) and its default sizes.
    void TakePartSizes();
};

}  // namespace morvaine
