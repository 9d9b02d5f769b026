/*
 * Constructs complex profiles over the shared attribute record; only the default constructor
 * resets that record itself, the others pass their arguments on.
 */
#include "framework/project/ComplexProfile.h"

namespace morvaine {

ComplexProfile::ComplexProfile() : AttributeKind(AttributeVuve()) { ResetRecord(); }

ComplexProfile::ComplexProfile(const AttributeVuve& link) : AttributeKind(link) {}

ComplexProfile::ComplexProfile(const API_Attribute& record, const AttributeVuve& link) : AttributeKind(record, link) {}

ComplexProfile::~ComplexProfile() = default;

}  // namespace morvaine
