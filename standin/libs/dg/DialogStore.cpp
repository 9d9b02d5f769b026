/*
 * Keeps the dialogs by id, passes messages to their callbacks, and records both a log of calls and
 * a numbered list of notes about what a user would see. Filled lists and changed states are only
 * marked when they happen; the marks become notes just before the next explicit note, so repeated
 * changes shrink to their net effect. A mark carries the dialog's creation order beside its id,
 * because an id can be taken again. Marks of fills wait while their dialog is opening and follow
 * its first note.
 */
#include "standin/libs/Dialogs.h"
#include "standin/libs/TreeViews.h"
#include "standin/libs/io/HostPath.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace standin {

const char* ItemKindName(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Button:
        return "button";
    case ItemKind::CheckBox:
        return "check box";
    case ItemKind::RadioButton:
        return "radio button";
    case ItemKind::StaticText:
        return "static text";
    case ItemKind::TextEdit:
        return "text edit";
    case ItemKind::Picture:
        return "picture";
    case ItemKind::ListBox:
        return "list box";
    case ItemKind::PopUp:
        return "pop-up";
    case ItemKind::TreeView:
        return "tree view";
    case ItemKind::UserControl:
        return "user control";
    case ItemKind::Separator:
        return "separator";
    }
    return "?";
}

const char* DialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Plain:
        return "dialog";
    case DialogKind::Modal:
        return "modal";
    case DialogKind::Modeless:
        return "modeless";
    case DialogKind::Palette:
        return "palette";
    }
    return "?";
}

std::string TypedText(const std::string& text)
{
    std::string typed = "\"";
    for (char c : text) {
        // Escaping the backslash too keeps a typed backslash followed by n apart from a real line
        // break, which becomes those two characters below. The text say "hi" comes out as "say
        // \"hi\"".
        if (c == '"' || c == '\\')
            typed += '\\';
        if (c == '\n')
            typed += "\\n";
        else
            typed += c;
    }
    return typed + '"';
}

// The count starts at 1 and is not restarted by Reset, so later notes still get higher numbers.
uint64_t TakeShownSequence()
{
    static uint64_t sequence = 0;
    return ++sequence;
}

// Ids start from 1 again after this, but madeCount_ goes on counting, so the creation orders stay
// distinct across a reset.
void DialogStore::Reset()
{
    dialogs_.clear();
    log_.clear();
    notes_.clear();
    filled_.clear();
    changed_.clear();
    kept_.clear();
    lastId_ = 0;
    active_ = 0;
}

HostDialog& DialogStore::CreateDialog(int32_t resourceId, const std::string& title)
{
    // Ids run up to the largest 16-bit value and are not reused; a host that opened that many dialogs
    // starts again above the ids still in use.
    int16_t id = lastId_;
    do {
        // Zero is skipped because active_ uses it for no dialog. With lastId_ at 32767 and dialogs
        // 1 and 2 still there, the next id is 3.
        id = id == INT16_MAX ? int16_t{1} : static_cast<int16_t>(id + 1);
    } while (dialogs_.count(id) != 0);
    lastId_ = id;
    HostDialog& dialog = dialogs_[id];
    dialog.id = id;
    dialog.resourceId = resourceId;
    dialog.title = title;
    // Counted up before use, so the first order is 1; ActivateLatestShown needs each order to be
    // above its starting 0.
    dialog.madeOrder = ++madeCount_;
    return dialog;
}

// The pointer leads into the store and dangles once the dialog is deleted, so look the dialog up
// again after sending a message.
HostDialog* DialogStore::FindDialog(int16_t dialogId)
{
    auto found = dialogs_.find(dialogId);
    return found == dialogs_.end() ? nullptr : &found->second;
}

DialogItem* DialogStore::FindItem(int16_t dialogId, int16_t item)
{
    HostDialog* dialog = FindDialog(dialogId);
    if (dialog == nullptr)
        return nullptr;
    auto found = dialog->items.find(item);
    return found == dialog->items.end() ? nullptr : &found->second;
}

// Replaces the whole item, or adds it when the number is new. It makes no mark, so a change of the
// enabled flag that should be noted goes through SetEnabled.
bool DialogStore::SetItem(int16_t dialogId, int16_t item, const DialogItem& state)
{
    HostDialog* dialog = FindDialog(dialogId);
    if (dialog == nullptr)
        return false;
    dialog->items[item] = state;
    return true;
}

void DialogStore::DeleteDialog(int16_t dialogId)
{
    // Erased before another dialog is chosen, or the deleted one could be made active again. Marks
    // left for it are dropped when notes are next made.
    dialogs_.erase(dialogId);
    if (active_ == dialogId)
        ActivateLatestShown();
}

void DialogStore::ActivateLatestShown()
{
    active_ = 0;
    uint64_t latest = 0;
    for (const auto& [id, dialog] : dialogs_) {
        // A modal dialog counts as shown whatever its visible flag says. Given a visible palette
        // of order 3, a modal dialog of order 4 and a hidden modeless one of order 5, the modal
        // one becomes active.
        bool shown = dialog.kind == DialogKind::Modal || dialog.visible;
        if (shown && dialog.madeOrder > latest) {
            latest = dialog.madeOrder;
            active_ = id;
        }
    }
}

// Kept by resource id, so the rectangle outlives the dialog it came from. Null when none was kept.
const DialogRect* DialogStore::FindKeptRect(int32_t resourceId) const
{
    auto found = kept_.find(resourceId);
    return found == kept_.end() ? nullptr : &found->second;
}

size_t DialogStore::Note(const HostDialog& dialog, const std::string& text)
{
    // Pending marks go first, so that what happened before this note also stands before it.
    NoteFilledItems();
    notes_.push_back(DialogNote{TakeShownSequence(), dialog.id, dialog.resourceId, text});
    const size_t index = notes_.size() - 1;
    // What the dialog's lists and trees were filled with while it opened follows its first note.
    if (HostDialog* noted = FindDialog(dialog.id); noted != nullptr && noted->opening) {
        // Must be cleared before the second pass, which puts the marks of an opening dialog back.
        // The index was taken earlier, so it still names this note and not the fills added behind
        // it.
        noted->opening = false;
        NoteFilledItems();
    }
    return index;
}

void DialogStore::AddToNote(size_t index, const std::string& text)
{
    // An index taken before a Reset can lie past the end and is then ignored.
    if (index < notes_.size())
        notes_[index].text += text;
}

void DialogStore::MarkFilled(int16_t dialogId, int16_t item)
{
    const HostDialog* dialog = FindDialog(dialogId);
    if (dialog == nullptr)
        return;
    // One mark is enough, because the rows are read when the note is made: twenty rows added one
    // by one give a single note listing all of them.
    for (const Filled& marked : filled_)
        if (marked.dialogId == dialogId && marked.madeOrder == dialog->madeOrder && marked.item == item)
            return;
    filled_.push_back(Filled{dialogId, dialog->madeOrder, item});
}

void DialogStore::NoteFilledItems()
{
    // Taken first: the notes made here must not note them again.
    const std::vector<Filled> filled = std::move(filled_);
    // Marks of dialogs still opening are pushed back in the loop, so the member has to start
    // empty.
    filled_.clear();
    for (const Filled& marked : filled) {
        const HostDialog* dialog = FindDialog(marked.dialogId);
        // The id may belong to a newer dialog by now; the creation order tells them apart.
        if (dialog == nullptr || dialog->madeOrder != marked.madeOrder)
            continue;
        if (dialog->opening) {
            filled_.push_back(marked);
            continue;
        }
        auto item = dialog->items.find(marked.item);
        if (item == dialog->items.end())
            continue;
        const std::string number = std::to_string(marked.item);
        std::string listed;
        std::string text;
        if (item->second.kind == ItemKind::ListBox) {
            listed = item->second.listBox.ListRows("  ");
            text = "rows of item " + number + ":";
        } else if (const TreeViewState* tree = FindTreeView(marked.dialogId, marked.item); tree != nullptr) {
            listed = tree->ListItems("  ");
            text = "tree items of item " + number + ":";
        } else {
            continue;
        }
        // Appended directly, since Note would call back into this method.
        notes_.push_back(DialogNote{TakeShownSequence(), dialog->id, dialog->resourceId,
                                    text + (listed.empty() ? " none" : "\n" + listed)});
    }
    // Runs even when nothing was filled, so each pass also settles the changed states, after the
    // fills.
    NoteChangedStates();
}

void DialogStore::MarkChanged(const Changed& change)
{
    // The state before the first change is the one to compare with.
    for (const Changed& marked : changed_)
        if (marked.dialogId == change.dialogId && marked.madeOrder == change.madeOrder && marked.item == change.item &&
            marked.treeItem == change.treeItem)
            return;
    changed_.push_back(change);
}

void DialogStore::SetEnabled(int16_t dialogId, int16_t item, DialogItem& found, bool enabled)
{
    // Marked before the assignment, while the old state can still be read. The 0 for the tree item
    // is what tells this mark from one for a colour.
    if (const HostDialog* dialog = FindDialog(dialogId); dialog != nullptr && found.enabled != enabled)
        MarkChanged(Changed{dialogId, dialog->madeOrder, item, 0, found.enabled, 0, 0, 0});
    found.enabled = enabled;
}

// The colour given is the one before the change, as NoteChangedStates compares it with the colour
// the tree item has later. Tree item 0 is refused because such a mark would be read as one for an
// enabling.
void DialogStore::MarkRecoloured(int16_t dialogId, int16_t item, uint32_t treeItem, uint16_t red, uint16_t green,
                                 uint16_t blue)
{
    if (const HostDialog* dialog = FindDialog(dialogId); dialog != nullptr && treeItem != 0)
        MarkChanged(Changed{dialogId, dialog->madeOrder, item, treeItem, false, red, green, blue});
}

namespace {

// A tree item's colour as the user would name it.
std::string ColourName(uint16_t red, uint16_t green, uint16_t blue)
{
    // Equal parts between the two extremes are all "grey", so tree items of different greys in one
    // tree view share a note.
    if (red == green && green == blue)
        return red == 0 ? "black" : red == UINT16_MAX ? "white" : "grey";
    return "coloured " + std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue);
}

// A tree item as a dialog tree step names it: its parent's text and its own, joined by "/", when it has a
// parent.
std::string TreeItemPath(const TreeViewState& tree, const TreeItem& item)
{
    // Only one level up is named: C under B under A gives "B/C".
    const TreeItem* parent = tree.Find(item.parent);
    return TypedText(parent != nullptr ? ToUtf8(parent->text) + "/" + ToUtf8(item.text) : ToUtf8(item.text));
}

}  // namespace

void DialogStore::NoteChangedStates()
{
    const std::vector<Changed> changed = std::move(changed_);
    changed_.clear();
    // One note for the enablings of each dialog, and one for each colour the tree items of a tree view
    // took, in the order first changed.
    std::vector<std::pair<int16_t, std::map<int16_t, std::string>>> enablings;
    std::vector<std::pair<std::pair<int16_t, std::string>, std::string>> colours;
    for (const Changed& change : changed) {
        const HostDialog* dialog = FindDialog(change.dialogId);
        // Unlike fills, changes in a dialog that is still opening are dropped here, not held back
        // for later.
        if (dialog == nullptr || dialog->madeOrder != change.madeOrder || dialog->opening)
            continue;
        auto item = dialog->items.find(change.item);
        if (item == dialog->items.end())
            continue;
        const std::string number = std::to_string(change.item);
        if (change.treeItem == 0) {
            // An item disabled and enabled again between two notes is back where it began and gets
            // no note.
            if (item->second.enabled == change.wasEnabled)
                continue;
            std::string text = "item " + number;
            if (const std::string itemText = ToUtf8(item->second.text); !itemText.empty()) {
                text += ' ';
                text += TypedText(itemText);
            }
            text += item->second.enabled ? " now enabled" : " now disabled";
            auto note = std::find_if(enablings.begin(), enablings.end(),
                                     [&](const auto& made) { return made.first == change.dialogId; });
            // A vector searched in turn keeps the dialogs in the order first changed, which a map
            // by id would lose.
            if (note == enablings.end())
                note = enablings.insert(enablings.end(), {change.dialogId, {}});
            note->second[change.item] = text;
            continue;
        }
        const TreeViewState* tree = FindTreeView(change.dialogId, change.item);
        const TreeItem* treeItem = tree != nullptr ? tree->Find(change.treeItem) : nullptr;
        // The tree item may be gone, or have its first colour back; neither leaves anything to
        // tell.
        if (treeItem == nullptr ||
            (treeItem->red == change.red && treeItem->green == change.green && treeItem->blue == change.blue))
            continue;
        // The heading is part of the key, so tree items that took the same colour gather behind
        // it, as in: tree items of item 4 now white: "A/B", "A/C".
        const std::pair<int16_t, std::string> key{change.dialogId, "tree items of item " + number + " now " +
                                                                       ColourName(treeItem->red, treeItem->green,
                                                                                  treeItem->blue)};
        const std::string path = TreeItemPath(*tree, *treeItem);
        auto note = std::find_if(colours.begin(), colours.end(), [&](const auto& made) { return made.first == key; });
        if (note == colours.end())
            colours.emplace_back(key, path);
        else
            note->second += ", " + path;
    }
    // The items of a dialog in their order.
    for (const auto& [dialogId, items] : enablings) {
        // Item 7 enabled and then item 3 disabled read "item 3 now disabled, item 7 now enabled",
        // as the inner map sorts by number.
        std::string text;
        for (const auto& [number, state] : items)
            text += (text.empty() ? "" : ", ") + state;
        if (const HostDialog* dialog = FindDialog(dialogId); dialog != nullptr)
            notes_.push_back(DialogNote{TakeShownSequence(), dialogId, dialog->resourceId, text});
    }
    // Colours follow the enablings of all dialogs, even where a colour changed first.
    for (const auto& [key, paths] : colours)
        if (const HostDialog* dialog = FindDialog(key.first); dialog != nullptr)
            notes_.push_back(DialogNote{TakeShownSequence(), key.first, dialog->resourceId, key.second + ": " + paths});
}

// A copy, so a caller can go through it while dialogs come and go, though an id may have lost its
// dialog by then.
std::vector<int16_t> DialogStore::GetDialogIds() const
{
    std::vector<int16_t> ids;
    for (const auto& [id, dialog] : dialogs_)
        ids.push_back(id);
    return ids;
}

int16_t DialogStore::SendMessage(int16_t dialogId, int16_t message, int16_t item, DGMessageData data)
{
    HostDialog* dialog = FindDialog(dialogId);
    // A closing dialog hears kDGMsgClose and nothing else. CloseModelessDialog sets the flag
    // before sending it, so other messages sent to the dialog from within that callback are not
    // delivered.
    bool found = dialog != nullptr && dialog->callback != nullptr && dialog->processing &&
                 (!dialog->closing || message == kDGMsgClose);
    // The log entry is made first so that the calls the callback makes follow it; the answer is added.
    Log("message", dialogId, item, std::to_string(message), found);
    // An index and not a reference, because calls logged during the callback can move the entries
    // of the log.
    size_t entry = log_.size() - 1;
    // A message that was not delivered also answers 0; the log entry's found flag tells it from a
    // callback's own 0.
    if (!found)
        return 0;
    // The callback may close the dialog: take what it needs first.
    DGDialogCallback callback = dialog->callback;
    DGUserData userData = dialog->userData;
    int16_t answer = callback(message, dialogId, item, userData, data);
    log_[entry].detail += " answered " + std::to_string(answer);
    return answer;
}

std::vector<DialogCall> DialogStore::GetCalls(const std::string& name) const
{
    std::vector<DialogCall> calls;
    for (const DialogCall& call : log_)
        if (call.name == name)
            calls.push_back(call);
    return calls;
}

void DialogStore::Log(const std::string& name, int16_t dialogId, int16_t item, const std::string& detail, bool found)
{
    log_.push_back(DialogCall{name, dialogId, item, detail, found});
}

void DialogStore::AnswerLastCall(const std::string& answer)
{
    // Replaces the detail, where SendMessage adds to it. Call it directly after the Log it belongs
    // to, before anything else is logged.
    if (!log_.empty())
        log_.back().detail = answer;
}

DialogStore& GetDialogStore()
{
    // Made at the first call and never deleted, so static objects can use it while they are being
    // set up or torn down.
    static auto* store = new DialogStore;  // asked until the end
    return *store;
}

}  // namespace standin
