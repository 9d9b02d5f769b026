/*
 * Plain-vertex defaults: a point offers no alternatives and ignores the vertex after it.
 */
#include "framework/runtime/UserPoint.h"

namespace morvaine {

// Derived kinds must override this, or their copies slice to UserPoint.
UserPoint* UserPoint::Clone() const { return new UserPoint(*this); }

std::unique_ptr<UserPoint> UserPoint::GetAlternative(int32_t) const { return nullptr; }

MorPoint UserPoint::GetResolvedPosition(const PolyPoint*) const { return MorPoint(GetX(), GetY(), GetZ()); }

}  // namespace morvaine
