/*
 * Leaves all storage and handling of values to the real parameter and adds its own type code and
 * copy.
 */
#include "framework/library/AngleParameter.h"

namespace morvaine {

// The initial value is passed on as given, with no change of angle unit.
AngleParameter::AngleParameter(const String& name, const String& description, double initial, uint16_t flags,
                               uint64_t rows, uint64_t columns, bool array)
    : RealParameter(name, description, initial, flags, rows, columns, array)
{
}

AngleParameter::AngleParameter(const API_AddParType& record) : RealParameter(record) {}

AngleParameter::AngleParameter(const AngleParameter& other) = default;

AngleParameter::~AngleParameter() = default;

// The caller owns the copy.
AngleParameter* AngleParameter::Clone() const { return new AngleParameter(*this); }

}  // namespace morvaine
