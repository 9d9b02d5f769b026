/*
 * Keeps a straight line as two plan points and its drawing settings in the host record, and
 * derives length and polygon from the points on request. Nothing derived is stored, so a moved
 * point shows in the next result.
 */
#include "framework/elements/LineElement.h"

#include "framework/elements/KindRecord.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the line's own, and the arrows'.
std::array<PartPen, 2> LinePens(API_LineType& record)
{
    // The arrow pen is not marked for the whole element: setting part 0 changes the line's pen and
    // leaves the arrows' as it was.
    return {{{1, &record.pen, true}, {LineElement::kArrowPart, &record.arrow.arrowPen, false}}};
}

}  // namespace

LineElement::LineElement() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

LineElement::~LineElement() = default;

Pen LineElement::GetPen(int32_t part) { return GetPartPen(LinePens(Record()), part); }

LineStyle LineElement::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? Record().lineType : int16_t{0});
}

std::unique_ptr<ArrowStyle> LineElement::GetArrowStyle(int32_t part)
{
    if (!IsMainPart(part))
        return nullptr;
    return std::make_unique<ArrowStyle>(Record().arrow);
}

int16_t LineElement::SetPen(const Pen& pen, int32_t part) { return SetPartPen(LinePens(Record()), pen, part); }

void LineElement::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().lineType = IndexOf(lineStyle);
}

void LineElement::SetArrowStyle(const ArrowStyle& arrow, int32_t part)
{
    // The style brings its own pen, so this also replaces the pen that part 17 reads.
    if (IsMainPart(part))
        arrow.WriteTo(Record().arrow);
}

MorPoint LineElement::GetReferencePoint() { return MorPoint(Record().begC); }

double LineElement::GetLength() { return GetPerimeter(); }

// Both points are taken at z 0: from (0, 0) to (3, 4) the result is 5.
double LineElement::GetPerimeter() { return MorPoint(Record().begC).GetDistance2D(MorPoint(Record().endC)); }

std::unique_ptr<MorPolygon> LineElement::GetPolygon()
{
    auto polygon = std::make_unique<MorPolygon>(2, 0, false);
    polygon->push_back(new PolyPoint(Record().begC, 0.0, 0));
    polygon->push_back(new PolyPoint(Record().endC, 0.0, 0));
    return polygon;
}

// Moving only the begin point changes length and direction. To shift the whole line, SetEndPoint
// must be called as well.
void LineElement::SetReferencePoint(const MorPoint& point) { Record().begC = point.GetCoord(); }

ElementMemoPtr LineElement::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

bool LineElement::GetFlag1() const { return Record().lineFlag; }

void LineElement::SetFlag1(bool flag) { Record().lineFlag = flag; }

MorPoint LineElement::GetEndPoint() const { return MorPoint(Record().endC); }

void LineElement::SetEndPoint(const MorPoint& point) { Record().endC = point.GetCoord(); }

void LineElement::ApplyDefaults()
{
    TakeDefaults(false);
    // Comes after TakeDefaults, which rewrites the record. The new line has length 0 until its
    // points are set.
    Record().begC = API_Coord{0.0, 0.0};
    Record().endC = API_Coord{0.0, 0.0};
}

}  // namespace morvaine
