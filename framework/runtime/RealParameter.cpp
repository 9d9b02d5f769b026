/*
 * Adds to ParameterForm<double> what depends on the value being a real number: its text form, its
 * setting and its clone.
 */
#include "framework/runtime/RealParameter.h"

#include "framework/foundation/Numbers.h"
#include "framework/foundation/RealSetting.h"

namespace morvaine {

RealParameter::RealParameter(const String& name, const String& description, double initial, uint16_t flags,
                             uint64_t rows, uint64_t columns, bool array)
    : ParameterForm<double>(name, description, initial, flags, rows, columns, array)
{
}

// The value is appended here, after the base is built from the record; the constructor from an
// API_AddParType leaves everything to the base.
RealParameter::RealParameter(const API_MDCLParameter& record) : ParameterForm<double>(record) { AppendValue(record); }

RealParameter::RealParameter(const API_AddParType& record) : ParameterForm<double>(record) {}

RealParameter::RealParameter(const RealParameter& other) = default;

RealParameter::~RealParameter() = default;

// The caller owns the copy.
RealParameter* RealParameter::Clone() const { return new RealParameter(*this); }

String RealParameter::GetValueText(uint64_t row, uint64_t column) { return NumberToString(GetValue(row, column)); }

std::unique_ptr<Setting> RealParameter::GetSetting(uint64_t row, uint64_t column)
{
    // The answer of TryGetValue is not looked at, so the setting holds 0.0 when the call writes
    // nothing.
    double value = 0.0;
    TryGetValue(row, column, value);
    return std::make_unique<RealSetting>(value);
}

void RealParameter::SetValueText(const String& text, uint64_t row, uint64_t column)
{
    // Text that is no number replaces the old value with 0.
    SetValue(ParseDouble(text).value, row, column);
}

}  // namespace morvaine
