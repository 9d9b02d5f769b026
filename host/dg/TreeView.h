// DG's tree views: the items of a tree view dialog item, addressed by tree item numbers that the host
// gives when it makes them (never 0, never reused within the dialog item). Items are ordered depth
// first: an item, then its children's subtrees in order. A tree item number of 0 stands for the tree as
// a whole (the parent of the top-level items; "all items" when selecting). A call for a dialog, a dialog
// item or a tree item that is not there does nothing and reads as zero, false, empty or
// kDGTreeViewNoItem.
#pragma once

#include "host/gs/UniString.h"

#include <cstddef>
#include <cstdint>

// The answer that names no tree item.
constexpr uint32_t kDGTreeViewNoItem = 0xFFFFFFFF;

// Insert positions (DGTreeViewInsertItem); any other position names the sibling after which the new
// item goes.
constexpr uint32_t kDGTreeViewBottom = 0;  // after the parent's last child
constexpr uint32_t kDGTreeViewInsertFirst = 0xFFFF0001;  // before the parent's first child
constexpr uint32_t kDGTreeViewInsertLast = 0xFFFF0002;  // after the parent's last child

// Relations (DGTreeViewGetItem): which item is asked for, seen from the given one.
constexpr int32_t kDGTreeViewNextSibling = 1;
constexpr int32_t kDGTreeViewPrevSibling = 2;
constexpr int32_t kDGTreeViewParent = 3;  // 0 for a top-level item
constexpr int32_t kDGTreeViewFirstChild = 4;  // from 0: the first top-level item
constexpr int32_t kDGTreeViewLastDescendant = 5;  // the last item of its subtree; from 0: of the tree
constexpr int32_t kDGTreeViewNextItem = 6;  // the next item in depth-first order
constexpr int32_t kDGTreeViewPrevItem = 7;  // the previous item in depth-first order

// The answer in message 6 (kDGMsgItemChange) about a tree view item: what happened to which item.
constexpr int16_t kDGTreeViewSelectionChanged = 1;
constexpr int16_t kDGTreeViewItemExpanded = 3;
constexpr int16_t kDGTreeViewItemCollapsed = 4;

struct DGTreeViewChangeMsgData {
    int16_t action = 0;  // kDGTreeViewSelectionChanged, kDGTreeViewItemExpanded, ...
    int16_t filler = 0;
    uint32_t treeItem = 0;  // the item it happened to
};
static_assert(sizeof(DGTreeViewChangeMsgData) == 8);
static_assert(offsetof(DGTreeViewChangeMsgData, action) == 0);
static_assert(offsetof(DGTreeViewChangeMsgData, treeItem) == 4);

// A new empty tree item under the parent (0: at the top level) at the position; kDGTreeViewNoItem when
// the parent is not there or the position names no child of it.
uint32_t DGTreeViewInsertItem(int16_t dialogId, int16_t item, uint32_t parent, uint32_t position);
// Deletes the tree item with its whole subtree.
void DGTreeViewDeleteItem(int16_t dialogId, int16_t item, uint32_t treeItem);
// The item in the relation to the given one; kDGTreeViewNoItem when there is none.
uint32_t DGTreeViewGetItem(int16_t dialogId, int16_t item, uint32_t treeItem, int32_t relation);
int32_t DGTreeViewGetItemCount(int16_t dialogId, int16_t item);

GS::UniString DGTreeViewGetItemText(int16_t dialogId, int16_t item, uint32_t treeItem);
void DGTreeViewSetItemText(int16_t dialogId, int16_t item, uint32_t treeItem, const GS::UniString& text);
// The text colour in 16-bit components; black unless set.
void DGTreeViewGetItemColor(int16_t dialogId, int16_t item, uint32_t treeItem, uint16_t* red, uint16_t* green,
                            uint16_t* blue);
void DGTreeViewSetItemColor(int16_t dialogId, int16_t item, uint32_t treeItem, uint16_t red, uint16_t green,
                            uint16_t blue);
// One of the host's item style codes (0 plain, 16, 32, 48).
void DGTreeViewSetItemStyle(int16_t dialogId, int16_t item, uint32_t treeItem, int16_t style);
intptr_t DGTreeViewGetItemUserData(int16_t dialogId, int16_t item, uint32_t treeItem);
void DGTreeViewSetItemUserData(int16_t dialogId, int16_t item, uint32_t treeItem, intptr_t userData);

bool DGTreeViewIsItemExpanded(int16_t dialogId, int16_t item, uint32_t treeItem);
void DGTreeViewExpandItem(int16_t dialogId, int16_t item, uint32_t treeItem);
void DGTreeViewCollapseItem(int16_t dialogId, int16_t item, uint32_t treeItem);

// Several items may be selected at once. Tree item 0 selects or deselects every item.
void DGTreeViewSelectItem(int16_t dialogId, int16_t item, uint32_t treeItem);
void DGTreeViewDeselectItem(int16_t dialogId, int16_t item, uint32_t treeItem);
// The first selected item at or after the given one in depth-first order (from 0: the first of the
// tree); kDGTreeViewNoItem when there is none.
uint32_t DGTreeViewGetSelected(int16_t dialogId, int16_t item, uint32_t from);
int32_t DGTreeViewGetSelCount(int16_t dialogId, int16_t item);
// Writes the selected items in depth-first order, at most `capacity` of them, and answers how many it
// wrote.
int32_t DGTreeViewGetSelItems(int16_t dialogId, int16_t item, uint32_t* items, int32_t capacity);

void DGTreeViewRedrawItem(int16_t dialogId, int16_t item, uint32_t treeItem);
// While drawing is disabled (the calls nest) the host gathers the changes and draws once at the end.
void DGTreeViewEnableDraw(int16_t dialogId, int16_t item);
void DGTreeViewDisableDraw(int16_t dialogId, int16_t item);
