// The iterator templates over a container of the test's own: the walk over a list of links (which no
// attribute iterator takes), in both directions, with links whose items cannot be made, write back,
// items handed to the caller, copies sharing the list, the step through the container, and the errors.
#include "framework/project/IteratorBase.h"
#include "framework/foundation/Vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// Declared ahead because Token points to a Box, while Box is defined further down.
struct Box;

// The link: an id and the box it belongs to, which it does not own. Two links are equal only if
// both agree, and a null box makes a link that leads nowhere.
struct Token {
    int id = 0;
    Box* box = nullptr;
    bool operator==(const Token& other) const { return id == other.id && box == other.box; }
};

// The item made from a link. It carries its link along, so that the iterator can find its place
// and its box again from the item alone.
struct Piece {
    Token link;
    int value = 0;
    Piece* Clone() const { return new Piece(*this); }
};

// Takes pieces whose id is at least the minimum.
struct Sieve {
    int minimum = 0;
    Sieve* Clone() const { return new Sieve(*this); }
};

using TokenList = morvaine::Vector<Token>;

// Ids in `gone` have no piece; GetNext walks the ids 1 to `last`.
struct Box {
    std::set<int> gone;
    // Bounds the step from item to item only. Walks over a list of links leave it at 0, which
    // would make GetNext find nothing.
    int last = 0;
    // Ids in the order they were written back, so tests can check the sequence as well as the set.
    std::vector<int> stored;
    int made = 0;
};

}  // namespace

// This stands outside the unnamed namespace because a template can only be specialised in a
// namespace that encloses it. It must also come before the iterators over Box are first used.
template <>
struct morvaine::IterationTraits<Box> {
    static Box* GetContainer(const Token& link) { return link.box; }
    // Null means that this link has no item to show, and the walk goes on to the next link; it is
    // not an error. Otherwise the caller receives a new Piece.
    static Piece* MakeItem(Box& box, const Token& link, Sieve& sieve)
    {
        if (box.gone.count(link.id) != 0 || link.id < sieve.minimum)
            return nullptr;
        ++box.made;
        return new Piece{link, link.id * 10};
    }
    // Starts beside the given id and moves on until MakeItem accepts one or the id leaves 1 to
    // last. With last 6 and 3 gone, forward from 2 gives 4 and backward from 4 gives 2. Null means
    // the end.
    static Piece* GetNext(Box& box, const Token& link, bool forward, Sieve& sieve)
    {
        for (int id = link.id + (forward ? 1 : -1); id >= 1 && id <= box.last; id += forward ? 1 : -1) {
            if (Piece* piece = MakeItem(box, Token{id, &box}, sieve))
                return piece;
        }
        return nullptr;
    }
    static bool Store(Box& box, Piece& piece)
    {
        box.stored.push_back(piece.link.id);
        return true;
    }
    static Token GetLink(const Piece& piece) { return piece.link; }
};

namespace {

using Iterator = morvaine::iterator<Box, Piece, Token, Sieve, TokenList>;
using ReverseIterator = morvaine::reverse_iterator<Box, Piece, Token, Sieve, TokenList>;
using ConstIterator = morvaine::const_iterator<Box, Piece, Token, Sieve, TokenList>;

// The links keep the address of the box, so the box must outlive every iterator built on them.
std::shared_ptr<TokenList> Links(Box& box, std::initializer_list<int> ids)
{
    auto links = std::make_shared<TokenList>();
    for (int id : ids)
        links->push_back(new Token{id, &box});
    return links;
}

// Takes the iterator by value, so the caller's own stays where it was. The copy keeps the
// write-back setting and the observer, which tests below rely on. A default-constructed iterator
// serves as the end.
template <typename It>
std::vector<int> Walk(It it)
{
    std::vector<int> ids;
    for (; it != It(); ++it)
        ids.push_back(it->link.id);
    return ids;
}

class CountingMonitor : public morvaine::ProgressMonitor {
public:
    void Step() override { ++steps; }
    int steps = 0;
};

TEST(IteratorTest, WalksTheLinksBothWaysSkippingItemsThatCannotBeMade)
{
    struct Case {
        const char* name;
        std::initializer_list<int> ids;
        std::set<int> gone;
        int minimum;
        std::vector<int> forward;
    };
    // In the gaps case, 7 is gone and 1 is below the minimum 2, so 5, 1, 7, 2, 9 leaves 5, 2, 9:
    // list order, not id order.
    const Case cases[] = {
        {"every item made", {1, 2, 3}, {}, 0, {1, 2, 3}},
        {"the first items gone", {1, 2, 3, 4}, {1, 2}, 0, {3, 4}},
        {"the last items gone", {1, 2, 3, 4}, {3, 4}, 0, {1, 2}},
        {"gaps and a filter", {5, 1, 7, 2, 9}, {7}, 2, {5, 2, 9}},
        {"nothing can be made", {1, 2}, {1, 2}, 0, {}},
        {"no links", {}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box box;
        box.gone = c.gone;
        const Sieve sieve{c.minimum};
        EXPECT_EQ(Walk(ConstIterator(Links(box, c.ids), sieve)), c.forward);
        const std::vector<int> backward(c.forward.rbegin(), c.forward.rend());
        ReverseIterator reverse(Links(box, c.ids), sieve);
        reverse.SetWriteBack(false);
        EXPECT_EQ(Walk(reverse), backward);
        // The first item is sought on construction, so an iterator that finds none equals the end
        // before any step.
        EXPECT_EQ(ConstIterator(Links(box, c.ids), sieve) == ConstIterator(), c.forward.empty());
    }
}

TEST(IteratorTest, WritesEachItemBackWhenItStepsOnlyWhenAskedTo)
{
    Box box;
    const Sieve sieve;
    {
        // Item 1 is made here. Each step then stores the item it leaves: the first stores 1, the
        // second stores 2.
        Iterator it(Links(box, {1, 2, 3}), sieve);
        ++it;
        ++it;
        EXPECT_EQ(box.stored, (std::vector<int>{1, 2}));
    }
    // The iterator was destroyed on item 3, which it did not store.
    EXPECT_EQ(box.stored, (std::vector<int>{1, 2}));

    box.stored.clear();
    Iterator quiet(Links(box, {1, 2, 3}), sieve);
    quiet.SetWriteBack(false);
    Walk(quiet);
    Walk(ConstIterator(Links(box, {1, 2, 3}), sieve));
    EXPECT_TRUE(box.stored.empty());

    // Without a setting, a reverse iterator writes back too. Stepping off the last item stores it
    // as well, so a full walk leaves nothing out.
    Walk(ReverseIterator(Links(box, {1, 2}), sieve));
    EXPECT_EQ(box.stored, (std::vector<int>{2, 1}));
}

TEST(IteratorTest, AnItemHandedToTheCallerIsNotDeleted)
{
    Box box;
    ConstIterator it(Links(box, {1, 2}), Sieve());
    // The iterator still points to this item, so the next move has to be Advance(false); a plain
    // step would delete what the unique_ptr now owns.
    std::unique_ptr<Piece> taken(it.Get());
    it.Advance(false);
    ASSERT_NE(it.Get(), nullptr);
    EXPECT_EQ(it->link.id, 2);
    EXPECT_EQ(taken->value, 10);
}

TEST(IteratorTest, CopiesShareTheLinksAndWalkOnTheirOwn)
{
    Box box;
    ConstIterator first(Links(box, {1, 2, 3}), Sieve());
    ++first;
    ConstIterator second(first);
    // Equal by position: each copy holds its own item for the same link.
    EXPECT_TRUE(first == second);
    EXPECT_NE(first.Get(), second.Get());
    ++first;
    EXPECT_FALSE(first == second);
    EXPECT_EQ(Walk(second), (std::vector<int>{2, 3}));
    EXPECT_EQ(Walk(first), (std::vector<int>{3}));
    ConstIterator assigned;
    assigned = first;
    EXPECT_TRUE(assigned == first);
}

TEST(IteratorTest, OneItemStepsThroughItsContainer)
{
    Box box;
    box.last = 6;
    box.gone = {3};
    CountingMonitor monitor;
    // There is no list here: the walk begins at the given piece and asks the box for each next
    // one.
    Iterator it(new Piece{Token{1, &box}, 10}, Sieve{0});
    it.SetObserver(&monitor);
    it.SetWriteBack(false);
    EXPECT_EQ(Walk(it), (std::vector<int>{1, 2, 4, 5, 6}));
    // Stepped once for each item the box gave next.
    EXPECT_EQ(monitor.steps, 4);

    ReverseIterator back(new Piece{Token{6, &box}, 60}, Sieve{0});
    back.SetWriteBack(false);
    EXPECT_EQ(Walk(back), (std::vector<int>{6, 5, 4, 2, 1}));
}

TEST(IteratorTest, AListWalkStepsTheMonitorForEveryLinkItTries)
{
    Box box;
    box.gone = {2};
    CountingMonitor monitor;
    ConstIterator it(Links(box, {1, 2, 3}), Sieve());
    // Set after the first item was made, the monitor sees the links tried from then on: 2 and 3.
    it.SetObserver(&monitor);
    // This one step tries link 2, finds it gone and goes on to 3, which counts twice. The step
    // after it has no link left to try and adds nothing.
    ++it;
    ++it;
    EXPECT_EQ(monitor.steps, 2);
}

TEST(IteratorTest, TheEndAndBrokenLinksThrow)
{
    Box box;
    ConstIterator end;
    EXPECT_THROW(++end, std::out_of_range);
    EXPECT_THROW(*end, std::out_of_range);
    EXPECT_EQ(end.Get(), nullptr);

    ConstIterator walked(Links(box, {1}), Sieve());
    // Stepping off the last item is allowed and reaches the end; only a step from the end throws.
    ++walked;
    EXPECT_THROW(++walked, std::out_of_range);

    auto broken = std::make_shared<TokenList>();
    broken->push_back(new Token{1, nullptr});
    // The constructor already needs the first item, so the missing box shows here, not at a later
    // step.
    EXPECT_THROW(ConstIterator(broken, Sieve()), std::bad_alloc);
    auto hole = std::make_shared<TokenList>();
    // A null entry throws, unlike a link whose item cannot be made, which is skipped.
    hole->push_back(nullptr);
    EXPECT_THROW(ConstIterator(hole, Sieve()), std::bad_alloc);

    // The item is already there, so the box is not needed until the first step.
    ConstIterator orphan(new Piece{Token{1, nullptr}, 10}, Sieve());
    EXPECT_THROW(++orphan, std::bad_alloc);
}

}  // namespace
