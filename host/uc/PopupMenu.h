// UC's pop-up control: a user-control dialog item that offers a menu of items (numbered from 1, as DG's
// pop-ups) and shows the chosen one on its button, as text, icon or both. Its items are kept as those
// of a DG pop-up (DGPopUpGetItemCount counts them); the button shows only what it is given with
// UCPopupSetButtonText and UCPopupSetButtonIcon. A call for a dialog or an item that is not there, or a
// pop-up item number out of range, does nothing and reads as zero, false or empty.
#pragma once

#include "host/dg/Image.h"
#include "host/dg/Panel.h"
#include "host/gs/UniString.h"

#include <cstdint>

// What the button shows (UCPopupSetControlKind); the host takes any other kind as well and treats it as
// kUCPopupTextAndIcon.
constexpr int32_t kUCPopupTextAndIcon = 0;
constexpr int32_t kUCPopupIconOnly = 1;
constexpr int32_t kUCPopupTextOnly = 2;

void UCPopupSetControlKind(int16_t dialogId, int16_t item, int32_t kind);
// The selected item, 0 when none is.
int16_t UCPopupGetSelectedItem(int16_t dialogId, int16_t item);
void UCPopupSelectItem(int16_t dialogId, int16_t item, int16_t popUpItem);
// A new empty item that becomes item `position` (a position beyond the items appends).
void UCPopupInsertItem(int16_t dialogId, int16_t item, int16_t position);
void UCPopupAppendItem(int16_t dialogId, int16_t item);
// A separator that becomes item `position`; -1, or a position beyond the items, appends.
void UCPopupInsertSeparator(int16_t dialogId, int16_t item, int16_t position);
// Deleting the selected item leaves no item selected.
void UCPopupDeleteItem(int16_t dialogId, int16_t item, int16_t popUpItem);
GS::UniString UCPopupGetItemText(int16_t dialogId, int16_t item, int16_t popUpItem);
void UCPopupSetItemText(int16_t dialogId, int16_t item, int16_t popUpItem, const GS::UniString& text);
// False, with the icon left alone, when there is no such item or it has no icon.
bool UCPopupGetItemIcon(int16_t dialogId, int16_t item, int16_t popUpItem, DG::Icon* icon);
// Null takes the item's icon away.
void UCPopupSetItemIcon(int16_t dialogId, int16_t item, int16_t popUpItem, const DG::Icon* icon);
void UCPopupSetItemStatus(int16_t dialogId, int16_t item, int16_t popUpItem, bool disabled);
// The item's text style: one of the host's item style codes (0 plain, 16, 32, 48).
void UCPopupSetItemTextStyle(int16_t dialogId, int16_t item, int16_t popUpItem, int16_t style);
intptr_t UCPopupGetItemData(int16_t dialogId, int16_t item, int16_t popUpItem);
void UCPopupSetItemData(int16_t dialogId, int16_t item, int16_t popUpItem, intptr_t data);
void UCPopupSetButtonText(int16_t dialogId, int16_t item, const GS::UniString& text);
void UCPopupSetButtonIcon(int16_t dialogId, int16_t item, const DG::Icon& icon);

namespace UC {

// A pop-up control as an object.
class PopupMenu : public DG::Item {
public:
    PopupMenu(const DG::Panel& panel, int16_t item);
    ~PopupMenu() override;
};

}  // namespace UC
