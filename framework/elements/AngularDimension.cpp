/*
 * Gives an angular dimension's host record typed access to its pens, text style, arrows and
 * position. The getters and setters work directly on the record and keep no second copy, so a
 * value set through one route is seen through the others. Access by part goes through a pen table
 * or the shared text and arrow helpers.
 */
#include "framework/elements/AngularDimension.h"

#include "framework/elements/KindRecord.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the dimension arc's, the text's and the arrows', all three set for
// the whole dimension.
std::array<PartPen, 3> AngularDimensionPens(API_AngleDimensionType& record)
{
    // The entries point into the record itself, so a write through the table changes the
    // dimension. The table is built anew for each call and must not outlive the record.
    return {{{1, &record.linPen, true},
             {AngularDimension::kTextPart, &record.textStyle.pen, true},
             {AngularDimension::kArrowPart, &record.arrow.arrowPen, true}}};
}

}  // namespace

// The call runs in the constructor body, so this class's ApplyDefaults is used even when a derived
// object is being built.
AngularDimension::AngularDimension() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

AngularDimension::~AngularDimension() = default;

Pen AngularDimension::GetPen(int32_t part) { return GetPartPen(AngularDimensionPens(Record()), part); }

std::unique_ptr<TextStyle> AngularDimension::GetTextStyle(int32_t part)
{
    return GetTextSettings(Record().textStyle, part);
}

std::unique_ptr<ArrowStyle> AngularDimension::GetArrowStyle(int32_t part)
{
    return GetArrowSettings(Record().arrow, part);
}

int16_t AngularDimension::SetPen(const Pen& pen, int32_t part)
{
    return SetPartPen(AngularDimensionPens(Record()), pen, part);
}

void AngularDimension::SetTextStyle(const TextStyle& style, int32_t part)
{
    SetTextSettings(Record().textStyle, style, part);
}

void AngularDimension::SetArrowStyle(const ArrowStyle& arrow, int32_t part)
{
    SetArrowSettings(Record().arrow, arrow, part);
}

MorPoint AngularDimension::GetReferencePoint() { return MorPoint(Record().base[0]); }

void AngularDimension::SetReferencePoint(const MorPoint& point)
{
    // The shift is taken before the loop because the loop overwrites base[0]. Moving base[0] from
    // (2, 3) to (5, 7) gives a shift of (3, 4), and a base point at (10, 10) goes to (13, 14). The
    // point's z is not used.
    const double dx = point.GetX() - Record().base[0].x;
    const double dy = point.GetY() - Record().base[0].y;
    for (API_Coord& base : Record().base)
        base = API_Coord{base.x + dx, base.y + dy};
}

ElementMemoPtr AngularDimension::CreateHostMemo(uint32_t& mask)
{
    // The mask is cleared along with the null result, so the caller finds no memo part named.
    mask = 0;
    return nullptr;
}

Font AngularDimension::GetFont() const { return GetTextFont(Record().textStyle); }

Pen AngularDimension::GetTextPen() const { return PenOfIndex(Record().textStyle.pen); }

int32_t AngularDimension::GetOrientation() const { return Record().orientation; }

int32_t AngularDimension::GetMode1() const { return Record().mode1; }

double AngularDimension::GetTextSize() const { return Record().textStyle.size; }

int32_t AngularDimension::GetMode2() const { return Record().mode2; }

double AngularDimension::GetDimensionValue() const { return Record().dimValue; }

// This is a copy: changes to it reach the dimension only through SetArrowRecord.
API_ArrowData AngularDimension::GetArrowRecord() const { return Record().arrow; }

void AngularDimension::SetFont(AttributeIndex font) { Record().textStyle.font = font.GetIndex(); }

// This is the same field that the pen table lists under kTextPart, so SetPen for that part and
// this setter replace each other's value.
void AngularDimension::SetTextPen(AttributeIndex pen) { Record().textStyle.pen = pen.GetIndex(); }

void AngularDimension::SetOrientation(int32_t orientation) { Record().orientation = orientation; }

void AngularDimension::SetMode1(int32_t mode) { Record().mode1 = mode; }

void AngularDimension::SetTextSize(double size) { Record().textStyle.size = size; }

void AngularDimension::SetMode2(int32_t mode) { Record().mode2 = mode; }

void AngularDimension::SetDimensionValue(const double& value) { Record().dimValue = value; }

void AngularDimension::SetArrowRecord(const API_ArrowData& arrow) { Record().arrow = arrow; }

void AngularDimension::ApplyDefaults() { TakeDefaults(false); }

}  // namespace morvaine
