/*
 * Defines the interface's virtual destructor outside the header.
 */
#include "framework/elements/ConstructionProfile.h"

namespace morvaine {

ConstructionProfile::~ConstructionProfile() = default;

}  // namespace morvaine
