// DG's tree view functions over the stand-in's trees, and the user's selection of tree items.

#include "host/dg/TreeView.h"

#include "standin/libs/ItemStates.h"
#include "standin/libs/TreeViews.h"
#include "standin/libs/io/HostPath.h"
#include "host/dg/Messages.h"

#include <algorithm>
#include <string>
#include <utility>

namespace standin {

// Position is one of the three constants or the number of the sibling to insert after. With
// siblings 1 and 2, inserting after 1 gives 1, 3, 2. A refused insertion returns kDGTreeViewNoItem
// and changes nothing.
uint32_t TreeViewState::Insert(uint32_t parent, uint32_t position)
{
    // Parent 0 means the top level. Any other must be checked before SiblingsOf, whose at() throws
    // for a number it does not know.
    if (parent != 0 && Find(parent) == nullptr)
        return kDGTreeViewNoItem;
    std::vector<uint32_t>& siblings = SiblingsOf(parent);
    auto place = siblings.end();
    if (position == kDGTreeViewInsertFirst) {
        place = siblings.begin();
    } else if (position != kDGTreeViewBottom && position != kDGTreeViewInsertLast) {
        // Only the children of the same parent are searched, so the number of an item elsewhere in
        // the tree is refused.
        auto after = std::find(siblings.begin(), siblings.end(), position);
        if (after == siblings.end())
            return kDGTreeViewNoItem;
        place = after + 1;
    }
    // Numbers only count up and are not given out again after a deletion, so an old number held by
    // a caller cannot come to mean a new item. The count moves after the checks, so a refused
    // insertion uses up no number.
    uint32_t number = ++lastNumber_;
    // The link is kept on both sides, the number in the sibling list and the parent in the item.
    // Delete, GetRelated and the path search rely on the two agreeing.
    siblings.insert(place, number);
    items_[number].parent = parent;
    return number;
}

void TreeViewState::Delete(uint32_t number)
{
    // 0 empties the whole tree. The numbering goes on from where it was, so the next item does not
    // get an old number.
    if (number == 0) {
        items_.clear();
        topLevel_.clear();
        return;
    }
    TreeItem* item = Find(number);
    if (item == nullptr)
        return;
    std::vector<uint32_t>& siblings = SiblingsOf(item->parent);
    // The search always finds the number, as Insert lists each item under the parent it records.
    siblings.erase(std::find(siblings.begin(), siblings.end(), number));
    // The numbers are gathered first and erased afterwards, because AppendSubtree reads the
    // children through items that must still be there. Erasing the whole subtree leaves no item
    // with a parent that is gone.
    std::vector<uint32_t> subtree;
    AppendSubtree(number, subtree);
    for (uint32_t gone : subtree)
        items_.erase(gone);
}

TreeItem* TreeViewState::Find(uint32_t number)
{
    auto found = items_.find(number);
    return found == items_.end() ? nullptr : &found->second;
}

const TreeItem* TreeViewState::Find(uint32_t number) const
{
    auto found = items_.find(number);
    return found == items_.end() ? nullptr : &found->second;
}

// For a parent already known to exist: an unknown one makes at() throw. The const version below
// gives null instead.
std::vector<uint32_t>& TreeViewState::SiblingsOf(uint32_t parent)
{
    return parent == 0 ? topLevel_ : items_.at(parent).children;
}

const std::vector<uint32_t>* TreeViewState::SiblingsOf(uint32_t parent) const
{
    if (parent == 0)
        return &topLevel_;
    const TreeItem* item = Find(parent);
    return item != nullptr ? &item->children : nullptr;
}

// Puts an item before its children and goes down each child before the next one. For A with
// children B and D, where B holds C, the order is A, B, C, D. It appends, so GetItems can run it
// for each top-level item into one list.
void TreeViewState::AppendSubtree(uint32_t number, std::vector<uint32_t>& order) const
{
    order.push_back(number);
    for (uint32_t child : items_.at(number).children)
        AppendSubtree(child, order);
}

// Goes to the last child again and again until an item has none; an item without children is its
// own last descendant.
uint32_t TreeViewState::LastDescendant(uint32_t number) const
{
    while (!items_.at(number).children.empty())
        number = items_.at(number).children.back();
    return number;
}

// Number 0 asks about the tree as a whole, any other about that item. An unknown number, an
// unknown relation and a neighbour that does not exist all give kDGTreeViewNoItem.
uint32_t TreeViewState::GetRelated(uint32_t number, int32_t relation) const
{
    if (number == 0) {
        // The tree as a whole: its first and last items.
        switch (relation) {
        case kDGTreeViewFirstChild:
        case kDGTreeViewNextItem:
            return topLevel_.empty() ? kDGTreeViewNoItem : topLevel_.front();
        case kDGTreeViewLastDescendant:
        case kDGTreeViewPrevItem:
            // The last descendant of the last top-level item is also the last item in tree order,
            // so both relations share this answer.
            return topLevel_.empty() ? kDGTreeViewNoItem : LastDescendant(topLevel_.back());
        default:
            return kDGTreeViewNoItem;
        }
    }
    const TreeItem* item = Find(number);
    if (item == nullptr)
        return kDGTreeViewNoItem;
    // Not checked for null: a recorded parent is either 0 or an item still in the tree, since
    // Delete takes whole subtrees.
    const std::vector<uint32_t>& siblings = *SiblingsOf(item->parent);
    auto place = std::find(siblings.begin(), siblings.end(), number);
    switch (relation) {
    case kDGTreeViewNextSibling:
        return place + 1 == siblings.end() ? kDGTreeViewNoItem : *(place + 1);
    case kDGTreeViewPrevSibling:
        return place == siblings.begin() ? kDGTreeViewNoItem : *(place - 1);
    case kDGTreeViewParent:
        // A top-level item gives 0 here, not kDGTreeViewNoItem, so a loop climbing the parents
        // must stop at 0; asking on from 0 means the tree as a whole.
        return item->parent;
    case kDGTreeViewFirstChild:
        return item->children.empty() ? kDGTreeViewNoItem : item->children.front();
    case kDGTreeViewLastDescendant:
        return LastDescendant(number);
    case kDGTreeViewNextItem:
    case kDGTreeViewPrevItem: {
        // Next and previous follow tree order across levels, whether or not items are expanded. In
        // A [B], C the next after B is C, and the one before C is B. The order is built anew for
        // each call, so stepping through a large tree this way costs far more than one GetItems.
        std::vector<uint32_t> order = GetItems();
        auto at = std::find(order.begin(), order.end(), number);
        if (relation == kDGTreeViewNextItem)
            return at + 1 == order.end() ? kDGTreeViewNoItem : *(at + 1);
        return at == order.begin() ? kDGTreeViewNoItem : *(at - 1);
    }
    default:
        return kDGTreeViewNoItem;
    }
}

// The one order that path search, selection and next or previous all share, collapsed items
// included.
std::vector<uint32_t> TreeViewState::GetItems() const
{
    std::vector<uint32_t> order;
    for (uint32_t top : topLevel_)
        AppendSubtree(top, order);
    return order;
}

// In tree order, not in the order in which the items were selected.
std::vector<uint32_t> TreeViewState::GetSelected() const
{
    std::vector<uint32_t> selected;
    for (uint32_t number : GetItems())
        if (items_.at(number).selected)
            selected.push_back(number);
    return selected;
}

// Matches from the end towards the root, and the path may start at any ancestor. For "A/B/C" the
// item C matches the tail, then its parent must match "A/B", and so on up; "B/C" and "C" name the
// same item. Texts are compared whole and the path is not split, so a text with a "/" of its own
// works too: "B/C" under "A" answers to "A/B/C".
bool TreeViewState::Names(const std::string& path, uint32_t number) const
{
    const TreeItem& item = items_.at(number);
    const std::string text = ToUtf8(item.text);
    if (path == text)
        return true;
    // "PARENT/TEXT": the item's text at the end, after a "/" that ends a path of its parent's.
    if (item.parent == 0 || path.size() <= text.size() ||
        path.compare(path.size() - text.size(), text.size(), text) != 0)
        return false;
    // The length check above leaves at least one character before the text, so this cannot go
    // below 0: 5 characters with a text of 3 give index 1.
    const size_t slash = path.size() - text.size() - 1;
    return path[slash] == '/' && Names(path.substr(0, slash), item.parent);
}

// Several items can share a text, so this returns every match in tree order and leaves the choice
// to the caller.
std::vector<uint32_t> TreeViewState::FindAllByPath(const std::string& path) const
{
    std::vector<uint32_t> named;
    for (uint32_t number : GetItems())
        if (Names(path, number))
            named.push_back(number);
    return named;
}

// Takes the first match in tree order without saying that there were others; SelectTreeItems uses
// FindAllByPath so as to notice them.
uint32_t TreeViewState::FindByPath(const std::string& path) const
{
    const std::vector<uint32_t> named = FindAllByPath(path);
    return named.empty() ? kDGTreeViewNoItem : named.front();
}

// Writes "+" before an expanded item, "*" after a selected one and the children in brackets: an
// expanded Walls with a selected child Outer and a plain child Inner gives "+Walls [Outer*,
// Inner]".
std::string TreeViewState::DescribeSubtree(uint32_t number) const
{
    const TreeItem& item = items_.at(number);
    std::string text = item.expanded ? "+" : "";
    text += ToUtf8(item.text);
    if (item.selected)
        text += '*';
    if (item.children.empty())
        return text;
    text += " [";
    for (size_t i = 0; i < item.children.size(); ++i)
        text += (i == 0 ? "" : ", ") + DescribeSubtree(item.children[i]);
    return text + "]";
}

std::string TreeViewState::Describe() const
{
    std::string text;
    for (size_t i = 0; i < topLevel_.size(); ++i)
        text += (i == 0 ? "" : ", ") + DescribeSubtree(topLevel_[i]);
    return text;
}

// One line for each item, indented once for itself and once more for each ancestor: with two
// spaces as the indent, a top-level item starts after two and its child after four.
void TreeViewState::ListSubtree(uint32_t number, const std::string& indent, std::string& lines) const
{
    const TreeItem& item = items_.at(number);
    std::string line;
    for (uint32_t above = item.parent; above != 0; above = items_.at(above).parent)
        line += indent;
    line += indent + TypedText(ToUtf8(item.text));
    if (item.selected)
        line += " (selected)";
    // The line break goes between lines, not after them, so an empty tree yields an empty text,
    // which SelectTreeItems checks for.
    lines += (lines.empty() ? "" : "\n") + line;
    for (uint32_t child : item.children)
        ListSubtree(child, indent, lines);
}

std::string TreeViewState::ListItems(const std::string& indent) const
{
    std::string lines;
    for (uint32_t top : topLevel_)
        ListSubtree(top, indent, lines);
    return lines;
}

// Only items of the TreeView kind have a tree; for any other the answer is null.
TreeViewState* FindTreeView(int16_t dialogId, int16_t item)
{
    static auto* states = new ItemStates<TreeViewState>;  // asked until the end
    return states->Find(dialogId, item, {ItemKind::TreeView});
}

// Replaces the selection as a user would. It first checks the item, then finds every named tree
// item, and only then changes anything, so one bad name leaves the old selection whole. An empty
// list of names clears the selection.
ActionOutcome SelectTreeItems(HostDialog& dialog, const DialogAction& action)
{
    std::string which = "item " + std::to_string(action.item) + " of dialog " + std::to_string(dialog.resourceId);
    const DialogItem* found = GetDialogStore().FindItem(dialog.id, action.item);
    TreeViewState* tree = FindTreeView(dialog.id, action.item);
    std::string refusal;
    // The order matters: found has to be known before its kind or flags are read. Only the first
    // reason that applies is reported.
    if (found == nullptr)
        refusal = "there is no such item";
    else if (tree == nullptr)
        refusal = std::string("it is a ") + ItemKindName(found->kind);
    else if (!found->visible)
        refusal = "it is hidden";
    else if (!found->enabled)
        refusal = "it is disabled";
    std::vector<uint32_t> chosen;
    for (const std::string& text : action.treeItems) {
        // Also keeps a null tree from being used below, since a missing tree has already set a
        // refusal.
        if (!refusal.empty())
            break;
        const std::vector<uint32_t> named = tree->FindAllByPath(text);
        if (named.empty()) {
            // The items there are, so that the user can name one.
            const std::string items = tree->ListItems("  ");
            refusal = "it has no tree item " + TypedText(text) +
                      (items.empty() ? "; it has none" : "; its tree items are:\n" + items);
        } else if (named.size() > 1) {
            // Taking the first would act on an item the user may not have meant.
            refusal = TypedText(text) + " names " + std::to_string(named.size()) +
                      " tree items; name it with its parent";
        } else {
            // Naming one item twice puts it here twice, which changes nothing, as the list is only
            // searched.
            chosen.push_back(named.front());
        }
    }
    if (!refusal.empty()) {
        GetUser().Misstep("cannot select tree items in " + which + ": " + refusal);
        return ActionOutcome{};
    }
    // Goes over every item, not just the chosen ones, so that whatever was selected before is
    // cleared.
    for (uint32_t number : tree->GetItems())
        tree->Find(number)->selected = std::find(chosen.begin(), chosen.end(), number) != chosen.end();
    std::string texts;
    for (const std::string& text : action.treeItems)
        texts += " \"" + text + "\"";
    // Noted before the message is sent, so that the user's action comes ahead of anything the
    // dialog does in answer.
    GetDialogStore().Note(dialog, "select tree items of item " + std::to_string(action.item) + ":" + texts);
    std::vector<uint32_t> selected = tree->GetSelected();
    // One message covers the whole change. It names only the first selected item in tree order, or
    // 0 when none is left, so a handler that wants them all has to ask the tree.
    DGTreeViewChangeMsgData data;
    data.action = kDGTreeViewSelectionChanged;
    data.treeItem = selected.empty() ? 0 : selected.front();
    GetDialogStore().SendMessage(dialog.id, kDGMsgItemChange, action.item, &data);
    return ActionOutcome{true, false, 0};
}

}  // namespace standin

namespace {

using standin::Quoted;
using standin::TreeItem;
using standin::TreeViewState;

// The tree, with the call logged; null when the dialog or the item is missing or is no tree view.
TreeViewState* Reach(const char* name, int16_t dialogId, int16_t item, const std::string& detail = {})
{
    return standin::ReachState(standin::FindTreeView, name, dialogId, item, detail);
}

// The tree item, with the call logged; null when there is none.
TreeItem* ReachItem(const char* name, int16_t dialogId, int16_t item, uint32_t treeItem,
                    const std::string& detail = {})
{
    TreeViewState* tree = Reach(name, dialogId, item, standin::PartDetail(treeItem, detail));
    return tree != nullptr ? tree->Find(treeItem) : nullptr;
}

// Writes the no-item value as a word, so that a failed call stands out in the log from one that
// gave a number.
std::string Number(uint32_t treeItem)
{
    return treeItem == kDGTreeViewNoItem ? std::string("none") : std::to_string(treeItem);
}

// Sets or clears the selection of the item, or of every item for 0.
void Select(const char* name, int16_t dialogId, int16_t item, uint32_t treeItem, bool selected)
{
    TreeViewState* tree = Reach(name, dialogId, item, std::to_string(treeItem));
    if (tree == nullptr)
        return;
    // A single item is added to or taken from the selection while the others keep theirs. A number
    // that names nothing changes nothing, and no message is sent from here, unlike in
    // SelectTreeItems.
    if (treeItem != 0) {
        if (TreeItem* found = tree->Find(treeItem); found != nullptr)
            found->selected = selected;
        return;
    }
    for (uint32_t number : tree->GetItems())
        tree->Find(number)->selected = selected;
}

}  // namespace

uint32_t DGTreeViewInsertItem(int16_t dialogId, int16_t item, uint32_t parent, uint32_t position)
{
    TreeViewState* tree = Reach("DGTreeViewInsertItem", dialogId, item, Number(parent) + " " + Number(position));
    uint32_t inserted = tree != nullptr ? tree->Insert(parent, position) : kDGTreeViewNoItem;
    standin::AddAnswerToLastCall(Number(inserted));
    // Only an insertion that succeeded marks the item as filled.
    if (inserted != kDGTreeViewNoItem)
        standin::GetDialogStore().MarkFilled(dialogId, item);
    return inserted;
}

void DGTreeViewDeleteItem(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    if (TreeViewState* tree = Reach("DGTreeViewDeleteItem", dialogId, item, Number(treeItem)); tree != nullptr) {
        // Treats 0 as the whole tree and takes an item's descendants along with it, so their
        // numbers stop working too.
        tree->Delete(treeItem);
        standin::GetDialogStore().MarkFilled(dialogId, item);
    }
}

uint32_t DGTreeViewGetItem(int16_t dialogId, int16_t item, uint32_t treeItem, int32_t relation)
{
    TreeViewState* tree =
        Reach("DGTreeViewGetItem", dialogId, item, Number(treeItem) + " " + std::to_string(relation));
    // A missing tree gives the same answer as a missing neighbour.
    uint32_t related = tree != nullptr ? tree->GetRelated(treeItem, relation) : kDGTreeViewNoItem;
    standin::AddAnswerToLastCall(Number(related));
    return related;
}

int32_t DGTreeViewGetItemCount(int16_t dialogId, int16_t item)
{
    TreeViewState* tree = Reach("DGTreeViewGetItemCount", dialogId, item);
    int32_t count = tree != nullptr ? static_cast<int32_t>(tree->GetCount()) : 0;
    standin::AddAnswerToLastCall(std::to_string(count));
    return count;
}

GS::UniString DGTreeViewGetItemText(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    TreeItem* found = ReachItem("DGTreeViewGetItemText", dialogId, item, treeItem);
    GS::UniString text = found != nullptr ? found->text : GS::UniString();
    standin::AddAnswerToLastCall(Quoted(text));
    return text;
}

void DGTreeViewSetItemText(int16_t dialogId, int16_t item, uint32_t treeItem, const GS::UniString& text)
{
    if (TreeItem* found = ReachItem("DGTreeViewSetItemText", dialogId, item, treeItem, Quoted(text));
        found != nullptr) {
        // The mark is set only once the tree item was found; a call for a missing one is logged
        // and nothing more.
        found->text = text;
        standin::GetDialogStore().MarkFilled(dialogId, item);
    }
}

void DGTreeViewGetItemColor(int16_t dialogId, int16_t item, uint32_t treeItem, uint16_t* red, uint16_t* green,
                            uint16_t* blue)
{
    TreeItem* found = ReachItem("DGTreeViewGetItemColor", dialogId, item, treeItem);
    // A whole item is copied just for its colour, so that a missing one reports the colour of a
    // default item.
    TreeItem colour = found != nullptr ? *found : TreeItem();
    standin::AddAnswerToLastCall(std::to_string(colour.red) + " " + std::to_string(colour.green) + " " +
                                 std::to_string(colour.blue));
    // Each pointer may be null on its own, for a caller that wants only some of the parts.
    if (red != nullptr)
        *red = colour.red;
    if (green != nullptr)
        *green = colour.green;
    if (blue != nullptr)
        *blue = colour.blue;
}

void DGTreeViewSetItemColor(int16_t dialogId, int16_t item, uint32_t treeItem, uint16_t red, uint16_t green,
                            uint16_t blue)
{
    std::string detail = std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue);
    if (TreeItem* found = ReachItem("DGTreeViewSetItemColor", dialogId, item, treeItem, detail); found != nullptr) {
        // Hands over the old colour, so it must come before the three assignments; after them it
        // would pass on the new one.
        standin::GetDialogStore().MarkRecoloured(dialogId, item, treeItem, found->red, found->green, found->blue);
        found->red = red;
        found->green = green;
        found->blue = blue;
    }
}

void DGTreeViewSetItemStyle(int16_t dialogId, int16_t item, uint32_t treeItem, int16_t style)
{
    if (TreeItem* found = ReachItem("DGTreeViewSetItemStyle", dialogId, item, treeItem, std::to_string(style));
        found != nullptr)
        found->style = style;
}

intptr_t DGTreeViewGetItemUserData(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    TreeItem* found = ReachItem("DGTreeViewGetItemUserData", dialogId, item, treeItem);
    // A missing item gives 0, the same as an item whose data is 0.
    intptr_t userData = found != nullptr ? found->userData : 0;
    standin::AddAnswerToLastCall(std::to_string(userData));
    return userData;
}

void DGTreeViewSetItemUserData(int16_t dialogId, int16_t item, uint32_t treeItem, intptr_t userData)
{
    if (TreeItem* found =
            ReachItem("DGTreeViewSetItemUserData", dialogId, item, treeItem, std::to_string(userData));
        found != nullptr)
        found->userData = userData;
}

bool DGTreeViewIsItemExpanded(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    TreeItem* found = ReachItem("DGTreeViewIsItemExpanded", dialogId, item, treeItem);
    // A missing item reads as collapsed.
    bool expanded = found != nullptr && found->expanded;
    standin::AddAnswerToLastCall(expanded ? "true" : "false");
    return expanded;
}

void DGTreeViewExpandItem(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    // Sets the flag on this item alone: its ancestors stay as they are, and no message is sent
    // from here.
    if (TreeItem* found = ReachItem("DGTreeViewExpandItem", dialogId, item, treeItem); found != nullptr)
        found->expanded = true;
}

void DGTreeViewCollapseItem(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    if (TreeItem* found = ReachItem("DGTreeViewCollapseItem", dialogId, item, treeItem); found != nullptr)
        found->expanded = false;
}

void DGTreeViewSelectItem(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    // Adds to the selection; to have just this item selected, deselect 0 first.
    Select("DGTreeViewSelectItem", dialogId, item, treeItem, true);
}

void DGTreeViewDeselectItem(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    Select("DGTreeViewDeselectItem", dialogId, item, treeItem, false);
}

// The search includes the starting item. With items 1 to 4 in order and 2 and 4 selected, from 0
// gives 2, from 2 gives 2 again and from 3 gives 4. To walk the selection, go on from the next
// item after the one returned.
uint32_t DGTreeViewGetSelected(int16_t dialogId, int16_t item, uint32_t from)
{
    TreeViewState* tree = Reach("DGTreeViewGetSelected", dialogId, item, Number(from));
    uint32_t selected = kDGTreeViewNoItem;
    // 0 starts at the top of the tree. An unknown number gives no item, rather than falling back
    // to the start.
    if (tree != nullptr && (from == 0 || tree->Find(from) != nullptr)) {
        std::vector<uint32_t> order = tree->GetItems();
        auto at = from == 0 ? order.begin() : std::find(order.begin(), order.end(), from);
        auto first = std::find_if(at, order.end(), [tree](uint32_t n) { return tree->Find(n)->selected; });
        if (first != order.end())
            selected = *first;
    }
    standin::AddAnswerToLastCall(Number(selected));
    return selected;
}

int32_t DGTreeViewGetSelCount(int16_t dialogId, int16_t item)
{
    TreeViewState* tree = Reach("DGTreeViewGetSelCount", dialogId, item);
    int32_t count = tree != nullptr ? static_cast<int32_t>(tree->GetSelected().size()) : 0;
    standin::AddAnswerToLastCall(std::to_string(count));
    return count;
}

// Writes at most capacity numbers, in tree order, and returns how many it wrote, not how many are
// selected: three selected with room for two gives 2. DGTreeViewGetSelCount tells the size needed.
int32_t DGTreeViewGetSelItems(int16_t dialogId, int16_t item, uint32_t* items, int32_t capacity)
{
    TreeViewState* tree = Reach("DGTreeViewGetSelItems", dialogId, item, std::to_string(capacity));
    int32_t written = 0;
    std::string answer;
    if (tree != nullptr && items != nullptr) {
        for (uint32_t number : tree->GetSelected()) {
            // Checked before each write, so a capacity of 0 or less writes nothing.
            if (written >= capacity)
                break;
            items[written++] = number;
            if (!answer.empty())
                answer += ' ';
            answer += std::to_string(number);
        }
    }
    standin::AddAnswerToLastCall(answer.empty() ? "none" : answer);
    return written;
}

void DGTreeViewRedrawItem(int16_t dialogId, int16_t item, uint32_t treeItem)
{
    // Only counts the request on the tree item; nothing is drawn.
    if (TreeItem* found = ReachItem("DGTreeViewRedrawItem", dialogId, item, treeItem); found != nullptr)
        ++found->redraws;
}

void DGTreeViewEnableDraw(int16_t dialogId, int16_t item)
{
    // Calls nest: after two disables it takes two enables to get back to 0. The check keeps an
    // extra enable from taking the count below 0, where it would swallow the next disable.
    if (TreeViewState* tree = Reach("DGTreeViewEnableDraw", dialogId, item); tree != nullptr && tree->drawDisabled > 0)
        --tree->drawDisabled;
}

void DGTreeViewDisableDraw(int16_t dialogId, int16_t item)
{
    if (TreeViewState* tree = Reach("DGTreeViewDisableDraw", dialogId, item); tree != nullptr)
        ++tree->drawDisabled;
}
