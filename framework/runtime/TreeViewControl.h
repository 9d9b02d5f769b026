// A tree view item: a control over one host tree view, whose items are the host's tree item numbers
// wrapped in nodes. Iterators walk the tree depth first (mode 0), along siblings (1), over the selected
// items (kSelectedOnly, 2) or along the host's own depth-first order (3).
//
// The control keeps one item of its own in the host tree, the root item, made on the first Begin or
// InsertBefore; the items it makes go under it. The root item stays in the host tree when the control
// ends, until DeleteTrackedItem. An item message with the option key held expands or collapses the
// whole subtree of the item the user opened or closed.
#pragma once

#include "framework/runtime/ControlVuve.h"
#include "framework/runtime/DialogControl.h"
#include "framework/runtime/Forward.h"
#include "framework/runtime/ViewIterator.h"
#include "framework/geometry/Colour.h"
#include "host/gs/UniString.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvaine {

class TreeViewControl : public DialogControl {
public:
    // The tree item number that names no item.
    static constexpr uint32_t kNoItem = 0xFFFFFFFF;

    class Node;
    // Dereferencing an iterator at the end throws std::out_of_range with an empty message.
    using iterator = ViewNodeIterator<Node, Node, EndNodeAccess::Throws>;
    using const_iterator = ViewNodeIterator<Node, const Node, EndNodeAccess::Throws>;

    // One tree item of the tree view the link names. A node at the end may keep the item it stood on
    // last. The host calls take the link's dialog and item and the node's tree item. A node stays
    // meaningful only while its tree item exists.
    class Node {
    public:
        // At the end when the tree item is kNoItem.
        explicit Node(const ControlVuve& link = ControlVuve(), uint32_t treeItem = kNoItem);
        Node(const Node& other) = default;
        Node& operator=(const Node& other) = default;

        // The end flag is set or there is no item.
        bool IsEnd() const { return end_ || treeItem_ == kNoItem; }
        uint32_t GetTreeItem() const { return treeItem_; }
        const ControlVuve& GetVuve() const { return link_; }
        // What iterators compare and order by: the tree item number.
        uint32_t GetKey() const { return treeItem_; }

        String GetText() const;
        Colour GetColor() const;
        bool IsExpanded() const;
        bool IsSelected() const;
        // The item has no parent item.
        bool IsTopLevel() const;
        intptr_t GetUserData() const;
        // A new StringSetting holding the text; the caller's.
        Setting* GetValue() const;
        void Redraw();
        void SetText(const String& text);
        // The host's item text as given, whole: with characters the system code page lacks.
        void SetText(const GS::UniString& text);
        // The setting's text becomes the item's text.
        void SetValue(const Setting* value);
        void SetColor(const Colour& colour);
        // The item style of the style's effect bits, then the style's colour.
        void SetStyle(const TextStyle& style);
        void Expand(bool expand);
        void Select(bool select);
        void SetUserData(intptr_t value);
        // Moves on: mode 1 to the next sibling, 3 to the host's next item, 0 depth first, kSelectedOnly
        // depth first to the next selected item; other modes stay. Where there is none the node comes to
        // the end and keeps its item. Whether the node is still valid. At the end: std::out_of_range with
        // an empty message.
        bool Advance(int32_t mode);
        // Moves back: mode 1 to the previous sibling, 3 to the host's previous item (from the end to the
        // host's last item), 0 depth first backwards, kSelectedOnly to the selected item before it (from
        // an item not selected, to the last selected item). Running off the start: std::out_of_range
        // with an empty message. The node is valid afterwards.
        bool Retreat(int32_t mode);
        // Along the siblings (mode 1): the first child, or the end.
        iterator BeginChildren();
        const_iterator BeginChildren() const;
        // Along the siblings: the end, keeping the first child.
        iterator EndChildren();
        const_iterator EndChildren() const;
        // Along the siblings: the parent, or the end for a top-level item.
        iterator GetParent();
        const_iterator GetParent() const;
        // Along the siblings: a new last child, or the end when the host makes none.
        iterator AppendChild();

    private:
        friend class TreeViewControl;

        int16_t GetDialogId() const;
        int16_t GetItemId() const;
        uint32_t GetRelated(uint32_t treeItem, int32_t relation) const;
        // The item after this one's subtree, depth first; kNoItem when none.
        uint32_t FindAfterSubtree() const;
        // The last item of the subtree, depth first: the item itself when it has no children.
        uint32_t FindLastDescendant(uint32_t treeItem) const;
        // In mode kSelectedOnly: the item after this one in the host's list of selected items; kNoItem when none.
        uint32_t FindSelectedBefore() const;
        void MoveTo(uint32_t treeItem);

        ControlVuve link_;
        uint32_t treeItem_;
        bool end_;
    };

    // One row, one column, no root item yet.
    explicit TreeViewControl(const ControlVuve& link);
    // The link, dimensions, flag and a copy of the root node.
    TreeViewControl(const TreeViewControl& other);
    // The root item stays in the host tree.
    ~TreeViewControl() override;

    // An item message with the option key held holds the tree's drawing while, when it names a tree
    // item the user expanded or collapsed, the item's whole subtree is expanded or collapsed; then the
    // item is drawn again (the whole tree when the message names no item). Then the subscribers hear of
    // the message.
    bool Publish(Event& event) override;
    TreeViewControl* Clone() const override;
    // Null: a tree has no value of its own.
    Setting* GetValue(uint16_t row, uint16_t column) const override;
    // Nothing.
    void SetValue(const Setting* value, uint16_t row, uint16_t column) override;

    // Mode 0 and 3 at the root item (made when missing; without one, the end), 1 at its first child,
    // kSelectedOnly at the first selected item from the root item on; other modes at the end. The
    // iterator keeps the mode.
    virtual iterator Begin(int32_t mode);
    virtual const_iterator Begin(int32_t mode) const;
    // No item, mode 0.
    virtual iterator End();
    virtual const_iterator End() const;
    // Mode 1 at the root item's last child (this makes no root item); modes 0 and 3 at the host tree's
    // last item, depth first, where the forward walks end; kSelectedOnly at the last selected item; the
    // end where there is none (also in mode kSelectedOnly when nothing is selected), and for other
    // modes. The iterator keeps the mode.
    virtual iterator ReverseBegin(int32_t mode);
    virtual const_iterator ReverseBegin(int32_t mode) const;
    // At the tree item (the end for kNoItem) with the mode.
    virtual iterator MakeIterator(uint32_t treeItem, int32_t mode);
    virtual const_iterator MakeIterator(uint32_t treeItem, int32_t mode) const;
    virtual void SelectAll();
    virtual void DeselectAll();
    // Expands the item and then every item of its subtree; the end stands for the whole tree from the
    // root item.
    virtual void ExpandAll(const iterator& from);
    // Collapses every item of the item's subtree, the deepest first, and the item last; the end stands
    // for the whole tree from the root item.
    virtual void CollapseAll(const iterator& from);
    // Appends copies of nodes to the list, depth first, from the start item's subtree, or (for the end
    // or the root item) from the root item's children:
    // - with selectedOnly, an item that is not selected is not taken but its children are searched;
    // - with selectedOnly alone (no other flag), a selected item is taken and its subtree is not
    //   searched: the topmost selected items;
    // - otherwise an item is taken when it has children and branches is set, or has none and leaves is
    //   set; below a selected item with coversDescendants, every item counts as selected.
    virtual void CollectItems(std::vector<Node>& list, bool selectedOnly, bool coversDescendants, bool branches,
                              bool leaves, const iterator& start);
    // The number of items in the host tree.
    virtual int32_t GetItemCount() const;

    // The root node, the root item made in the host tree when there is none yet; null when the host
    // makes none.
    Node* GetRootNode();
    // Deletes the root item, with everything under it, from the host tree and forgets it.
    void DeleteTrackedItem();
    void EnableDraw(bool enable);
    // Deletes the item (with its subtree) from the host tree and answers the iterator moved on with its
    // mode past the item's subtree. At the end: std::out_of_range with an empty message.
    iterator Erase(const iterator& position);
    // A new item before the iterator's: at the end, as the root item's last child (an iterator along the
    // siblings; the end without a root item); at the root item, as its first child; elsewhere, before
    // the item among its siblings. An item at the top level of the host tree other than the root item
    // takes none: std::out_of_range with an empty message. The end when the host makes none.
    iterator InsertBefore(const iterator& position);

private:
    int16_t GetHostDialogId() const;
    int16_t GetHostItemId() const;
    iterator MakeEnd(int32_t mode);
    // What an item message with the option key held does before the subscribers hear of it.
    void ChangeWholeSubtree(const void* messageData);
    void CollectFrom(std::vector<Node>& list, const Node& node, bool selectedOnly, bool coversDescendants,
                     bool branches, bool leaves);

    std::unique_ptr<Node> rootNode_;
};

}  // namespace morvaine
