/*
 * Passes its arguments on to ValuelessParameter and adds no state of its own, so the defaulted
 * copy is enough for Clone.
 */
#include "framework/library/SeparatorParameter.h"

namespace morvaine {

SeparatorParameter::SeparatorParameter(const String& name, const String& description, uint16_t flags)
    : ValuelessParameter(name, description, flags)
{
}

SeparatorParameter::SeparatorParameter(const API_AddParType& record) : ValuelessParameter(record) {}

SeparatorParameter::SeparatorParameter(const SeparatorParameter& other) = default;

SeparatorParameter::~SeparatorParameter() = default;

// The caller owns the copy and has to delete it.
SeparatorParameter* SeparatorParameter::Clone() const { return new SeparatorParameter(*this); }

}  // namespace morvaine
