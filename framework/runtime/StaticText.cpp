/*
 * Gives a static text the cell interface of a dialog control, turning its text into a
 * StringSetting and back through SingleText.
 */
#include "framework/runtime/StaticText.h"

#include "framework/foundation/StringSetting.h"

namespace morvaine {

StaticText::StaticText(const ControlVuve& link) : SingleText(link) {}

StaticText::StaticText(const StaticText& other) = default;

StaticText::~StaticText() = default;

StaticText* StaticText::Clone() const { return new StaticText(*this); }

// The caller owns the new setting; a cell outside the control gives null.
Setting* StaticText::GetValue(uint16_t row, uint16_t column) const
{
    if (!IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return nullptr;
    return new StringSetting(GetText());
}

void StaticText::SetValue(const Setting* value, uint16_t row, uint16_t column)
{
    if (value == nullptr || !IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return;
    String text;
    // The setting supplies its value as text, so one of another kind than StringSetting can be
    // shown too.
    value->GetText(text);
    SetText(text);
}

}  // namespace morvaine
