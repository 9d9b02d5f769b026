#include "framework/library/PrimitiveArc.h"

#include "framework/library/GDLStatements.h"
#include "framework/library/GDLWriter.h"
#include "framework/geometry/Angles.h"
#include "framework/geometry/Cube.h"
#include "framework/foundation/DataBufferOut.h"
#include "host/acapi/ShapePrims.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morvaine {
namespace {

// The least and the greatest sine of the angles the sweep passes from the start (either sign).
std::pair<double, double> SineRange(double start, double sweep)
{
    if (std::abs(sweep) >= kTwoPi - kGDLNumberStep)
        return {-1.0, 1.0};
    const double low = std::min(start, start + sweep);
    const double high = std::max(start, start + sweep);
    double least = std::min(std::sin(low), std::sin(high));
    double greatest = std::max(std::sin(low), std::sin(high));
    // Whether an angle of the form centre + 2k pi lies within [low, high].
    auto passes = [low, high](double centre) {
        return std::ceil((low - centre) / kTwoPi) <= std::floor((high - centre) / kTwoPi);
    };
    if (passes(kPi / 2))
        greatest = 1.0;
    if (passes(-kPi / 2))
        least = -1.0;
    return {least, greatest};
}

}  // namespace

PrimitiveArc::PrimitiveArc(const API_PrimArc& primitive, bool writes2D, bool writes3D)
    : MorArc(MorPoint(primitive.orig), primitive.r,
             ReduceAngle(primitive.endAng - primitive.begAng) - (primitive.whole ? kTwoPi : 0.0),
             primitive.begAng, Vector3(0.0, 0.0, 1.0)),
      Primitive(primitive.head, AttributeIndex(primitive.ltypeInd), writes2D, writes3D),
      axisRatio(primitive.ratio),
      axisDirection(primitive.angle)
{
}

PrimitiveArc::PrimitiveArc(const MorArc& arc, int16_t drawIndex, AttributeIndex pen, AttributeIndex lineType,
                           bool writes2D, bool writes3D)
    : MorArc(arc), Primitive(drawIndex, pen, lineType, writes2D, writes3D)
{
}

std::unique_ptr<Cube> PrimitiveArc::GetBounds() const { return MorArc::GetBounds(); }

bool PrimitiveArc::Write2D(DataBufferOut& out, AttributeParameterMap* map, const MorPoint& offset,
                           uint16_t indent) const
{
    if (!writes2D)
        return true;
    WritePenAndLineType(out, map, indent);

    // An ellipse of no first axis is the segment of its second axis that the arc sweeps: stretched by a
    // ratio of nought, the circle would be drawn nowhere, and its centre would lie at infinity.
    if (std::abs(axisRatio) <= kGDLNumberStep) {
        const auto [least, greatest] = SineRange(GetStartAngle(), GetSweepAngle());
        if (greatest - least > kGDLNumberStep) {
            const MorPoint along(-std::sin(axisDirection) * GetRadius(), std::cos(axisDirection) * GetRadius(), 0.0);
            const MorPoint centre = GetCentre();
            WriteGDLLine2D(out, centre + along * least, centre + along * greatest, offset, indent);
        }
        return IsGood(out);
    }

    // Differences below the writer's step would not show in the text.
    const bool elliptic = std::abs(axisRatio - 1.0) > kGDLNumberStep;
    MorPoint centre = GetCentre();
    MorPoint centreOffset = offset;
    if (elliptic) {
        WriteGDLRotation2D(out, axisDirection * kDegreesPerRadian, indent);
        WriteGDLStretchX(out, axisRatio, indent);
        // What is drawn is stretched first and turned second: undo both on the centre's place.
        const MorPoint placed = centre + offset;
        const double cosine = std::cos(axisDirection);
        const double sine = std::sin(axisDirection);
        centre = MorPoint((placed.GetX() * cosine + placed.GetY() * sine) / axisRatio,
                          -placed.GetX() * sine + placed.GetY() * cosine, placed.GetZ());
        centreOffset = MorPoint();
    }

    double sweep = std::fmod(GetSweepAngle(), kTwoPi);
    if (std::abs(std::abs(sweep) - kTwoPi) <= kGDLNumberStep)
        sweep = 0.0;
    if (std::abs(sweep) <= kGDLNumberStep) {
        WriteGDLCircle2D(out, centre, GetRadius(), centreOffset, indent);
    } else {
        double first = GetStartAngle();
        double second = first + sweep;
        if (sweep < 0.0)
            std::swap(first, second);
        WriteGDLArc2D(out, centre, GetRadius(), first, second, centreOffset, indent);
    }

    if (elliptic)
        WriteGDLEndTransformations(out, indent);
    return IsGood(out);
}

bool PrimitiveArc::Write3D(DataBufferOut& /*out*/, AttributeParameterMap* /*map*/, const MorPoint& /*offset*/,
                           uint16_t /*indent*/) const
{
    return true;
}

}  // namespace morvaine
