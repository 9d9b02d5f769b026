// What the host does to the points of an element it edits: a move (with a vertical part), a turn about
// a vertical axis, a mirror about a vertical plane, or a stretch. The user's edits and the module's
// element edit call ('DRAG', 'ROTZ', 'MIRR', 'STRE') come down to one of these, and the host reports it
// to the element observer as the edit being notified.
//
// The host's rules: a stretch takes the element whole (the stand-in keeps no stretch area), so it moves
// every point in plan and nothing vertically. A turn and a mirror keep heights; a mirror reverses the
// direction of turning, so an angle a (counter-clockwise from the x axis) becomes 2b - a for an axis at
// the angle b.
#pragma once

#include "host/acapi/Edit.h"
#include "host/acapi/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sim {

class PlanEdit {
public:
    // A move by (dx, dy, dz).
    static PlanEdit Move(double dx, double dy, double dz = 0.0);
    // A turn about (cx, cy) by the angle in degrees, counter-clockwise.
    static PlanEdit Rotate(double cx, double cy, double degrees);
    // A mirror about the line through two points; none when they are the same point.
    static std::optional<PlanEdit> Mirror(const API_Coord& from, const API_Coord& to);
    // The edit of the host's element edit call: 'DRAG' and 'STRE' by the vector from begC to endC, 'ROTZ'
    // about origC from the direction of begC to that of endC, 'MIRR' about the line through begC and
    // endC. None for another type, a turn whose directions are of no length, or a mirror about no line.
    static std::optional<PlanEdit> FromHostRecord(const API_EditPars& pars);

    uint32_t GetType() const { return type_; }
    // The report the element observer reads while the edit is notified (ACAPI_Notify_GetTranParams).
    API_ActTranPars GetReport() const;

    API_Coord Apply(const API_Coord& point) const;
    double ApplyZ(double z) const { return z + dz_; }
    // A box in plan becomes the box of its edited corners.
    API_Box ApplyBox(const API_Box& box) const;
    // The image of a direction given as an angle in radians.
    double ApplyAngle(double angle) const;
    bool IsMirror() const { return type_ == acapi::kEditMirror; }

    // How the transcript tells it: "by (1, 2)", "about (0, 0) by 90 degrees", "about the line through
    // (0, 0) and (0, 1)", "stretched by (1, 2)".
    std::string Describe() const;

private:
    explicit PlanEdit(uint32_t type) : type_(type) {}

    uint32_t type_;
    API_Coord disp_{0.0, 0.0};  // move and stretch
    double dz_ = 0.0;
    API_Coord origin_{0.0, 0.0};  // the centre of a turn; a point of a mirror's axis
    API_Coord cosSin_{1.0, 0.0};  // a turn: the image of the x direction
    API_Coord axis_{1.0, 0.0};  // a mirror: the axis's direction, of length 1
};

}  // namespace sim
