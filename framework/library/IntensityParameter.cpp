/*
 * Builds and copies a real parameter that differs from its base in type code, leaving storage and
 * conversion of the value to RealParameter.
 */
#include "framework/library/IntensityParameter.h"

namespace morvaine {

IntensityParameter::IntensityParameter(const String& name, const String& description, double initial, uint16_t flags,
                                       uint64_t rows, uint64_t columns, bool array)
    : RealParameter(name, description, initial, flags, rows, columns, array)
{
}

IntensityParameter::IntensityParameter(const API_AddParType& record) : RealParameter(record) {}

IntensityParameter::IntensityParameter(const IntensityParameter& other) = default;

IntensityParameter::~IntensityParameter() = default;

// The caller owns the copy, which keeps this class and so its type code.
IntensityParameter* IntensityParameter::Clone() const { return new IntensityParameter(*this); }

}  // namespace morvaine
