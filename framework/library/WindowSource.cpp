/*
 * Clones a window part into a new object the caller owns.
 */
#include "framework/library/WindowSource.h"

namespace morvaine {

WindowSource::~WindowSource() = default;

WindowSource* WindowSource::Clone() const { return new WindowSource(*this); }

}  // namespace morvaine
