/*
 * Defines the virtual destructor through which derived patterns can be deleted.
 */
#include "framework/project/Pattern.h"

namespace morvaine {

Pattern::~Pattern() = default;

}  // namespace morvaine
