/*
 * Reads and writes a radial dimension straight in its copy of the host record, so a change reaches
 * the host only when that record is stored. The methods that take a part and the plain ones work
 * on the same fields: SetTextPen and SetPen for part 16 both write textStyle.pen, and the last
 * call wins.
 */
#include "framework/elements/RadialDimension.h"

#include "framework/elements/KindRecord.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the dimension line's, the text's and the arrow's, all three set for
// the whole dimension.
std::array<PartPen, 3> RadialDimensionPens(API_RadialDimensionType& record)
{
    // SetPen with part 0 writes all three fields, with part 16 only the text's pen, and with part
    // 5, which no row names, nothing.
    return {{{1, &record.linPen, true},
             {RadialDimension::kTextPart, &record.textStyle.pen, true},
             {RadialDimension::kArrowPart, &record.arrow.arrowPen, true}}};
}

}  // namespace

RadialDimension::RadialDimension() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

RadialDimension::~RadialDimension() = default;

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

// The record holds a plan position only, so the point's z is lost and reads back as 0.
void RadialDimension::SetReferencePoint(const MorPoint& point) { Record().refC = point.GetCoord(); }

ElementMemoPtr RadialDimension::CreateHostMemo(uint32_t& mask)
{
    // Clearing the mask tells the caller that the null means no memo to store, whatever bits it
    // passed in.
    mask = 0;
    return nullptr;
}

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

// Replaces the whole arrow record, its pen included, so a pen set earlier for part 17 is
// overwritten.
void RadialDimension::SetArrowRecord(const API_ArrowData& arrow) { Record().arrow = arrow; }

void RadialDimension::ApplyDefaults() { TakeDefaults(false); }

}  // namespace morvaine
