#include "framework/library/FillParameter.h"

namespace morvaine {

FillParameter::FillParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                             uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

FillParameter::FillParameter(const API_AddParType& record) : IntegerParameter(record) {}

FillParameter::FillParameter(const FillParameter& other) = default;

FillParameter::~FillParameter() = default;

FillParameter* FillParameter::Clone() const { return new FillParameter(*this); }

}  // namespace morvaine
