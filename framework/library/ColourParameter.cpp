/*
 * Builds and copies a parameter that leaves its value handling to IntegerParameter; Clone makes
 * the copy as a ColourParameter, so that it still reports type code 6 when held through a base
 * pointer.
 */
#include "framework/library/ColourParameter.h"

namespace morvaine {

ColourParameter::ColourParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                                 uint64_t rows, uint64_t columns, bool array)
    : IntegerParameter(name, description, initial, flags, rows, columns, array)
{
}

ColourParameter::ColourParameter(const API_AddParType& record) : IntegerParameter(record) {}

ColourParameter::ColourParameter(const ColourParameter& other) = default;

ColourParameter::~ColourParameter() = default;

ColourParameter* ColourParameter::Clone() const { return new ColourParameter(*this); }

}  // namespace morvaine
