// The tree view control: walks depth first, along siblings, over the selected items and along the
// host's order, forwards and backwards; expanding and collapsing subtrees; collecting items by
// selection and kind; erasing and inserting; the item message that opens or closes a whole subtree;
// and the root item the control keeps in the host tree.
#include "framework/runtime/TreeViewControl.h"

#include "tests/support/DialogTesting.h"
#include "framework/runtime/TextStyle.h"
#include "framework/foundation/StringSetting.h"
#include "standin/libs/Mouse.h"
#include "standin/libs/TreeViews.h"
#include "host/dg/Messages.h"
#include "host/dg/Mouse.h"
#include "host/dg/TreeView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using morvaine::ControlVuve;
using morvaine::kSelectedOnly;
using morvaine::String;
using morvaine::TreeViewControl;
using testsupport::Recorder;
using testsupport::TestPanel;
using standin::ItemKind;
using standin::ItemRect;
using iterator = TreeViewControl::iterator;

// The dialog item number of the tree view, shared by the control and the lookup of the host's
// state.
constexpr int16_t kTree = 6;

// Opens a dialog holding one tree view with a control on it. The tree starts empty; most tests
// fill it with BuildSample and then speak of items by name through items_, which maps each text to
// the host's item number.
class TreeViews : public testsupport::DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        AddItem(kTree, ItemKind::TreeView, ItemRect{10, 110, 200, 300});
        panel_ = std::make_unique<TestPanel>();
        Open(*panel_);
        // The control is made with plain new because the panel owns it; the fixture only keeps a
        // pointer.
        tree_ = new TreeViewControl(ControlVuve(kTree, panel_.get()));
    }
    void TearDown() override
    {
        // The panel and its control go before the base fixture's own teardown, the reverse of the
        // order in SetUp.
        panel_.reset();
        DialogFixture::TearDown();
    }

    // The host's side of the tree, so that tests can check what the control did and not only what
    // it reports.
    standin::TreeViewState& Host() { return *standin::FindTreeView(dialogId_, kTree); }

    // root [a [a1 [a11], a2], b [b1], c], made through the control in depth-first order, so that a new
    // host tree numbers the items 1 to 8 in that order.
    void BuildSample()
    {
        // Begin makes the root item when the control has none, so this call starts the tree.
        iterator root = tree_->Begin(0);
        Name(root, "root");
        iterator a = Child(root, "a");
        iterator a1 = Child(a, "a1");
        Child(a1, "a11");
        Child(a, "a2");
        iterator b = Child(root, "b");
        Child(b, "b1");
        Child(root, "c");
        // Describe puts children in brackets, a plus before an expanded item and a star after a
        // selected one. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Host().Describe(), "root [a [a1 [a11], a2], b [b1], c]");
    }
    // Sets the text and records the item number under it. Names must be unique within a tree,
    // since a second use replaces the earlier number.
    void Name(const iterator& at, const std::string& name)
    {
        at->SetText(String(name.c_str()));
        items_[name] = at->GetTreeItem();
    }
    iterator Child(const iterator& parent, const std::string& name)
    {
        iterator child = parent->AppendChild();
        Name(child, name);
        return child;
    }
    // Throws std::out_of_range for a name that was not recorded through Name. Mode 0 walks depth
    // first, 1 along siblings, kSelectedOnly over the selection and 3 in the host's order.
    iterator At(const std::string& name, int32_t mode = 0) { return tree_->MakeIterator(items_.at(name), mode); }
    // The texts from the iterator on, moving forwards until the end.
    static std::vector<std::string> Forwards(iterator it)
    {
        std::vector<std::string> texts;
        for (; !it.IsEnd(); ++it)
            texts.push_back(it->GetText().GetCString());
        return texts;
    }
    static std::vector<std::string> Texts(const std::vector<TreeViewControl::Node>& nodes)
    {
        std::vector<std::string> texts;
        for (const TreeViewControl::Node& node : nodes)
            texts.push_back(node.GetText().GetCString());
        return texts;
    }
    // Adds to the selection: selecting one item leaves the others selected.
    void Select(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            At(name)->Select(true);
    }
    // The calls of one name logged since the last ClearLog, as their tree item's texts.
    std::vector<std::string> Calls(const std::string& name)
    {
        std::vector<std::string> texts;
        for (const standin::DialogCall& call : Store().GetCalls(name)) {
            // The detail must begin with the item number; stoul reads that number and ignores what
            // follows it.
            uint32_t number = static_cast<uint32_t>(std::stoul(call.detail));
            // The map is keyed by name, so the number is searched for. A number without a recorded
            // name adds nothing to the result.
            for (const auto& [text, item] : items_)
                if (item == number)
                    texts.push_back(text);
        }
        return texts;
    }

    std::unique_ptr<TestPanel> panel_;
    TreeViewControl* tree_ = nullptr;  // the panel's
    std::map<std::string, uint32_t> items_;
};

TEST_F(TreeViews, WalksDepthFirstAndBackwards)
{
    BuildSample();
    const std::vector<std::string> order = {"root", "a", "a1", "a11", "a2", "b", "b1", "c"};
    EXPECT_EQ(Forwards(tree_->Begin(0)), order);
    EXPECT_EQ(Forwards(tree_->Begin(3)), order) << "the host's own order";

    for (int32_t mode : {0, 3}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> backwards;
        iterator it = tree_->ReverseBegin(mode);
        // The test for the first item stands between recording and stepping back, because stepping
        // back from the first item throws. Comparing with Begin(0) also works in mode 3, since
        // iterators compare by item and not by mode.
        for (;; --it) {
            backwards.push_back(it->GetText().GetCString());
            if (it == tree_->Begin(0))
                break;
        }
        EXPECT_EQ(backwards, std::vector<std::string>(order.rbegin(), order.rend()));
        EXPECT_THROW(--it, std::out_of_range) << "nothing before the first item";
    }

    // An iterator made on kNoItem is already an end, one that never stood on an item, yet it can
    // still step back onto the last one.
    iterator fromEnd = tree_->MakeIterator(TreeViewControl::kNoItem, 3);
    --fromEnd;
    EXPECT_EQ(fromEnd->GetText(), String("c")) << "backwards from the end along the host's order";

    // This is a copy of the node, so advancing it moves no iterator. The step past the last item
    // returns false and turns the node into an end; a further step throws.
    TreeViewControl::Node last = *At("c");
    EXPECT_FALSE(last.Advance(0));
    EXPECT_TRUE(last.IsEnd());
    EXPECT_EQ(last.GetTreeItem(), items_.at("c")) << "the end keeps the item it stood on";
    EXPECT_THROW(last.Advance(0), std::out_of_range);
}

TEST_F(TreeViews, ReverseWalksStartAtTheLastItemAndWithoutASelectionAtTheEnd)
{
    BuildSample();
    ASSERT_EQ(items_.at("a2"), 5u);
    EXPECT_EQ(tree_->ReverseBegin(0)->GetText(), String("c")) << "not item 5, a2";
    EXPECT_EQ(tree_->ReverseBegin(3)->GetText(), String("c"));
    EXPECT_EQ(tree_->ReverseBegin(1)->GetText(), String("c")) << "the root item's last child";
    // A mode that names no walk gives the end.
    EXPECT_TRUE(tree_->ReverseBegin(9) == tree_->End());

    // Declared outside the macro so that it can be checked afterwards, and placed on a real item
    // so that only the assignment can make it the end.
    iterator none = tree_->Begin(0);
    EXPECT_NO_THROW(none = tree_->ReverseBegin(kSelectedOnly));
    EXPECT_TRUE(none == tree_->End()) << "nothing selected";
    // An end still remembers the mode it was asked for.
    EXPECT_EQ(none.GetMode(), kSelectedOnly);

    // The walk goes by place in the tree, not by the order of selecting: b stands after a1, so the
    // reverse walk meets it first.
    Select({"b", "a1"});
    iterator selected = tree_->ReverseBegin(kSelectedOnly);
    EXPECT_EQ(selected->GetText(), String("b"));
    --selected;
    EXPECT_EQ(selected->GetText(), String("a1"));
    EXPECT_THROW(--selected, std::out_of_range) << "before the first selected item";

    Select({"c"});
    EXPECT_EQ(tree_->ReverseBegin(kSelectedOnly)->GetText(), String("c")) << "the last item is itself selected";
}

TEST_F(TreeViews, ModesWalkSiblingsAndSelectedItems)
{
    BuildSample();
    // The sibling walk starts at the root item's first child, so neither the root nor any deeper
    // item is listed.
    EXPECT_EQ(Forwards(tree_->Begin(1)), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(tree_->Begin(kSelectedOnly) == tree_->End());
    // Selected from the bottom up on purpose; the walk still returns them in tree order.
    Select({"b1", "a11", "a"});
    EXPECT_EQ(Forwards(tree_->Begin(kSelectedOnly)), (std::vector<std::string>{"a", "a11", "b1"}));
    EXPECT_TRUE(tree_->Begin(5) == tree_->End());

    tree_->SelectAll();
    // SelectAll takes in the root item too, hence 8 and not 7.
    EXPECT_EQ(Forwards(tree_->Begin(kSelectedOnly)).size(), 8u);
    tree_->DeselectAll();
    EXPECT_TRUE(tree_->Begin(kSelectedOnly) == tree_->End());
    // The count covers every item with the root, and clearing the selection does not change it.
    EXPECT_EQ(tree_->GetItemCount(), 8);
}

TEST_F(TreeViews, NodesReachChildrenAndParents)
{
    BuildSample();
    iterator leaf = At("a11");
    EXPECT_TRUE(leaf->BeginChildren() == leaf->EndChildren()) << "a childless item";
    iterator a = At("a");
    std::vector<std::string> children;
    // Walking the children stays on one level: a11, a child of a1, does not appear.
    for (iterator child = a->BeginChildren(); child != a->EndChildren(); ++child)
        children.push_back(child->GetText().GetCString());
    EXPECT_EQ(children, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(leaf->GetParent()->GetText(), String("a1"));
    // The parent comes back as a sibling-mode iterator although the leaf was reached in mode 0.
    EXPECT_EQ(leaf->GetParent().GetMode(), 1);
    // Nothing stands above the root item, so its parent is an end.
    EXPECT_TRUE(tree_->Begin(0)->GetParent().IsEnd());
    EXPECT_TRUE(tree_->Begin(0)->IsTopLevel());
    EXPECT_FALSE(a->IsTopLevel());

    const TreeViewControl& constant = *tree_;
    TreeViewControl::const_iterator first = constant.Begin(0)->BeginChildren();
    EXPECT_TRUE(first == a) << "a const iterator compares with an iterator";
    EXPECT_EQ(first->GetText(), String("a"));
}

TEST_F(TreeViews, IteratorsCompareByItemAndTheEndComesFirst)
{
    BuildSample();
    iterator a = At("a");
    iterator b = At("b");
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // The end sorts before every item, though a walk reaches it last. It is not less than itself,
    // which keeps the ordering strict.
    EXPECT_TRUE(tree_->End() < a);
    EXPECT_FALSE(a < tree_->End());
    EXPECT_FALSE(tree_->End() < tree_->End());
    // In sibling mode c is the last, so one step gives an end that still keeps c and yet equals
    // the plain end.
    iterator past = At("c", 1);
    ++past;
    EXPECT_TRUE(past == tree_->End()) << "ends are equal whatever item they keep";
    EXPECT_THROW(*past, std::out_of_range);
    EXPECT_THROW(++past, std::out_of_range);

    iterator walker = At("a1");
    // The postfix step returns the old position and moves only the walker.
    iterator old = walker++;
    EXPECT_EQ(old->GetText(), String("a1"));
    EXPECT_EQ(walker->GetText(), String("a11"));
}

TEST_F(TreeViews, ExpandAllAndCollapseAllTakeWholeSubtrees)
{
    BuildSample();
    // Drops the calls made while the sample was built, so that the lists below hold only the
    // expansions.
    Store().ClearLog();
    tree_->ExpandAll(tree_->End());
    EXPECT_EQ(Calls("DGTreeViewExpandItem"),
              (std::vector<std::string>{"root", "a", "a1", "a11", "a2", "b", "b1", "c"}))
        << "the end stands for the whole tree; each item before its children";
    for (iterator it = tree_->Begin(0); !it.IsEnd(); ++it)
        EXPECT_TRUE(it->IsExpanded()) << it->GetText().GetCString();

    Store().ClearLog();
    tree_->CollapseAll(At("a"));
    EXPECT_EQ(Calls("DGTreeViewCollapseItem"), (std::vector<std::string>{"a11", "a1", "a2", "a"}))
        << "each item after its children";
    // Only the subtree of a was closed; the root item, b, b1 and c keep the state ExpandAll gave
    // them.
    EXPECT_EQ(Host().Describe(), "+root [a [a1 [a11], a2], +b [+b1], +c]");
}

TEST_F(TreeViews, CollectItemsFollowsTheSelectionRules)
{
    BuildSample();
    Select({"a", "a11", "b1"});
    // With selectedOnly, covers lets a selected item stand for everything under it. The flags
    // branches and leaves choose items with and without children. With neither of the two, only
    // the topmost selected items count: a11 is left out because a, above it, is selected.
    struct Case {
        const char* name;
        bool selectedOnly;
        bool covers;
        bool branches;
        bool leaves;
        const char* start;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the topmost selected items", true, false, false, false, "", {"a", "b1"}},
        {"leaves selected or under a selected item", true, true, false, true, "", {"a11", "a2", "b1"}},
        {"selected leaves", true, false, false, true, "", {"a11", "b1"}},
        {"branches selected or under a selected item", true, true, true, false, "", {"a", "a1"}},
        {"every branch", false, false, true, false, "", {"a", "a1", "b"}},
        {"every leaf", false, false, false, true, "", {"a11", "a2", "b1", "c"}},
        {"every item", false, false, true, true, "", {"a", "a1", "a11", "a2", "b", "b1", "c"}},
        {"from the root item", false, false, false, true, "root", {"a11", "a2", "b1", "c"}},
        {"from an item", false, false, true, true, "b", {"b", "b1"}},
        {"from a selected item", true, false, false, false, "a", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeViewControl::Node> nodes;
        // The end stands for the whole tree. The root item is a starting point only and appears in
        // none of the expected lists, while another start such as b is collected itself.
        iterator start = *c.start == '\0' ? tree_->End() : At(c.start);
        tree_->CollectItems(nodes, c.selectedOnly, c.covers, c.branches, c.leaves, start);
        EXPECT_EQ(Texts(nodes), c.expected);
    }

    // With the root item selected, c qualifies although neither it nor any other item above it is
    // selected.
    Select({"root"});
    std::vector<TreeViewControl::Node> all;
    tree_->CollectItems(all, true, true, false, true, tree_->Begin(0));
    EXPECT_EQ(Texts(all), (std::vector<std::string>{"a11", "a2", "b1", "c"})) << "under the selected root item";
}

TEST_F(TreeViews, ErasingMovesOnPastTheErasedSubtree)
{
    struct Case {
        const char* name;
        const char* erased;
        int32_t mode;
        std::vector<std::string> selected;
        const char* next;  // "" for the end
        const char* after;
    };
    // In the selected row the walk would go from a1 to a11, but a11 is erased along with a1, so
    // the iterator lands on b1. Erasing a along siblings or in the host's order likewise moves to
    // b, past all of a's subtree.
    const Case cases[] = {
        {"depth first", "a1", 0, {}, "a2", "root [a [a2], b [b1], c]"},
        {"depth first, the last item", "c", 0, {}, "", "root [a [a1 [a11], a2], b [b1]]"},
        {"depth first, up to the next branch", "a2", 0, {}, "b", "root [a [a1 [a11]], b [b1], c]"},
        {"siblings", "a", 1, {}, "b", "root [b [b1], c]"},
        {"selected items", "a1", 2, {"a1", "a11", "b1"}, "b1", "root [a [a2], b [b1*], c]"},
        {"the host's order", "a", 3, {}, "b", "root [b [b1], c]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh tree. The host is emptied directly, then the control is made to
        // forget its root item, so that BuildSample creates a new one instead of using a number
        // the host no longer holds.
        Host().Delete(0);
        tree_->DeleteTrackedItem();
        items_.clear();
        BuildSample();
        Select(c.selected);
        iterator next = tree_->Erase(At(c.erased, c.mode));
        if (*c.next == '\0') {
            EXPECT_TRUE(next.IsEnd());
        } else {
            // Must be an ASSERT, because the next line dereferences the iterator and an end throws
            // there.
            ASSERT_FALSE(next.IsEnd());
            EXPECT_EQ(next->GetText(), String(c.next));
        }
        // The returned iterator goes on in the mode of the one passed in.
        EXPECT_EQ(next.GetMode(), c.mode);
        EXPECT_EQ(Host().Describe(), c.after);
    }
    EXPECT_THROW(tree_->Erase(tree_->End()), std::out_of_range);
}

TEST_F(TreeViews, ErasingTheRootItemLetsTheNextBeginMakeAnother)
{
    BuildSample();
    // The whole tree goes with its root item, so nothing is left to move on to.
    EXPECT_TRUE(tree_->Erase(tree_->Begin(0)).IsEnd());
    EXPECT_EQ(Host().GetCount(), 0u);
    iterator root = tree_->Begin(0);
    ASSERT_FALSE(root.IsEnd());
    // The host does not use numbers again: the new root item's number is above c's, the highest of
    // the sample.
    EXPECT_GT(root->GetTreeItem(), items_.at("c")) << "a new root item";
    EXPECT_EQ(Host().GetCount(), 1u);
}

TEST_F(TreeViews, InsertBeforeTakesThePlaceTheIteratorStandsOn)
{
    BuildSample();
    // Inserting before the end appends a last child to the root item.
    iterator appended = tree_->InsertBefore(tree_->End());
    Name(appended, "end");
    EXPECT_EQ(appended.GetMode(), 1);
    // Nothing can be placed before the root item, so the new item becomes its first child instead.
    iterator first = tree_->InsertBefore(tree_->Begin(0));
    Name(first, "first");
    EXPECT_EQ(first.GetMode(), 0);
    Store().ClearLog();
    Name(tree_->InsertBefore(At("b")), "before b");
    // The host inserts after a given sibling, so the control passes a, the item in front of b. The
    // detail reads parent, previous sibling and new item.
    EXPECT_EQ(Store().GetCalls("DGTreeViewInsertItem").at(0).detail,
              std::to_string(items_.at("root")) + " " + std::to_string(items_.at("a")) + " = " +
                  std::to_string(items_.at("before b")))
        << "after b's previous sibling";
    // a1 is a first child and has no previous sibling; the new item still has to land in front of
    // it.
    Name(tree_->InsertBefore(At("a1")), "before a1");
    EXPECT_EQ(Host().Describe(), "root [first, a [before a1, a1 [a11], a2], before b, b [b1], c, end]");

    // Made straight through the host, beside the control's root item and outside its subtree.
    uint32_t stranger = DGTreeViewInsertItem(dialogId_, kTree, 0, kDGTreeViewInsertLast);
    EXPECT_THROW(tree_->InsertBefore(tree_->MakeIterator(stranger, 0)), std::out_of_range)
        << "another top-level item has no parent to insert under";

    // Like tree_, this control belongs to the panel and is not deleted here.
    auto* lost = new TreeViewControl(ControlVuve(1, panel_.get()));
    EXPECT_TRUE(lost->InsertBefore(lost->End()).IsEnd()) << "a button has no tree";
}

TEST_F(TreeViews, AnItemMessageWithTheOptionKeyOpensOrClosesTheWholeSubtree)
{
    BuildSample();
    std::vector<std::string> journal;
    Recorder recorder("tree", journal);
    tree_->Subscribe(&recorder);
    DGTreeViewChangeMsgData change;
    change.action = kDGTreeViewItemExpanded;
    change.treeItem = items_.at("a");

    // The drawing, opening and redrawing calls a message made.
    auto drawing = [] {
        std::vector<std::string> calls;
        for (const standin::DialogCall& call : Store().GetLog())
            if (call.name == "DGTreeViewDisableDraw" || call.name == "DGTreeViewEnableDraw" ||
                call.name == "DGTreeViewExpandItem" || call.name == "DGTreeViewRedrawItem" ||
                call.name == "DGRedrawItem")
                calls.push_back(call.name + " " + call.detail);
        Store().ClearLog();
        return calls;
    };

    Store().ClearLog();
    // Without the option key the control leaves the subtree and the drawing alone.
    Store().SendMessage(dialogId_, kDGMsgItemChange, kTree, &change);
    EXPECT_EQ(Host().Describe(), "root [a [a1 [a11], a2], b [b1], c]") << "no option key";
    EXPECT_TRUE(drawing().empty());

    // The modifier stays set for all the messages that follow.
    standin::GetMouse().modifiers = kDGModifierOption;
    DGTreeViewChangeMsgData noItem;
    noItem.action = kDGTreeViewItemExpanded;
    DGTreeViewChangeMsgData stranger = change;
    // The sample's items are numbered 1 to 8, so the tree holds no item 99.
    stranger.treeItem = 99;
    struct Case {
        const char* name;
        DGTreeViewChangeMsgData* data;
        std::string redraw;
    };
    // Drawing is switched off and on again even when there is nothing to open. The redraw then
    // depends on the message: one that names an item redraws that item, even an unknown one, and
    // otherwise the whole dialog item is redrawn.
    for (const Case& c : {Case{"no message data", nullptr, "DGRedrawItem "},
                          Case{"no item", &noItem, "DGRedrawItem "},
                          Case{"an item the tree does not hold", &stranger, "DGTreeViewRedrawItem 99"}}) {
        SCOPED_TRACE(c.name);
        Store().SendMessage(dialogId_, kDGMsgItemChange, kTree, c.data);
        EXPECT_EQ(Host().Describe(), "root [a [a1 [a11], a2], b [b1], c]");
        EXPECT_EQ(drawing(), (std::vector<std::string>{"DGTreeViewDisableDraw ", "DGTreeViewEnableDraw ", c.redraw}));
        // Each disable must be matched by an enable, or the tree would stay undrawn.
        EXPECT_EQ(Host().drawDisabled, 0);
    }

    Store().SendMessage(dialogId_, kDGMsgItemChange, kTree, &change);
    EXPECT_EQ(Host().Describe(), "root [+a [+a1 [+a11], +a2], b [b1], c]");
    const std::string a = std::to_string(items_.at("a"));
    // All four openings happen between one disable and one enable, parents before children, and a
    // single redraw of the changed item follows.
    EXPECT_EQ(drawing(), (std::vector<std::string>{"DGTreeViewDisableDraw ", "DGTreeViewExpandItem " + a,
                                                   "DGTreeViewExpandItem " + std::to_string(items_.at("a1")),
                                                   "DGTreeViewExpandItem " + std::to_string(items_.at("a11")),
                                                   "DGTreeViewExpandItem " + std::to_string(items_.at("a2")),
                                                   "DGTreeViewEnableDraw ", "DGTreeViewRedrawItem " + a}));

    change.action = kDGTreeViewItemCollapsed;
    change.treeItem = items_.at("a1");
    Store().SendMessage(dialogId_, kDGMsgItemChange, kTree, &change);
    // Closing a1 takes a11 with it but leaves a and a2 open.
    EXPECT_EQ(Host().Describe(), "root [+a [a1 [a11], +a2], b [b1], c]");
    // One message without the option key, three in the loop, then one opening and one closing.
    EXPECT_EQ(journal.size(), 6u) << "the subscribers hear of every message";
    EXPECT_EQ(journal.at(0), "tree ITEV");
    // The recorder is a local and the control outlives it, so it has to be taken off the control
    // before the test returns.
    tree_->Unsubscribe(&recorder);
}

TEST_F(TreeViews, NodesReadAndWriteTheirItems)
{
    iterator root = tree_->Begin(0);
    root->SetText(String("top"));
    // GetValue hands over a new setting, which the caller frees.
    std::unique_ptr<morvaine::Setting> value(root->GetValue());
    ASSERT_NE(dynamic_cast<morvaine::StringSetting*>(value.get()), nullptr);
    String text;
    value->GetText(text);
    EXPECT_EQ(text, String("top"));
    const morvaine::StringSetting other(String("renamed"));
    root->SetValue(&other);
    EXPECT_EQ(root->GetText(), String("renamed"));

    root->SetColor(morvaine::Colour(0.5, 0.25, 1.0));
    // A reference to the host's own item, so the later checks through it see each change as it is
    // made.
    const standin::TreeItem& host = *Host().Find(root->GetTreeItem());
    // Channels are scaled to 65535 and cut off, not rounded: 0.5 gives 32767.5 and so 32767, and
    // 0.25 gives 16383.
    EXPECT_EQ(host.red, 32767);
    EXPECT_EQ(host.blue, 65535);
    EXPECT_EQ(root->GetColor(), morvaine::Colour(uint16_t{32767}, uint16_t{16383}, uint16_t{65535}));
    morvaine::TextStyle style;
    style.SetItalic(true);
    style.SetColour(morvaine::Colour(1.0, 0.0, 0.0));
    root->SetStyle(style);
    // The italic face reaches the host as its own style value 32, and the same call carries the
    // style's colour.
    EXPECT_EQ(host.style, 32);
    EXPECT_EQ(host.red, 65535);

    root->SetUserData(99);
    EXPECT_EQ(root->GetUserData(), 99);
    root->Expand(true);
    EXPECT_TRUE(root->IsExpanded());
    root->Select(true);
    EXPECT_TRUE(root->IsSelected());
    root->Select(false);
    EXPECT_FALSE(root->IsSelected());
    root->Redraw();
    EXPECT_EQ(host.redraws, 1);
}

TEST_F(TreeViews, TheControlKeepsItsRootItemInTheHostTree)
{
    // The control as a whole has no value; only its nodes do.
    EXPECT_EQ(tree_->GetValue(0, 0), nullptr);
    Store().ClearLog();
    uint32_t root = tree_->Begin(0)->GetTreeItem();
    // A second Begin, even in another mode, finds the root item already there and inserts nothing.
    tree_->Begin(1);
    ASSERT_EQ(Store().GetCalls("DGTreeViewInsertItem").size(), 1u) << "made once";
    EXPECT_EQ(Store().GetCalls("DGTreeViewInsertItem")[0].detail, "0 0 = " + std::to_string(root));
    tree_->GetRootNode()->AppendChild();

    // This copy is held by the test, unlike tree_, which belongs to the panel.
    std::unique_ptr<TreeViewControl> copy(tree_->Clone());
    EXPECT_EQ(copy->Begin(0)->GetTreeItem(), root) << "the copy shares the root item";
    // The two insertions are the root item and the child appended above; copying the control added
    // none.
    EXPECT_EQ(Store().GetCalls("DGTreeViewInsertItem").size(), 2u);
    copy.reset();
    EXPECT_EQ(Host().GetCount(), 2u) << "the root item outlives a control";

    tree_->DeleteTrackedItem();
    EXPECT_EQ(Host().GetCount(), 0u) << "the root item with everything under it";
    // With no root item left, a second call has nothing to delete, and the next Begin makes a new
    // one.
    tree_->DeleteTrackedItem();
    EXPECT_NE(tree_->Begin(0)->GetTreeItem(), root);
}

}  // namespace
