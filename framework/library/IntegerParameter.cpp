/*
 * Carries a 16-bit value between the typed storage of ParameterForm and the two forms other code
 * exchanges: decimal text and a 32-bit setting. Reading widens the value; writing text narrows it
 * again before SetValue stores it.
 */
#include "framework/library/IntegerParameter.h"

#include "framework/foundation/Int32Setting.h"
#include "framework/foundation/Numbers.h"

namespace morvaine {

IntegerParameter::IntegerParameter(const String& name, const String& description, int16_t initial, uint16_t flags,
                                   uint64_t rows, uint64_t columns, bool array)
    : ParameterForm<int16_t>(name, description, initial, flags, rows, columns, array)
{
}

IntegerParameter::IntegerParameter(const API_AddParType& record) : ParameterForm<int16_t>(record) {}

IntegerParameter::IntegerParameter(const IntegerParameter& other) = default;

IntegerParameter::~IntegerParameter() = default;

IntegerParameter* IntegerParameter::Clone() const { return new IntegerParameter(*this); }

String IntegerParameter::GetValueText(uint64_t row, uint64_t column) { return NumberToString(GetValue(row, column)); }

std::unique_ptr<Setting> IntegerParameter::GetSetting(uint64_t row, uint64_t column)
{
    // Starts at 0 because the result of TryGetValue is not checked, so the setting never gets an
    // uninitialised number.
    int16_t value = 0;
    TryGetValue(row, column, value);
    return std::make_unique<Int32Setting>(static_cast<int32_t>(value));
}

void IntegerParameter::SetValueText(const String& text, uint64_t row, uint64_t column)
{
    // Out-of-range numbers wrap instead of being clamped: "40000" is stored as -25536, while "-1"
    // stays -1.
    const auto low = static_cast<uint16_t>(static_cast<uint32_t>(ParseInt32(text).value));
    SetValue(static_cast<int16_t>(low), row, column);
}

}  // namespace morvaine
