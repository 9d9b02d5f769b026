/*
 * Copies door parts at their own type; the caller owns each copy.
 */
#include "framework/library/DoorSource.h"

namespace morvaine {

DoorSource::~DoorSource() = default;

DoorSource* DoorSource::Clone() const { return new DoorSource(*this); }

}  // namespace morvaine
