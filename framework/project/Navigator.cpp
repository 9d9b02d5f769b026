/*
 * Defines out of line the virtual destructor that drops the shared reference.
 */
#include "framework/project/Navigator.h"

namespace morvaine {

Navigator::~Navigator() = default;

}  // namespace morvaine
