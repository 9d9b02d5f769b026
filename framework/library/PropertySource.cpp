/*
 * Clone answers a heap copy that the caller has to delete.
 */
#include "framework/library/PropertySource.h"

namespace morvaine {

PropertySource::~PropertySource() = default;

PropertySource* PropertySource::Clone() const { return new PropertySource(*this); }

}  // namespace morvaine
