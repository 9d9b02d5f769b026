/*
 * Checks containers that hold pointers and own what they point to. Small element classes count
 * their living objects, so a test can tell from one number whether a removal deleted, a copy
 * cloned or a hand-over left an element alone. The tests common to the vector and the list are
 * written once and run for both; the map and the abilities peculiar to one container have fixtures
 * of their own on the same base. That base resets the counters before each test and expects no
 * living element after it, so whatever a test takes out of a container it must delete itself.
 */
#include "framework/foundation/List.h"
#include "framework/foundation/Map.h"
#include "framework/foundation/Vector.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using morvaine::List;
using morvaine::Map;
using morvaine::Vector;

// Counts the live objects, so that a test sees exactly what was deleted.
class Shape {
public:
    // Shared by Shape and the classes derived from it, since their constructors and destructors
    // run through Shape. Each constructor must count, the copy constructor included, or clones
    // would drive the number below zero when they are deleted.
    static inline int live = 0;

    explicit Shape(int value = 0) : value_(value) { ++live; }
    Shape(const Shape& other) : value_(other.value_) { ++live; }
    // Virtual because clones are handled as Shape pointers although they may be of a derived
    // class.
    virtual ~Shape() { --live; }
    virtual Shape* Clone() const { return new Shape(*this); }

    int GetValue() const { return value_; }

private:
    int value_;
};

// The element type of the containers under test. Its Clone answers the general type, as a point
// kind's does, so that the containers must test what they get back.
class Item : public Shape {
public:
    // The number of clones that succeed before one throws (-1: none throws).
    static inline int clonesBeforeFailure = -1;

    using Shape::Shape;
    // The budget falls by one with each clone, and at 0 the next one throws: with 2, two clones
    // succeed and the third fails. It stays at 0 after the throw, so later clones fail too until a
    // test sets it again; -1 passes both checks untouched.
    Shape* Clone() const override
    {
        if (clonesBeforeFailure == 0)
            throw std::runtime_error("no clone");
        if (clonesBeforeFailure > 0)
            --clonesBeforeFailure;
        return new Item(*this);
    }
};

// An Item whose copy is no longer an Item.
class FlatItem : public Item {
public:
    using Item::Item;
    // The copy keeps the value but is a plain Shape, so a container of Item cannot store it, while
    // a container of Shape can.
    Shape* Clone() const override { return new Shape(*this); }
};

// Release and Detach, the one name each container gives to taking an element out.
template <typename Container>
Item* TakeOut(Container& container, typename Container::iterator position)
{
    // The choice must be made at compile time, because each container has only one of the two
    // names and the other branch would not compile for it.
    if constexpr (std::is_same_v<Container, Vector<Item>>)
        return container.Release(position);
    else
        return container.Detach(position);
}

// The values in order, -1 for a null element.
template <typename Container>
std::vector<int> Values(const Container& container)
{
    std::vector<int> values;
    // Elements are viewed as Shape, which lets the same function read containers of Item and of
    // Shape.
    for (const Shape* element : container)
        values.push_back(element != nullptr ? element->GetValue() : -1);
    return values;
}

template <typename Container>
class OwningContainer : public testing::Test {
protected:
    void SetUp() override
    {
        // Static counters outlive a test, so a failed test could otherwise spoil the numbers of
        // the next one.
        Shape::live = 0;
        Item::clonesBeforeFailure = -1;
    }
    // Containers local to the test body are already destroyed when this runs, so whatever still
    // counts as living has lost its owner. A negative number means an object was destroyed more
    // often than it was built.
    void TearDown() override { EXPECT_EQ(Shape::live, 0) << "an element leaked or was deleted twice"; }

    // Holds 1, null, 2, 3.
    static void Fill(Container& container)
    {
        container.push_back(new Item(1));
        container.push_back(nullptr);
        container.push_back(new Item(2));
        container.push_back(new Item(3));
    }
    static typename Container::iterator At(const Container& container, int index)
    {
        // Walks step by step in a list and jumps in a vector. The index may be at most the size,
        // which gives the end.
        return std::next(container.begin(), index);
    }
};

using Containers = testing::Types<Vector<Item>, List<Item>>;
// Each TYPED_TEST below is built and run once for every type in Containers, with TypeParam naming
// it.
TYPED_TEST_SUITE(OwningContainer, Containers);

TYPED_TEST(OwningContainer, DestroyingDeletesEveryElement)
{
    {
        TypeParam container;
        this->Fill(container);
        EXPECT_EQ(container.size(), 4u);
        // A null element takes a place in the container but is no object: four places, three
        // living.
        EXPECT_EQ(Shape::live, 3);
    }
    EXPECT_EQ(Shape::live, 0);
}

TYPED_TEST(OwningContainer, CopiesAreDeepAndInOrder)
{
    TypeParam original;
    this->Fill(original);
    {
        const TypeParam copy(original);
        EXPECT_EQ(Values(copy), (std::vector<int>{1, -1, 2, 3}));
        // Three originals and three clones; the null is copied as null without a call to Clone.
        EXPECT_EQ(Shape::live, 6);
        auto from = original.begin();
        for (Item* element : copy) {
            // Equal values alone would also hold for shared pointers, so the addresses are
            // compared as well.
            if (element != nullptr) {
                EXPECT_NE(element, *from);
            }
            ++from;
        }
    }
    EXPECT_EQ(Values(original), (std::vector<int>{1, -1, 2, 3}));
    EXPECT_EQ(Shape::live, 3);

    TypeParam assigned;
    assigned.push_back(new Item(9));
    // The old element 9 must be deleted, otherwise seven objects would be living instead of six.
    assigned = original;
    EXPECT_EQ(Values(assigned), (std::vector<int>{1, -1, 2, 3}));
    EXPECT_EQ(Shape::live, 6);

    // Assigning a container to itself must keep its contents. Emptying the target before cloning
    // would leave nothing to clone.
    assigned = std::as_const(assigned);
    EXPECT_EQ(Values(assigned), (std::vector<int>{1, -1, 2, 3}));
    EXPECT_EQ(Shape::live, 6);
}

TYPED_TEST(OwningContainer, ACopyThatIsNoElementIsDroppedAsNull)
{
    TypeParam original;
    // The clone of this element is a plain Shape. The container deletes it and keeps a null in its
    // place, so the order holds and three objects live: two originals and the clone of 2.
    original.push_back(new FlatItem(1));
    original.push_back(new Item(2));
    const TypeParam copy(original);
    EXPECT_EQ(Values(copy), (std::vector<int>{-1, 2}));
    EXPECT_EQ(Shape::live, 3);
}

TYPED_TEST(OwningContainer, ACopyThatFailsFreesWhatItCopied)
{
    TypeParam original;
    this->Fill(original);
    TypeParam target;
    target.push_back(new Item(9));
    // Null elements use up no clone. With a budget of 2 the elements 1 and 2 are copied and 3
    // throws, and both finished copies must be freed although the container was not completed.
    Item::clonesBeforeFailure = 2;
    EXPECT_THROW(TypeParam copy(original), std::runtime_error);
    // Here the clone of 1 succeeds and that of 2 throws. The target must still hold its 9, so the
    // new elements have to be complete before the old ones are given up. Three originals and the 9
    // make four living.
    Item::clonesBeforeFailure = 1;
    EXPECT_THROW(target = original, std::runtime_error);
    EXPECT_EQ(Values(target), (std::vector<int>{9}));
    EXPECT_EQ(Shape::live, 4);
}

TYPED_TEST(OwningContainer, MovesHandOverTheElements)
{
    TypeParam original;
    this->Fill(original);
    // A move passes the pointers on without cloning, so the count stays at 3. The source is left
    // empty and would otherwise delete the same elements a second time.
    TypeParam moved(std::move(original));
    EXPECT_TRUE(original.empty());
    TypeParam assigned;
    assigned.push_back(new Item(9));
    assigned = std::move(moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(Values(assigned), (std::vector<int>{1, -1, 2, 3}));
    EXPECT_EQ(Shape::live, 3);
}

TYPED_TEST(OwningContainer, EraseDeletesAndClosesTheGap)
{
    TypeParam container;
    this->Fill(container);
    // The position returned is that of the element after the erased one, here 3, so a loop can go
    // on from it.
    auto next = container.erase(this->At(container, 2));
    EXPECT_EQ((*next)->GetValue(), 3);
    EXPECT_EQ(Values(container), (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(Shape::live, 2);
    // Erasing the null element closes its gap as well, but there is nothing to delete.
    container.erase(this->At(container, 1));
    EXPECT_EQ(Values(container), (std::vector<int>{1, 3}));
    // Erasing at the end is allowed and changes nothing, unlike in the standard containers, where
    // it is undefined.
    EXPECT_EQ(container.erase(container.end()), container.end());
    EXPECT_EQ(Values(container), (std::vector<int>{1, 3}));
}

TYPED_TEST(OwningContainer, TakingAnElementOutHandsItToTheCaller)
{
    TypeParam container;
    this->Fill(container);
    Item* taken = TakeOut(container, this->At(container, 2));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetValue(), 2);
    EXPECT_EQ(Values(container), (std::vector<int>{1, -1, 3}));
    // The element has left the container but still lives, and from now on the caller owns it.
    EXPECT_EQ(Shape::live, 3);
    delete taken;

    // A null answer has two meanings: at the end nothing was taken and the size stays 3, while
    // below a stored null element was taken out and its place is gone. The size tells the two
    // apart.
    EXPECT_EQ(TakeOut(container, container.end()), nullptr);
    EXPECT_EQ(container.size(), 3u);
    EXPECT_EQ(TakeOut(container, this->At(container, 1)), nullptr);
    EXPECT_EQ(Values(container), (std::vector<int>{1, 3}));
}

TYPED_TEST(OwningContainer, DeleteAllEmptiesTheContainer)
{
    TypeParam container;
    this->Fill(container);
    container.DeleteAll();
    EXPECT_TRUE(container.empty());
    EXPECT_EQ(Shape::live, 0);
    // The container stays usable after its elements are gone.
    container.push_back(new Item(5));
    EXPECT_EQ(Values(container), (std::vector<int>{5}));
}

// ---- Vector --------------------------------------------------------------------------------------

class OwningVector : public OwningContainer<Vector<Item>> {};

TEST_F(OwningVector, IndexesAndReplacesInPlace)
{
    Vector<Item> vector;
    Fill(vector);
    EXPECT_EQ(vector.at(2)->GetValue(), 2);
    // A stored null is a valid answer, so callers must check an element before they use it.
    EXPECT_EQ(vector[1], nullptr);
    EXPECT_THROW(vector.at(4), std::out_of_range);

    // Replace deletes the element it pushes out, so the count stays at 3: 7 has come and 1 has
    // gone.
    vector.Replace(0, new Item(7));
    EXPECT_EQ(Values(vector), (std::vector<int>{7, -1, 2, 3}));
    EXPECT_EQ(Shape::live, 3);
    // Replace owns the new element from the moment of the call. Even when the index is out of
    // range it deletes the element before the exception leaves, so the caller must not delete it
    // again.
    EXPECT_THROW(vector.Replace(4, new Item(8)), std::out_of_range);
    EXPECT_EQ(Shape::live, 3);

    // Growing fills the new places with null and builds no elements.
    vector.resize(6);
    EXPECT_EQ(Values(vector), (std::vector<int>{7, -1, 2, 3, -1, -1}));
    // Shrinking deletes what it cuts off, here 2 and 3 along with the nulls, so only 7 is left
    // living.
    vector.resize(2);
    EXPECT_EQ(Values(vector), (std::vector<int>{7, -1}));
    EXPECT_EQ(Shape::live, 1);

    vector.insert(vector.begin() + 1, new Item(4));
    EXPECT_EQ(Values(vector), (std::vector<int>{7, 4, -1}));
    vector.pop_back();
    // Erasing a range deletes its elements too, so nothing is left for the check after the test to
    // find.
    vector.erase(vector.begin(), vector.end());
    EXPECT_TRUE(vector.empty());
}

TEST_F(OwningVector, ReleasingTheLastElementLeavesThePositionAtTheEnd)
{
    Vector<Item> vector;
    vector.push_back(new Item(1));
    // Taking out the only element must leave an empty vector whose begin and end agree, even
    // though the position passed in was both the first and the last element.
    Item* released = vector.Release(vector.begin());
    EXPECT_EQ(released->GetValue(), 1);
    EXPECT_TRUE(vector.empty());
    EXPECT_EQ(vector.begin(), vector.end());
    delete released;
}

TEST_F(OwningVector, DeleteAllKeepsTheCapacity)
{
    Vector<Item> vector;
    vector.reserve(10);
    Fill(vector);
    // The elements are deleted but the storage stays, so refilling up to ten elements needs no new
    // allocation.
    vector.DeleteAll();
    EXPECT_GE(vector.capacity(), 10u);
}

TEST_F(OwningVector, ElementsThatCloneToTheirOwnTypeCopyAsTheyCome)
{
    // The element type is Shape here, so the plain Shape that FlatItem clones to is accepted and
    // no place becomes null: two originals and two copies live.
    Vector<Shape> shapes;
    shapes.push_back(new FlatItem(1));
    shapes.push_back(new Shape(2));
    const Vector<Shape> copy(shapes);
    EXPECT_EQ(Values(copy), (std::vector<int>{1, 2}));
    EXPECT_EQ(Shape::live, 4);
}

// ---- List ----------------------------------------------------------------------------------------

class OwningList : public OwningContainer<List<Item>> {};

TEST_F(OwningList, AddsAtBothEndsAndBeforeAPosition)
{
    List<Item> list;
    list.push_back(new Item(2));
    list.push_front(new Item(1));
    list.insert(list.end(), new Item(4));
    // Insertion goes before the given position, so 3 lands in front of the last element 4.
    list.insert(std::prev(list.end()), new Item(3));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.front()->GetValue(), 1);
    EXPECT_EQ(list.back()->GetValue(), 4);
    list.pop_front();
    list.pop_back();
    EXPECT_EQ(Values(list), (std::vector<int>{2, 3}));
    EXPECT_EQ(Shape::live, 2);
}

TEST_F(OwningList, PositionsSurviveOtherChanges)
{
    List<Item> list;
    Fill(list);
    // A list position stays tied to its element, so removing and adding others does not disturb
    // it. A vector gives no such promise.
    const auto three = std::prev(list.end());
    list.erase(list.begin());
    list.push_front(new Item(0));
    EXPECT_EQ((*three)->GetValue(), 3);
}

// A position asked for by index is the index-th element however the indexes come and whatever changed
// the list since the one asked for before: each change, even one that keeps the size and the element
// that position held, starts the walk afresh.
TEST_F(OwningList, PositionsByIndexFollowEveryChange)
{
    List<Item> list;
    for (int value : {0, 1, 2, 3, 4})
        list.push_back(new Item(value));
    List<Item> other;
    other.push_back(new Item(7));
    // The index asked for before the change, then every index from it on, then every one backwards
    // and a few out of order, against a walk from the first element.
    const auto expectEveryIndex = [&list](uint32_t held) {
        // The expected values come from a plain walk over the list, so the positions found by
        // index are compared with an independent order.
        const std::vector<int> values = Values(list);
        std::vector<uint32_t> indexes;
        for (uint32_t i = held; i < values.size(); ++i)
            indexes.push_back(i);
        // The index is tested before it is lowered, so the loop runs from the last index down to 0
        // and ends without an unsigned wrap. An empty list adds nothing.
        for (uint32_t i = static_cast<uint32_t>(values.size()); i-- > 0;)
            indexes.push_back(i);
        // The same index twice, then a step back and a jump ahead.
        indexes.insert(indexes.end(), {1, 1, 0, 2});
        for (uint32_t index : indexes) {
            // Changes may shorten the list; after the last one it has a single element, so the
            // fixed indexes 1 and 2 must be passed over.
            if (index < values.size()) {
                EXPECT_EQ((*list.GetPosition(index))->GetValue(), values[index]) << index;
            }
        }
        // The index one past the last element gives the end rather than failing.
        EXPECT_EQ(list.GetPosition(static_cast<uint32_t>(values.size())), list.end());
    };
    // held matters because the list may remember the place it last found; the change is then made
    // behind that remembered place.
    struct Change {
        const char* name;
        uint32_t held;  // the index asked for just before the change
        std::function<void()> change;
    };
    // The changes build on each other in this order. From 0 1 2 3 4 the list becomes 1 2 3 4 9,
    // sorted 9 4 3 2 1, with the splice 7 9 4 3 2 1, without its index 2 7 9 3 2 1, and finally 5.
    // The first real change keeps the size at 5, so comparing sizes would not reveal it.
    const Change changes[] = {
        {"nothing", 2, [] {}},
        {"one erased before the position and one added after it", 2, [&] {
             list.erase(list.begin());
             list.push_back(new Item(9));
         }},
        {"a sort", 1, [&] { list.sort([](const Item* a, const Item* b) { return a->GetValue() > b->GetValue(); }); }},
        {"a splice", 1, [&] { list.splice(list.begin(), other); }},
        {"the element at the position taken out", 2, [&] { delete list.Detach(list.GetPosition(2)); }},
        {"everything deleted and one added", 0, [&] {
             list.DeleteAll();
             list.push_back(new Item(5));
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        (void)list.GetPosition(c.held);
        c.change();
        expectEveryIndex(c.held);
    }
    // A copy walks its own elements.
    const List<Item> copy(list);
    // A place remembered from the original would point into the wrong list, so the copy has to
    // start from its own first element.
    EXPECT_EQ((*copy.GetPosition(0))->GetValue(), 5);
}

TEST_F(OwningList, SortIsStable)
{
    List<Item> list;
    for (int value : {31, 10, 22, 11, 30, 21})
        list.push_back(new Item(value));
    // Only the tens are compared, so the units show the order among equals: 22 came before 21 and
    // 31 before 30, and both pairs must stay that way.
    list.sort([](const Item* a, const Item* b) { return a->GetValue() / 10 < b->GetValue() / 10; });
    EXPECT_EQ(Values(list), (std::vector<int>{10, 11, 22, 21, 31, 30}));
}


// ---- Map -----------------------------------------------------------------------------------------

class OwningMap : public OwningContainer<Map<uint32_t, Item>> {
protected:
    // Holds 1 under 10, null under 20, 2 under 30, 3 under 40.
    static void Fill(Map<uint32_t, Item>& map)
    {
        // Stored out of key order on purpose, so that the order seen later must come from the map.
        map.Set(30, new Item(2));
        map.Set(10, new Item(1));
        map.Set(40, new Item(3));
        map.Set(20, nullptr);
    }
    // The keys and values in key order, -1 for a null value.
    static std::vector<std::pair<uint32_t, int>> Entries(const Map<uint32_t, Item>& map)
    {
        std::vector<std::pair<uint32_t, int>> entries;
        for (const auto& [key, value] : map)
            entries.emplace_back(key, value != nullptr ? value->GetValue() : -1);
        return entries;
    }
    using Entry = std::pair<uint32_t, int>;
};

TEST_F(OwningMap, KeepsItsEntriesInKeyOrderAndDeletesThemWithIt)
{
    {
        Map<uint32_t, Item> map;
        Fill(map);
        EXPECT_EQ(Entries(map), (std::vector<Entry>{{10, 1}, {20, -1}, {30, 2}, {40, 3}}));
        EXPECT_EQ(map.Find(30)->GetValue(), 2);
        // Find answers null both for a missing key and for a key that holds null, as 20 does, so
        // contains is needed to tell them apart.
        EXPECT_EQ(map.Find(35), nullptr);
        EXPECT_TRUE(map.contains(20));
        // lower_bound gives the first key not below 25, which is 30; upper_bound gives the first
        // key above 30, which is 40.
        EXPECT_EQ(map.lower_bound(25)->first, 30u);
        EXPECT_EQ(map.upper_bound(30)->first, 40u);
        EXPECT_EQ(Shape::live, 3);
    }
    EXPECT_EQ(Shape::live, 0);
}

TEST_F(OwningMap, StoringUnderATakenKeyDeletesTheValueItReplaces)
{
    Map<uint32_t, Item> map;
    Fill(map);
    // The old value 2 is deleted as 7 takes its key, so the count stays at 3. Below, the pointer
    // stored is the one already there, and deleting it as the old value would leave the map with a
    // dead object.
    map.Set(30, new Item(7));
    EXPECT_EQ(Entries(map), (std::vector<Entry>{{10, 1}, {20, -1}, {30, 7}, {40, 3}}));
    EXPECT_EQ(Shape::live, 3);
    // The very value stored again stays.
    map.Set(30, map.Find(30));
    EXPECT_EQ(map.Find(30)->GetValue(), 7);
    // This form also takes a position. The key 50 sorts after the others, so the end is its place.
    map.Set(map.end(), 50, new Item(8));
    EXPECT_EQ(Entries(map).back(), (Entry{50, 8}));
    EXPECT_EQ(Shape::live, 4);
}

TEST_F(OwningMap, CopiesAreDeepAndDropCopiesThatAreNoValue)
{
    Map<uint32_t, Item> original;
    Fill(original);
    // Its clone is no Item, so the copy holds the key 50 with a null value. Four originals and
    // three clones make seven living.
    original.Set(50, new FlatItem(5));
    {
        const Map<uint32_t, Item> copy(original);
        EXPECT_EQ(Entries(copy), (std::vector<Entry>{{10, 1}, {20, -1}, {30, 2}, {40, 3}, {50, -1}}));
        EXPECT_NE(copy.Find(10), original.Find(10));
        EXPECT_EQ(Shape::live, 7);
    }
    Map<uint32_t, Item> assigned;
    assigned.Set(1, new Item(9));
    // The whole content is replaced: key 1 is gone and its value 9 deleted, which again leaves
    // seven living.
    assigned = original;
    EXPECT_EQ(Entries(assigned).front(), (Entry{10, 1}));
    EXPECT_EQ(Shape::live, 7);
    assigned = std::as_const(assigned);
    EXPECT_EQ(assigned.size(), 5u);
    EXPECT_EQ(Shape::live, 7);

    Map<uint32_t, Item> moved(std::move(assigned));
    EXPECT_TRUE(assigned.empty());
    EXPECT_EQ(moved.size(), 5u);
    EXPECT_EQ(Shape::live, 7);
}

TEST_F(OwningMap, ACopyThatFailsFreesWhatItCopied)
{
    Map<uint32_t, Item> original;
    Fill(original);
    Map<uint32_t, Item> target;
    target.Set(1, new Item(9));
    // Cloning runs in key order: the value under 10 succeeds, the null under 20 costs nothing and
    // the value under 30 throws. The target must come through unchanged, with its 9 and the three
    // originals living.
    Item::clonesBeforeFailure = 1;
    EXPECT_THROW(target = original, std::runtime_error);
    EXPECT_EQ(Entries(target), (std::vector<Entry>{{1, 9}}));
    EXPECT_EQ(Shape::live, 4);
}

TEST_F(OwningMap, ErasingDeletesAndDetachingHandsOver)
{
    Map<uint32_t, Item> map;
    Fill(map);
    EXPECT_EQ(map.erase(map.find(10))->first, 20u);
    EXPECT_EQ(Shape::live, 2);
    // Erasing by key returns how many entries went. A key that holds null counts as an entry, so
    // the first call gives 1 and the second 0.
    EXPECT_EQ(map.erase(20u), 1u);
    EXPECT_EQ(map.erase(20u), 0u);
    EXPECT_EQ(map.erase(map.end()), map.end());

    Item* taken = map.Detach(map.find(30));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetValue(), 2);
    EXPECT_EQ(Entries(map), (std::vector<Entry>{{40, 3}}));
    // One object is still in the map under 40 and the other is now the caller's.
    EXPECT_EQ(Shape::live, 2);
    delete taken;
    EXPECT_EQ(map.Detach(map.end()), nullptr);

    // Key 40 is still present, so filling again deletes its old value before the new one stands
    // there; three objects live afterwards.
    Fill(map);
    // The range stops before its second position, so 20 and 30 go and 40 stays.
    map.erase(map.find(20), map.find(40));
    EXPECT_EQ(Entries(map), (std::vector<Entry>{{10, 1}, {40, 3}}));
    EXPECT_EQ(Shape::live, 2);
    map.DeleteAll();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(Shape::live, 0);
}

}  // namespace
