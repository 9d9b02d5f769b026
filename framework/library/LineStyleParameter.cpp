#include "framework/library/LineStyleParameter.h"

namespace morvaine {

LineStyleParameter::LineStyleParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                                       uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

LineStyleParameter::LineStyleParameter(const API_AddParType& record) : IntegerParameter(record) {}

LineStyleParameter::LineStyleParameter(const LineStyleParameter& other) = default;

LineStyleParameter::~LineStyleParameter() = default;

LineStyleParameter* LineStyleParameter::Clone() const { return new LineStyleParameter(*this); }

}  // namespace morvaine
