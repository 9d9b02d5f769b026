/*
 * Reads and writes a button's text and image directly on the dialog item, found by dialog id and
 * item id at each call, so nothing is cached here. The separate host item object is held by shared
 * pointer and plays no part in those reads and writes.
 */
#include "framework/runtime/Button.h"

#include "framework/runtime/Image.h"
#include "host/dg/Items.h"
#include "host/dg/Panel.h"

namespace morvaine {

Button::Button(const ControlVuve& link) : DialogControl(link, 1, 1) {}

Button::Button(const Button& other) = default;

Button::~Button() { hostItem_.reset(); }

// The caller owns the new button, which shares this one's host item object.
Button* Button::Clone() const { return new Button(*this); }

Setting* Button::GetValue(uint16_t, uint16_t) const { return nullptr; }

void Button::SetValue(const Setting*, uint16_t, uint16_t) {}

String Button::GetText(uint16_t row, uint16_t column) const
{
    // The casts wrap large values: row 65535 is checked as -1.
    if (!IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return String();
    return String(DGGetItemText(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0))));
}

void Button::SetText(const String& text, uint16_t row, uint16_t column)
{
    if (IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        DGSetItemText(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0)), text.ToUniString());
}

Image Button::GetImage(uint16_t row, uint16_t column) const
{
    if (!IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)))
        return Image();
    return Image(DGGetItemImage(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0))));
}

void Button::SetImage(const Image& image, uint16_t row, uint16_t column)
{
    if (IsValidCell(static_cast<int16_t>(row), static_cast<int16_t>(column)) && !image.IsEmpty())
        DGSetItemImage(static_cast<int16_t>(GetDialogId()), static_cast<int16_t>(GetItemId(0)), image.ToDGImage());
}

void Button::CreateHostItem(const DG::Panel& panel)
{
    // Replaces only this button's pointer; copies made earlier keep the object they had.
    hostItem_ = std::make_shared<DG::Button>(panel, static_cast<int16_t>(GetItemId(0)));
}

// The object itself ends when the last copy lets go.
void Button::ReleaseHostItem() { hostItem_.reset(); }

}  // namespace morvaine
