#include "framework/elements/RadialDimension.h"

#include "framework/elements/KindRecord.h"
#include "framework/runtime/ElementId.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the dimension line's, the text's and the arrow's, all three set for
// the whole dimension.
std::array<PartPen, 3> RadialDimensionPens(API_RadialDimensionType& record)
{
    return {{{1, &record.linPen, true},
             {RadialDimension::kTextPart, &record.textStyle.pen, true},
             {RadialDimension::kArrowPart, &record.arrow.arrowPen, true}}};
}

}  // namespace

std::unique_ptr<Element> RadialDimension::Create(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kType)
        return nullptr;
    return std::make_unique<RadialDimension>(record, link);
}

RadialDimension::RadialDimension(const API_Element& record, const ElementVuve& link)
    : Dimension(link), record_(record)
{
}

RadialDimension::RadialDimension() : Dimension(ElementVuve(element_id(kType, 0), 0))
{
    GetVuve().FillHead(record_.header);
    ApplyDefaults();
}

RadialDimension::RadialDimension(const RadialDimension& other) = default;

RadialDimension::~RadialDimension() = default;

Element* RadialDimension::Clone() const { return new RadialDimension(*this); }

Pen RadialDimension::GetPen(int32_t part) { return GetPartPen(RadialDimensionPens(Record()), part); }

std::unique_ptr<TextStyle> RadialDimension::GetTextStyle(int32_t part)
{
    return GetTextSettings(Record().textStyle, part);
}

std::unique_ptr<ArrowStyle> RadialDimension::GetArrowStyle(int32_t part)
{
    return GetArrowSettings(Record().arrow, part);
}

int16_t RadialDimension::SetPen(const Pen& pen, int32_t part)
{
    return SetPartPen(RadialDimensionPens(Record()), pen, part);
}

void RadialDimension::SetTextStyle(const TextStyle& style, int32_t part)
{
    SetTextSettings(Record().textStyle, style, part);
}

void RadialDimension::SetArrowStyle(const ArrowStyle& arrow, int32_t part)
{
    SetArrowSettings(Record().arrow, arrow, part);
}

MorPoint RadialDimension::GetReferencePoint() { return MorPoint(Record().refC); }

void RadialDimension::SetReferencePoint(const MorPoint& point) { Record().refC = point.GetCoord(); }

std::unique_ptr<API_Element> RadialDimension::CreateHostRecord() { return CopyHostRecord(record_, GetVuve()); }

ElementMemoPtr RadialDimension::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

const API_Element& RadialDimension::GetHostRecord() const { return record_; }

API_Element& RadialDimension::GetHostRecord() { return record_; }

Font RadialDimension::GetFont() const { return GetTextFont(Record().textStyle); }

Pen RadialDimension::GetTextPen() const { return PenOfIndex(Record().textStyle.pen); }

int32_t RadialDimension::GetOrientation() const { return Record().orientation; }

int32_t RadialDimension::GetMode1() const { return Record().mode1; }

double RadialDimension::GetTextSize() const { return Record().textStyle.size; }

API_ArrowData RadialDimension::GetArrowRecord() const { return Record().arrow; }

void RadialDimension::SetFont(AttributeIndex font) { Record().textStyle.font = font.GetIndex(); }

void RadialDimension::SetTextPen(AttributeIndex pen) { Record().textStyle.pen = pen.GetIndex(); }

void RadialDimension::SetOrientation(int32_t orientation) { Record().orientation = orientation; }

void RadialDimension::SetMode1(int32_t mode) { Record().mode1 = mode; }

void RadialDimension::SetTextSize(double size) { Record().textStyle.size = size; }

void RadialDimension::SetArrowRecord(const API_ArrowData& arrow) { Record().arrow = arrow; }

void RadialDimension::ApplyDefaults() { TakeHostDefaults(*this, record_, false); }

}  // namespace morvaine
