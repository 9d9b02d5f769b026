/*
 * Fills the host's edit record for a drag with two absolute points, so the displacement is held
 * only as their difference.
 */
#include "framework/geometry/MoveTransform.h"

#include "framework/geometry/MorPoint.h"

namespace morvaine {

MoveTransform::MoveTransform(const MorPoint& displacement, const MorPoint& start) : Transformation(acapi::kEditDrag)
{
    record_.begC = start.GetCoord3D();
    record_.endC = (start + displacement).GetCoord3D();
}

MoveTransform* MoveTransform::Clone() const
{
    return new MoveTransform(*this);
}

}  // namespace morvaine
