// UC's pop-up control functions and objects over the stand-in's pop-up states.

#include "host/uc/PopupMenu.h"

#include "standin/libs/Dialogs.h"
#include "standin/libs/ItemStates.h"
#include "standin/libs/PopUps.h"

#include <string>

namespace {

using standin::PopUpEntry;
using standin::PopUpState;
using standin::Quoted;

// The pop-up control, with the call logged; null when the dialog or the item is missing or is no
// pop-up control.
PopUpState* Reach(const char* name, int16_t dialogId, int16_t item, const std::string& detail = {})
{
    return standin::ReachState(standin::FindPopupControl, name, dialogId, item, detail);
}

// Does for a single entry what Reach does for the control; callers must be ready for null.
PopUpEntry* ReachEntry(const char* name, int16_t dialogId, int16_t item, int16_t popUpItem,
                       const std::string& detail = {})
{
    return standin::ReachPopUpEntry(standin::FindPopupControl, name, dialogId, item, popUpItem, detail);
}

}  // namespace

// Shows the pattern of the setters below: the arguments go to Reach as text for the log, and the
// state changes only if a control came back. The caller is not told when none did.
void UCPopupSetControlKind(int16_t dialogId, int16_t item, int32_t kind)
{
    if (PopUpState* popUp = Reach("UCPopupSetControlKind", dialogId, item, std::to_string(kind)); popUp != nullptr)
        popUp->controlKind = kind;
}

int16_t UCPopupGetSelectedItem(int16_t dialogId, int16_t item)
{
    PopUpState* popUp = Reach("UCPopupGetSelectedItem", dialogId, item);
    // A missing control answers 0.
    int16_t selected = popUp != nullptr ? popUp->selected : int16_t{0};
    // The answer is attached to the last call in the log, so it has to follow Reach with no other
    // logged call in between.
    standin::AddAnswerToLastCall(std::to_string(selected));
    return selected;
}

void UCPopupSelectItem(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    PopUpState* popUp = Reach("UCPopupSelectItem", dialogId, item, std::to_string(popUpItem));
    // Only an entry that exists can be selected; for any other number the old selection stays.
    if (popUp != nullptr && popUp->Entry(popUpItem) != nullptr)
        popUp->selected = popUpItem;
}

void UCPopupInsertItem(int16_t dialogId, int16_t item, int16_t position)
{
    // The flag tells Insert whether the new entry is a separator: false here, true in
    // UCPopupInsertSeparator.
    if (PopUpState* popUp = Reach("UCPopupInsertItem", dialogId, item, std::to_string(position)); popUp != nullptr)
        popUp->Insert(position, false);
}

void UCPopupAppendItem(int16_t dialogId, int16_t item)
{
    // Appending goes through the same Insert with -1 in place of a position, so a change to how
    // Insert reads -1 changes this call too.
    if (PopUpState* popUp = Reach("UCPopupAppendItem", dialogId, item); popUp != nullptr)
        popUp->Insert(-1, false);
}

void UCPopupInsertSeparator(int16_t dialogId, int16_t item, int16_t position)
{
    if (PopUpState* popUp = Reach("UCPopupInsertSeparator", dialogId, item, std::to_string(position));
        popUp != nullptr)
        popUp->Insert(position, true);
}

void UCPopupDeleteItem(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    // The number is passed on unchecked, and the selection is not adjusted here, so both are left
    // to Delete.
    if (PopUpState* popUp = Reach("UCPopupDeleteItem", dialogId, item, std::to_string(popUpItem)); popUp != nullptr)
        popUp->Delete(popUpItem);
}

GS::UniString UCPopupGetItemText(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    PopUpEntry* entry = ReachEntry("UCPopupGetItemText", dialogId, item, popUpItem);
    // A missing entry gives an empty text, which a caller cannot tell from an entry whose text is
    // empty.
    GS::UniString text = entry != nullptr ? entry->text : GS::UniString();
    standin::AddAnswerToLastCall(Quoted(text));
    return text;
}

void UCPopupSetItemText(int16_t dialogId, int16_t item, int16_t popUpItem, const GS::UniString& text)
{
    if (PopUpEntry* entry = ReachEntry("UCPopupSetItemText", dialogId, item, popUpItem, Quoted(text));
        entry != nullptr)
        entry->text = text;
}

// Returns whether the entry has an icon and writes the target only if so; otherwise the target
// keeps its value. A null target is allowed, for a caller who only wants the yes or no.
bool UCPopupGetItemIcon(int16_t dialogId, int16_t item, int16_t popUpItem, DG::Icon* icon)
{
    PopUpEntry* entry = ReachEntry("UCPopupGetItemIcon", dialogId, item, popUpItem);
    bool has = entry != nullptr && !entry->icon.IsEmpty();
    if (has && icon != nullptr)
        *icon = entry->icon;
    // entry may be read here because has is true only when entry is not null.
    standin::AddAnswerToLastCall(has ? std::to_string(entry->icon.GetResourceId()) : "none");
    return has;
}

void UCPopupSetItemIcon(int16_t dialogId, int16_t item, int16_t popUpItem, const DG::Icon* icon)
{
    // Null means no icon, so the log text has to be chosen before the pointer is read.
    std::string detail = icon != nullptr ? std::to_string(icon->GetResourceId()) : "none";
    // Passing null replaces the entry's icon with a default-constructed one, which is how an icon
    // is removed.
    if (PopUpEntry* entry = ReachEntry("UCPopupSetItemIcon", dialogId, item, popUpItem, detail); entry != nullptr)
        entry->icon = icon != nullptr ? *icon : DG::Icon();
}

// The parameter and the stored flag have opposite senses: disabled = true is stored as enabled =
// false.
void UCPopupSetItemStatus(int16_t dialogId, int16_t item, int16_t popUpItem, bool disabled)
{
    if (PopUpEntry* entry =
            ReachEntry("UCPopupSetItemStatus", dialogId, item, popUpItem, disabled ? "disabled" : "enabled");
        entry != nullptr)
        entry->enabled = !disabled;
}

void UCPopupSetItemTextStyle(int16_t dialogId, int16_t item, int16_t popUpItem, int16_t style)
{
    if (PopUpEntry* entry = ReachEntry("UCPopupSetItemTextStyle", dialogId, item, popUpItem, std::to_string(style));
        entry != nullptr)
        entry->style = style;
}

intptr_t UCPopupGetItemData(int16_t dialogId, int16_t item, int16_t popUpItem)
{
    PopUpEntry* entry = ReachEntry("UCPopupGetItemData", dialogId, item, popUpItem);
    // 0 stands for a missing entry as well as for a stored 0.
    intptr_t data = entry != nullptr ? entry->userData : 0;
    standin::AddAnswerToLastCall(std::to_string(data));
    return data;
}

// Kept as a plain number. If a caller puts a pointer in it, ownership stays with the caller, as
// nothing here frees or follows it.
void UCPopupSetItemData(int16_t dialogId, int16_t item, int16_t popUpItem, intptr_t data)
{
    if (PopUpEntry* entry = ReachEntry("UCPopupSetItemData", dialogId, item, popUpItem, std::to_string(data));
        entry != nullptr)
        entry->userData = data;
}

// The button's text belongs to the control and not to an entry, so this leaves the entries' own
// texts alone.
void UCPopupSetButtonText(int16_t dialogId, int16_t item, const GS::UniString& text)
{
    if (PopUpState* popUp = Reach("UCPopupSetButtonText", dialogId, item, Quoted(text)); popUp != nullptr)
        popUp->buttonText = text;
}

// The icon comes by reference, so there is no null case as in UCPopupSetItemIcon.
void UCPopupSetButtonIcon(int16_t dialogId, int16_t item, const DG::Icon& icon)
{
    if (PopUpState* popUp = Reach("UCPopupSetButtonIcon", dialogId, item, std::to_string(icon.GetResourceId()));
        popUp != nullptr)
        popUp->buttonIcon = icon;
}

namespace UC {

// Counts, in the dialog item's hostObjects, the PopupMenu objects that stand for it; the
// destructor takes the count back. The base class must be built first, as dialogId_ and item_ come
// from it.
PopupMenu::PopupMenu(const DG::Panel& panel, int16_t item) : Item(panel, item)
{
    // Reach has just found the control, which is why the result of FindItem is used without a null
    // test.
    if (Reach("UC::PopupMenu::PopupMenu", dialogId_, item_) != nullptr)
        ++standin::GetDialogStore().FindItem(dialogId_, item_)->hostObjects;
}

PopupMenu::~PopupMenu()
{
    // The dialog or item may be gone before this object is; Reach then gives null and there is no
    // count left to lower.
    if (Reach("UC::PopupMenu::~PopupMenu", dialogId_, item_) != nullptr)
        --standin::GetDialogStore().FindItem(dialogId_, item_)->hostObjects;
}

}  // namespace UC
