/*
 * Gives a 32-bit integer parameter its text and Setting forms. ParameterForm<int32_t> keeps the
 * values by row and column; the methods here convert on the way in and out through its GetValue,
 * TryGetValue and SetValue.
 */
#include "framework/runtime/LongParameter.h"

#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/Numbers.h"

namespace morvaine {

// One row, one column, no flags and no description.
LongParameter::LongParameter(const String& name, int32_t value)
    : ParameterForm<int32_t>(name, String(), value, 0, 1, 1, false)
{
}

LongParameter::LongParameter(const String& name, const String& description, int32_t initial, uint16_t flags,
                             uint64_t rows, uint64_t columns, bool array)
    : ParameterForm<int32_t>(name, description, initial, flags, rows, columns, array)
{
}

// AppendValue runs once the base is built from the same record; the API_AddParType constructor
// below has no such step.
LongParameter::LongParameter(const API_MDCLParameter& record) : ParameterForm<int32_t>(record) { AppendValue(record); }

LongParameter::LongParameter(const API_AddParType& record) : ParameterForm<int32_t>(record) {}

LongParameter::LongParameter(const LongParameter& other) = default;

LongParameter::~LongParameter() = default;

LongParameter* LongParameter::Clone() const { return new LongParameter(*this); }

String LongParameter::GetValueText(uint64_t row, uint64_t column) { return NumberToString(GetValue(row, column)); }

std::unique_ptr<Setting> LongParameter::GetSetting(uint64_t row, uint64_t column)
{
    // Starts at 0, so a cell that TryGetValue does not fill still yields a setting, holding 0.
    int32_t value = 0;
    TryGetValue(row, column, value);
    return std::make_unique<Int32Setting>(value);
}

void LongParameter::SetValueText(const String& text, uint64_t row, uint64_t column)
{
    // Only the parsed value is used, so text that is no number overwrites the cell with 0.
    SetValue(ParseInt32(text).value, row, column);
}

}  // namespace morvaine
