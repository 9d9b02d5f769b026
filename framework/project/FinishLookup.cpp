/*
 * Emits the interface's virtual destructor here, once, instead of inline.
 */
#include "framework/project/FinishLookup.h"

namespace morvaine {

FinishLookup::~FinishLookup() = default;

}  // namespace morvaine
