/*
 * Leaves the value, flags and array shape to BooleanParameter and adds no state, so the defaulted
 * copy carries over whatever the base copies.
 */
#include "framework/library/SwitchParameter.h"

namespace morvaine {

SwitchParameter::SwitchParameter(const String& name, const String& description, bool initial, uint16_t flags,
                                 uint64_t rows, uint64_t columns, bool array)
    : BooleanParameter(name, description, initial, flags, rows, columns, array)
{
}

SwitchParameter::SwitchParameter(const API_AddParType& record) : BooleanParameter(record) {}

SwitchParameter::SwitchParameter(const SwitchParameter& other) = default;

SwitchParameter::~SwitchParameter() = default;

// Without this override a copy could come out as the base type and lose type code 5.
SwitchParameter* SwitchParameter::Clone() const { return new SwitchParameter(*this); }

}  // namespace morvaine
