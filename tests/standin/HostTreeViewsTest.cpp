// The host's tree views: items inserted by position codes, the relations between items, deletion of
// whole subtrees, expansion, selection and the other item data, the log of the calls, and the user's
// selection of tree items.
#include "tests/support/HostFixture.h"
#include "standin/libs/DialogActions.h"
#include "standin/libs/Dialogs.h"
#include "standin/libs/Mouse.h"
#include "standin/libs/TreeViews.h"
#include "host/dg/Messages.h"
#include "host/dg/Mouse.h"
#include "host/dg/TreeView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using standin::DialogAction;
using standin::ItemKind;

constexpr int16_t kTree = 3;

// Each test gets a dialog with an empty tree as item 3 and a button as item 1, the latter for
// calls that must find no tree. Tests speak of tree items by name, and the two maps translate
// between names and the numbers the host hands out.
class HostTreeViews : public testsupport::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        standin::HostDialog& dialog = Store().CreateDialog(7100, "Tree");
        dialogId_ = dialog.id;
        standin::DialogItem tree;
        tree.kind = ItemKind::TreeView;
        Store().SetItem(dialogId_, kTree, tree);
        standin::DialogItem button;
        button.kind = ItemKind::Button;
        Store().SetItem(dialogId_, 1, button);
    }

    static standin::DialogStore& Store() { return standin::GetDialogStore(); }
    // Dereferenced unchecked, so it may be called only while the dialog and its tree exist. It
    // reads the state directly and leaves no entry in the log.
    standin::TreeViewState& Tree() { return *standin::FindTreeView(dialogId_, kTree); }

    // A named item under the parent (by name; "" for the top level) at the position.
    uint32_t Add(const std::string& name, const std::string& parent, uint32_t position = kDGTreeViewInsertLast)
    {
        // Parent 0 stands for the top level. A parent's name is looked up with at(), which throws
        // if it was not added before, so parents must come first.
        uint32_t number = DGTreeViewInsertItem(dialogId_, kTree, parent.empty() ? 0 : items_.at(parent), position);
        DGTreeViewSetItemText(dialogId_, kTree, number, GS::UniString(name.c_str()));
        // A name used twice would replace the first number here, so a second item with the same
        // text has to be inserted without this helper.
        items_[name] = number;
        names_[number] = name;
        return number;
    }
    // Turns a number back into its name. A number without a name is given as digits, so the top
    // level reads "0", and kDGTreeViewNoItem reads "none". Deleted items keep their names here.
    std::string Name(uint32_t number) const
    {
        auto found = names_.find(number);
        return found == names_.end() ? (number == kDGTreeViewNoItem ? "none" : std::to_string(number)) : found->second;
    }
    // The tree of the relation tests: a [a1 [a11], a2], b [b1], built out of order so that item numbers do
    // not follow the depth-first order.
    void BuildSample()
    {
        // The numbers are given in the order b, a, a2, b1, a1, a11, while the depth-first order is
        // a, a1, a11, a2, b, b1. A search that went by number would therefore fail the tests.
        Add("b", "");
        Add("a", "", kDGTreeViewInsertFirst);
        Add("a2", "a");
        Add("b1", "b");
        Add("a1", "a", kDGTreeViewInsertFirst);
        Add("a11", "a1");
    }

    int16_t dialogId_ = 0;
    std::map<std::string, uint32_t> items_;
    std::map<uint32_t, std::string> names_;
};

TEST_F(HostTreeViews, ItemsGoWhereThePositionCodesSay)
{
    Add("root", "", kDGTreeViewBottom);
    Add("last", "root", kDGTreeViewInsertLast);
    Add("first", "root", kDGTreeViewInsertFirst);
    // An item number as the position means directly behind that sibling, so "middle" lands between
    // "first" and "last".
    Add("middle", "root", items_.at("first"));
    Add("end", "root", kDGTreeViewBottom);
    EXPECT_EQ(Tree().Describe(), "root [first, middle, last, end]");

    EXPECT_EQ(DGTreeViewInsertItem(dialogId_, kTree, 999, kDGTreeViewInsertLast), kDGTreeViewNoItem)
        << "no such parent";
    // The root is its own parent's child but not a child of itself, so it cannot serve as a
    // position under itself.
    EXPECT_EQ(DGTreeViewInsertItem(dialogId_, kTree, items_.at("root"), items_.at("root")), kDGTreeViewNoItem)
        << "the position names no child of the parent";
    EXPECT_EQ(DGTreeViewInsertItem(dialogId_, 1, 0, 0), kDGTreeViewNoItem) << "a button has no tree";
    // The three refused insertions added nothing; the five named items remain.
    EXPECT_EQ(DGTreeViewGetItemCount(dialogId_, kTree), 5);
}

TEST_F(HostTreeViews, RelationsNameSiblingsParentsChildrenAndTheDepthFirstNeighbours)
{
    BuildSample();
    ASSERT_EQ(Tree().Describe(), "a [a1 [a11], a2], b [b1]");
    struct Case {
        const char* from;
        int32_t relation;
        const char* expected;
    };
    // An empty name starts from 0, the level above the top items: its first child is "a" and its
    // last descendant "b1". An item without children is its own last descendant. The next and
    // previous items follow the depth-first order across levels, so "b" comes after "a2". The
    // unknown relation 99 gives no item.
    const Case cases[] = {
        {"a", kDGTreeViewNextSibling, "b"},
        {"b", kDGTreeViewNextSibling, "none"},
        {"a2", kDGTreeViewPrevSibling, "a1"},
        {"a1", kDGTreeViewPrevSibling, "none"},
        {"a11", kDGTreeViewParent, "a1"},
        {"a", kDGTreeViewParent, "0"},
        {"a", kDGTreeViewFirstChild, "a1"},
        {"a11", kDGTreeViewFirstChild, "none"},
        {"", kDGTreeViewFirstChild, "a"},
        {"a", kDGTreeViewLastDescendant, "a2"},
        {"a1", kDGTreeViewLastDescendant, "a11"},
        {"a2", kDGTreeViewLastDescendant, "a2"},
        {"", kDGTreeViewLastDescendant, "b1"},
        {"a11", kDGTreeViewNextItem, "a2"},
        {"a2", kDGTreeViewNextItem, "b"},
        {"b1", kDGTreeViewNextItem, "none"},
        {"", kDGTreeViewNextItem, "a"},
        {"b", kDGTreeViewPrevItem, "a2"},
        {"a2", kDGTreeViewPrevItem, "a11"},
        {"a", kDGTreeViewPrevItem, "none"},
        {"", kDGTreeViewPrevItem, "b1"},
        {"a", 99, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " relation " + std::to_string(c.relation));
        uint32_t from = *c.from == '\0' ? 0 : items_.at(c.from);
        EXPECT_EQ(Name(DGTreeViewGetItem(dialogId_, kTree, from, c.relation)), c.expected);
    }
    // A starting item that does not exist has no parent either, not even the top level's 0.
    EXPECT_EQ(DGTreeViewGetItem(dialogId_, kTree, 999, kDGTreeViewParent), kDGTreeViewNoItem);
}

TEST_F(HostTreeViews, DeletingAnItemDeletesItsSubtreeAndNumbersAreNotReused)
{
    BuildSample();
    uint32_t a1 = items_.at("a1");
    // Takes "a1" and its child "a11" out of the six items, which leaves four.
    DGTreeViewDeleteItem(dialogId_, kTree, a1);
    EXPECT_EQ(Tree().Describe(), "a [a2], b [b1]");
    EXPECT_EQ(DGTreeViewGetItemCount(dialogId_, kTree), 4);
    EXPECT_EQ(DGTreeViewGetItemText(dialogId_, kTree, items_.at("a11")), GS::UniString()) << "gone with its parent";
    // With "a1" gone, "a2" is the first child and has no sibling before it.
    EXPECT_EQ(DGTreeViewGetItem(dialogId_, kTree, items_.at("a2"), kDGTreeViewPrevSibling), kDGTreeViewNoItem);

    // "a11" was the last item added and so has the highest number; a new item that took over a
    // freed number could not exceed it.
    uint32_t added = Add("c", "");
    EXPECT_GT(added, items_.at("a11")) << "a new number";
    DGTreeViewDeleteItem(dialogId_, kTree, 0);
    EXPECT_EQ(DGTreeViewGetItemCount(dialogId_, kTree), 0) << "0 deletes every item";
}

TEST_F(HostTreeViews, SelectionIsReadInDepthFirstOrder)
{
    BuildSample();
    // Starting from 0 searches the whole tree, and with nothing selected there is no item to
    // return.
    EXPECT_EQ(DGTreeViewGetSelected(dialogId_, kTree, 0), kDGTreeViewNoItem);
    // Selected in the reverse of the depth-first order, so that reading them as a, a11, b1 cannot
    // come from the order of the calls.
    DGTreeViewSelectItem(dialogId_, kTree, items_.at("b1"));
    DGTreeViewSelectItem(dialogId_, kTree, items_.at("a11"));
    DGTreeViewSelectItem(dialogId_, kTree, items_.at("a"));
    EXPECT_EQ(Name(DGTreeViewGetSelected(dialogId_, kTree, 0)), "a");
    EXPECT_EQ(Name(DGTreeViewGetSelected(dialogId_, kTree, items_.at("a11"))), "a11") << "at or after";
    // "a2" is not selected itself, so the search goes on past it and past "b" to "b1".
    EXPECT_EQ(Name(DGTreeViewGetSelected(dialogId_, kTree, items_.at("a2"))), "b1");
    EXPECT_EQ(DGTreeViewGetSelCount(dialogId_, kTree), 3);
    uint32_t selected[2] = {};
    // Three items are selected but the array holds two; the return value is the number written,
    // not the number selected.
    ASSERT_EQ(DGTreeViewGetSelItems(dialogId_, kTree, selected, 2), 2) << "no more than asked for";
    EXPECT_EQ(Name(selected[0]), "a");
    EXPECT_EQ(Name(selected[1]), "a11");

    // Deselecting a parent leaves the selection of the items below it alone.
    DGTreeViewDeselectItem(dialogId_, kTree, items_.at("a"));
    EXPECT_EQ(Tree().Describe(), "a [a1 [a11*], a2], b [b1*]");
    // Item 0 addresses the whole tree here, as it does for deletion, so all six items are selected
    // and then none.
    DGTreeViewSelectItem(dialogId_, kTree, 0);
    EXPECT_EQ(DGTreeViewGetSelCount(dialogId_, kTree), 6);
    DGTreeViewDeselectItem(dialogId_, kTree, 0);
    EXPECT_EQ(DGTreeViewGetSelCount(dialogId_, kTree), 0);
}

TEST_F(HostTreeViews, ItemDataAreKeptAndEveryCallIsLogged)
{
    uint32_t root = Add("root", "");
    // Drops the calls made by Add, so that the list compared at the end starts with the expansion.
    Store().ClearLog();
    DGTreeViewExpandItem(dialogId_, kTree, root);
    EXPECT_TRUE(DGTreeViewIsItemExpanded(dialogId_, kTree, root));
    DGTreeViewSetItemUserData(dialogId_, kTree, root, 42);
    EXPECT_EQ(DGTreeViewGetItemUserData(dialogId_, kTree, root), 42);
    DGTreeViewSetItemColor(dialogId_, kTree, root, 1, 2, 3);
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    // The sum alone does not tell the three parts apart; the logged "1 = 1 2 3" below checks each
    // in its place.
    DGTreeViewGetItemColor(dialogId_, kTree, root, &red, &green, &blue);
    EXPECT_EQ(red + green + blue, 6);
    DGTreeViewSetItemStyle(dialogId_, kTree, root, 32);
    EXPECT_EQ(Tree().Find(root)->style, 32);
    DGTreeViewDisableDraw(dialogId_, kTree);
    EXPECT_EQ(Tree().drawDisabled, 1);
    DGTreeViewEnableDraw(dialogId_, kTree);
    DGTreeViewRedrawItem(dialogId_, kTree, root);
    EXPECT_EQ(Tree().Find(root)->redraws, 1);
    // There is no item 77; the call has nothing to collapse but must still be logged.
    DGTreeViewCollapseItem(dialogId_, kTree, 77);

    std::vector<std::string> calls;
    // Name and detail are joined by a space even if the detail is empty, which is why the two draw
    // entries end in one.
    for (const standin::DialogCall& call : Store().GetLog())
        calls.push_back(call.name + " " + call.detail);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "DGTreeViewExpandItem 1",
                         "DGTreeViewIsItemExpanded 1 = true",
                         "DGTreeViewSetItemUserData 1 42",
                         "DGTreeViewGetItemUserData 1 = 42",
                         "DGTreeViewSetItemColor 1 1 2 3",
                         "DGTreeViewGetItemColor 1 = 1 2 3",
                         "DGTreeViewSetItemStyle 1 32",
                         "DGTreeViewDisableDraw ",
                         "DGTreeViewEnableDraw ",
                         "DGTreeViewRedrawItem 1",
                         "DGTreeViewCollapseItem 77",
                     }));
}

// The user's selection reaches the dialog as an item change naming the first item selected.
struct Heard {
    // One text per message received, in order of arrival.
    std::vector<std::string> messages;
};

// The dialog's callback: it writes each message down in the Heard whose address the user data
// carries. Message and item numbers are always noted, action and tree item only if the message
// brings data.
int16_t HearTree(int16_t message, int16_t, int16_t item, DGUserData userData, DGMessageData data)
{
    auto* heard = reinterpret_cast<Heard*>(userData);
    std::string text = std::to_string(message) + " " + std::to_string(item);
    if (data != nullptr) {
        DGTreeViewChangeMsgData change;
        // The data arrive as an untyped pointer, so they are copied into a structure of the right
        // type before its fields are read.
        std::memcpy(&change, data, sizeof change);
        text += " action " + std::to_string(change.action) + " item " + std::to_string(change.treeItem);
    }
    heard->messages.push_back(text);
    return 0;
}

TEST_F(HostTreeViews, TheUserSelectsTreeItemsByTheirTexts)
{
    BuildSample();
    Heard heard;
    standin::HostDialog& dialog = *Store().FindDialog(dialogId_);
    dialog.callback = &HearTree;
    dialog.userData = reinterpret_cast<DGUserData>(&heard);
    // Selected after the callback was set, yet the message list below has no entry for it: a
    // selection made by a call sends no message, one made by the user does. It also gives the
    // user's selection something to replace.
    DGTreeViewSelectItem(dialogId_, kTree, items_.at("b"));

    standin::ActionOutcome outcome =
        standin::ActInDialog(dialogId_, DialogAction::SelectTreeItems(kTree, {"b1", "a2"}));
    EXPECT_TRUE(outcome.carriedOut);
    EXPECT_EQ(Tree().Describe(), "a [a1 [a11], a2*], b [b1*]") << "the others are deselected";
    EXPECT_EQ(heard.messages,
              (std::vector<std::string>{"6 3 action 1 item " + std::to_string(items_.at("a2"))}));

    // The item "a" exists, but one unknown text refuses the whole step, so "a" is not selected
    // either and no message is sent.
    EXPECT_FALSE(standin::ActInDialog(dialogId_, DialogAction::SelectTreeItems(kTree, {"a", "zz"})).carriedOut);
    EXPECT_FALSE(standin::ActInDialog(dialogId_, DialogAction::SelectTreeItems(1, {"a"})).carriedOut);
    EXPECT_EQ(Tree().Describe(), "a [a1 [a11], a2*], b [b1*]") << "nothing changed";
    // Both refused steps are reported by Finish, in the order they were tried. The first report
    // lists the tree with its current selection, the second says what item 1 is instead.
    EXPECT_EQ(heard.messages.size(), 1u);
    // A text that names no item is told with the items there are, indented by depth, as the step names them.
    EXPECT_EQ(User().Finish(), (std::vector<std::string>{
                                   "cannot select tree items in item 3 of dialog 7100: it has no tree item \"zz\"; "
                                   "its tree items are:\n"
                                   "  \"a\"\n"
                                   "    \"a1\"\n"
                                   "      \"a11\"\n"
                                   "    \"a2\" (selected)\n"
                                   "  \"b\"\n"
                                   "    \"b1\" (selected)",
                                   "cannot select tree items in item 1 of dialog 7100: it is a button",
                               }));
}

// Drawing items recur under several annotations: a path of parents' texts names the one meant, whatever
// "/" the texts hold themselves, and a text that names more than one item selects none.
TEST_F(HostTreeViews, TheUserNamesARecurringItemByItsParents)
{
    Add("House.pln", "");
    Add("Brick wall", "House.pln");
    Add("Plan [2]", "Brick wall");
    Add("Roof tiles", "House.pln");
    // Inserted directly rather than with Add, which would make the name "Plan [2]" point to this
    // item and lose the number of the first.
    const uint32_t second = DGTreeViewInsertItem(dialogId_, kTree, items_.at("Roof tiles"), kDGTreeViewInsertLast);
    DGTreeViewSetItemText(dialogId_, kTree, second, GS::UniString("Plan [2]"));
    Add("a/b", "Roof tiles");

    struct Case {
        const char* path;
        uint32_t item;
    };
    // A path may start at any depth, but each of its parts must be the whole text of an item and
    // the direct parent of the next. So "tiles" does not match "Roof tiles", two siblings form no
    // path, and a parent above the top item does not exist. The "/" in "a/b" belongs to the text,
    // and the path still resolves with parents in front of it.
    const Case cases[] = {
        {"Plan [2]", items_.at("Plan [2]")},
        {"Roof tiles/Plan [2]", second},
        {"House.pln/Roof tiles/Plan [2]", second},
        {"House.pln/Brick wall/Plan [2]", items_.at("Plan [2]")},
        {"a/b", items_.at("a/b")},
        {"Roof tiles/a/b", items_.at("a/b")},
        {"House.pln/Roof tiles/a/b", items_.at("a/b")},
        {"tiles/a/b", kDGTreeViewNoItem},
        {"Brick wall/Roof tiles", kDGTreeViewNoItem},
        {"Other/House.pln/Brick wall", kDGTreeViewNoItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Tree().FindByPath(c.path), c.item);
    }

    // For a text that recurs, FindByPath gives the first item in the tree, while FindAllByPath
    // gives both; the user's step needs the latter to notice that the name is ambiguous.
    EXPECT_EQ(Tree().FindAllByPath("Plan [2]"), (std::vector<uint32_t>{items_.at("Plan [2]"), second}));

    EXPECT_TRUE(standin::ActInDialog(dialogId_, DialogAction::SelectTreeItems(kTree, {"Roof tiles/Plan [2]"})).carriedOut);
    EXPECT_EQ(Tree().GetSelected(), std::vector<uint32_t>{second});
    // The same text that FindByPath resolves above is refused as a user's choice, and the earlier
    // selection stays.
    EXPECT_FALSE(standin::ActInDialog(dialogId_, DialogAction::SelectTreeItems(kTree, {"Plan [2]"})).carriedOut);
    EXPECT_EQ(Tree().GetSelected(), std::vector<uint32_t>{second}) << "a text naming two items changes nothing";
    EXPECT_EQ(User().Finish(), (std::vector<std::string>{"cannot select tree items in item 3 of dialog 7100: "
                                                         "\"Plan [2]\" names 2 tree items; name it with its parent"}));
}

TEST_F(HostTreeViews, TheMouseReportsTheKeysHeldOverAnOpenDialog)
{
    // The mouse's state is set directly; the call must then hand it out together with the dialog
    // asked about.
    standin::GetMouse().modifiers = kDGModifierOption;
    standin::GetMouse().h = 12;
    DGMousePosData position;
    ASSERT_TRUE(DGGetMousePosition(dialogId_, &position));
    EXPECT_EQ(position.dialogId, dialogId_);
    EXPECT_EQ(position.h, 12);
    EXPECT_EQ(position.modifiers, kDGModifierOption);
    // For a dialog that is not open the call fails and also clears the modifiers, so the option
    // key from the earlier answer does not remain in the structure.
    EXPECT_FALSE(DGGetMousePosition(999, &position));
    EXPECT_EQ(position.modifiers, 0);
}

}  // namespace
