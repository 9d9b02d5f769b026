#include "framework/elements/LineElement.h"

#include "framework/elements/KindRecord.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/runtime/ElementId.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the line's own, and the arrows'.
std::array<PartPen, 2> LinePens(API_LineType& record)
{
    return {{{1, &record.pen, true}, {LineElement::kArrowPart, &record.arrow.arrowPen, false}}};
}

}  // namespace

std::unique_ptr<Element> LineElement::Create(const API_Element& record, const ElementVuve& link)
{
    if (record.header.typeID != kType)
        return nullptr;
    return std::make_unique<LineElement>(record, link);
}

LineElement::LineElement(const API_Element& record, const ElementVuve& link) : Element(link), record_(record) {}

LineElement::LineElement() : Element(ElementVuve(element_id(kType, 0), 0))
{
    GetVuve().FillHead(record_.header);
    ApplyDefaults();
}

LineElement::LineElement(const LineElement& other) = default;

LineElement::~LineElement() = default;

Element* LineElement::Clone() const { return new LineElement(*this); }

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
    if (IsMainPart(part))
        arrow.WriteTo(Record().arrow);
}

MorPoint LineElement::GetReferencePoint() { return MorPoint(Record().begC); }

double LineElement::GetLength() { return GetPerimeter(); }

double LineElement::GetPerimeter() { return MorPoint(Record().begC).GetDistance2D(MorPoint(Record().endC)); }

std::unique_ptr<MorPolygon> LineElement::GetPolygon()
{
    auto polygon = std::make_unique<MorPolygon>(2, 0, false);
    polygon->push_back(new PolyPoint(Record().begC, 0.0, 0));
    polygon->push_back(new PolyPoint(Record().endC, 0.0, 0));
    return polygon;
}

void LineElement::SetReferencePoint(const MorPoint& point) { Record().begC = point.GetCoord(); }

std::unique_ptr<API_Element> LineElement::CreateHostRecord() { return CopyHostRecord(record_, GetVuve()); }

ElementMemoPtr LineElement::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

const API_Element& LineElement::GetHostRecord() const { return record_; }

API_Element& LineElement::GetHostRecord() { return record_; }

bool LineElement::GetFlag1() const { return Record().lineFlag; }

void LineElement::SetFlag1(bool flag) { Record().lineFlag = flag; }

MorPoint LineElement::GetEndPoint() const { return MorPoint(Record().endC); }

void LineElement::SetEndPoint(const MorPoint& point) { Record().endC = point.GetCoord(); }

void LineElement::ApplyDefaults()
{
    TakeHostDefaults(*this, record_, false);
    Record().begC = API_Coord{0.0, 0.0};
    Record().endC = API_Coord{0.0, 0.0};
}

}  // namespace morvaine
