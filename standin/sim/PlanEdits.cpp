/*
 * Builds plan edits and applies them to points, boxes and angles. The factories reduce each edit
 * to a displacement, a centre with a cosine and sine, or a point with a unit axis vector. The type
 * then selects which of these the other methods use, and the fields an edit does not need keep
 * their defaults. Edits that have no defined direction come back as nullopt, so an existing edit
 * can be applied without further checks.
 */
#include "standin/sim/PlanEdits.h"

#include "standin/sim/NumberTexts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {
namespace {

std::string EditNumber(double value)
{
    // Negative zero compares equal to 0.0 and so is replaced by the positive one.
    return NumberText(value == 0.0 ? 0.0 : value);  // no "-0"
}

std::string EditPoint(const API_Coord& point) { return PointText(point, EditNumber); }

// A cosine or a sine that is within rounding of 0 or 1 is that, so that a quarter turn maps whole
// numbers to whole numbers.
double Snapped(double value)
{
    // The cosine of a quarter turn computes to about 6e-17 and becomes 0 here.
    for (double exact : {-1.0, 0.0, 1.0})
        if (std::fabs(value - exact) < 1e-12)
            return exact;
    return value;
}

}  // namespace

PlanEdit PlanEdit::Move(double dx, double dy, double dz)
{
    PlanEdit edit(acapi::kEditDrag);
    edit.disp_ = API_Coord{dx, dy};
    edit.dz_ = dz;
    return edit;
}

PlanEdit PlanEdit::Rotate(double cx, double cy, double degrees)
{
    PlanEdit edit(acapi::kEditRotate);
    const double radians = degrees * std::numbers::pi / 180.0;
    edit.origin_ = API_Coord{cx, cy};
    // The pair is where the x direction lands: 90 degrees gives (0, 1).
    edit.cosSin_ = API_Coord{Snapped(std::cos(radians)), Snapped(std::sin(radians))};
    return edit;
}

std::optional<PlanEdit> PlanEdit::Mirror(const API_Coord& from, const API_Coord& to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Written as a negation so that a length that is not a number is refused too.
    if (!(length > 0.0))
        return std::nullopt;
    PlanEdit edit(acapi::kEditMirror);
    edit.origin_ = from;
    // Apply projects onto this vector without dividing, so it must have length 1: from (0, 0) to
    // (3, 4) gives (0.6, 0.8).
    edit.axis_ = API_Coord{dx / length, dy / length};
    return edit;
}

std::optional<PlanEdit> PlanEdit::FromHostRecord(const API_EditPars& pars)
{
    switch (pars.typeID) {
    case acapi::kEditDrag:
        return Move(pars.endC.x - pars.begC.x, pars.endC.y - pars.begC.y, pars.endC.z - pars.begC.z);
    case acapi::kEditStretch: {
        // The vertical part stays 0, so ApplyZ keeps heights even if begC and endC differ in z.
        PlanEdit edit(acapi::kEditStretch);
        edit.disp_ = API_Coord{pars.endC.x - pars.begC.x, pars.endC.y - pars.begC.y};
        return edit;
    }
    case acapi::kEditRotate: {
        const double from = std::atan2(pars.begC.y - pars.origC.y, pars.begC.x - pars.origC.x);
        const double to = std::atan2(pars.endC.y - pars.origC.y, pars.endC.x - pars.origC.x);
        // atan2 gives 0 for a zero vector instead of failing, so a missing direction has to be
        // caught by its length.
        if (std::hypot(pars.begC.x - pars.origC.x, pars.begC.y - pars.origC.y) == 0.0 ||
            std::hypot(pars.endC.x - pars.origC.x, pars.endC.y - pars.origC.y) == 0.0)
            return std::nullopt;
        PlanEdit edit(acapi::kEditRotate);
        edit.origin_ = pars.origC;
        // The difference needs no bringing into range: from 170 to -170 degrees is -340, whose
        // cosine and sine are those of 20.
        edit.cosSin_ = API_Coord{Snapped(std::cos(to - from)), Snapped(std::sin(to - from))};
        return edit;
    }
    case acapi::kEditMirror:
        return Mirror(API_Coord{pars.begC.x, pars.begC.y}, API_Coord{pars.endC.x, pars.endC.y});
    default:
        return std::nullopt;
    }
}

API_ActTranPars PlanEdit::GetReport() const
{
    // Zeroed first, so the members that do not belong to this type of edit read as 0.
    API_ActTranPars report{};
    report.typeID = type_;
    switch (type_) {
    case acapi::kEditDrag:
    case acapi::kEditStretch:
        report.theDisp = disp_;
        report.theDispZ = dz_;
        break;
    case acapi::kEditRotate:
        report.theOrigo = origin_;
        report.theCosSin = cosSin_;
        break;
    case acapi::kEditMirror:
        report.theOrigo = origin_;
        report.theAxeVect = axis_;
        break;
    default:
        break;
    }
    return report;
}

API_Coord PlanEdit::Apply(const API_Coord& point) const
{
    switch (type_) {
    case acapi::kEditRotate: {
        const double x = point.x - origin_.x;
        const double y = point.y - origin_.y;
        // About (1, 1) by 90 degrees, the point (3, 1) has the offset (2, 0) and lands on (1, 3).
        return API_Coord{origin_.x + x * cosSin_.x - y * cosSin_.y, origin_.y + x * cosSin_.y + y * cosSin_.x};
    }
    case acapi::kEditMirror: {
        const double x = point.x - origin_.x;
        const double y = point.y - origin_.y;
        // The offset's part along the axis is kept and the rest reversed: for the y axis, (3, 2)
        // has 2 along it and becomes (-3, 2).
        const double along = x * axis_.x + y * axis_.y;
        return API_Coord{origin_.x + 2.0 * along * axis_.x - x, origin_.y + 2.0 * along * axis_.y - y};
    }
    default:
        return API_Coord{point.x + disp_.x, point.y + disp_.y};
    }
}

API_Box PlanEdit::ApplyBox(const API_Box& box) const
{
    // All four corners are needed, as a turn changes which are extreme: the box from (0, 0) to (2,
    // 1) turned by 90 degrees about the origin spans (-1, 0) to (0, 2).
    const API_Coord corners[] = {Apply({box.xMin, box.yMin}), Apply({box.xMax, box.yMin}),
                                 Apply({box.xMax, box.yMax}), Apply({box.xMin, box.yMax})};
    API_Box edited{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const API_Coord& corner : corners) {
        edited.xMin = std::min(edited.xMin, corner.x);
        edited.yMin = std::min(edited.yMin, corner.y);
        edited.xMax = std::max(edited.xMax, corner.x);
        edited.yMax = std::max(edited.yMax, corner.y);
    }
    return edited;
}

double PlanEdit::ApplyAngle(double angle) const
{
    switch (type_) {
    case acapi::kEditRotate:
        // The sum is not brought back into one full turn.
        return angle + std::atan2(cosSin_.y, cosSin_.x);
    case acapi::kEditMirror:
        return 2.0 * std::atan2(axis_.y, axis_.x) - angle;
    default:
        return angle;
    }
}

std::string PlanEdit::Describe() const
{
    switch (type_) {
    case acapi::kEditRotate:
        // The angle is recovered from the cosine and sine, so a turn by 270 degrees is told as
        // -90.
        return "about " + EditPoint(origin_) + " by " +
               EditNumber(std::atan2(cosSin_.y, cosSin_.x) * 180.0 / std::numbers::pi) + " degrees";
    case acapi::kEditMirror:
        // The second point is one unit along the axis, not the point the mirror was built from.
        return "about the line through " + EditPoint(origin_) + " and " +
               EditPoint(API_Coord{origin_.x + axis_.x, origin_.y + axis_.y});
    case acapi::kEditStretch:
        return "stretched by " + EditPoint(disp_);
    default:
        return "by " + EditPoint(disp_);
    }
}

}  // namespace sim
