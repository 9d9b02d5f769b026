// DG's pop-up functions and pop-up objects over the stand-in's pop-up states.

#include "host/dg/PopUp.h"

#include "standin/libs/ItemStates.h"
#include "standin/libs/PopUps.h"

#include <string>

namespace standin {

// Entries are numbered from 1, and 0 stands for none. With three entries, 1 to 3 give indexes 0 to
// 2, while 0, 4 and negative numbers give null. The pointer leads into the list itself, so do not
// keep it across an Insert or Delete.
PopUpEntry* PopUpState::Entry(int16_t popUpItem)
{
    if (popUpItem < 1 || popUpItem > GetCount())
        return nullptr;
    return &entries[static_cast<size_t>(popUpItem - 1)];
}

// The position is the number the new entry will have. One out of range means the end: with three
// entries, 0 or 9 becomes 4.
void PopUpState::Insert(int16_t position, bool separator)
{
    if (position < 1 || position > GetCount() + 1)
        position = static_cast<int16_t>(GetCount() + 1);
    PopUpEntry entry;
    entry.separator = separator;
    entries.insert(entries.begin() + (position - 1), entry);
    // The selection stays with its entry, not with its number: with 2 selected, an insertion at 2
    // makes it 3. No selection is 0, which lies below every valid position and so stays 0.
    if (selected >= position)
        ++selected;
}

bool PopUpState::Delete(int16_t popUpItem)
{
    // This check keeps the erase below within the list.
    if (Entry(popUpItem) == nullptr)
        return false;
    entries.erase(entries.begin() + (popUpItem - 1));
    // Deleting the selected entry leaves nothing selected. Deleting one before it moves the number
    // down: with 3 selected, deleting 1 makes it 2.
    if (selected == popUpItem)
        selected = 0;
    else if (selected > popUpItem)
        --selected;
    return true;
}

namespace {

// Both finders below go through this one store, so for a user control they reach the same state.
ItemStates<PopUpState>& States()
{
    static auto* states = new ItemStates<PopUpState>;  // asked until the end
    return *states;
}

}  // namespace

// Accepts user controls as well as pop-ups, so the DGPopUp functions work on both kinds.
PopUpState* FindPopUp(int16_t dialogId, int16_t item)
{
    return States().Find(dialogId, item, {ItemKind::PopUp, ItemKind::UserControl});
}

// The narrower finder, for callers that must not act on a plain pop-up.
PopUpState* FindPopupControl(int16_t dialogId, int16_t item)
{
    return States().Find(dialogId, item, {ItemKind::UserControl});
}

// The finder is passed in, so the caller decides which kinds of item count. Null has two causes:
// no such pop-up, or an entry number out of its range. The call is logged before the entry is
// looked up.
PopUpEntry* ReachPopUpEntry(PopUpState* (*find)(int16_t, int16_t), const char* name, int16_t dialogId,
                            int16_t item, int16_t popUpItem, const std::string& detail)
{
    PopUpState* popUp = ReachState(find, name, dialogId, item, PartDetail(popUpItem, detail));
    return popUp != nullptr ? popUp->Entry(popUpItem) : nullptr;
}

}  // namespace standin

namespace {

using standin::PopUpEntry;
using standin::PopUpState;
using standin::Quoted;

// The pop-up, with the call logged; null when the dialog or the item is missing or is no pop-up.
PopUpState* Reach(const char* name, int16_t dialogId, int16_t item, const std::string& detail = {})
{
    return standin::ReachState(standin::FindPopUp, name, dialogId, item, detail);
}

// Ties the shared lookup to FindPopUp, so the entry functions below accept the same items as Reach
// does.
PopUpEntry* ReachEntry(const char* name, int16_t dialogId, int16_t item, int16_t popUpItem,
                       const std::string& detail = {})
{
    return standin::ReachPopUpEntry(standin::FindPopUp, name, dialogId, item, popUpItem, detail);
}

}  // namespace

int16_t DGPopUpGetItemCount(int16_t dialogId, int16_t item)
{
    PopUpState* popUp = Reach("DGPopUpGetItemCount", dialogId, item);
    // A missing pop-up counts as empty, so a loop from 1 to the count does nothing.
    int16_t count = popUp != nullptr ? popUp->GetCount() : int16_t{0};
    standin::AddAnswerToLastCall(std::to_string(count));
    return count;
}

int16_t DGPopUpGetSelected(int16_t dialogId, int16_t item)
{
    PopUpState* popUp = Reach("DGPopUpGetSelected", dialogId, item);
    // 0 is the answer both for a pop-up with nothing selected and for a missing one.
    int16_t selected = popUp != nullptr ? popUp->selected : int16_t{0};
    standin::AddAnswerToLastCall(std::to_string(selected));
    return selected;
}

void DGPopUpSelectItem(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    // A number that names no entry leaves the selection as it was, so passing 0 does not clear it.
    PopUpState* popUp = Reach("DGPopUpSelectItem", dialogId, item, std::to_string(popUpItem));
    if (popUp != nullptr && popUp->Entry(popUpItem) != nullptr)
        popUp->selected = popUpItem;
}

void DGPopUpInsertItem(int16_t dialogId, int16_t item, int16_t position)
{
    // The new entry starts without text or icon, which are set afterwards by its number. Since a
    // position out of range goes to the end, the caller then has to take the number from the item
    // count.
    if (PopUpState* popUp = Reach("DGPopUpInsertItem", dialogId, item, std::to_string(position)); popUp != nullptr)
        popUp->Insert(position, false);
}

void DGPopUpInsertSeparator(int16_t dialogId, int16_t item, int16_t position)
{
    // A separator takes a number like any other entry, so the entries after it move up by one.
    if (PopUpState* popUp = Reach("DGPopUpInsertSeparator", dialogId, item, std::to_string(position));
        popUp != nullptr)
        popUp->Insert(position, true);
}

void DGPopUpDeleteItem(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    // The result of Delete is dropped: a number that names no entry is logged and changes nothing.
    if (PopUpState* popUp = Reach("DGPopUpDeleteItem", dialogId, item, std::to_string(popUpItem)); popUp != nullptr)
        popUp->Delete(popUpItem);
}

GS::UniString DGPopUpGetItemText(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    PopUpEntry* entry = ReachEntry("DGPopUpGetItemText", dialogId, item, popUpItem);
    // A missing entry gives an empty text, just as an entry without text does.
    GS::UniString text = entry != nullptr ? entry->text : GS::UniString();
    standin::AddAnswerToLastCall(Quoted(text));
    return text;
}

void DGPopUpSetItemText(int16_t dialogId, int16_t item, int16_t popUpItem, const GS::UniString& text)
{
    if (PopUpEntry* entry = ReachEntry("DGPopUpSetItemText", dialogId, item, popUpItem, Quoted(text));
        entry != nullptr)
        entry->text = text;
}

DG::Icon DGPopUpGetItemIcon(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    PopUpEntry* entry = ReachEntry("DGPopUpGetItemIcon", dialogId, item, popUpItem);
    // A missing entry gives a default icon, whose resource id is what the log then shows.
    DG::Icon icon = entry != nullptr ? entry->icon : DG::Icon();
    standin::AddAnswerToLastCall(std::to_string(icon.GetResourceId()));
    return icon;
}

void DGPopUpSetItemIcon(int16_t dialogId, int16_t item, int16_t popUpItem, const DG::Icon& icon)
{
    if (PopUpEntry* entry =
            ReachEntry("DGPopUpSetItemIcon", dialogId, item, popUpItem, std::to_string(icon.GetResourceId()));
        entry != nullptr)
        entry->icon = icon;
}

void DGPopUpSetItemStatus(int16_t dialogId, int16_t item, int16_t popUpItem, int16_t status)
{
    // Every status other than kDGPopUpItemDisabled enables the entry.
    if (PopUpEntry* entry = ReachEntry("DGPopUpSetItemStatus", dialogId, item, popUpItem, std::to_string(status));
        entry != nullptr)
        entry->enabled = status != kDGPopUpItemDisabled;
}

void DGPopUpSetItemStyle(int16_t dialogId, int16_t item, int16_t popUpItem, int16_t style)
{
    if (PopUpEntry* entry = ReachEntry("DGPopUpSetItemStyle", dialogId, item, popUpItem, std::to_string(style));
        entry != nullptr)
        entry->style = style;
}

intptr_t DGPopUpGetItemUserData(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    PopUpEntry* entry = ReachEntry("DGPopUpGetItemUserData", dialogId, item, popUpItem);
    // 0 is also the answer for a missing entry, so a caller storing 0 as a real value cannot tell
    // the two apart.
    intptr_t userData = entry != nullptr ? entry->userData : 0;
    standin::AddAnswerToLastCall(std::to_string(userData));
    return userData;
}

void DGPopUpSetItemUserData(int16_t dialogId, int16_t item, int16_t popUpItem, intptr_t userData)
{
    if (PopUpEntry* entry =
            ReachEntry("DGPopUpSetItemUserData", dialogId, item, popUpItem, std::to_string(userData));
        entry != nullptr)
        entry->userData = userData;
}

namespace DG {

// Reach answers with the pop-up's state, while the object count sits on the dialog item, hence the
// second lookup. It goes straight to the store, so the log gets one entry, not two, and it needs
// no check because a state is found only for an item that exists.
PopUp::PopUp(const Panel& panel, int16_t item) : Item(panel, item)
{
    if (Reach("DG::PopUp::PopUp", dialogId_, item_) != nullptr)
        ++standin::GetDialogStore().FindItem(dialogId_, item_)->hostObjects;
}

// Undoes the constructor's count, and only when the item is still there.
PopUp::~PopUp()
{
    if (Reach("DG::PopUp::~PopUp", dialogId_, item_) != nullptr)
        --standin::GetDialogStore().FindItem(dialogId_, item_)->hostObjects;
}

}  // namespace DG
