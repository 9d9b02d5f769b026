/*
 * Presents the text of one edit item as a value with a single cell, (0, 0), and holds a host item
 * object between its creation and release.
 */
#include "framework/runtime/EditText.h"

#include "framework/foundation/StringSetting.h"
#include "host/dg/Panel.h"

namespace morvaine {

EditText::EditText(const ControlVuve& link) : SingleText(link) {}

EditText::EditText(const EditText& other) = default;

EditText::~EditText() { hostItem_.reset(); }

EditText* EditText::Clone() const { return new EditText(*this); }

Setting* EditText::GetValue(uint16_t row, uint16_t column) const
{
    if (!IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return nullptr;
    // Allocated anew on each call and not kept here, so the caller must free it.
    return new StringSetting(GetText());
}

void EditText::SetValue(const Setting* value, uint16_t row, uint16_t column)
{
    if (value == nullptr || !IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return;
    String text;
    value->GetText(text);
    SetText(text);
}

void EditText::CreateHostItem(const DG::Panel& panel)
{
    // Replaces only this control's object; a copy that shared the old one keeps it alive.
    hostItem_ = std::make_shared<DG::TextEdit>(panel, static_cast<int16_t>(GetItemId(0)));
}

void EditText::ReleaseHostItem() { hostItem_.reset(); }

}  // namespace morvaine
