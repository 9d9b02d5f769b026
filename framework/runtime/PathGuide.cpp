/*
 * Supplies the permissive defaults for derived guides to override; neither looks at its point.
 */
#include "framework/runtime/PathGuide.h"

namespace morvaine {

bool PathGuide::Prepare(UserPoint&) { return true; }

bool PathGuide::Accept(UserPoint&) { return true; }

}  // namespace morvaine
