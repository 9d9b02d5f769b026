/*
 * Fills and compares the host's edit record. The first constructor clears it and sets the type,
 * and the other two delegate to it before adding points. CreateEditTransformation reads the host's
 * report of the current edit, and the report constructor turns its displacement, axis vector or
 * cosine and sine into points. Points that an edit does not set stay zero, so IsEqual can compare
 * them for every type.
 */
#include "framework/geometry/Transformation.h"

#include "framework/geometry/Line.h"
#include "framework/geometry/MorPoint.h"
#include "framework/geometry/Tolerances.h"

#include <cstring>

namespace morvaine {

namespace {

API_Coord3D Coord3D(double x, double y, double z)
{
    return API_Coord3D{x, y, z};
}

MorPoint PointOf(const API_Coord3D& coord)
{
    return MorPoint(coord);
}

}  // namespace

Transformation::Transformation(uint32_t type)
{
    std::memset(&record_, 0, sizeof record_);
    record_.typeID = type;
    record_.withDelete = true;
}

Transformation::Transformation(const API_ActTranPars& report) : Transformation(report.typeID)
{
    // Types not listed keep their type but only zero points.
    switch (report.typeID) {
    case acapi::kEditDrag:
        // begC stays at the origin, so endC is the displacement itself.
        record_.endC = Coord3D(report.theDisp.x, report.theDisp.y, report.theDispZ);
        break;
    case acapi::kEditMirror:
        record_.begC = Coord3D(report.theOrigo.x, report.theOrigo.y, 0.0);
        record_.endC = Coord3D(report.theOrigo.x + report.theAxeVect.x, report.theOrigo.y + report.theAxeVect.y, 0.0);
        break;
    case acapi::kEditRotate:
        record_.origC = report.theOrigo;
        // A quarter turn about (2, 3), with cosine and sine (0, 1), gives begC (3, 3) and endC (2,
        // 4).
        record_.begC = Coord3D(report.theOrigo.x + 1.0, report.theOrigo.y, 0.0);
        record_.endC = Coord3D(report.theOrigo.x + report.theCosSin.x, report.theOrigo.y + report.theCosSin.y, 0.0);
        break;
    case acapi::kEditStretch:
        // Unlike a drag, a stretch takes only the plan displacement.
        record_.endC = Coord3D(report.theDisp.x, report.theDisp.y, 0.0);
        break;
    default:
        break;
    }
}

Transformation::Transformation(uint32_t type, bool copy, const MorPoint& origin) : Transformation(type)
{
    record_.withDelete = !copy;
    record_.origC = origin.GetCoord();
}

Transformation* Transformation::Clone() const
{
    return new Transformation(*this);
}

bool Transformation::IsEqual(const Transformation& other) const
{
    const API_EditPars& theirs = other.record_;
    // withDelete counts too: a move and a copy through the same points differ.
    return record_.typeID == theirs.typeID && record_.withDelete == theirs.withDelete &&
           MorPoint(record_.origC).IsEqual2D(MorPoint(theirs.origC), kGeometryTolerance) &&
           PointOf(record_.begC).IsEqual(PointOf(theirs.begC), kGeometryTolerance) &&
           PointOf(record_.endC).IsEqual(PointOf(theirs.endC), kGeometryTolerance) &&
           PointOf(record_.thirdC).IsEqual(PointOf(theirs.thirdC), kGeometryTolerance);
}

std::unique_ptr<Transformation> Transformation::CreateEditTransformation()
{
    API_ActTranPars report;
    std::memset(&report, 0, sizeof report);
    // Outside a notified edit the host reports nothing; an empty report would read as an edit of no
    // type that moves nothing.
    if (ACAPI_Notify_GetTranParams(&report) != 0)
        return nullptr;
    return std::make_unique<Transformation>(report);
}

void Transformation::SetLine(const Line& line)
{
    // Only the ends change; type, withDelete and origC stay.
    record_.begC = line.GetStart().GetCoord3D();
    record_.endC = line.GetEnd().GetCoord3D();
}

}  // namespace morvaine
