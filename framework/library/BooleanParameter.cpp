/*
 * Converts the cells of a boolean parameter to and from text and settings, and leaves storage to
 * the ParameterForm base. GetValueText and SetValueText agree on "0" for false.
 */
#include "framework/library/BooleanParameter.h"

#include "framework/foundation/BooleanSetting.h"
#include "framework/foundation/Numbers.h"

namespace morvaine {

BooleanParameter::BooleanParameter(const String& name, const String& description, bool initial, uint16_t flags,
                                   uint64_t rows, uint64_t columns, bool array)
    : ParameterForm<bool>(name, description, initial, flags, rows, columns, array)
{
}

BooleanParameter::BooleanParameter(const API_AddParType& record) : ParameterForm<bool>(record) {}

BooleanParameter::BooleanParameter(const BooleanParameter& other) = default;

BooleanParameter::~BooleanParameter() = default;

BooleanParameter* BooleanParameter::Clone() const { return new BooleanParameter(*this); }

String BooleanParameter::GetValueText(uint64_t row, uint64_t column) { return NumberToString(GetValue(row, column)); }

std::unique_ptr<Setting> BooleanParameter::GetSetting(uint64_t row, uint64_t column)
{
    // The result of TryGetValue is not looked at, so the starting false keeps the setting from
    // being built on an uninitialised value.
    bool value = false;
    TryGetValue(row, column, value);
    return std::make_unique<BooleanSetting>(value);
}

void BooleanParameter::SetValueText(const String& text, uint64_t row, uint64_t column)
{
    // The comparison is exact: "0.0" and " 0" also set true.
    SetValue(text != "0", row, column);
}

}  // namespace morvaine
