/*
 * Builds and clones the reference to a cell; Clone returns a new object that the caller must
 * delete.
 */
#include "framework/library/ParameterVuve.h"

namespace morvaine {

ParameterVuve::ParameterVuve(const String& name, int32_t row, int32_t column, uint16_t index)
    : name_(name), row_(row), column_(column), index_(index)
{
}

ParameterVuve::~ParameterVuve() = default;

ParameterVuve* ParameterVuve::Clone() const { return new ParameterVuve(*this); }

}  // namespace morvaine
