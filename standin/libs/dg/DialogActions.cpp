#include "standin/libs/DialogActions.h"

#include "standin/libs/PopUps.h"
#include "standin/libs/TreeViews.h"
#include "standin/libs/io/HostPath.h"
#include "host/dg/Dialog.h"
#include "host/dg/Messages.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace standin {
namespace {

DialogStore& Store() { return GetDialogStore(); }

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

std::string DialogName(const HostDialog& dialog) { return "dialog " + std::to_string(dialog.resourceId); }

// A count with its noun, which agrees with it ("1 row", "2 rows").
std::string Counted(size_t count, const char* one, const char* many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

ActionOutcome Misstep(const std::string& what)
{
    GetUser().Misstep(what);
    return ActionOutcome{};
}

bool IsModeless(const HostDialog& dialog)
{
    return dialog.kind == DialogKind::Modeless || dialog.kind == DialogKind::Palette;
}

// The item the user means, when a user can reach it: it is there, shown and enabled. Null, with the
// misstep told, otherwise. An item on a list's tab field is shown by the list on the row being edited,
// whatever its own visibility says.
DialogItem* Reachable(const HostDialog& dialog, int16_t item, const char* doing, bool onTabField = false)
{
    DialogItem* found = Store().FindItem(dialog.id, item);
    std::string which = "item " + std::to_string(item) + " of " + DialogName(dialog);
    if (found == nullptr)
        GetUser().Misstep(std::string("cannot ") + doing + " " + which + ": there is no such item");
    else if (!found->visible && !onTabField)
        GetUser().Misstep(std::string("cannot ") + doing + " " + which + ": it is hidden");
    else if (!found->enabled)
        GetUser().Misstep(std::string("cannot ") + doing + " " + which + ": it is disabled");
    else
        return found;
    return nullptr;
}

// Whether the item is put on a tab field of one of the dialog's list boxes.
bool IsOnListTabField(const HostDialog& dialog, int16_t item)
{
    for (const auto& [number, other] : dialog.items) {
        if (other.kind != ItemKind::ListBox)
            continue;
        for (const auto& [tab, onTab] : other.listBox.tabItems)
            if (onTab == item)
                return true;
    }
    return false;
}

ActionOutcome SetText(HostDialog& dialog, const DialogAction& action)
{
    const bool onTabField = IsOnListTabField(dialog, action.item);
    DialogItem* item = Reachable(dialog, action.item, "type into", onTabField);
    if (item == nullptr)
        return ActionOutcome{};
    if (item->kind != ItemKind::TextEdit)
        return Misstep("cannot type into item " + std::to_string(action.item) + " of " + DialogName(dialog) +
                       ": it is a " + ItemKindName(item->kind));
    item->text = FromUtf8(action.text);
    const int16_t dialogId = dialog.id;
    Store().Note(dialog, "text of item " + std::to_string(action.item) + " " + Quoted(action.text));
    Store().SendMessage(dialogId, kDGMsgChange, action.item);
    // An edit on a list's tab field edits the row in place: the edit ends with the text typed, and the
    // item hears of the change of its state.
    if (onTabField && Store().FindDialog(dialogId) != nullptr)
        Store().SendMessage(dialogId, kDGMsgItemChange, action.item);
    return ActionOutcome{true, false, 0};
}

// A click's message and whether its answer ends the dialog. The note is made before the message, so
// that what the callback shows follows it; the answer is added afterwards. A modal dialog's run ends
// with a non-zero answer; a modeless dialog or palette is closed by one, as by its close box (its
// answer is told then only, as a click it answers with 0 leaves it as it was).
ActionOutcome SendClick(HostDialog& dialog, int16_t item, const std::string& what)
{
    const bool modal = dialog.kind == DialogKind::Modal;
    const int16_t dialogId = dialog.id;
    size_t note = Store().Note(dialog, what);
    int16_t answer = Store().SendMessage(dialogId, kDGMsgClick, item);
    if (!modal) {
        // The callback may have closed the dialog itself meanwhile.
        const HostDialog* still = Store().FindDialog(dialogId);
        if (answer == 0 || still == nullptr || still->closing)
            return ActionOutcome{true, false, 0};
        Store().AddToNote(note, ": answered " + std::to_string(answer));
        CloseModelessDialog(dialogId);
        return ActionOutcome{true, true, answer};
    }
    Store().AddToNote(note, ": answered " + std::to_string(answer));
    return ActionOutcome{true, answer != 0, answer};
}

bool IsPressedByClick(ItemKind kind)
{
    return kind == ItemKind::Button || kind == ItemKind::CheckBox || kind == ItemKind::RadioButton;
}

ActionOutcome Click(HostDialog& dialog, const DialogAction& action)
{
    DialogItem* item = Reachable(dialog, action.item, "click");
    if (item == nullptr)
        return ActionOutcome{};
    // A click presses a button, a check box or a radio button. Any other item has nothing a click
    // presses (a list, a pop-up and a tree take their choices by steps of their own): the dialog never
    // hears of it.
    if (!IsPressedByClick(item->kind))
        return Misstep("cannot click item " + std::to_string(action.item) + " of " + DialogName(dialog) +
                       ": it is a " + ItemKindName(item->kind));
    // What the item does itself before its dialog hears of the click.
    if (item->kind == ItemKind::CheckBox)
        item->value = item->value != 0 ? 0 : 1;
    else if (item->kind == ItemKind::RadioButton)
        item->value = 1;
    std::string what = "click item " + std::to_string(action.item);
    if (item->kind == ItemKind::CheckBox)
        what += item->value != 0 ? " (now checked)" : " (now unchecked)";
    return SendClick(dialog, action.item, what);
}

// A pop-up's choice becomes the one item given, and the pop-up hears of it as of any change of its state.
ActionOutcome ChoosePopUpItem(HostDialog& dialog, const DialogAction& action, const std::string& which)
{
    PopUpState* popUp = FindPopUp(dialog.id, action.item);
    if (action.rows.size() != 1)
        return Misstep("cannot choose " + Counted(action.rows.size(), "item", "items") + " of " + which +
                       ": a pop-up shows one");
    const int32_t chosen = action.rows.front();
    if (popUp == nullptr || chosen < 1 || chosen > popUp->GetCount())
        return Misstep("cannot choose item " + std::to_string(chosen) + " of " + which + ": it has " +
                       Counted(popUp != nullptr ? popUp->GetCount() : 0, "item", "items"));
    popUp->selected = static_cast<int16_t>(chosen);
    Store().Note(dialog, "item " + std::to_string(action.item) + " chooses " +
                             Quoted(ToUtf8(popUp->Entry(static_cast<int16_t>(chosen))->text)));
    Store().SendMessage(dialog.id, kDGMsgItemChange, action.item);
    return ActionOutcome{true, false, 0};
}

// The list box's selection becomes exactly the rows given; the list hears of it as of any change of its
// state.
ActionOutcome SelectRows(HostDialog& dialog, const DialogAction& action)
{
    DialogItem* item = Reachable(dialog, action.item, "select rows of");
    if (item == nullptr)
        return ActionOutcome{};
    const std::string which = "item " + std::to_string(action.item) + " of " + DialogName(dialog);
    if (item->kind == ItemKind::PopUp)
        return ChoosePopUpItem(dialog, action, which);
    if (item->kind != ItemKind::ListBox)
        return Misstep("cannot select rows of " + which + ": it is a " + ItemKindName(item->kind));
    std::string rows;
    for (int32_t row : action.rows) {
        if (row < 1 || static_cast<size_t>(row) > item->listBox.rows.size())
            return Misstep("cannot select row " + std::to_string(row) + " of " + which + ": it has " +
                           Counted(item->listBox.rows.size(), "row", "rows"));
        rows += (rows.empty() ? " " : ", ") + std::to_string(row);
    }
    for (ListRow& row : item->listBox.rows)
        row.selected = false;
    for (int32_t row : action.rows)
        item->listBox.rows[static_cast<size_t>(row) - 1].selected = true;
    Store().Note(dialog, "rows of item " + std::to_string(action.item) + " selected:" + (rows.empty() ? " none" : rows));
    Store().SendMessage(dialog.id, kDGMsgItemChange, action.item);
    return ActionOutcome{true, false, 0};
}

std::string Size(int32_t width, int32_t height) { return std::to_string(width) + " x " + std::to_string(height); }

// The items whose rectangles differ from those before, each with its place and size.
std::string MovedItems(const HostDialog& dialog, const std::map<int16_t, ItemRect>& before)
{
    std::string text;
    for (const auto& [number, item] : dialog.items) {
        auto was = before.find(number);
        if (was != before.end() && was->second == item.rect)
            continue;
        text += (text.empty() ? "; item " : ", item ") + std::to_string(number) + " at (" +
                std::to_string(item.rect.left) + ", " + std::to_string(item.rect.top) + ") " +
                Size(item.rect.right - item.rect.left, item.rect.bottom - item.rect.top);
    }
    return text;
}

// The user drags the dialog's frame: the content takes the size (not below its minimum), when its grow
// type lets it grow the ways that needs. The dialog hears of it as the host tells a resize: message 13
// (kDGMsgResize) in state 1 with the user flag and the changes, sent inside the host's own bracket of
// item moves, then in state 2 (the redraw) with the same record. A size the dialog sets while it
// handles them is its answer to the resize, not a resize of the user's, and is not sent back.
ActionOutcome Resize(HostDialog& dialog, const DialogAction& action)
{
    const std::string which = DialogName(dialog);
    const int16_t width = std::max(action.width, dialog.minWidth);
    const int16_t height = std::max(action.height, dialog.minHeight);
    const bool wider = width != dialog.rect.width;
    const bool taller = height != dialog.rect.height;
    if ((wider && (dialog.growType & DG::kGrowHorizontal) == 0) || (taller && (dialog.growType & DG::kGrowVertical) == 0))
        return Misstep("cannot resize " + which + " to " + Size(action.width, action.height) + ": it " +
                       (dialog.growType == DG::kGrowNone         ? "does not grow"
                        : dialog.growType == DG::kGrowHorizontal ? "grows only in width"
                                                                 : "grows only in height"));
    const int16_t dialogId = dialog.id;
    const size_t note = Store().Note(dialog, "resize to " + Size(action.width, action.height));
    if (!wider && !taller) {
        Store().AddToNote(note, ": no change");
        return ActionOutcome{true, false, 0};
    }
    std::map<int16_t, ItemRect> before;
    for (const auto& [number, item] : dialog.items)
        before[number] = item.rect;
    DGResizeMsgData resize;
    resize.userResize = 1;
    resize.hGrow = static_cast<int16_t>(width - dialog.rect.width);
    resize.vGrow = static_cast<int16_t>(height - dialog.rect.height);
    dialog.rect.width = width;
    dialog.rect.height = height;
    ++dialog.moveGrowDepth;
    resize.subMessage = 1;
    Store().SendMessage(dialogId, kDGMsgResize, 0, &resize);
    // The callback may have closed the dialog.
    if (HostDialog* still = Store().FindDialog(dialogId); still != nullptr && still->moveGrowDepth > 0)
        --still->moveGrowDepth;
    resize.subMessage = 2;
    Store().SendMessage(dialogId, kDGMsgResize, 0, &resize);
    if (const HostDialog* after = Store().FindDialog(dialogId); after != nullptr)
        Store().AddToNote(note, ": " + Size(after->rect.width, after->rect.height) + MovedItems(*after, before));
    return ActionOutcome{true, false, 0};
}

// The Cancel item by the host's convention: the close box of a modal dialog clicks it.
constexpr int16_t kCancelItem = 2;

ActionOutcome CloseBox(HostDialog& dialog)
{
    if (dialog.kind != DialogKind::Modal) {
        CloseModelessDialog(dialog.id);
        return ActionOutcome{true, true, 0};
    }
    const std::string name = DialogName(dialog);
    ActionOutcome outcome = SendClick(dialog, kCancelItem, "close box");
    if (!outcome.ends) {
        // The host does not let a dialog keep itself open against its close box.
        GetUser().Misstep(name + " stayed open when its close box was used; the host closed it");
        outcome.ends = true;
        outcome.answer = kCancelItem;
    }
    return outcome;
}

}  // namespace

ActionOutcome ActInDialog(int16_t dialogId, const DialogAction& action)
{
    // The user acts on what the dialogs show: what the module filled them with is told before the action.
    Store().NoteFilledItems();
    HostDialog* dialog = Store().FindDialog(dialogId);
    if (dialog == nullptr || dialog->closing)
        return Misstep("no open dialog for the " + Describe(Step(action)));
    switch (action.kind) {
    case DialogAction::Kind::SetItemText:
        return SetText(*dialog, action);
    case DialogAction::Kind::ClickItem:
        return Click(*dialog, action);
    case DialogAction::Kind::Close:
        return CloseBox(*dialog);
    case DialogAction::Kind::SelectListRows:
        return SelectRows(*dialog, action);
    case DialogAction::Kind::SelectTreeItems:
        return SelectTreeItems(*dialog, action);
    case DialogAction::Kind::Resize:
        return Resize(*dialog, action);
    }
    return Misstep("the host has no item that takes the " + Describe(Step(action)) + " in " + DialogName(*dialog));
}

bool ActOnModelessDialog(const DialogAction& action)
{
    const HostDialog* chosen = nullptr;
    for (int16_t id : Store().GetDialogIds()) {
        const HostDialog* dialog = Store().FindDialog(id);
        if (!IsModeless(*dialog) || !dialog->visible || !dialog->processing || dialog->closing)
            continue;
        if (action.dialogId != 0 && dialog->resourceId != action.dialogId)
            continue;
        if (id == Store().GetActiveDialog()) {
            chosen = dialog;
            break;
        }
        if (chosen == nullptr || dialog->madeOrder > chosen->madeOrder)
            chosen = dialog;
    }
    if (chosen == nullptr) {
        std::string which = action.dialogId != 0 ? " of resource " + std::to_string(action.dialogId) : "";
        GetUser().Misstep("no modeless dialog or palette" + which + " is shown for the " + Describe(Step(action)));
        return false;
    }
    return ActInDialog(chosen->id, action).carriedOut;
}

bool CloseModelessDialog(int16_t dialogId)
{
    HostDialog* dialog = Store().FindDialog(dialogId);
    if (dialog == nullptr || !IsModeless(*dialog) || dialog->closing)
        return false;
    dialog->closing = true;
    Store().SendMessage(dialogId, kDGMsgClose, 0);
    // The callback may have made dialogs meanwhile: find it again.
    dialog = Store().FindDialog(dialogId);
    if (dialog == nullptr)
        return true;
    Store().KeepRect(dialog->resourceId, dialog->rect);
    Store().Note(*dialog, "closes");
    Store().DeleteDialog(dialogId);
    return true;
}

void CloseModelessDialogs()
{
    std::vector<std::pair<uint64_t, int16_t>> open;
    for (int16_t id : Store().GetDialogIds())
        if (const HostDialog* dialog = Store().FindDialog(id); IsModeless(*dialog) && !dialog->closing)
            open.emplace_back(dialog->madeOrder, id);
    std::sort(open.begin(), open.end());
    for (const auto& [order, id] : open)
        CloseModelessDialog(id);
}

std::string DescribeItems(const HostDialog& dialog)
{
    std::string text;
    for (const auto& [number, item] : dialog.items) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(number) + " " + ItemKindName(item.kind);
        std::string itemText = ToUtf8(item.text);
        if (!itemText.empty() || item.kind == ItemKind::TextEdit) {
            text += ' ';
            text += Quoted(itemText);
        }
        if ((item.kind == ItemKind::CheckBox || item.kind == ItemKind::RadioButton) && item.value != 0)
            text += " (checked)";
        if (!item.visible)
            text += " (hidden)";
        if (!item.enabled)
            text += " (disabled)";
    }
    return text.empty() ? "no items" : text;
}

}  // namespace standin
