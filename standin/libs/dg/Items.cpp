// DG's item functions over the stand-in's dialog store.

#include "host/dg/Items.h"

#include "standin/libs/Dialogs.h"
#include "standin/libs/io/HostPath.h"

#include <string>

namespace {

using standin::DialogItem;

// Carries out DG's item calls on the item records of the dialog store. Nearly every call goes
// through Reach, which looks the item up and logs the call whether or not it was found; a setter
// then changes the record, and a query copies a value out. A query passes its result to Answer,
// which writes to the last logged call, so no other logged call may come between Reach and Answer.
// For a missing item, setters change nothing and queries give a default.
std::string Pair(int32_t a, int32_t b) { return std::to_string(a) + " " + std::to_string(b); }

// The item, with the call logged; null when the dialog or the item is missing.
DialogItem* Reach(const char* name, int16_t dialogId, int16_t item, const std::string& detail = {})
{
    standin::DialogStore& store = standin::GetDialogStore();
    DialogItem* found = store.FindItem(dialogId, item);
    store.Log(name, dialogId, item, detail, found != nullptr);
    return found;
}

// A query: the answer becomes the logged call's detail.
void Answer(const std::string& answer) { standin::GetDialogStore().AnswerLastCall(answer); }

// The sum is formed in int and then cut back to 16 bits; it is not clamped to the edges of the
// range.
int16_t Add(int16_t a, int16_t b) { return static_cast<int16_t>(a + b); }

}  // namespace

// A missing item gives the default rectangle. Each output pointer may be null, and the log gets
// all four edges either way.
void DGGetItemRect(int16_t dialogId, int16_t item, int16_t* left, int16_t* top, int16_t* right, int16_t* bottom)
{
    standin::ItemRect rect;
    if (DialogItem* found = Reach("DGGetItemRect", dialogId, item); found != nullptr)
        rect = found->rect;
    Answer(Pair(rect.left, rect.top) + " " + Pair(rect.right, rect.bottom));
    if (left != nullptr)
        *left = rect.left;
    if (top != nullptr)
        *top = rect.top;
    if (right != nullptr)
        *right = rect.right;
    if (bottom != nullptr)
        *bottom = rect.bottom;
}

// The near edges take the move alone, the far edges the move plus the growth. With left 10, right
// 50, hMove 5 and hGrow 20, left becomes 15 and right 75, so the width goes from 40 to 60.
void DGMoveGrowItem(int16_t dialogId, int16_t item, int16_t hMove, int16_t vMove, int16_t hGrow, int16_t vGrow)
{
    DialogItem* found = Reach("DGMoveGrowItem", dialogId, item, Pair(hMove, vMove) + " " + Pair(hGrow, vGrow));
    if (found == nullptr)
        return;
    found->rect.left = Add(found->rect.left, hMove);
    found->rect.top = Add(found->rect.top, vMove);
    found->rect.right = Add(found->rect.right, static_cast<int16_t>(hMove + hGrow));
    found->rect.bottom = Add(found->rect.bottom, static_cast<int16_t>(vMove + vGrow));
}

// Opposite edges shift by the same amount, so the item keeps its size.
void DGMoveItem(int16_t dialogId, int16_t item, int16_t hMove, int16_t vMove)
{
    DialogItem* found = Reach("DGMoveItem", dialogId, item, Pair(hMove, vMove));
    if (found == nullptr)
        return;
    found->rect.left = Add(found->rect.left, hMove);
    found->rect.right = Add(found->rect.right, hMove);
    found->rect.top = Add(found->rect.top, vMove);
    found->rect.bottom = Add(found->rect.bottom, vMove);
}

// Left and top stay in place; a negative growth shrinks the item.
void DGGrowItem(int16_t dialogId, int16_t item, int16_t hGrow, int16_t vGrow)
{
    DialogItem* found = Reach("DGGrowItem", dialogId, item, Pair(hGrow, vGrow));
    if (found == nullptr)
        return;
    found->rect.right = Add(found->rect.right, hGrow);
    found->rect.bottom = Add(found->rect.bottom, vGrow);
}

// Begin and end calls nest, so this is a depth and not a flag. The move and grow calls here do not
// read it: they change the rectangle at once. The call concerns the whole dialog and is logged
// with item 0.
void DGBeginMoveGrowItems(int16_t dialogId)
{
    standin::DialogStore& store = standin::GetDialogStore();
    standin::HostDialog* dialog = store.FindDialog(dialogId);
    store.Log("DGBeginMoveGrowItems", dialogId, 0, {}, dialog != nullptr);
    if (dialog != nullptr)
        ++dialog->moveGrowDepth;
}

void DGEndMoveGrowItems(int16_t dialogId)
{
    standin::DialogStore& store = standin::GetDialogStore();
    standin::HostDialog* dialog = store.FindDialog(dialogId);
    store.Log("DGEndMoveGrowItems", dialogId, 0, {}, dialog != nullptr);
    // An end without a begin is still logged, but the depth does not go below zero.
    if (dialog != nullptr && dialog->moveGrowDepth > 0)
        --dialog->moveGrowDepth;
}

void DGShowItem(int16_t dialogId, int16_t item)
{
    if (DialogItem* found = Reach("DGShowItem", dialogId, item); found != nullptr)
        found->visible = true;
}

void DGHideItem(int16_t dialogId, int16_t item)
{
    if (DialogItem* found = Reach("DGHideItem", dialogId, item); found != nullptr)
        found->visible = false;
}

// Reports the item's own flag; a missing item counts as hidden.
bool DGIsItemVisible(int16_t dialogId, int16_t item)
{
    DialogItem* found = Reach("DGIsItemVisible", dialogId, item);
    bool visible = found != nullptr && found->visible;
    Answer(visible ? "true" : "false");
    return visible;
}

// The change goes through the store's SetEnabled with the dialog and item numbers, not straight
// into the flag as showing and hiding do.
void DGEnableItem(int16_t dialogId, int16_t item)
{
    if (DialogItem* found = Reach("DGEnableItem", dialogId, item); found != nullptr)
        standin::GetDialogStore().SetEnabled(dialogId, item, *found, true);
}

void DGDisableItem(int16_t dialogId, int16_t item)
{
    if (DialogItem* found = Reach("DGDisableItem", dialogId, item); found != nullptr)
        standin::GetDialogStore().SetEnabled(dialogId, item, *found, false);
}

bool DGIsItemEnabled(int16_t dialogId, int16_t item)
{
    DialogItem* found = Reach("DGIsItemEnabled", dialogId, item);
    bool enabled = found != nullptr && found->enabled;
    Answer(enabled ? "true" : "false");
    return enabled;
}

void DGSetFocus(int16_t dialogId, int16_t item)
{
    // Reach found the item, so its dialog exists and the lookup needs no null test. The focus
    // moves even to a hidden or disabled item.
    if (Reach("DGSetFocus", dialogId, item) != nullptr)
        standin::GetDialogStore().FindDialog(dialogId)->focus = item;
}

void DGRedrawItem(int16_t dialogId, int16_t item)
{
    // A redraw leaves no trace but this count.
    if (DialogItem* found = Reach("DGRedrawItem", dialogId, item); found != nullptr)
        ++found->redraws;
}

void DGSetItemFont(int16_t dialogId, int16_t item, int16_t font)
{
    if (DialogItem* found = Reach("DGSetItemFont", dialogId, item, std::to_string(font)); found != nullptr)
        found->font = font;
}

GS::UniString DGGetItemText(int16_t dialogId, int16_t item)
{
    DialogItem* found = Reach("DGGetItemText", dialogId, item);
    GS::UniString text = found != nullptr ? found->text : GS::UniString();
    // The log gets the text as quoted UTF-8; the caller gets the text itself.
    Answer('"' + standin::ToUtf8(text) + '"');
    return text;
}

void DGSetItemText(int16_t dialogId, int16_t item, const GS::UniString& text)
{
    if (DialogItem* found = Reach("DGSetItemText", dialogId, item, '"' + standin::ToUtf8(text) + '"'); found != nullptr)
        found->text = text;
}

int32_t DGGetItemValLong(int16_t dialogId, int16_t item)
{
    DialogItem* found = Reach("DGGetItemValLong", dialogId, item);
    int32_t value = found != nullptr ? found->value : 0;
    Answer(std::to_string(value));
    return value;
}

void DGSetItemValLong(int16_t dialogId, int16_t item, int32_t value)
{
    if (DialogItem* found = Reach("DGSetItemValLong", dialogId, item, std::to_string(value)); found != nullptr)
        found->value = value;
}

DG::Image DGGetItemImage(int16_t dialogId, int16_t item)
{
    DialogItem* found = Reach("DGGetItemImage", dialogId, item);
    DG::Image image = found != nullptr ? found->image : DG::Image();
    // Only the resource number is logged, so images with the same number from two modules look
    // alike in the log.
    Answer(std::to_string(image.GetResourceId()));
    return image;
}

void DGSetItemImage(int16_t dialogId, int16_t item, const DG::Image& image)
{
    if (DialogItem* found = Reach("DGSetItemImage", dialogId, item, std::to_string(image.GetResourceId()));
        found != nullptr)
        found->image = image;
}
