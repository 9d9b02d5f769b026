/*
 * Builds a length from explicit values or a host parameter record and copies it, with
 * RealParameter doing the work on the value.
 */
#include "framework/library/LengthParameter.h"

namespace morvaine {

LengthParameter::LengthParameter(const String& name, const String& description, double initial, uint16_t flags,
                                 uint64_t rows, uint64_t columns, bool array)
    : RealParameter(name, description, initial, flags, rows, columns, array)
{
}

LengthParameter::LengthParameter(const API_AddParType& record) : RealParameter(record) {}

LengthParameter::LengthParameter(const LengthParameter& other) = default;

LengthParameter::~LengthParameter() = default;

// Copying through this class keeps type code 2; the caller must delete the result.
LengthParameter* LengthParameter::Clone() const { return new LengthParameter(*this); }

}  // namespace morvaine
