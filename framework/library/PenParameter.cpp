#include "framework/library/PenParameter.h"

namespace morvaine {

PenParameter::PenParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                           uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

PenParameter::PenParameter(const API_AddParType& record) : IntegerParameter(record) {}

PenParameter::PenParameter(const PenParameter& other) = default;

PenParameter::~PenParameter() = default;

PenParameter* PenParameter::Clone() const { return new PenParameter(*this); }

}  // namespace morvaine
