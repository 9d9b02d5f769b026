#include "framework/element/Label.h"

#include "framework/element/StyledString.h"
#include "framework/element/TextStyleAttributes.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Font.h"
#include "framework/geometry/Tolerances.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/ElementMemo.h"
#include "host/acapi/Errors.h"

#include <cmath>
#include <utility>

namespace morvaine {
namespace {

// The leader's parts, which carry the label's arrow, line type and text style.
bool IsLeaderPart(int32_t part) { return part == 0 || part == 1; }

constexpr int32_t kLabelPart = 8;
constexpr int32_t kLabelTextPart = 16;
constexpr int32_t kLabelArrowPart = 17;

// A symbol label keeps only the row of its text's anchor: anchor codes run row by row, three to a row.
constexpr uint32_t kAnchorsInRow = 3;

// 2 pi: the symbol's angle is kept within one turn.
constexpr double kFullTurn = 6.283185307179586;

Pen PenOfIndex(int16_t index) { return Pen(AttributeVuve(index, Pen::kTypeCode, nullptr)); }

int16_t IndexOf(const Pen& pen) { return pen.GetIndex().GetIndex(); }

// A size stored as a factor of the part's default size. A default of nought (a part whose defaults
// cannot be read answers 0.0) would make the factor infinite or not a number: the factor is 1.0 then.
double SizeFactor(double length, double defaultSize)
{
    return std::fabs(defaultSize) < kGeometryTolerance ? 1.0 : length / defaultSize;
}

// Hands the text's fields of one memo over to another, which had none.
void MoveTextParts(API_ElementMemo& from, API_ElementMemo& to)
{
    to.textContent = std::exchange(from.textContent, nullptr);
    to.textLineStarts = std::exchange(from.textLineStarts, nullptr);
    to.paragraphs = std::exchange(from.paragraphs, nullptr);
}

}  // namespace

Label::Label(const API_Element& record, const ElementVuve& link)
    : ElementKind(record, link,
                  ComponentVuve(record.label.labelClass == kSymbolClass
                                    ? static_cast<int32_t>(record.label.symbol.partIndex)
                                    : 0,
                                kSymbolPartType, nullptr))
{
}

Label::Label(const String& content) : ElementKind(kNewElement, NewLink(), ComponentVuve())
{
    SetContent(StyledString(content), false);
    TextMemo::SetLoadedFlag(false);
    ApplyDefaults();
}

Label::Label(const ComponentVuve& part) : ElementKind(kNewElement, NewLink(), part) { ApplyDefaults(); }

Label::Label(Defaults defaults) : ElementKind(kNewElement, NewLink(), ComponentVuve())
{
    const bool withMemo = defaults == Defaults::kWithMemo;
    ReadToolDefaults(GetHostRecord(), withMemo);
    // Only defaults that are a symbol label name a part: in a text label's record the part index lies
    // over the text's box.
    if (IsSymbolLabel())
        SetComponentVuve(ComponentVuve(static_cast<int32_t>(Record().symbol.partIndex), kSymbolPartType, nullptr),
                         !withMemo, !withMemo);
}

Label::~Label() = default;

// ---- Parts ----

Pen Label::GetPen(int32_t part)
{
    if (IsLeaderPart(part))
        return PenOfIndex(static_cast<int16_t>(Record().leaderPen));
    if (part == kLabelPart)
        return PenOfIndex(static_cast<int16_t>(Record().pen));
    if (part == kLabelTextPart && !IsSymbolLabel())
        return PenOfIndex(Record().text.pen);
    if (part == kLabelArrowPart)
        return PenOfIndex(Record().arrow.arrowPen);
    return PenOfIndex(0);
}

int16_t Label::SetPen(const Pen& pen, int32_t part)
{
    const int16_t index = IndexOf(pen);
    if (IsLeaderPart(part))
        Record().leaderPen = static_cast<uint16_t>(index);
    else if (part == kLabelPart)
        Record().pen = static_cast<uint16_t>(index);
    else if (part == kLabelTextPart && !IsSymbolLabel())
        Record().text.pen = index;
    else if (part == kLabelArrowPart)
        Record().arrow.arrowPen = index;
    return GetPen(part).GetIndex().GetIndex();
}

LineStyle Label::GetLineStyle(int32_t part)
{
    const int16_t index = IsLeaderPart(part) ? static_cast<int16_t>(Record().lineType) : int16_t{0};
    return LineStyle(AttributeVuve(index, LineStyle::kTypeCode, nullptr));
}

void Label::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsLeaderPart(part))
        Record().lineType = static_cast<uint16_t>(lineStyle.GetIndex().GetIndex());
}

std::unique_ptr<ArrowStyle> Label::GetArrowStyle(int32_t part)
{
    if (!IsLeaderPart(part))
        return nullptr;
    return std::make_unique<ArrowStyle>(Record().arrow);
}

void Label::SetArrowStyle(const ArrowStyle& arrow, int32_t part)
{
    if (IsLeaderPart(part))
        arrow.WriteTo(Record().arrow);
}

// ---- The leader ----

MorPoint Label::GetReferencePoint() { return MorPoint(Record().begC, 0.0); }

void Label::SetReferencePoint(const MorPoint& point) { Record().begC = API_Coord{point.GetX(), point.GetY()}; }

MorPoint Label::GetMiddlePoint() const { return MorPoint(Record().midC, 0.0); }

MorPoint Label::GetEndPoint() const { return MorPoint(Record().endC, 0.0); }

MorPoint Label::GetLabelPoint() const { return MorPoint(Record().labelPoint, 0.0); }

void Label::SetMiddlePoint(const MorPoint& point) { Record().midC = API_Coord{point.GetX(), point.GetY()}; }

void Label::SetEndPoint(const MorPoint& point) { Record().endC = API_Coord{point.GetX(), point.GetY()}; }

void Label::SetLabelPoint(const MorPoint& point) { Record().labelPoint = API_Coord{point.GetX(), point.GetY()}; }

// ---- Host record and memo ----

std::unique_ptr<API_Element> Label::CreateHostRecord()
{
    auto record = std::make_unique<API_Element>();
    record->label = Record();
    GetVuve().FillHead(record->header);
    return record;
}

void Label::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    if (!MemoLoadOnDemand && !(TextMemo::GetLoadedFlag() && TextMemo::IsLoaded()))
        mask |= TextMemo::GetMemoMask();
    GableMemo::SetLoadedFlag(true);
    if (IsTextLabel())
        ComponentParameterMemo::SetLoadedFlag(true);
    // Only a memo of the host's has a text to read: the store made for a new symbol label holds its
    // part's default parameters and no text, and the content it was made with stays. After a read the
    // host refused the text stays as it was.
    switch (LoadParts(mask, store)) {
    case HostRead::kRead:
        // A memo of the host's without characters is a label that has none.
        if ((mask & TextMemo::GetMemoMask()) != 0 && !TextMemo::ReadFrom(*store))
            TextMemo::SetLoadedFlag(true);
        break;
    case HostRead::kNone: TextMemo::SetLoadedFlag(true); break;
    case HostRead::kRefused: break;
    }
}

ElementMemoPtr Label::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    ElementMemoPtr memo;
    if (IsSymbolLabel()) {
        uint32_t partsMask = 0;
        memo = ComponentElem::CreateHostMemo(partsMask);
        if (memo == nullptr)
            return nullptr;
        KillHandle(&memo->gables);
        // Emptied parameters the host held are named as well, so that the host drops them.
        mask = partsMask & ParameterMemo::kMemoMask;
    }
    // The text is written apart, so that a text that fails half way leaves nothing in the memo.
    ElementMemoStore text;
    if (!TextMemo::WriteTo(text))
        return memo;
    ElementMemoPtr written = text.Release();
    if (memo == nullptr)
        memo = std::move(written);
    else
        MoveTextParts(*written, *memo);
    if (memo->textContent != nullptr)
        mask |= TextMemo::kMemoMask;
    return memo;
}

void Label::SetComponentVuve(const ComponentVuve& part, bool resetDefaults, bool reloadParameters)
{
    if (part.GetType() != kSymbolPartType && part.GetType() != 0)
        return;
    const bool newSymbol = !IsSymbolLabel();
    SetLabelClass(kSymbolClass);
    Record().symbol.partIndex = static_cast<uint32_t>(part.GetIndex());
    ComponentElem::SetComponentVuve(ComponentVuve(part.GetIndex(), kSymbolPartType, part.GetLibrary()), resetDefaults,
                                    reloadParameters);
    // A symbol part made just now has no sizes of its own: it takes the part's.
    if (newSymbol)
        TakePartSizes();
}

// ---- Class and options ----

uint32_t Label::GetLabelClass() const { return Record().labelClass; }

bool Label::IsTextLabel() const { return Record().labelClass == kTextClass; }

bool Label::IsSymbolLabel() const { return Record().labelClass == kSymbolClass; }

bool Label::GetSymbolOption() const { return IsSymbolLabel() && Record().symbol.symbolOption != 0; }

bool Label::GetLeaderOption() const { return Record().leaderOption != 0; }

void Label::SetLabelClass(uint32_t labelClass)
{
    // The two classes keep their parts in the same bytes: a label that changes class gets a part of its
    // own, never the other part's bytes read as its fields.
    if (labelClass == kTextClass && !IsTextLabel())
        GiveTextPart();
    else if (labelClass == kSymbolClass && !IsSymbolLabel())
        GiveSymbolPart();
    Record().labelClass = labelClass;
}

TextStyle Label::GetClassTextStyle() const
{
    if (IsTextLabel() || IsSymbolLabel())
        if (const std::unique_ptr<TextStyle> style = GetLabelTextStyle(1))
            return *style;
    return TextStyle();
}

void Label::GiveTextPart()
{
    const TextStyle style = GetClassTextStyle();
    Record().text = API_LabelTextPart{};
    Record().labelClass = kTextClass;
    SetLabelTextStyle(style, 1);
}

void Label::GiveSymbolPart()
{
    TextStyle style = GetClassTextStyle();
    // The leader's pen is a symbol label's text pen: the text's pen does not take its place.
    style.SetPenIndex(static_cast<int16_t>(Record().leaderPen));
    Record().symbol = API_LabelSymbolPart{};
    // Factors of 1.0: the part's default sizes.
    Record().symbol.a = 1.0;
    Record().symbol.b = 1.0;
    Record().labelClass = kSymbolClass;
    SetLabelTextStyle(style, 1);
}

void Label::SetSymbolOption(bool option)
{
    if (IsSymbolLabel())
        Record().symbol.symbolOption = option ? 1 : 0;
}

void Label::SetLeaderOption(bool option) { Record().leaderOption = option ? 1 : 0; }

// ---- Text style, value and box ----

std::unique_ptr<TextStyle> Label::GetLabelTextStyle(int32_t part) const
{
    if (!IsLeaderPart(part))
        return nullptr;
    const API_LabelType& record = Record();
    if (IsSymbolLabel()) {
        auto style = std::make_unique<TextStyle>(
            MakeTextStyle(Font(AttributeVuve(static_cast<int16_t>(record.symbolFont), Font::kTypeCode, nullptr)),
                          PenOfIndex(static_cast<int16_t>(record.leaderPen))));
        style->SetFaceBits(record.symbolFaceBits);
        style->SetAnchor(record.symbolAnchor * kAnchorsInRow);
        style->SetSize(record.symbolSize);
        return style;
    }
    const API_LabelTextPart& text = record.text;
    auto style = std::make_unique<TextStyle>(
        MakeTextStyle(Font(AttributeVuve(static_cast<int16_t>(text.font), Font::kTypeCode, nullptr)),
                      PenOfIndex(text.pen)));
    style->SetFaceBits(text.faceBits);
    style->SetAnchor(text.anchor);
    style->SetJustification(text.just);
    style->SetSize(text.size);
    style->SetSpacing(text.spacing);
    return style;
}

void Label::SetLabelTextStyle(const TextStyle& style, int32_t part)
{
    if (!IsLeaderPart(part))
        return;
    API_LabelType& record = Record();
    if (IsSymbolLabel()) {
        record.symbolFont = static_cast<uint16_t>(style.GetFontIndex());
        record.leaderPen = static_cast<uint16_t>(style.GetPenIndex());
        record.symbolFaceBits = style.GetFaceBits();
        record.symbolAnchor = style.GetAnchor() / kAnchorsInRow;
        record.symbolSize = style.GetSize();
        return;
    }
    API_LabelTextPart& text = record.text;
    text.font = static_cast<uint16_t>(style.GetFontIndex());
    text.pen = style.GetPenIndex();
    text.faceBits = style.GetFaceBits();
    text.anchor = style.GetAnchor();
    text.just = style.GetJustification();
    text.size = style.GetSize();
    text.spacing = style.GetSpacing();
}

double Label::GetLabelValue() const { return IsSymbolLabel() ? Record().symbol.angle : Record().text.value; }

bool Label::SetTextWidth(double width)
{
    if (!IsTextLabel())
        return false;
    Record().text.width = width;
    return true;
}

bool Label::SetTextHeight(double height)
{
    if (!IsTextLabel())
        return false;
    Record().text.height = height;
    return true;
}

void Label::SetSymbolAngle(double angle)
{
    if (!IsSymbolLabel())
        return;
    double reduced = std::fmod(angle, kFullTurn);
    if (reduced < 0.0)
        reduced += kFullTurn;
    // A tiny negative angle rounds up to the whole turn, which is the angle 0.
    Record().symbol.angle = reduced < kFullTurn ? reduced : 0.0;
}

// ---- The symbol's sizes ----

double Label::GetA() const
{
    if (!IsSymbolLabel())
        return 0.0;
    const API_LabelSymbolPart& symbol = Record().symbol;
    return symbol.sizeMode != 0 ? symbol.a : const_cast<Label*>(this)->GetDefaultA() * symbol.a;
}

double Label::GetB() const
{
    if (!IsSymbolLabel())
        return 0.0;
    const API_LabelSymbolPart& symbol = Record().symbol;
    return symbol.sizeMode != 0 ? symbol.b : const_cast<Label*>(this)->GetDefaultB() * symbol.b;
}

void Label::SetA(double length)
{
    if (!IsSymbolLabel())
        return;
    API_LabelSymbolPart& symbol = Record().symbol;
    if (symbol.sizeMode != 0) {
        symbol.a = length;
        ComponentParameterMemo::SetA(length);
    } else {
        symbol.a = SizeFactor(length, GetDefaultA());
    }
}

void Label::SetB(double length)
{
    if (!IsSymbolLabel())
        return;
    API_LabelSymbolPart& symbol = Record().symbol;
    if (symbol.sizeMode != 0) {
        symbol.b = length;
        ComponentParameterMemo::SetB(length);
    } else {
        symbol.b = SizeFactor(length, GetDefaultB());
    }
}

void Label::TakePartSizes()
{
    // Details the host refuses say nothing of the part: the record's size mode stays.
    ReadPartFixedSize(Record().symbol.sizeMode);
    SetA(GetDefaultA());
    SetB(GetDefaultB());
}

void Label::ApplyDefaults()
{
    API_Element defaults;
    if (GetDefaults(defaults, nullptr)) {
        GetHostRecord() = defaults;
        GetHostRecord().header.hasMemo = true;
    } else {
        // A record of zeros would show its text at size 0: the label takes the text style defaults.
        SetLabelClass(kTextClass);
    }
    const ComponentVuve part = GetLibraryPart();
    if (!part.IsValid())
        return;
    SetLabelClass(kSymbolClass);
    Record().symbol.partIndex = static_cast<uint32_t>(part.GetIndex());
    TakePartSizes();
}

}  // namespace morvaine
