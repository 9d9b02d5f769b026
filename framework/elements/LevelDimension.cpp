/*
 * Gives access to the marker and text settings of a level dimension, all kept in its host record.
 * Pens go through a part table shared by GetPen and SetPen, while the text methods at the end
 * reach the same text style directly.
 */
#include "framework/elements/LevelDimension.h"

#include "framework/elements/KindRecord.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the marker's and the text's, both set for the whole dimension.
std::array<PartPen, 2> LevelDimensionPens(API_LevelDimensionType& record)
{
    // The entries point into the record, so the table is built afresh for each call and must not
    // outlive the record.
    return {{{1, &record.pen, true}, {LevelDimension::kTextPart, &record.textStyle.pen, true}}};
}

}  // namespace

// A virtual call in a constructor runs this class's ApplyDefaults, even when a derived class
// overrides it.
LevelDimension::LevelDimension() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

LevelDimension::~LevelDimension() = default;

Pen LevelDimension::GetPen(int32_t part) { return GetPartPen(LevelDimensionPens(Record()), part); }

std::unique_ptr<TextStyle> LevelDimension::GetTextStyle(int32_t part)
{
    return GetTextSettings(Record().textStyle, part);
}

int16_t LevelDimension::SetPen(const Pen& pen, int32_t part)
{
    return SetPartPen(LevelDimensionPens(Record()), pen, part);
}

void LevelDimension::SetTextStyle(const TextStyle& style, int32_t part)
{
    SetTextSettings(Record().textStyle, style, part);
}

MorPoint LevelDimension::GetReferencePoint() { return MorPoint(Record().refC); }

void LevelDimension::SetReferencePoint(const MorPoint& point) { Record().refC = point.GetCoord(); }

ElementMemoPtr LevelDimension::CreateHostMemo(uint32_t& mask)
{
    // Null is the normal answer here, unlike in CreateKindMemo, where it means that a part could
    // not be written.
    mask = 0;
    return nullptr;
}

Font LevelDimension::GetFont() const { return GetTextFont(Record().textStyle); }

Pen LevelDimension::GetTextPen() const { return PenOfIndex(Record().textStyle.pen); }

double LevelDimension::GetTextSize() const { return Record().textStyle.size; }

void LevelDimension::SetFont(AttributeIndex font) { Record().textStyle.font = font.GetIndex(); }

// Writes the same field as SetPen with kTextPart and leaves the marker's pen alone.
void LevelDimension::SetTextPen(AttributeIndex pen) { Record().textStyle.pen = pen.GetIndex(); }

void LevelDimension::SetTextSize(double size) { Record().textStyle.size = size; }

void LevelDimension::ApplyDefaults() { TakeDefaults(false); }

}  // namespace morvaine
