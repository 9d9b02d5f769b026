/*
 * Clones a lamp part as its own class; the caller owns the copy.
 */
#include "framework/library/LampSource.h"

namespace morvaine {

LampSource::~LampSource() = default;

LampSource* LampSource::Clone() const { return new LampSource(*this); }

}  // namespace morvaine
