/*
 * Reads and writes circles and arcs directly in the host's arc record, so a setter shows at once
 * in later getters. GetArc turns centre, radius, angles and the reversed flag into a MorArc with a
 * signed sweep, GetPolygon builds vertices from that, and SetArc stores a MorArc back. Whether the
 * shape is a full circle is not stored but judged from its two angles.
 */
#include "framework/elements/Circle.h"

#include "framework/elements/KindRecord.h"
#include "framework/runtime/ElementId.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/MorPolygon.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Vector3.h"

#include <array>

namespace morvaine {
namespace {

// The pens of the record by part: the arc's own, and the arrows'.
std::array<PartPen, 2> ArcPens(API_ArcType& record)
{
    // The entries point into the record itself, so SetPen changes its fields through them; the
    // array must not outlive the record.
    return {{{1, &record.pen, true}, {Circle::kArrowPart, &record.arrowPen, false}}};
}

}  // namespace

bool Circle::TakesRecord(const API_Element& record)
{
    return record.header.typeID == kType || record.header.typeID == kCircleType;
}

Circle::Circle(const ElementVuve& link) : ElementKind(API_Element(), link) {}

Circle::Circle() : ElementKind(kNewElement, NewLink()) { ApplyDefaults(); }

Circle::Circle(const MorArc& arc) : Circle() { SetArc(arc); }

Circle::~Circle() = default;

element_id Circle::GetElementID() const { return element_id(kType, 0); }

String Circle::GetRecordText() const { return ReadRecordText(Record().recordText); }

void Circle::SetRecordText(const String& text) { WriteRecordText(Record().recordText, text); }

Pen Circle::GetPen(int32_t part) { return GetPartPen(ArcPens(Record()), part); }

LineStyle Circle::GetLineStyle(int32_t part)
{
    return LineStyleOfIndex(IsMainPart(part) ? Record().lineType : int16_t{0});
}

int16_t Circle::SetPen(const Pen& pen, int32_t part) { return SetPartPen(ArcPens(Record()), pen, part); }

void Circle::SetLineStyle(const LineStyle& lineStyle, int32_t part)
{
    if (IsMainPart(part))
        Record().lineType = IndexOf(lineStyle);
}

MorPoint Circle::GetReferencePoint() { return MorPoint(Record().origC); }

double Circle::GetPerimeter() { return kTwoPi * Record().r; }

double Circle::GetArea() { return kPi * Record().r * Record().r; }

std::unique_ptr<MorPolygon> Circle::GetPolygon()
{
    const MorArc arc = GetArc();
    const bool whole = IsWholeCircle();
    auto polygon = std::make_unique<MorPolygon>(2, 0, whole);
    if (whole) {
        // One edge cannot turn a full circle between two equal points: the circle is two half turns.
        const double half = arc.GetSweepAngle() / 2.0;
        // For radius 1 about the origin with begAng 0 and no reversal, half is pi and the vertices
        // fall at (1, 0) and (-1, 0).
        MorArc first(arc);
        first.SetSweepAngle(half);
        polygon->push_back(new PolyPoint(arc.GetStartPoint(), half, 0));
        polygon->push_back(new PolyPoint(first.GetEndVertex()));
    } else {
        polygon->push_back(new PolyPoint(arc.GetStartPoint(), 0.0, 0));
        polygon->push_back(new PolyPoint(arc.GetEndVertex()));
    }
    return polygon;
}

void Circle::SetReferencePoint(const MorPoint& point) { Record().origC = point.GetCoord(); }

ElementMemoPtr Circle::CreateHostMemo(uint32_t& mask)
{
    mask = 0;
    return nullptr;
}

bool Circle::GetFlag1() const { return Record().lineFlag; }

void Circle::SetFlag1(bool flag) { Record().lineFlag = flag; }

MorArc Circle::GetArc()
{
    const double start = Record().begAng;
    const double end = Record().endAng;
    // The added full turn keeps the difference positive when the arc passes angle 0. From 350 to
    // 10 degrees, 10 + 360 - 350 gives 20; reversed, 350 + 360 - 10 = 700 reduces to 340 and
    // becomes -340, still starting at 350.
    double sweep = 0.0;
    if (IsWholeCircle())
        sweep = kTwoPi;
    else if (!Record().reversed)
        sweep = ReduceAngle(end + kTwoPi - start);
    else
        sweep = ReduceAngle(start + kTwoPi - end);
    if (Record().reversed)
        sweep = -sweep;
    return MorArc(GetReferencePoint(), Record().r, sweep, start, Vector3(0.0, 0.0, 1.0));
}

MorPoint Circle::GetCentre() { return GetReferencePoint(); }

double Circle::GetRadius() const { return Record().r; }

double Circle::GetStartAngle() const { return Record().begAng; }

double Circle::GetEndAngle() const { return Record().endAng; }

double Circle::GetAxisRatio() const { return Record().ratio; }

bool Circle::IsReversed() const { return Record().reversed; }

bool Circle::IsWholeCircle() const
{
    // Equal angles mean a full turn, never an empty arc, so an arc narrower than the tolerance
    // also counts as whole.
    return IsEqualAngle(Record().begAng, Record().endAng, kWholeCircleTolerance);
}

void Circle::SetArc(const MorArc& arc)
{
    SetReferencePoint(arc.GetCentre());
    Record().r = arc.GetRadius();
    // A negative sweep is stored as the same curve run the other way: an arc from 90 down to 0
    // degrees becomes begAng 0 and endAng 90, and GetArc then returns a sweep of +90.
    if (arc.GetSweepAngle() < 0.0) {
        Record().begAng = arc.GetEndAngle();
        Record().endAng = arc.GetStartAngle();
    } else {
        Record().begAng = arc.GetStartAngle();
        Record().endAng = arc.GetEndAngle();
    }
    Record().ratio = 1.0;
    Record().reversed = false;
}

void Circle::SetRadius(double radius) { Record().r = radius; }

void Circle::SetStartAngle(double angle) { Record().begAng = angle; }

void Circle::SetEndAngle(double angle) { Record().endAng = angle; }

void Circle::SetAxisRatio(double ratio) { Record().ratio = ratio; }

void Circle::SetReversed(bool reversed) { Record().reversed = reversed; }

void Circle::ApplyDefaults()
{
    TakeDefaults(false);
    // Has to follow TakeDefaults, so that the unit circle at the origin wins over the defaults;
    // begAng and endAng are not set here.
    Record().origC = API_Coord{0.0, 0.0};
    Record().r = 1.0;
    Record().mainAxisDir = 0.0;
    Record().ratio = 1.0;
}

}  // namespace morvaine
