/*
 * Wraps a host tree view as a control whose items are reached through nodes and iterators. A node
 * holds only the control's link, an item handle and an end flag; texts, colours, selection and
 * relations are asked of the host at each call. An iterator pairs a node with a walk mode, which
 * decides how Advance and Retreat find the neighbouring item. The control tracks one root item,
 * inserted on first need by GetRootNode, and the forward walks, collecting and inserting start
 * from it. Handle 0 stands for the whole tree, kNoItem for no item.
 */
#include "framework/runtime/TreeViewControl.h"

#include "framework/runtime/InterfaceEvent.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/StringSetting.h"
#include "host/dg/Messages.h"
#include "host/dg/Mouse.h"
#include "host/dg/TreeView.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace morvaine {
namespace {

// The tree's own walks; kSelectedOnly walks the selected items depth first.
constexpr int32_t kDepthFirst = 0;
constexpr int32_t kSiblings = 1;
constexpr int32_t kHostOrder = 3;

// Holds the tree's drawing for the length of a change, also when the change throws.
class DrawHold {
public:
    explicit DrawHold(TreeViewControl& tree) : tree_(tree) { tree_.EnableDraw(false); }
    DrawHold(const DrawHold&) = delete;
    DrawHold& operator=(const DrawHold&) = delete;
    // Drawing is switched on whatever its state was before the hold.
    ~DrawHold() { tree_.EnableDraw(true); }

private:
    TreeViewControl& tree_;
};

}  // namespace

// ---- TreeViewControl::Node ----

TreeViewControl::Node::Node(const ControlVuve& link, uint32_t treeItem)
    : link_(link), treeItem_(treeItem), end_(treeItem == kNoItem)
{
}

int16_t TreeViewControl::Node::GetDialogId() const { return static_cast<int16_t>(link_.GetDialogId()); }

int16_t TreeViewControl::Node::GetItemId() const { return static_cast<int16_t>(link_.GetItem()); }

uint32_t TreeViewControl::Node::GetRelated(uint32_t treeItem, int32_t relation) const
{
    return DGTreeViewGetItem(GetDialogId(), GetItemId(), treeItem, relation);
}

String TreeViewControl::Node::GetText() const
{
    return String(DGTreeViewGetItemText(GetDialogId(), GetItemId(), treeItem_));
}

Colour TreeViewControl::Node::GetColor() const
{
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    DGTreeViewGetItemColor(GetDialogId(), GetItemId(), treeItem_, &red, &green, &blue);
    return Colour(red, green, blue);
}

bool TreeViewControl::Node::IsExpanded() const { return DGTreeViewIsItemExpanded(GetDialogId(), GetItemId(), treeItem_); }

bool TreeViewControl::Node::IsSelected() const
{
    // The host is asked for a selected item starting from this one, so the answer is this item
    // itself exactly when it is selected.
    return DGTreeViewGetSelected(GetDialogId(), GetItemId(), treeItem_) == treeItem_;
}

// The host reports parent 0 for an item at the top.
bool TreeViewControl::Node::IsTopLevel() const { return GetRelated(treeItem_, kDGTreeViewParent) == 0; }

intptr_t TreeViewControl::Node::GetUserData() const
{
    return DGTreeViewGetItemUserData(GetDialogId(), GetItemId(), treeItem_);
}

Setting* TreeViewControl::Node::GetValue() const { return new StringSetting(GetText()); }

void TreeViewControl::Node::Redraw() { DGTreeViewRedrawItem(GetDialogId(), GetItemId(), treeItem_); }

void TreeViewControl::Node::SetText(const String& text) { SetText(text.ToUniString()); }

void TreeViewControl::Node::SetText(const GS::UniString& text)
{
    DGTreeViewSetItemText(GetDialogId(), GetItemId(), treeItem_, text);
}

void TreeViewControl::Node::SetValue(const Setting* value)
{
    // A null value leaves the item's text as it is.
    if (value == nullptr)
        return;
    String text;
    value->GetText(text);
    SetText(text);
}

void TreeViewControl::Node::SetColor(const Colour& colour)
{
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    colour.GetComponents16(red, green, blue);
    DGTreeViewSetItemColor(GetDialogId(), GetItemId(), treeItem_, red, green, blue);
}

void TreeViewControl::Node::SetStyle(const TextStyle& style)
{
    // Only the item style code and the colour reach the item. The style's font and size are not
    // used, and combined face bits come out as plain.
    DGTreeViewSetItemStyle(GetDialogId(), GetItemId(), treeItem_, style.GetItemStyleCode());
    SetColor(style.GetColour());
}

void TreeViewControl::Node::Expand(bool expand)
{
    if (expand)
        DGTreeViewExpandItem(GetDialogId(), GetItemId(), treeItem_);
    else
        DGTreeViewCollapseItem(GetDialogId(), GetItemId(), treeItem_);
}

void TreeViewControl::Node::Select(bool select)
{
    if (select)
        DGTreeViewSelectItem(GetDialogId(), GetItemId(), treeItem_);
    else
        DGTreeViewDeselectItem(GetDialogId(), GetItemId(), treeItem_);
}

void TreeViewControl::Node::SetUserData(intptr_t value)
{
    DGTreeViewSetItemUserData(GetDialogId(), GetItemId(), treeItem_, value);
}

// Finds the item that follows this one in depth-first order once its descendants are skipped, or
// kNoItem. It climbs until an ancestor has a next sibling: if A holds B and C, C holds D, and E
// follows A, then from D neither D nor C has a next sibling, A has, and the result is E.
uint32_t TreeViewControl::Node::FindAfterSubtree() const
{
    uint32_t next = GetRelated(treeItem_, kDGTreeViewNextSibling);
    for (uint32_t parent = treeItem_; next == kNoItem;) {
        parent = GetRelated(parent, kDGTreeViewParent);
        // At the top there is no ancestor left to try, and next is still kNoItem.
        if (parent == 0 || parent == kNoItem)
            break;
        next = GetRelated(parent, kDGTreeViewNextSibling);
    }
    return next;
}

// Goes to the last child again and again until an item has no children; an item without children
// is returned itself. If P holds Q and R, and R holds S, the steps from P are Q, R, S.
uint32_t TreeViewControl::Node::FindLastDescendant(uint32_t treeItem) const
{
    for (uint32_t child = GetRelated(treeItem, kDGTreeViewFirstChild); child != kNoItem;
         child = GetRelated(treeItem, kDGTreeViewFirstChild)) {
        treeItem = child;
        for (uint32_t sibling = GetRelated(treeItem, kDGTreeViewNextSibling); sibling != kNoItem;
             sibling = GetRelated(treeItem, kDGTreeViewNextSibling))
            treeItem = sibling;
    }
    return treeItem;
}

// Returns the entry before this item in the host's list of selected items, or kNoItem when this
// item is the first. An item that is not in the list yields the last entry, which ReverseBegin
// relies on to step back from an unselected last item.
uint32_t TreeViewControl::Node::FindSelectedBefore() const
{
    int32_t count = DGTreeViewGetSelCount(GetDialogId(), GetItemId());
    if (count <= 0)
        return kNoItem;
    std::vector<uint32_t> selected(static_cast<size_t>(count), kNoItem);
    count = DGTreeViewGetSelItems(GetDialogId(), GetItemId(), selected.data(), count);
    // The second call reports how many entries it filled, so the list is cut to that number, and
    // to nothing if the number is negative.
    selected.resize(static_cast<size_t>(count < 0 ? 0 : count));
    for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i] == treeItem_)
            return i > 0 ? selected[i - 1] : kNoItem;
    return selected.empty() ? kNoItem : selected.back();
}

// Also sets the end flag anew, so a node that stood at the end is back in the walk once it gets a
// real item.
void TreeViewControl::Node::MoveTo(uint32_t treeItem)
{
    treeItem_ = treeItem;
    end_ = treeItem == kNoItem;
}

// Moves the node one step in the given mode and returns false on reaching the end. A node already
// at the end cannot advance and throws.
bool TreeViewControl::Node::Advance(int32_t mode)
{
    if (IsEnd())
        throw std::out_of_range("");
    uint32_t next = treeItem_;
    switch (mode) {
    case kSiblings:
        next = GetRelated(treeItem_, kDGTreeViewNextSibling);
        break;
    case kHostOrder:
        next = GetRelated(treeItem_, kDGTreeViewNextItem);
        break;
    case kDepthFirst:
    case kSelectedOnly:
        // Depth first means the first child, or else whatever follows the subtree. The selected
        // walk takes the same step and then lets the host look for a selected item from there on;
        // starting from the current item would find that item again.
        next = GetRelated(treeItem_, kDGTreeViewFirstChild);
        if (next == kNoItem)
            next = FindAfterSubtree();
        if (mode == kSelectedOnly && next != kNoItem)
            next = DGTreeViewGetSelected(GetDialogId(), GetItemId(), next);
        break;
    default:
        break;
    }
    // At the end the node keeps the item it stood on.
    if (next == kNoItem)
        end_ = true;
    else
        treeItem_ = next;
    return !IsEnd();
}

// Steps back in the given mode. When nothing lies before, it throws and leaves the node untouched,
// because MoveTo runs only after the check.
bool TreeViewControl::Node::Retreat(int32_t mode)
{
    uint32_t previous = treeItem_;
    switch (mode) {
    case kSiblings:
        previous = GetRelated(treeItem_, kDGTreeViewPrevSibling);
        break;
    case kHostOrder:
        // From the end, the item before is the last one of the whole tree, asked for through
        // handle 0.
        previous = IsEnd() ? GetRelated(0, kDGTreeViewLastDescendant) : GetRelated(treeItem_, kDGTreeViewPrevItem);
        break;
    case kSelectedOnly:
        previous = FindSelectedBefore();
        break;
    case kDepthFirst:
        // Reverses the depth-first step: the item before is the deepest last descendant of the
        // previous sibling, or the parent if there is no previous sibling. If A holds B and C, and
        // B holds D, going back from C gives D, then B, then A.
        previous = GetRelated(treeItem_, kDGTreeViewPrevSibling);
        if (previous != kNoItem) {
            previous = FindLastDescendant(previous);
        } else {
            previous = GetRelated(treeItem_, kDGTreeViewParent);
            // A top item has parent 0, which is no item to move to.
            if (previous == 0)
                previous = kNoItem;
        }
        break;
    default:
        break;
    }
    if (previous == kNoItem)
        throw std::out_of_range("");
    MoveTo(previous);
    return true;
}

TreeViewControl::iterator TreeViewControl::Node::BeginChildren()
{
    // Without children the handle is kNoItem, and the node's constructor marks it as the end.
    return iterator(new Node(link_, GetRelated(treeItem_, kDGTreeViewFirstChild)), kSiblings);
}

TreeViewControl::const_iterator TreeViewControl::Node::BeginChildren() const
{
    // The const forms here and below reuse the non-const ones, which do not change the node.
    return const_cast<Node*>(this)->BeginChildren();
}

TreeViewControl::iterator TreeViewControl::Node::EndChildren()
{
    // Takes the same handle as BeginChildren, so only the flag set next marks it as the end; its
    // handle does not name the last child.
    auto* end = new Node(link_, GetRelated(treeItem_, kDGTreeViewFirstChild));
    end->end_ = true;
    return iterator(end, kSiblings);
}

TreeViewControl::const_iterator TreeViewControl::Node::EndChildren() const
{
    return const_cast<Node*>(this)->EndChildren();
}

TreeViewControl::iterator TreeViewControl::Node::GetParent()
{
    uint32_t parent = GetRelated(treeItem_, kDGTreeViewParent);
    // A top item yields an end iterator. Otherwise the iterator walks on along the parent's own
    // siblings.
    return iterator(new Node(link_, parent == 0 ? kNoItem : parent), kSiblings);
}

TreeViewControl::const_iterator TreeViewControl::Node::GetParent() const { return const_cast<Node*>(this)->GetParent(); }

TreeViewControl::iterator TreeViewControl::Node::AppendChild()
{
    // If the host inserts nothing and returns kNoItem, the caller gets an end iterator.
    uint32_t child = DGTreeViewInsertItem(GetDialogId(), GetItemId(), treeItem_, kDGTreeViewInsertLast);
    return iterator(new Node(link_, child), kSiblings);
}

// ---- TreeViewControl ----

TreeViewControl::TreeViewControl(const ControlVuve& link) : DialogControl(link, 1, 1) {}

// The node is copied, not the host's item: both controls then track the same root item.
TreeViewControl::TreeViewControl(const TreeViewControl& other)
    : DialogControl(other), rootNode_(other.rootNode_ != nullptr ? new Node(*other.rootNode_) : nullptr)
{
}

TreeViewControl::~TreeViewControl() = default;

// Expanding or collapsing an item with the Option key held is extended to its whole subtree. The
// base class gets the event in every case, after the tree has been changed.
bool TreeViewControl::Publish(Event& event)
{
    auto* message = dynamic_cast<InterfaceEvent*>(&event);
    if (message != nullptr && message->GetMessageCode() == kDGMsgItemChange) {
        DGMousePosData mouse;
        DGGetMousePosition(GetHostDialogId(), &mouse);
        // Compares the whole modifier value, so Option together with another modifier does not
        // count.
        if (mouse.modifiers == kDGModifierOption)
            ChangeWholeSubtree(message->GetMessageData());
    }
    return DialogControl::Publish(event);
}

// Applies the expansion or collapse named in the message to every item below the named one, with
// drawing held meanwhile.
void TreeViewControl::ChangeWholeSubtree(const void* messageData)
{
    uint32_t named = 0;
    {
        // The inner block ends the hold before the redraw below, which needs drawing switched on
        // again.
        DrawHold hold(*this);
        DGTreeViewChangeMsgData change{};
        if (messageData != nullptr) {
            std::memcpy(&change, messageData, sizeof change);
            named = change.treeItem;
        }
        if (named != 0) {
            // The message gives only a handle, so the item is looked up by walking from the root
            // item. A handle that is not met changes nothing but is still redrawn below.
            iterator found = Begin(kDepthFirst);
            while (!found.IsEnd() && found->GetTreeItem() != named)
                ++found;
            if (!found.IsEnd()) {
                if (change.action == kDGTreeViewItemExpanded)
                    ExpandAll(found);
                else if (change.action == kDGTreeViewItemCollapsed)
                    CollapseAll(found);
            }
        }
    }
    if (named != 0)
        Node(GetVuve(), named).Redraw();
    else
        DialogControl::Redraw(0);
}

TreeViewControl* TreeViewControl::Clone() const { return new TreeViewControl(*this); }

// The tree as a whole has no value to read or set; values belong to the nodes.
Setting* TreeViewControl::GetValue(uint16_t, uint16_t) const { return nullptr; }

void TreeViewControl::SetValue(const Setting*, uint16_t, uint16_t) {}

TreeViewControl::iterator TreeViewControl::MakeEnd(int32_t mode)
{
    return iterator(new Node(GetVuve(), kNoItem), mode);
}

// Starts a forward walk. Depth-first and host order begin with the root item itself, the sibling
// walk with its first child, and the selected walk with the first selected item the host finds
// from the root on. GetRootNode inserts the root if there is none yet, so even this call, and its
// const form, can add an item to the tree.
TreeViewControl::iterator TreeViewControl::Begin(int32_t mode)
{
    Node* root = GetRootNode();
    if (root == nullptr)
        return MakeEnd(mode);
    switch (mode) {
    case kDepthFirst:
    case kHostOrder:
        return MakeIterator(root->GetTreeItem(), mode);
    case kSiblings:
        return MakeIterator(root->GetRelated(root->GetTreeItem(), kDGTreeViewFirstChild), mode);
    case kSelectedOnly:
        return MakeIterator(DGTreeViewGetSelected(GetHostDialogId(), GetHostItemId(), root->GetTreeItem()), mode);
    default:
        return MakeEnd(mode);
    }
}

TreeViewControl::const_iterator TreeViewControl::Begin(int32_t mode) const
{
    return const_cast<TreeViewControl*>(this)->Begin(mode);
}

TreeViewControl::iterator TreeViewControl::End() { return MakeEnd(kDepthFirst); }

TreeViewControl::const_iterator TreeViewControl::End() const { return const_cast<TreeViewControl*>(this)->End(); }

// Reverse walks start from the last item, depth first, of the whole host tree, where the forward walks
// from the root item end.
TreeViewControl::iterator TreeViewControl::ReverseBegin(int32_t mode)
{
    // Unlike Begin, this uses the tracked root as it is and does not insert one.
    if (mode == kSiblings) {
        if (rootNode_ == nullptr)
            return MakeEnd(mode);
        iterator child = rootNode_->BeginChildren();
        if (child.IsEnd())
            return child;
        // next runs one step ahead, and child follows only while next is still on an item. With
        // three children, child ends on the third when next reaches the end.
        for (iterator next = child; !(++next).IsEnd();)
            child = next;
        return child;
    }
    if (mode != kDepthFirst && mode != kSelectedOnly && mode != kHostOrder)
        return MakeEnd(mode);
    // An empty tree gives kNoItem here and so an end iterator, which the next test returns
    // unchanged.
    iterator last = MakeIterator(DGTreeViewGetItem(GetHostDialogId(), GetHostItemId(), 0, kDGTreeViewLastDescendant), mode);
    if (mode != kSelectedOnly || last.IsEnd() || last->IsSelected())
        return last;
    // With nothing selected there is nothing to walk back to.
    if (DGTreeViewGetSelCount(GetHostDialogId(), GetHostItemId()) <= 0)
        return MakeEnd(mode);
    // The last item is not selected, so it is missing from the host's selection list and the step
    // back lands on that list's last entry.
    --last;
    return last;
}

TreeViewControl::const_iterator TreeViewControl::ReverseBegin(int32_t mode) const
{
    return const_cast<TreeViewControl*>(this)->ReverseBegin(mode);
}

TreeViewControl::iterator TreeViewControl::MakeIterator(uint32_t treeItem, int32_t mode)
{
    return iterator(new Node(GetVuve(), treeItem), mode);
}

TreeViewControl::const_iterator TreeViewControl::MakeIterator(uint32_t treeItem, int32_t mode) const
{
    return const_cast<TreeViewControl*>(this)->MakeIterator(treeItem, mode);
}

// Handle 0 addresses all items at once, here and in DeselectAll.
void TreeViewControl::SelectAll() { DGTreeViewSelectItem(GetHostDialogId(), GetHostItemId(), 0); }

void TreeViewControl::DeselectAll() { DGTreeViewDeselectItem(GetHostDialogId(), GetHostItemId(), 0); }

// Opens the item, then its descendants, parents first. An end iterator means the whole tree below
// the root item; the recursive calls always pass a real child.
void TreeViewControl::ExpandAll(const iterator& from)
{
    iterator item = from.IsEnd() ? Begin(kDepthFirst) : from;
    if (item.IsEnd())
        return;
    item->Expand(true);
    iterator end = item->EndChildren();
    for (iterator child = item->BeginChildren(); child != end; ++child)
        ExpandAll(child);
}

void TreeViewControl::CollapseAll(const iterator& from)
{
    iterator item = from.IsEnd() ? Begin(kDepthFirst) : from;
    if (item.IsEnd())
        return;
    iterator end = item->EndChildren();
    for (iterator child = item->BeginChildren(); child != end; ++child)
        CollapseAll(child);
    // Closed after its descendants, so that opening it again later shows the inner items
    // collapsed.
    item->Expand(false);
}

// Lists nodes from the start item down, parents before their children. A start other than the root
// item can be listed itself. With an end iterator or the root item as start, the root is not
// listed and only what lies below it is considered.
void TreeViewControl::CollectItems(std::vector<Node>& list, bool selectedOnly, bool coversDescendants, bool branches,
                                   bool leaves, const iterator& start)
{
    iterator top = Begin(kDepthFirst);
    if (!start.IsEnd() && start != top) {
        CollectFrom(list, *start, selectedOnly, coversDescendants, branches, leaves);
        return;
    }
    if (top.IsEnd())
        return;
    // The root's own selection still counts: if it is selected and selection covers descendants,
    // the children are taken without being selected themselves.
    bool childrenSelectedOnly = selectedOnly && (!top->IsSelected() || !coversDescendants);
    iterator end = top->EndChildren();
    for (iterator child = top->BeginChildren(); child != end; ++child)
        CollectFrom(list, *child, childrenSelectedOnly, coversDescendants, branches, leaves);
}

void TreeViewControl::CollectFrom(std::vector<Node>& list, const Node& node, bool selectedOnly,
                                  bool coversDescendants, bool branches, bool leaves)
{
    bool selected = node.IsSelected();
    // With neither branches nor leaves asked for, a selected item is listed whatever its kind and
    // the search stops there: a selected child of a selected item is not listed separately.
    if (selectedOnly && selected && !coversDescendants && !branches && !leaves) {
        list.push_back(node);
        return;
    }
    const_iterator end = node.EndChildren();
    const_iterator child = node.BeginChildren();
    if (!selectedOnly || selected) {
        // A branch is an item that has children at this moment, expanded or not; any other is a
        // leaf.
        bool hasChildren = child != end;
        if ((hasChildren && branches) || (!hasChildren && leaves))
            list.push_back(node);
    }
    // Once a selected item covers its descendants, the flag turns false and stays false all the
    // way down. Otherwise each child has to be selected itself.
    bool childrenSelectedOnly = selectedOnly && (!selected || !coversDescendants);
    for (; child != end; ++child)
        CollectFrom(list, *child, childrenSelectedOnly, coversDescendants, branches, leaves);
}

int32_t TreeViewControl::GetItemCount() const { return DGTreeViewGetItemCount(GetHostDialogId(), GetHostItemId()); }

// Returns the tracked root, inserting it at the bottom of the top level on first use. If the host
// refuses, the result is null and the next call tries again. The control owns the node, so the
// pointer is valid only until the root is deleted.
TreeViewControl::Node* TreeViewControl::GetRootNode()
{
    if (rootNode_ == nullptr) {
        uint32_t root = DGTreeViewInsertItem(GetHostDialogId(), GetHostItemId(), 0, kDGTreeViewBottom);
        if (root != kNoItem)
            rootNode_.reset(new Node(GetVuve(), root));
    }
    return rootNode_.get();
}

void TreeViewControl::DeleteTrackedItem()
{
    if (rootNode_ == nullptr)
        return;
    DGTreeViewDeleteItem(GetHostDialogId(), GetHostItemId(), rootNode_->GetTreeItem());
    // Forgetting the node lets the next GetRootNode insert a new root instead of using a deleted
    // item.
    rootNode_.reset();
}

void TreeViewControl::EnableDraw(bool enable)
{
    if (enable)
        DGTreeViewEnableDraw(GetHostDialogId(), GetHostItemId());
    else
        DGTreeViewDisableDraw(GetHostDialogId(), GetHostItemId());
}

// The host deletes the item's subtree with it, so the walk goes on past the subtree: from the item
// itself, depth first, it would step onto the first child, which is gone.
TreeViewControl::iterator TreeViewControl::Erase(const iterator& position)
{
    if (position.IsEnd())
        throw std::out_of_range("");
    // Everything asked of this item has to be asked before the deletion below, as its relations
    // are gone afterwards.
    const Node& erased = *position;
    uint32_t next = kNoItem;
    switch (position.GetMode()) {
    case kDepthFirst:
        next = erased.FindAfterSubtree();
        break;
    case kSiblings:
        next = erased.GetRelated(erased.GetTreeItem(), kDGTreeViewNextSibling);
        break;
    case kSelectedOnly:
        // The search for the next selected item starts past the subtree, so selected descendants,
        // which are deleted too, are not returned.
        next = erased.FindAfterSubtree();
        if (next != kNoItem)
            next = DGTreeViewGetSelected(GetHostDialogId(), GetHostItemId(), next);
        break;
    case kHostOrder:
        // Host order continues after the last descendant, the last item to go with the subtree.
        next = erased.GetRelated(erased.FindLastDescendant(erased.GetTreeItem()), kDGTreeViewNextItem);
        break;
    default:
        break;
    }
    iterator result = MakeIterator(next, position.GetMode());
    DGTreeViewDeleteItem(GetHostDialogId(), GetHostItemId(), erased.GetTreeItem());
    // If the root itself was erased, it must not stay tracked; a later walk then inserts a new
    // one.
    if (rootNode_ != nullptr && rootNode_->GetTreeItem() == erased.GetTreeItem())
        rootNode_.reset();
    return result;
}

// Inserts an item ahead of the position and returns a depth-first iterator to it, whatever the
// position's mode. An end position appends a last child to the root; if no root can be made, the
// result is an end iterator.
TreeViewControl::iterator TreeViewControl::InsertBefore(const iterator& position)
{
    if (position.IsEnd()) {
        iterator root = Begin(kDepthFirst);
        if (root.IsEnd())
            return root;
        return root->AppendChild();
    }
    uint32_t inserted = kNoItem;
    if (position == Begin(kDepthFirst)) {
        // Nothing goes ahead of the root item, so the new item becomes its first child.
        inserted = DGTreeViewInsertItem(GetHostDialogId(), GetHostItemId(), position->GetTreeItem(),
                                        kDGTreeViewInsertFirst);
    } else {
        uint32_t parent = position->GetRelated(position->GetTreeItem(), kDGTreeViewParent);
        // Other top-level items have no parent item to insert under.
        if (parent == 0)
            throw std::out_of_range("");
        // The host inserts after a given sibling, so the previous one serves as the place. With
        // children A and B, inserting before B passes A, and inserting before A passes
        // kDGTreeViewInsertFirst.
        uint32_t previous = position->GetRelated(position->GetTreeItem(), kDGTreeViewPrevSibling);
        inserted = DGTreeViewInsertItem(GetHostDialogId(), GetHostItemId(), parent,
                                        previous != kNoItem ? previous : kDGTreeViewInsertFirst);
    }
    return MakeIterator(inserted, kDepthFirst);
}

// The host's tree calls are given 16-bit ids, so the control's ids are narrowed here and in
// GetHostItemId.
int16_t TreeViewControl::GetHostDialogId() const { return static_cast<int16_t>(GetDialogId()); }

int16_t TreeViewControl::GetHostItemId() const { return static_cast<int16_t>(GetItemId(0)); }

}  // namespace morvaine
