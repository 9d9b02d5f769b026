/*
 * Adapts ParameterForm to text values: a cell already is a String, so reading or setting by text
 * goes straight to GetValue and SetValue without conversion.
 */
#include "framework/runtime/StringParameter.h"

#include "framework/foundation/StringSetting.h"

namespace morvaine {

StringParameter::StringParameter(const String& name, const String& description, const String& initial,
                                 uint16_t flags, uint64_t rows, uint64_t columns, bool array)
    : ParameterForm<String>(name, description, initial, flags, rows, columns, array)
{
}

StringParameter::StringParameter(const API_MDCLParameter& record) : ParameterForm<String>(record)
{
    // Only this record kind goes on to AppendValue; the API_AddParType constructor leaves the
    // values as the base sets them.
    AppendValue(record);
}

StringParameter::StringParameter(const API_AddParType& record) : ParameterForm<String>(record) {}

StringParameter::StringParameter(const StringParameter& other) = default;

StringParameter::~StringParameter() = default;

StringParameter* StringParameter::Clone() const { return new StringParameter(*this); }

String StringParameter::GetValueText(uint64_t row, uint64_t column) { return GetValue(row, column); }

std::unique_ptr<Setting> StringParameter::GetSetting(uint64_t row, uint64_t column)
{
    String value;
    // The result is not examined: a setting is returned in either case, so the caller gets an
    // object and not null.
    TryGetValue(row, column, value);
    return std::make_unique<StringSetting>(value);
}

void StringParameter::SetValueText(const String& text, uint64_t row, uint64_t column) { SetValue(text, row, column); }

}  // namespace morvaine
