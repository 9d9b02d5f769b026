// The host's tree views, headless: the tree of each tree view item (items of kind TreeView), with the
// texts, colours, styles, user data, expansion and selection of its tree items. Every call of the tree
// view functions (host/dg/TreeView.h) is logged in the dialog store's log.
#pragma once

#include "standin/libs/DialogActions.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/User.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace standin {

struct TreeItem {
    uint32_t parent = 0;  // 0 for a top-level item
    std::vector<uint32_t> children;
    GS::UniString text;
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    int16_t style = 0;  // the host's item style code
    intptr_t userData = 0;
    bool expanded = false;
    bool selected = false;
    int32_t redraws = 0;
};

class TreeViewState {
public:
    // A new item under the parent (0: the top level): first, last, or after the sibling the position
    // names (see DGTreeViewInsertItem); kDGTreeViewNoItem when the parent or the sibling is not there.
    uint32_t Insert(uint32_t parent, uint32_t position);
    // The item and its subtree; 0: every item.
    void Delete(uint32_t number);
    // Null when there is no such item (0 is none).
    TreeItem* Find(uint32_t number);
    const TreeItem* Find(uint32_t number) const;
    // The item in the relation (DGTreeViewGetItem); kDGTreeViewNoItem when there is none.
    uint32_t GetRelated(uint32_t number, int32_t relation) const;
    // Every item, depth first.
    std::vector<uint32_t> GetItems() const;
    std::vector<uint32_t> GetSelected() const;
    // The items, depth first, that the path names: an item's own text, or the texts of some of its
    // nearest parents and its own joined by "/" ("House.pln/Brick wall (Changed)" is an item of that
    // text under one of "House.pln"). A text may hold "/" itself ("7.3 N/mm²"): each "/" is tried as a
    // joint, and a path names an item when any way of splitting it does.
    std::vector<uint32_t> FindAllByPath(const std::string& path) const;
    // The first of them; kDGTreeViewNoItem when none.
    uint32_t FindByPath(const std::string& path) const;
    size_t GetCount() const { return items_.size(); }
    const std::vector<uint32_t>& GetTopLevel() const { return topLevel_; }

    // The tree in one line for the notes and the tests: `a [b c (selected)] d`, an expanded item
    // marked with "+" before its text.
    std::string Describe() const;
    // Every item on a line of its own, depth first: `indent` once more for each level of depth, then the
    // text as the user's dialog tree step names it (TypedText), and " (selected)" for a selected item.
    // The lines are joined by line breaks; empty for an empty tree.
    std::string ListItems(const std::string& indent) const;

    int32_t drawDisabled = 0;  // open DGTreeViewDisableDraw brackets

private:
    std::vector<uint32_t>& SiblingsOf(uint32_t parent);
    const std::vector<uint32_t>* SiblingsOf(uint32_t parent) const;
    void AppendSubtree(uint32_t number, std::vector<uint32_t>& order) const;
    uint32_t LastDescendant(uint32_t number) const;
    std::string DescribeSubtree(uint32_t number) const;
    void ListSubtree(uint32_t number, const std::string& indent, std::string& lines) const;
    // The path is the item's own text, or a path of its parent's, "/" and its own text.
    bool Names(const std::string& path, uint32_t number) const;

    std::map<uint32_t, TreeItem> items_;
    std::vector<uint32_t> topLevel_;
    uint32_t lastNumber_ = 0;
};

// The tree of a tree view item, made empty when first asked for; null when the dialog or the item is
// not there or the item is of another kind.
TreeViewState* FindTreeView(int16_t dialogId, int16_t item);

// The user selects the tree items with the action's texts or paths (TreeViewState::FindAllByPath) and no
// others; the dialog is sent message 6 (kDGMsgItemChange) with a DGTreeViewChangeMsgData
// (kDGTreeViewSelectionChanged, the first item selected, or 0 when none is). A text that names no item,
// or more than one, is a misstep, and nothing changes.
ActionOutcome SelectTreeItems(HostDialog& dialog, const DialogAction& action);

}  // namespace standin
