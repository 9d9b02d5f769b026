// DG's pop-up menus: the items of a pop-up dialog item, numbered from 1, with their texts, icons, user
// data, styles and states, the one selected item, and separators (which count as items). The same
// functions read the item count of a user-control pop-up (host/uc/PopupMenu.h), whose items the host
// keeps in the same way. A call for a dialog or an item that is not there, or a pop-up item number out
// of range, does nothing and reads as zero, false or empty.
#pragma once

#include "host/dg/Image.h"
#include "host/dg/Panel.h"
#include "host/gs/UniString.h"

#include <cstdint>

// A pop-up item's state (DGPopUpSetItemStatus).
constexpr int16_t kDGPopUpItemEnabled = 0;
constexpr int16_t kDGPopUpItemDisabled = 2;

// The pop-up position that stands for "after the last item" in DGPopUpInsertItem and
// DGPopUpInsertSeparator; any position beyond the item count after the last item means the same.
constexpr int16_t kDGPopUpEnd = -1;

int16_t DGPopUpGetItemCount(int16_t dialogId, int16_t item);
// The selected pop-up item, 0 when none is.
int16_t DGPopUpGetSelected(int16_t dialogId, int16_t item);
void DGPopUpSelectItem(int16_t dialogId, int16_t item, int16_t popUpItem);
// A new empty item at the position (it becomes item `position`), or after the last one.
void DGPopUpInsertItem(int16_t dialogId, int16_t item, int16_t position);
// A separator at the position, or after the last item.
void DGPopUpInsertSeparator(int16_t dialogId, int16_t item, int16_t position);
// Deleting the selected item leaves no item selected.
void DGPopUpDeleteItem(int16_t dialogId, int16_t item, int16_t popUpItem);
GS::UniString DGPopUpGetItemText(int16_t dialogId, int16_t item, int16_t popUpItem);
void DGPopUpSetItemText(int16_t dialogId, int16_t item, int16_t popUpItem, const GS::UniString& text);
DG::Icon DGPopUpGetItemIcon(int16_t dialogId, int16_t item, int16_t popUpItem);
void DGPopUpSetItemIcon(int16_t dialogId, int16_t item, int16_t popUpItem, const DG::Icon& icon);
// kDGPopUpItemEnabled or kDGPopUpItemDisabled.
void DGPopUpSetItemStatus(int16_t dialogId, int16_t item, int16_t popUpItem, int16_t status);
// The item's text style: one of the host's item style codes (0 plain, 16, 32, 48).
void DGPopUpSetItemStyle(int16_t dialogId, int16_t item, int16_t popUpItem, int16_t style);
intptr_t DGPopUpGetItemUserData(int16_t dialogId, int16_t item, int16_t popUpItem);
void DGPopUpSetItemUserData(int16_t dialogId, int16_t item, int16_t popUpItem, intptr_t userData);

namespace DG {

// A pop-up dialog item as an object.
class PopUp : public Item {
public:
    PopUp(const Panel& panel, int16_t item);
    ~PopUp() override;
};

}  // namespace DG
