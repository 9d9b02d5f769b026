// The wall's reference line and its edits, and the windows and doors placed in it.
#include "framework/elements/Joinery.h"
#include "framework/elements/Wall.h"
#include "framework/project/Drawing.h"
#include "framework/project/ElementVuveList.h"
#include "framework/runtime/HostEnvironment.h"
#include "framework/runtime/HostRead.h"
#include "framework/geometry/PolyEdge.h"
#include "framework/geometry/PolyPoint.h"
#include "framework/geometry/Tolerances.h"
#include "framework/foundation/HostMemory.h"
#include "host/acapi/ElementMemo.h"

#include <cmath>
#include <numbers>
#include <span>

namespace morvaine {
namespace {

// The capacity of the list a count of openings runs into.
constexpr uint32_t kOpeningCountCapacity = 50;

}  // namespace

PolyPoint Wall::GetEndVertex() { return PolyPoint(MorPoint(Record().endC, GetElevation(true)), Record().arcAngle, 0); }

// Chord / 2 / sin(turn / 2): a quarter circle (pi / 2) over a chord of 2 gives 1 / sin(pi / 4),
// about 1.414.
double Wall::GetArcRadius()
{
    const double angle = Record().arcAngle;
    // A straight wall has to leave here, since its sine would be 0 and the division below has no
    // radius to give.
    if (angle == 0.0)
        return 0.0;
    const double chord = GetReferencePoint().GetDistance2D(GetEndVertex());
    // A wall turning clockwise has the radius of its counter-clockwise twin.
    const double sweep = std::fabs(angle);
    // An arc past the half circle has the same chord and radius as the rest of its circle, so 3 pi
    // / 2 is measured as pi / 2.
    const double turn = sweep > std::numbers::pi ? 2.0 * std::numbers::pi - sweep : sweep;
    return chord * 0.5 / std::sin(turn * 0.5);
}

PolyEdge Wall::GetReferenceEdge()
{
    PolyEdge edge(GetReferencePoint(), GetEndVertex());
    // Thickness 0.3 with a body offset of 0.1 gives 0.05, so the middle line lies 0.05 from the
    // reference line; a body offset of half the thickness leaves it in place.
    const double distance = Record().thickness * 0.5 - Record().bodyOffset;
    edge.Offset(IsFlipped() ? distance : -distance);
    return edge;
}

double Wall::GetLength() { return PolyEdge(GetReferencePoint(), GetEndVertex()).GetLength2D(); }

double Wall::GetDirectionAngle() { return GetReferencePoint().GetAngle(MorPoint(Record().endC)); }

void Wall::SetEndPoint(const MorPoint& point)
{
    // Only the end's plan position is stored; the z goes to the one bottom elevation that both
    // ends share, so the whole wall rises or sinks with it.
    Record().endC = point.GetCoord();
    SetElevation(point.GetZ(), true);
}

void Wall::ExtendEndTo(const MorPoint& point)
{
    // The edge is a copy taken before anything is written, so the setters below cannot disturb its
    // calculation.
    PolyEdge edge(GetReferencePoint(), GetEndVertex());
    edge.ExtendEndTo(point, kGeometryTolerance);
    // Both point setters also write the bottom from the z they get, so the edge is put at the
    // present elevation and the wall keeps its height position whatever z the point had.
    edge.SetZ(GetElevation(true));
    SetReferencePoint(edge.GetStart());
    SetEndPoint(edge.GetEnd());
    // A curved line cut or lengthened at one end sweeps another angle, which must be stored with
    // the new end points.
    SetArcAngle(edge.GetArcAngle());
}

void Wall::ExtendStartTo(const MorPoint& point)
{
    PolyEdge edge(GetReferencePoint(), GetEndVertex());
    edge.ExtendStartTo(point, false, kGeometryTolerance);
    edge.SetZ(GetElevation(true));
    SetReferencePoint(edge.GetStart());
    SetEndPoint(edge.GetEnd());
    SetArcAngle(edge.GetArcAngle());
}

void Wall::SetDirectionAngle(double angle)
{
    const double length = GetLength();
    // Starting from the begin point gives the end its z as well, so SetEndPoint leaves the bottom
    // where it is.
    MorPoint end = GetReferencePoint();
    end.MovePolar(length, angle);
    SetEndPoint(end);
}

bool Wall::GetOpenings(uint32_t memoMask, ElementVuveList& list)
{
    if (!HostEnvironment::Get().HasProjectInfo())
        return true;
    Drawing* drawing = GetDrawing();
    if (drawing == nullptr)
        return true;
    ElementMemoPtr memo;
    switch (drawing->ReadMemo(GetVuve(), memoMask, memo)) {
    case HostRead::kRead: break;
    case HostRead::kNone: return true;
    case HostRead::kRefused: return false;
    }
    const GSHandle guids = memoMask == kWindowsMemoMask ? memo->wallWindows : memo->wallDoors;
    if (guids == nullptr)
        return true;
    // The handle carries no count of its own: its byte size divided by the size of a Guid gives
    // it, so 48 bytes of 16-byte Guids are three openings.
    const auto count = static_cast<size_t>(GetHandleSize(guids)) / sizeof(API_Guid);
    list.AppendGuids(std::span<const API_Guid>(reinterpret_cast<const API_Guid*>(*guids), count), drawing);
    return true;
}

// The result is dropped, so a refused read looks like a wall without windows; MoveOpenings calls
// GetOpenings itself to tell the two apart.
void Wall::GetWindows(ElementVuveList& list) { GetOpenings(kWindowsMemoMask, list); }

uint32_t Wall::CountWindows()
{
    ElementVuveList windows(kOpeningCountCapacity);
    GetWindows(windows);
    return windows.size();
}

void Wall::GetDoors(ElementVuveList& list) { GetOpenings(kDoorsMemoMask, list); }

uint32_t Wall::CountDoors()
{
    ElementVuveList doors(kOpeningCountCapacity);
    GetDoors(doors);
    return doors.size();
}

bool Wall::MoveOpenings(double distance)
{
    ElementVuveList openings;
    // Openings the host would not list stay where they are, and the move fails.
    const bool windowsListed = GetOpenings(kWindowsMemoMask, openings);
    // Read into its own variable, so that a refusal for the windows does not skip the doors.
    const bool doorsListed = GetOpenings(kDoorsMemoMask, openings);
    Drawing* drawing = GetDrawing();
    bool movedAll = windowsListed && doorsListed;
    // Every opening is tried: one that cannot be read, moved or stored does not keep the others where
    // they are.
    for (const ElementVuve* link : openings) {
        std::unique_ptr<Element> element = drawing != nullptr ? drawing->GetElement(*link) : nullptr;
        auto* joinery = dynamic_cast<Joinery*>(element.get());
        if (joinery == nullptr) {
            movedAll = false;
            continue;
        }
        joinery->SetWallPosition(joinery->GetWallPosition() + distance);
        // The drawing cannot be null here, as the joinery came from it.
        if (!drawing->StoreElement(*joinery, false, false))
            movedAll = false;
    }
    return movedAll;
}

}  // namespace morvaine
