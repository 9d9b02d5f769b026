// The host's pop-up menus, headless: the items of DG pop-ups (items of kind PopUp) and of UC pop-up
// controls (items of kind UserControl), which the host keeps alike, and what a pop-up control's button
// shows. Every call of the pop-up functions and objects (host/dg/PopUp.h, host/uc/PopupMenu.h) is
// logged in the dialog store's log.
#pragma once

#include "host/dg/Image.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

struct PopUpEntry {
    GS::UniString text;
    DG::Icon icon;  // empty when the item has none
    bool enabled = true;
    bool separator = false;
    int16_t style = 0;  // the host's item style code
    intptr_t userData = 0;
};

struct PopUpState {
    // The entry of pop-up item n (from 1); null when there is none.
    PopUpEntry* Entry(int16_t popUpItem);
    int16_t GetCount() const { return static_cast<int16_t>(entries.size()); }
    // A new entry that becomes item `position`; a position outside 1 to the count + 1 appends. The
    // selected item moves with its entry.
    void Insert(int16_t position, bool separator);
    // Deleting the selected item leaves none selected; false when there is no such item.
    bool Delete(int16_t popUpItem);

    std::vector<PopUpEntry> entries;  // pop-up item n is entries[n - 1]
    int16_t selected = 0;  // the selected pop-up item, 0 when none
    // A pop-up control's own: what the button shows.
    int32_t controlKind = 0;
    GS::UniString buttonText;
    DG::Icon buttonIcon;
};

// The pop-up state of a pop-up or pop-up control item, made empty when first asked for; null when the
// dialog or the item is not there or the item is of another kind.
PopUpState* FindPopUp(int16_t dialogId, int16_t item);
// The same, for pop-up control items only.
PopUpState* FindPopupControl(int16_t dialogId, int16_t item);

// For the pop-up functions of either kind: the entry of the pop-up item in the pop-up `find` answers,
// with the call logged (the pop-up item's number before the detail); null when there is none.
PopUpEntry* ReachPopUpEntry(PopUpState* (*find)(int16_t, int16_t), const char* name, int16_t dialogId,
                            int16_t item, int16_t popUpItem, const std::string& detail = {});

}  // namespace standin
