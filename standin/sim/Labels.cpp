// The label element: its default record and memo, its fields, its box, its move and what the transcript
// tells of it.
//
// The host's rules: a label is a text label ('TEXT') or a symbol label ('SYMB') by its class, and its
// record's text part and symbol part share their storage, so the host reads the one the class names. A
// text label's characters are memo parts as a text's are; a symbol label's parameters are the memo's
// library-part parameters, and the part is the library's part of the record's symbol part index. The
// label tool starts as a text label with an empty text; the module may make its defaults a symbol label,
// whose default memo then holds its part's default parameters.

#include "standin/sim/Labels.h"

#include "standin/sim/ElementMemos.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Library.h"
#include "standin/sim/NumberTexts.h"
#include "standin/sim/PartParameters.h"
#include "standin/sim/PlanEdits.h"
#include "standin/sim/Texts.h"
#include "host/acapi/Arrows.h"
#include "host/acapi/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

constexpr int kLabelParametersField = 7;

std::string ClassText(uint32_t code)
{
    std::string text = "'";
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((code >> shift) & 0xFF);
        text += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return text + "'";
}

}  // namespace

void ApplyLabelDefaults(API_LabelType& label)
{
    label.text = API_LabelTextPart{};
    label.text.pen = 1;
    label.text.font = 1;
    label.text.anchor = acapi::kAnchorLeftBottom;
    label.text.size = 3.0;
    label.text.spacing = 3.0;
    label.labelPoint = API_Coord{0.0, 0.0};
    label.labelClass = acapi::kLabelClassText;
    label.leaderOption = 0;
    label.symbolFont = 1;
    label.symbolFaceBits = 0;
    label.symbolSize = 3.0;
    label.pen = 1;
    label.leaderPen = 1;
    label.lineType = 1;
    label.arrow = API_ArrowData{};
    label.arrow.arrowType = 1;
    label.arrow.arrowPen = 1;
    label.arrow.arrowSize = 2.0;
    label.symbolAnchor = acapi::kAnchorLeftBottom / 3;
    label.begC = API_Coord{0.0, 0.0};
    label.midC = API_Coord{0.0, 0.0};
    label.endC = API_Coord{0.0, 0.0};
}

MemoParts LabelDefaultMemo(const API_LabelType& label, const Library& library)
{
    MemoParts memo;
    if (label.labelClass != acapi::kLabelClassSymbol) {
        memo.Set(kTextContentField, std::vector<uint8_t>{0});
        return memo;
    }
    const std::vector<LibraryPart>& parts = library.GetParts();
    const uint32_t index = label.symbol.partIndex;
    if (index >= 1 && index <= parts.size())
        memo.Set(kLabelParametersField, WriteParamDefinition(ParamDefinition{0.0, 0.0, parts[index - 1].parameters}));
    return memo;
}

std::vector<std::pair<size_t, size_t>> LabelRecordFields()
{
#define LABEL_FIELD(name) std::pair<size_t, size_t>{offsetof(API_Element, label.name), sizeof(API_LabelType::name)}
    return {LABEL_FIELD(text.pen),        LABEL_FIELD(text.faceBits),      LABEL_FIELD(text.font),
            LABEL_FIELD(text.anchor),     LABEL_FIELD(text.just),          LABEL_FIELD(text.size),
            LABEL_FIELD(text.spacing),    LABEL_FIELD(text.value),         LABEL_FIELD(text.width),
            LABEL_FIELD(text.height),     LABEL_FIELD(symbol.symbolOption), LABEL_FIELD(symbol.sizeMode),
            LABEL_FIELD(symbol.angle),    LABEL_FIELD(symbol.a),           LABEL_FIELD(symbol.b),
            LABEL_FIELD(symbol.partIndex), LABEL_FIELD(labelPoint),        LABEL_FIELD(labelClass),
            LABEL_FIELD(leaderOption),    LABEL_FIELD(symbolFont),         LABEL_FIELD(symbolFaceBits),
            LABEL_FIELD(symbolSize),      LABEL_FIELD(pen),                LABEL_FIELD(leaderPen),
            LABEL_FIELD(lineType),        LABEL_FIELD(arrow),              LABEL_FIELD(symbolAnchor),
            LABEL_FIELD(begC),            LABEL_FIELD(midC),               LABEL_FIELD(endC)};
#undef LABEL_FIELD
}

API_Box3D LabelBounds(const API_LabelType& label, double scale)
{
    API_Box3D box{};
    box.xMin = box.xMax = label.endC.x;
    box.yMin = box.yMax = label.endC.y;
    if (label.labelClass != acapi::kLabelClassSymbol) {
        // The text stands at the leader's end as a text stands at its location.
        API_TextType text{};
        text.anchor = label.text.anchor;
        text.loc = label.endC;
        text.width = label.text.width;
        text.height = label.text.height;
        box = TextBounds(text, scale);
    }
    for (const API_Coord& point : {label.begC, label.midC, label.endC}) {
        box.xMin = std::min(box.xMin, point.x);
        box.xMax = std::max(box.xMax, point.x);
        box.yMin = std::min(box.yMin, point.y);
        box.yMax = std::max(box.yMax, point.y);
    }
    return box;
}

void EditLabel(Element& element, const PlanEdit& edit)
{
    if (element.type != acapi::kLabelElementType)
        return;
    API_Element record;
    element.GetRecord(record);
    for (API_Coord* point : {&record.label.labelPoint, &record.label.begC, &record.label.midC, &record.label.endC}) {
        *point = edit.Apply(*point);
    }
    if (record.label.labelClass == acapi::kLabelClassSymbol)
        record.label.symbol.angle = edit.ApplyAngle(record.label.symbol.angle);
    element.SetRecord(record);
}

std::string DescribeLabel(const API_LabelType& label, const MemoParts* memo, const Library& library)
{
    std::string text = ClassText(label.labelClass) + " from " + PointText(label.begC) + " over " +
                       PointText(label.midC) + " to " + PointText(label.endC) + ", ";
    if (label.labelClass != acapi::kLabelClassSymbol)
        return text + QuotedCharacters(memo);
    const uint32_t index = label.symbol.partIndex;
    text += "symbol part " + std::to_string(index);
    const std::vector<LibraryPart>& parts = library.GetParts();
    if (index >= 1 && index <= parts.size())
        text += " \"" + parts[index - 1].name + "\"";
    return text;
}

}  // namespace sim
