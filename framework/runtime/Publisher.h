// Keeps the subscribers that asked for events by key and offers each event to the subscribers of its
// key, highest priority first and in the order they subscribed within a priority, until one takes it.
// It also carries the three one-shot start-up passes through which the host's entry calls reach every
// subscriber.
//
// Subscribing and unsubscribing while an event is delivered is safe: a delivery offers the event to
// the subscriptions listed when it began, except those ended meanwhile, which are never called again
// (their owner may have deleted them); a subscription made meanwhile hears the next event. Destroying
// the publisher from inside one of its own deliveries ends that delivery.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"

#include <cstdint>
#include <map>
#include <memory>

namespace morvaine {

class Publisher {
public:
    // No subscriber map and no pass run.
    Publisher();
    // Copies the pass flags and lists the same subscribers (not copies of them).
    Publisher(const Publisher& other);
    Publisher& operator=(const Publisher& other);
    virtual ~Publisher();

    // The start-up passes, each run at most once over the publisher's life: calls the pass of every
    // entry in key order (a subscriber listed under several keys once per entry) and stops at the first
    // that answers false. False without calling anybody when the pass has run before or when nobody
    // ever subscribed; true for a map left empty.
    virtual bool CheckEnvironment();
    virtual bool RegisterInterface();
    virtual bool Initialize();

    // Lists the subscriber under each of its keys, after those listed under the same key; a subscriber
    // already listed is first unsubscribed, so a second subscription replaces the first. Null does
    // nothing.
    virtual void Subscribe(Subscriber* subscriber);
    // Removes every entry of the subscriber.
    virtual void Unsubscribe(Subscriber* subscriber);
    // Removes the map; the pass flags stay.
    virtual void UnsubscribeAll();
    // Offers the event to the subscribers of its key; true when one took it.
    virtual bool Publish(Event& event);

    // Whether the subscriber is listed under the key.
    bool IsSubscribed(const Subscriber* subscriber, const EventKey& key) const;
    // Whether any subscriber ever subscribed (and the map was not removed since).
    bool HasSubscriberMap() const { return subscribers_ != nullptr; }

private:
    // A subscription: the subscriber and a serial no other subscription of this publisher has had, so
    // that a delivery under way knows its entries from new ones, even of a subscriber made at the
    // address of one that was deleted meanwhile.
    struct Entry {
        Subscriber* subscriber;
        uint64_t serial;
    };
    using SubscriberMap = std::multimap<EventKey, Entry>;
    // A delivery under way, innermost first; the destructor tells each that the publisher is gone.
    struct Delivery;
    class DeliveryScope;

    bool RunPass(bool& flag, bool (Subscriber::*pass)());
    // Whether the subscription of that serial is still listed under the key.
    bool IsListed(const EventKey& key, uint64_t serial) const;

    bool checkedEnvironment_ = false;
    bool registeredInterface_ = false;
    bool initialized_ = false;
    std::unique_ptr<SubscriberMap> subscribers_;
    Delivery* deliveries_ = nullptr;
    uint64_t nextSerial_ = 0;
};

}  // namespace morvaine
