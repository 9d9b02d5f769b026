/*
 * Answers attribute, size, flag and link calls by reading and writing one record part, which the
 * concrete kind supplies through GetOpeningPart and EditOpeningPart. The class adds no fields, so
 * every change lands directly in that record. Pens go through a table keyed by part code, while
 * line type, surface and fill test the code themselves and fall back to index 0 or null.
 */
#include "framework/elements/Opening.h"

#include "framework/elements/KindRecord.h"
#include "framework/project/AttributeVuve.h"
#include "framework/project/Fill.h"
#include "framework/runtime/AttributeIndex.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the opening part by part code; the cut fill's pens are set under parts 6 and 8 as well.
std::array<PartPen, 6> OpeningPens(API_OpeningPart& part)
{
    // The rows hold pointers into the record part, so the table must not outlive it; callers build
    // it afresh for each call. Rows 6 and 8 point at fields already listed under 11 and 12, so
    // setting pen 6 changes what part 11 reads.
    return {{{1, &part.pen, true},
             {10, &part.secondPen, true},
             {11, &part.cutFillPen, true},
             {12, &part.cutFillBackgroundPen, true},
             {6, &part.cutFillPen, false, true},
             {8, &part.cutFillBackgroundPen, false, true}}};
}

}  // namespace

Opening::Opening(const ElementVuve& link, const ComponentVuve& part) : ComponentElem(link, part) {}

Opening::Opening(const Opening& other) : ComponentElem(other), IFCMemo(other) {}

Opening::~Opening() = default;

String Opening::GetRecordText() const { return ReadRecordText(GetOpeningPart().recordText); }

void Opening::SetRecordText(const String& text) { WriteRecordText(EditOpeningPart().recordText, text); }

// Even a read takes the editable part, because the table needs pointers it could write through.
Pen Opening::GetPen(int32_t part) { return GetPartPen(OpeningPens(EditOpeningPart()), part); }

LineStyle Opening::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? GetOpeningPart().lineType : int16_t{0});
}

Finish Opening::GetFinish(int32_t part)
{
    return Finish(AttributeIndex(IsMainPart(part) ? GetOpeningPart().surface : int16_t{0}));
}

std::unique_ptr<Pattern> Opening::GetFill(int32_t part)
{
    if ((!IsMainPart(part) && part != 3) || GetOpeningPart().fill == 0)
        return nullptr;
    return std::make_unique<Fill>(AttributeVuve(GetOpeningPart().fill, Fill::kTypeCode, nullptr));
}

int16_t Opening::SetPen(const Pen& pen, int32_t part) { return SetPartPen(OpeningPens(EditOpeningPart()), pen, part); }

void Opening::SetFill(const Pattern& fill, int32_t part)
{
    const int16_t index = fill.GetIndex().GetIndex();
    // An index below 1 is ignored, so this call cannot remove a fill: with 5 stored, passing index
    // 0 leaves 5. Part 1 can be read through GetFill but is not written here.
    if ((part == 0 || part == 3) && index >= 1)
        EditOpeningPart().fill = index;
}

void Opening::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        EditOpeningPart().lineType = IndexOf(lineStyle);
}

void Opening::SetFinish(const Finish& finish, int32_t part)
{
    if (IsMainPart(part))
        EditOpeningPart().surface = finish.GetIndex().GetIndex();
}

// Reads the same field as GetOpeningHeight, so SetOpeningHeight changes both answers.
double Opening::GetHeight() { return GetOpeningPart().height; }

void Opening::SetReferencePoint(const MorPoint& /*point*/) {}

void Opening::SetElevation(double /*elevation*/, bool /*absolute*/) {}

bool Opening::GetComponentFlag() const { return GetOpeningPart().componentFlag != 0; }

// Stores exactly 1 or 0, while the getter takes any nonzero value as set; a stored 2 reads as true
// and becomes 1 when written back. The options follow the same rule.
void Opening::SetComponentFlag(bool flag) { EditOpeningPart().componentFlag = flag ? 1 : 0; }

void Opening::SetComponentVuve(const ComponentVuve& part, bool resetSizes, bool resetParameters)
{
    // The record is updated first, so it already names the new part while the base class carries
    // out its change.
    EditOpeningPart().libInd = static_cast<uint32_t>(part.GetIndex());
    ComponentElem::SetComponentVuve(ComponentVuve(part), resetSizes, resetParameters);
}

ElementVuve Opening::GetOpeningVuve() const { return ElementVuve(Guid(GetOpeningPart().openingLink), GetDrawing()); }

bool Opening::GetOpeningOption1() const { return GetOpeningPart().option1 != 0; }

bool Opening::GetOpeningOption2() const { return GetOpeningPart().option2 != 0; }

// Keeps the guid alone. GetOpeningVuve pairs it with this opening's drawing, so a link's own
// drawing is not remembered.
void Opening::SetOpeningVuve(const ElementVuve& link) { EditOpeningPart().openingLink = link.GetGuid().GetHostGuid(); }

void Opening::SetOpeningOption1(bool option) { EditOpeningPart().option1 = option ? 1 : 0; }

void Opening::SetOpeningOption2(bool option) { EditOpeningPart().option2 = option ? 1 : 0; }

bool Opening::GetOpeningOption5() const { return GetOpeningPart().option5 != 0; }

void Opening::SetOpeningOption5(bool option) { EditOpeningPart().option5 = option ? 1 : 0; }

double Opening::GetOpeningWidth() const { return GetOpeningPart().width; }

double Opening::GetOpeningHeight() const { return GetOpeningPart().height; }

bool Opening::GetOpeningOption4() const { return GetOpeningPart().option4 != 0; }

bool Opening::GetOpeningOption3() const { return GetOpeningPart().option3 != 0; }

double Opening::GetOpeningQuantity1() { return GetQuantity14(); }

double Opening::GetOpeningQuantity2() { return 0.0; }

double Opening::GetOpeningQuantity3() { return 0.0; }

void Opening::SetOpeningWidth(double width) { EditOpeningPart().width = width; }

void Opening::SetOpeningHeight(double height) { EditOpeningPart().height = height; }

void Opening::SetOpeningOption4(bool option) { EditOpeningPart().option4 = option ? 1 : 0; }

void Opening::SetOpeningOption3(bool option) { EditOpeningPart().option3 = option ? 1 : 0; }

}  // namespace morvaine
