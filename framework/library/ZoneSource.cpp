/*
 * Lets a zone stamp part be duplicated and destroyed as its own type.
 */
#include "framework/library/ZoneSource.h"

namespace morvaine {

ZoneSource::~ZoneSource() = default;

// Nothing here keeps the new object, so its release falls to the receiver.
ZoneSource* ZoneSource::Clone() const { return new ZoneSource(*this); }

}  // namespace morvaine
