#include "framework/element/Text.h"

#include "framework/element/TextStyleAttributes.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Drawing.h"
#include "framework/project/Font.h"
#include "framework/project/MemoStore.h"
#include "framework/foundation/StringUtilities.h"
#include "host/acapi/ElementMemo.h"

#include <vector>

namespace morvaine {
namespace {

// The parts that name the whole text and its pen.
bool IsPenPart(int32_t part) { return part == 0 || part == 16; }
bool IsStylePart(int32_t part) { return part == 0 || part == 1; }

void WriteStyle(const TextStyle& style, API_TextType& record)
{
    record.font = style.GetFontIndex();
    record.pen = style.GetPenIndex();
    record.faceBits = style.GetFaceBits();
    record.anchor = style.GetAnchor();
    record.just = style.GetJustification();
    record.size = style.GetSize();
    record.spacing = style.GetSpacing();
}

// The style of the record's fields, its colour the pen's.
TextStyle ReadStyle(const API_TextType& record)
{
    TextStyle style = MakeTextStyle(Font(AttributeVuve(record.font, Font::kTypeCode, nullptr)),
                                    Pen(AttributeVuve(record.pen, Pen::kTypeCode, nullptr)));
    style.SetFaceBits(record.faceBits);
    style.SetAnchor(record.anchor);
    style.SetJustification(record.just);
    style.SetSize(record.size);
    style.SetSpacing(record.spacing);
    return style;
}

}  // namespace

Text::Text(const String& content) : ElementKind(kNewElement, NewLink())
{
    SetContent(StyledString(content), false);
    SetLoadedFlag(false);
    ApplyDefaults();
}

Text::~Text() = default;

Pen Text::GetPen(int32_t part)
{
    return Pen(AttributeVuve(IsPenPart(part) ? Record().pen : int16_t{0}, Pen::kTypeCode, nullptr));
}

int16_t Text::SetPen(const Pen& pen, int32_t part)
{
    if (!IsPenPart(part))
        return 0;
    Record().pen = pen.GetIndex().GetIndex();
    return Record().pen;
}

MorPoint Text::GetReferencePoint() { return MorPoint(Record().loc, 0.0); }

void Text::SetReferencePoint(const MorPoint& point) { Record().loc = API_Coord{point.GetX(), point.GetY()}; }

double Text::GetWidth() { return Record().width; }

double Text::GetHeight() { return Record().height; }

void Text::SetWidth(double width) { Record().width = width; }

void Text::SetHeight(double height) { Record().height = height; }

std::unique_ptr<API_Element> Text::CreateHostRecord()
{
    auto record = std::make_unique<API_Element>(GetHostRecord());
    API_TextType& text = record->text;
    const StyledString& content = GetContent();
    // An emptied content the host holds goes with an empty memo, so that the host drops its text parts.
    text.head.hasMemo = !content.IsEmpty() || GetHeldFlag();
    text.multiStyle = 0;
    text.nLine = 0;
    if (!content.IsEmpty()) {
        text.multiStyle = content.GetStyleCount() > 1 ? 1 : 0;
        if (content.GetStyleCount() == 1)
            if (const TextStyle* style = content.GetStyleRun(0).object; style != nullptr)
                WriteStyle(*style, text);
        std::vector<LineRange> lines;
        text.nLine = SplitLines(content, lines);
    }
    GetVuve().FillHead(record->header);
    record->header.variationID = GetVariation();
    return record;
}

void Text::LoadMemo(uint32_t mask, std::unique_ptr<MemoStore>& store)
{
    if (!MemoLoadOnDemand && !GetLoadedFlag())
        mask |= GetMemoMask();
    // Not stored yet, the content it was made with is all there is.
    if (!FetchMemoToLoad(GetVuve(), mask, store, [this] { SetLoadedFlag(true); }))
        return;
    if ((mask & GetMemoMask()) == 0)
        return;
    if (ReadFrom(*store)) {
        SetHeldFlag(true);
    } else {
        // The host answered without characters: the text holds none.
        SetLoadedFlag(true);
        SetHeldFlag(false);
    }
}

ElementMemoPtr Text::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    ElementMemoStore store;
    if (GetContent().IsEmpty()) {
        // The content the host holds was emptied: an empty memo that names the text parts makes the
        // host drop them. A text the host holds no content of writes nothing.
        if (!GetHeldFlag())
            return nullptr;
        mask = GetMemoMask();
        return store.Release();
    }
    if (!WriteTo(store))
        return nullptr;
    if (store.GetHandle(MemoPart::kTextContent) != nullptr) {
        mask = GetMemoMask();
        SetHeldFlag(true);
    }
    return store.Release();
}

bool Text::IsTextOptionSet() const { return Record().option != 0; }

uint32_t Text::GetTextOption() const { return Record().nLine; }

void Text::SetTextOption(uint32_t option) { Record().nLine = option; }

std::unique_ptr<TextStyle> Text::GetTextStyle(int32_t part)
{
    if (!IsStylePart(part))
        return nullptr;
    return std::make_unique<TextStyle>(ReadStyle(Record()));
}

void Text::SetTextStyle(const TextStyle& style, int32_t part)
{
    if (IsStylePart(part))
        WriteStyle(style, Record());
}

void Text::ApplyDefaults()
{
    API_Element defaults;
    if (GetDefaults(defaults, nullptr)) {
        GetHostRecord() = defaults;
        GetHostRecord().header.hasMemo = false;
    } else {
        // A record of zeros would show the text at size 0: it takes the text style defaults.
        WriteStyle(TextStyle(), Record());
    }
    StyledString content = GetContent();
    content.SetStyle(ReadStyle(Record()), 0, kNone);
    SetContent(content, false);
    Record().loc = API_Coord{0.0, 0.0};
}

}  // namespace morvaine
