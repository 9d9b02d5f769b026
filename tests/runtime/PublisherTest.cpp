/*
 * Checks how a publisher delivers events and runs its three start-up passes, above all when
 * handlers change the subscriptions in the middle of a walk. Each test subscribes probes that
 * write to a shared journal, so the journal's content shows who was called and in what order. An
 * event goes to the subscribers of its key by priority until one takes it, while a pass goes
 * through the entries by key and keeps a flag that stops it from running again. Callbacks set on
 * the probes unsubscribe, delete or add subscribers, or destroy the publisher itself, while it is
 * still calling them.
 */
#include "framework/runtime/Publisher.h"

#include "framework/runtime/Event.h"
#include "framework/runtime/Subscriber.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using morvaine::Event;
using morvaine::EventKey;
using morvaine::Publisher;
using morvaine::Subscriber;

// The two keys share their first part and differ in the second, so the second part decides which
// comes first when a pass walks by key.
const EventKey kKey(acapi::FourCC("TEST"), 1);
const EventKey kOtherKey(acapi::FourCC("TEST"), 2);

// A subscriber that writes its name into a shared journal whenever it is called, and does what the
// test tells it to.
class Probe : public Subscriber {
public:
    Probe(std::string name, std::vector<std::string>& journal, std::vector<EventKey> keys = {kKey})
        : name_(std::move(name)), journal_(journal), keys_(std::move(keys))
    {
    }

    // Appends to the caller's list and does not clear it. A probe made with an empty list adds
    // nothing.
    void GetEventKeys(std::vector<EventKey>& keys) const override { keys.insert(keys.end(), keys_.begin(), keys_.end()); }

    // The journal entry is written before the callback runs, so the call is on record whatever the
    // callback does. The result is read from a member afterwards, so a callback must not destroy
    // the probe it belongs to.
    bool Receive(Event&) override
    {
        journal_.push_back(name_);
        if (onReceive)
            onReceive();
        return takes;
    }

    bool CheckEnvironment() override { return Pass("check"); }
    bool RegisterInterface() override { return Pass("register"); }
    bool Initialize() override { return Pass("initialize"); }

    bool takes = false;
    bool passes = true;
    std::function<void()> onReceive;
    std::function<void()> onPass;

private:
    // Shared by the three passes: it records the probe's name with the pass, runs the callback,
    // then reports the result set by the test. A false result ends the publisher's pass.
    bool Pass(const char* pass)
    {
        journal_.push_back(name_ + " " + pass);
        if (onPass)
            onPass();
        return passes;
    }

    std::string name_;
    std::vector<std::string>& journal_;
    std::vector<EventKey> keys_;
};

using Journal = std::vector<std::string>;

TEST(Publisher, WithoutSubscribersNothingIsTakenAndNoPassRuns)
{
    Publisher publisher;
    Event event(kKey);
    EXPECT_FALSE(publisher.Publish(event));
    EXPECT_FALSE(publisher.Initialize());
    Journal journal;
    Probe a("A", journal);
    publisher.Subscribe(&a);
    // The failed pass left its flag clear: it runs now that somebody listens.
    EXPECT_TRUE(publisher.Initialize());
    EXPECT_EQ(journal, Journal({"A initialize"}));
}

TEST(Publisher, OffersByDescendingPriorityThenSubscriptionOrderUntilTaken)
{
    Journal journal;
    Probe a("A", journal), b("B", journal), c("C", journal), other("other", journal, {kOtherKey});
    a.SetPriority(5);
    b.SetPriority(1);
    c.SetPriority(5);
    Publisher publisher;
    for (Subscriber* s : std::initializer_list<Subscriber*>{&a, &other, &b, &c})
        publisher.Subscribe(s);

    Event event(kKey);
    // A and C tie at 5 and keep their subscription order, and B follows with 1. The probe under
    // the other key is not called. Nobody takes the event, so Publish returns false.
    EXPECT_FALSE(publisher.Publish(event));
    EXPECT_EQ(journal, Journal({"A", "C", "B"}));

    journal.clear();
    a.takes = true;
    // A now takes the event, so neither C nor B is offered it.
    EXPECT_TRUE(publisher.Publish(event));
    EXPECT_EQ(journal, Journal({"A"}));

    // Priorities are read when the event comes, not when the subscriber subscribed.
    journal.clear();
    b.SetPriority(9);
    EXPECT_TRUE(publisher.Publish(event));
    EXPECT_EQ(journal, Journal({"B", "A"}));
}

TEST(Publisher, ASubscriberWithoutKeysHearsOnlyTheNullKey)
{
    Journal journal;
    Probe keyless("keyless", journal, {});
    Publisher publisher;
    publisher.Subscribe(&keyless);
    Event keyed(kKey);
    Event plain(EventKey(0, 0));
    publisher.Publish(keyed);
    publisher.Publish(plain);
    EXPECT_EQ(journal, Journal({"keyless"}));
}

TEST(Publisher, SubscribingAgainReplacesTheEntriesAndMovesThemLast)
{
    Journal journal;
    Probe a("A", journal), b("B", journal);
    Publisher publisher;
    publisher.Subscribe(&a);
    publisher.Subscribe(&b);
    // The second subscription must not leave A listed twice: one event gives B, A and not A, B, A.
    publisher.Subscribe(&a);
    Event event(kKey);
    publisher.Publish(event);
    EXPECT_EQ(journal, Journal({"B", "A"}));
}

TEST(Publisher, ASubscriberUnsubscribedDuringAPublishIsNotCalledAfterwards)
{
    Journal journal;
    Publisher publisher;
    auto doomed = std::make_unique<Probe>("doomed", journal);
    Probe killer("killer", journal);
    // The higher priority puts the killer first although the other probe subscribed before it, so
    // the deletion happens while that probe is still waiting for its turn.
    killer.SetPriority(2);
    // The handler deletes the other subscriber: calling it afterwards would use freed memory.
    killer.onReceive = [&] {
        publisher.Unsubscribe(doomed.get());
        doomed.reset();
    };
    publisher.Subscribe(doomed.get());
    publisher.Subscribe(&killer);
    Event event(kKey);
    EXPECT_FALSE(publisher.Publish(event));
    EXPECT_EQ(journal, Journal({"killer"}));
}

TEST(Publisher, ASubscriberAddedDuringAPublishHearsOnlyTheNextEvent)
{
    Journal journal;
    Publisher publisher;
    Probe late("late", journal);
    Probe first("first", journal);
    first.onReceive = [&] { publisher.Subscribe(&late); };
    publisher.Subscribe(&first);
    Event event(kKey);
    publisher.Publish(event);
    EXPECT_EQ(journal, Journal({"first"}));
    first.onReceive = nullptr;
    publisher.Publish(event);
    EXPECT_EQ(journal, Journal({"first", "first", "late"}));
}

// A subscriber made during a delivery at the address of one just deleted is a new subscription: it
// hears the next event, not the one under way (which listed the deleted one).
TEST(Publisher, ASubscriberMadeWhereADeletedOneWasHearsOnlyTheNextEvent)
{
    Journal journal;
    Publisher publisher;
    Probe replacer("replacer", journal);
    replacer.SetPriority(2);
    // The optional keeps its storage after a reset, so emplace builds the new probe at the old
    // address. A publisher that compared addresses alone would take it for the deleted one and
    // call it in the delivery under way.
    std::optional<Probe> slot(std::in_place, "old", journal);
    const Subscriber* address = &*slot;
    replacer.onReceive = [&] {
        publisher.Unsubscribe(&*slot);
        slot.reset();
        slot.emplace("new", journal);
        publisher.Subscribe(&*slot);
    };
    publisher.Subscribe(&replacer);
    publisher.Subscribe(&*slot);
    Event event(kKey);
    publisher.Publish(event);
    // Without equal addresses the test would prove nothing about reuse, so this is asserted first.
    ASSERT_EQ(&*slot, address) << "the new subscriber lies where the old one did";
    EXPECT_EQ(journal, Journal({"replacer"}));
    replacer.onReceive = nullptr;
    publisher.Publish(event);
    EXPECT_EQ(journal, Journal({"replacer", "replacer", "new"}));
    // The slot is declared after the publisher and is therefore destroyed before it, so its
    // address is taken out while the probe still exists.
    publisher.Unsubscribe(&*slot);
}

TEST(Publisher, APublishFromInsideAHandlerRunsWholeAndItsChangesHoldForTheOuterOne)
{
    Journal journal;
    Publisher publisher;
    Probe outer("outer", journal), inner("inner", journal, {kOtherKey}), after("after", journal),
        last("last", journal);
    outer.SetPriority(1);
    Event nested(kOtherKey);
    outer.onReceive = [&] { publisher.Publish(nested); };
    // The nested event reaches this probe while the outer delivery is still on its first
    // subscriber. When the outer delivery resumes it must skip the removed probe and still go on
    // to the last one.
    inner.onReceive = [&] { publisher.Unsubscribe(&after); };
    for (Subscriber* s : std::initializer_list<Subscriber*>{&outer, &inner, &after, &last})
        publisher.Subscribe(s);
    Event event(kKey);
    publisher.Publish(event);
    EXPECT_EQ(journal, Journal({"outer", "inner", "last"}));
}

TEST(Publisher, AHandlerMayDestroyThePublisherThatCalledIt)
{
    Journal journal;
    auto publisher = std::make_unique<Publisher>();
    Probe closer("closer", journal), rest("rest", journal);
    closer.SetPriority(1);
    closer.onReceive = [&] { publisher.reset(); };
    publisher->Subscribe(&closer);
    publisher->Subscribe(&rest);
    Event event(kKey);
    // The handler empties the unique_ptr while Publish is still running, so the call goes through
    // a raw pointer. Once the handler returns, Publish may not touch its own members; it ends with
    // false and the remaining probe is not called.
    Publisher* raw = publisher.get();
    EXPECT_FALSE(raw->Publish(event));
    EXPECT_EQ(publisher, nullptr);
    EXPECT_EQ(journal, Journal({"closer"}));
}

TEST(Publisher, EachPassRunsOnceInKeyOrderAndStopsAtTheFirstFailure)
{
    Journal journal;
    // One probe is listed under both keys, so a full pass calls it twice. Under the first key come
    // this probe and B, under the second C and this probe again, since C subscribed earlier.
    Probe twice("twice", journal, {kOtherKey, kKey}), b("B", journal), c("C", journal, {kOtherKey});
    Publisher publisher;
    publisher.Subscribe(&c);
    publisher.Subscribe(&twice);
    publisher.Subscribe(&b);

    EXPECT_TRUE(publisher.CheckEnvironment());
    // By key, then by subscription: (TEST, 1) before (TEST, 2); once per entry.
    EXPECT_EQ(journal, Journal({"twice check", "B check", "C check", "twice check"}));

    journal.clear();
    twice.passes = false;
    EXPECT_FALSE(publisher.RegisterInterface());
    EXPECT_EQ(journal, Journal({"twice register"}));

    journal.clear();
    twice.passes = true;
    EXPECT_TRUE(publisher.Initialize());
    EXPECT_FALSE(publisher.Initialize());
    // A pass that failed at a subscriber counts as run. The probe would pass now, yet the call
    // returns false and the journal shows no second attempt.
    EXPECT_FALSE(publisher.RegisterInterface());
    EXPECT_EQ(journal, Journal({"twice initialize", "B initialize", "C initialize", "twice initialize"}));
}

TEST(Publisher, APassWalksTheSubscribersAsTheyWereWhenItBegan)
{
    Journal journal;
    Publisher publisher;
    Probe maker("maker", journal), made("made", journal), removed("removed", journal);
    // One deleted and another made in its storage: the pass began without the new one.
    std::optional<Probe> slot(std::in_place, "old", journal);
    // All changes are made from the first entry of the pass. Two of the probes waiting behind it
    // are removed and two new ones are added, so neither group may appear in the journal.
    maker.onPass = [&] {
        publisher.Subscribe(&made);
        publisher.Unsubscribe(&removed);
        publisher.Unsubscribe(&*slot);
        slot.reset();
        slot.emplace("new", journal);
        publisher.Subscribe(&*slot);
    };
    publisher.Subscribe(&maker);
    publisher.Subscribe(&removed);
    publisher.Subscribe(&*slot);
    EXPECT_TRUE(publisher.Initialize());
    EXPECT_EQ(journal, Journal({"maker initialize"}));
}

TEST(Publisher, APassOverAMapLeftEmptySucceedsAndUnsubscribeAllKeepsTheFlags)
{
    Journal journal;
    Probe a("A", journal);
    Publisher publisher;
    publisher.Subscribe(&a);
    publisher.Unsubscribe(&a);
    // Unsubscribing the last probe leaves an empty map behind, and a pass over it succeeds and
    // sets its flag. A publisher that never had a subscriber returns false instead.
    EXPECT_TRUE(publisher.CheckEnvironment());
    EXPECT_TRUE(journal.empty());

    publisher.Subscribe(&a);
    publisher.UnsubscribeAll();
    EXPECT_FALSE(publisher.HasSubscriberMap());
    publisher.Subscribe(&a);
    // UnsubscribeAll drops the map but not the flags: the environment check has already run and is
    // refused, while the registration pass has not and still runs.
    EXPECT_FALSE(publisher.CheckEnvironment());
    EXPECT_TRUE(publisher.RegisterInterface());
}

TEST(Publisher, ACopyListsTheSameSubscribersAndKeepsThePassFlags)
{
    Journal journal;
    Probe a("A", journal);
    Publisher original;
    original.Subscribe(&a);
    original.Initialize();
    Publisher copy(original);
    // The copy holds its own list, so removing the probe from the original does not stop the copy
    // from delivering to it.
    original.Unsubscribe(&a);
    Event event(kKey);
    copy.Publish(event);
    EXPECT_FALSE(copy.Initialize());
    EXPECT_EQ(journal, Journal({"A initialize", "A"}));

    Publisher assigned;
    assigned = copy;
    // Self-assignment must not empty the list before copying from it; the next check finds the
    // probe still subscribed.
    assigned = assigned;
    EXPECT_TRUE(assigned.IsSubscribed(&a, kKey));
}

}  // namespace
