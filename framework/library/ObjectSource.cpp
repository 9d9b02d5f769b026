/*
 * Builds the source of a new object part and copies existing ones.
 */
#include "framework/library/ObjectSource.h"

#include "host/acapi/Library.h"

namespace morvaine {

// The null library makes SavePart store it as new.
ObjectSource::ObjectSource() : ParametricSource(ComponentVuve(0, acapi::kLibPartObject, nullptr)) {}

ObjectSource::~ObjectSource() = default;

ObjectSource* ObjectSource::Clone() const { return new ObjectSource(*this); }

}  // namespace morvaine
