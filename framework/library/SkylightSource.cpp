/*
 * Clone answers a heap copy that the caller has to delete.
 */
#include "framework/library/SkylightSource.h"

namespace morvaine {

SkylightSource::~SkylightSource() = default;

SkylightSource* SkylightSource::Clone() const { return new SkylightSource(*this); }

}  // namespace morvaine
