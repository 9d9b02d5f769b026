#include "framework/library/MaterialParameter.h"

namespace morvaine {

MaterialParameter::MaterialParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                                     uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

MaterialParameter::MaterialParameter(const API_AddParType& record) : IntegerParameter(record) {}

MaterialParameter::MaterialParameter(const MaterialParameter& other) = default;

MaterialParameter::~MaterialParameter() = default;

MaterialParameter* MaterialParameter::Clone() const { return new MaterialParameter(*this); }

}  // namespace morvaine
