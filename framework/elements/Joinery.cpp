/*
 * Places a window or door on its owner wall and reads its sizes. The wall is not held:
 * GetOwnerWall reads it again from the Guid in the record at each call, so a changed owner counts
 * from the next call on. GetWallEdge does the geometry, and GetReferencePoint builds on its
 * result. Placement uses the width in the record, while the quantity getters ask the host.
 */
#include "framework/elements/Joinery.h"

#include "framework/elements/KindRecord.h"
#include "framework/elements/Wall.h"
#include "framework/element/QuantityQuery.h"
#include "framework/project/Drawing.h"
#include "framework/project/Storey.h"
#include "framework/geometry/MorArc.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Tolerances.h"
#include "framework/foundation/Guid.h"
#include "host/acapi/Quantities.h"

#include <cmath>

namespace morvaine {
namespace {

double JoineryQuantity(const ElementVuve& link, double API_WindowQuantity::*field)
{
    return QueryQuantity(link, &API_ElementQuantity::window, field);
}

}  // namespace

Joinery::Joinery(const API_Element& record, const ElementVuve& link, const ComponentVuve& part)
    : KindRecord(record, link, part)
{
}

Joinery::Joinery(const ElementVuve& link, const ComponentVuve& part) : KindRecord(kNewElement, link, part) {}

Joinery::~Joinery() = default;

ElementVuve Joinery::GetOwner() const { return GetOwnerVuve(); }

double Joinery::GetOpeningQuantity2() { return JoineryQuantity(GetVuve(), &API_WindowQuantity::width); }

double Joinery::GetOpeningQuantity3() { return JoineryQuantity(GetVuve(), &API_WindowQuantity::height); }

double Joinery::GetQuantity14() { return JoineryQuantity(GetVuve(), &API_WindowQuantity::surface1); }

double Joinery::GetQuantity15() { return JoineryQuantity(GetVuve(), &API_WindowQuantity::surface2); }

double Joinery::GetQuantity18() { return JoineryQuantity(GetVuve(), &API_WindowQuantity::volume); }

double Joinery::GetQuantity19() { return JoineryQuantity(GetVuve(), &API_WindowQuantity::value1); }

double Joinery::GetQuantity17() { return JoineryQuantity(GetVuve(), &API_WindowQuantity::value2); }

MorPoint Joinery::GetReferencePoint()
{
    PolyEdge edge{MorPoint(), PolyPoint()};
    double thickness = 0.0;
    if (!GetWallEdge(edge, thickness))
        return MorPoint();
    edge.Offset(-thickness * 0.5);
    return edge.GetStart();
}

double Joinery::GetElevation(bool absolute)
{
    // The same flag goes to the wall, so both terms count from one base. Without a wall, an
    // elevation of 0.9 on a storey at 3.0 gives 3.9 absolute and 0.9 otherwise.
    if (const std::unique_ptr<Wall> wall = GetOwnerWall())
        return Record().wallElevation + wall->GetElevation(absolute);
    return Record().wallElevation + (absolute ? GetStoreyLevel() : 0.0);
}

const API_OpeningPart& Joinery::GetOpeningPart() const { return Record().opening; }

API_OpeningPart& Joinery::EditOpeningPart() { return Record().opening; }

ElementVuve Joinery::GetOwnerVuve() const { return ElementVuve(Guid(Record().owner), GetDrawing()); }

std::unique_ptr<Wall> Joinery::GetOwnerWall() const
{
    // A record without an owner ends here, before the drawing is asked. ElementOfKind covers the
    // other cases: no drawing, or an owner of another kind.
    if (!Guid(Record().owner).IsValid())
        return nullptr;
    return ElementOfKind<Wall>(GetDrawing(), GetOwnerVuve());
}

// Only the Guid is kept. The link's drawing is dropped, since GetOwnerVuve pairs the Guid with the
// opening's own drawing.
void Joinery::SetOwnerVuve(const ElementVuve& link) { Record().owner = link.GetGuid().GetHostGuid(); }

void Joinery::SetWallPosition(double position) { Record().wallPosition = position; }

void Joinery::SetWallElevation(double elevation) { Record().wallElevation = elevation; }

void Joinery::SetJoineryValue1(double value) { Record().joineryValue1 = value; }

void Joinery::SetJoineryValue2(double value) { Record().joineryValue2 = value; }

void Joinery::SetJoineryValue3(double value) { Record().joineryValue3 = value; }

void Joinery::SetJoineryValue4(double value) { Record().joineryValue4 = value; }

void Joinery::SetJoineryValue5(double value) { Record().joineryValue5 = value; }

double Joinery::GetWallPosition() const { return Record().wallPosition; }

double Joinery::GetWallElevation() const { return Record().wallElevation; }

double Joinery::GetJoineryValue1() const { return Record().joineryValue1; }

double Joinery::GetJoineryValue2() const { return Record().joineryValue2; }

double Joinery::GetJoineryValue3() const { return Record().joineryValue3; }

double Joinery::GetJoineryValue4() const { return Record().joineryValue4; }

double Joinery::GetJoineryValue5() const { return Record().joineryValue5; }

void Joinery::SetKindComponentVuve(const ComponentVuve& part, int32_t kindPartType, bool resetSizes,
                                   bool resetParameters)
{
    // Works on a copy, so giving a type to a part of type 0 does not alter the caller's link.
    ComponentVuve link(part);
    if (link.GetType() == 0)
        link.SetType(kindPartType);
    if (link.GetType() != kindPartType)
        return;
    Opening::SetComponentVuve(link, resetSizes, resetParameters);
}

void Joinery::TakeDefaultRecord()
{
    TakeDefaults(true);
    // Must follow TakeDefaults, which replaces the record and would overwrite an index written
    // before it.
    EditOpeningPart().libInd = static_cast<uint32_t>(GetLibraryPart().GetIndex());
}

void Joinery::TakeToolDefaults(int32_t kindPartType)
{
    // The defaults name the tool's part in the record; the element has no part yet to write over it.
    TakeDefaults(true);
    // The reverse of TakeDefaultRecord: here the record's index chooses the element's part, so the
    // defaults must already be in the record.
    SetKindComponentVuve(ComponentVuve(static_cast<int32_t>(GetOpeningPart().libInd), kindPartType, nullptr),
                         kindPartType, true, true);
}

bool Joinery::GetWallEdge(PolyEdge& edge, double& thickness) const
{
    const std::unique_ptr<Wall> wall = GetOwnerWall();
    if (wall == nullptr)
        return false;
    const double width = GetOpeningPart().width;
    const double position = Record().wallPosition;
    // The edge is built in a local and handed over at the end, which leaves the caller's edge and
    // thickness untouched when the curve check fails.
    PolyEdge placed = wall->GetReferenceEdge();
    const double wallThickness = wall->GetThickness();
    if (std::fabs(placed.GetArcAngle()) <= kGeometryTolerance) {
        // Along a straight wall the opening spans its width about its position.
        placed.MovePolar(position - width / 2.0, placed.GetAngle());
        // The moved edge still has the wall's length, so the difference is usually negative. With
        // a wall of 5, position 3 and width 1, the start moves by 2.5 and the end by 4 less,
        // leaving 2.5 to 3.5.
        placed.ExtendEndBy(width - placed.GetLength2D());
    } else {
        const MorArc line(wall->GetReferencePoint(), wall->GetEndVertex());
        const double radius = line.GetRadius();
        const double sweep = line.GetSweepAngle();
        // The signed step in radius from the reference arc across the wall's thickness; it stays 0
        // for wall type 1. The sign flips with the sweep because the same side of the wall lies
        // inside the circle for one turn and outside it for the other.
        double side = 0.0;
        if (wall->GetWallType() != 1) {
            side = wall->GetWallType() != 0 ? -wallThickness : wallThickness;
            if (sweep > 0.0)
                side = -side;
        }
        double openingRadius = radius;
        // Chooses the radius at which the width is measured. The arc built below has the same
        // radius either way: with radius 5 and side 0.4 it is 5 + 0.2 or 5.4 - 0.2, both 5.2. Only
        // the half angle differs.
        if ((GetOpeningPart().option3 != 0) == (GetOpeningPart().placementFlag != 0)) {
            openingRadius = radius + side;
            side = -side;
        }
        // An opening wider than the circle it sits on, or a circle without a radius, has no place on
        // the wall: the arcsine below would not be a number.
        if (radius <= 0.0 || openingRadius <= 0.0 || width > 2.0 * openingRadius)
            return false;
        // The width is a chord, not an arc length: half of it over the radius is the sine of half
        // the angle. A width equal to the diameter is still allowed and gives a half circle.
        const double half = std::asin(width / (2.0 * openingRadius));
        // The position runs along the wall the way its arc turns, so an opening in a wall turning
        // clockwise is measured off clockwise from the wall's start, and its edge turns as the wall does.
        const double turn = sweep < 0.0 ? -1.0 : 1.0;
        // The position is an arc length on the reference radius, not on openingRadius. Position
        // 2.5 on radius 5 puts the middle at 0.5 radians from the wall's start; a half angle of
        // 0.1 makes the opening run from 0.4 to 0.6, negated for a clockwise wall.
        const MorArc opening(line.GetCentre(), openingRadius + side / 2.0, turn * 2.0 * half,
                             line.GetStartAngle() + turn * (position / radius - half), line.GetNormal());
        placed = PolyEdge(opening.GetStartPoint(), opening.GetEndVertex());
    }
    placed.SetZ(placed.GetStart().GetZ() + Record().wallElevation);
    edge = placed;
    thickness = wallThickness;
    return true;
}

}  // namespace morvaine
