/*
 * Keeps subscriptions in a multimap that the first Subscribe creates. Publish and RunPass both
 * walk a copy of the entries taken at the start, and before each call look up the entry's serial
 * in the live map, so a handler may change the map under them. Each walk also puts a DeliveryScope
 * on the stack, linked into the publisher's list, through which the destructor reports that the
 * publisher is gone. After such a report the walk returns without touching a member. RunPass stops
 * at the first false, Publish at the first true.
 */
#include "framework/runtime/Publisher.h"

#include "framework/runtime/Event.h"
#include "framework/runtime/Subscriber.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morvaine {

// Lives on the stack of a running Publish or RunPass. outer points to the delivery that was under
// way when this one began, so an event published from inside a handler forms a chain.
struct Publisher::Delivery {
    Delivery* outer = nullptr;
    bool publisherGone = false;
};

// Enters a delivery for its length, and leaves it unless the publisher went away meanwhile.
class Publisher::DeliveryScope {
public:
    explicit DeliveryScope(Publisher& publisher) : publisher_(publisher)
    {
        delivery_.outer = publisher_.deliveries_;
        publisher_.deliveries_ = &delivery_;
    }
    ~DeliveryScope()
    {
        // Once the publisher is gone the reference dangles, so only the scope's own flag may be
        // read. Otherwise scopes end in reverse order of their start, and putting outer back
        // restores the list.
        if (!delivery_.publisherGone)
            publisher_.deliveries_ = delivery_.outer;
    }
    // The publisher holds the address of delivery_, so a scope must stay where it was built.
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

    bool PublisherGone() const { return delivery_.publisherGone; }

private:
    Publisher& publisher_;
    Delivery delivery_;
};

Publisher::Publisher() = default;

// deliveries_ is not copied, since the walks under way belong to the other publisher. The serials
// are kept along with nextSerial_, so later ones stay unique here.
Publisher::Publisher(const Publisher& other)
    : checkedEnvironment_(other.checkedEnvironment_),
      registeredInterface_(other.registeredInterface_),
      initialized_(other.initialized_),
      subscribers_(other.subscribers_ != nullptr ? std::make_unique<SubscriberMap>(*other.subscribers_) : nullptr),
      nextSerial_(other.nextSerial_)
{
}

Publisher& Publisher::operator=(const Publisher& other)
{
    // Going on would renumber the publisher's own entries, and a delivery under way would then
    // skip all its remaining subscribers.
    if (this == &other)
        return *this;
    checkedEnvironment_ = other.checkedEnvironment_;
    registeredInterface_ = other.registeredInterface_;
    initialized_ = other.initialized_;
    // nextSerial_ is not taken over: with it at 5, two copied entries become 5 and 6, whatever
    // serials they had in the other publisher.
    subscribers_ = other.subscribers_ != nullptr ? std::make_unique<SubscriberMap>(*other.subscribers_) : nullptr;
    // A delivery of this publisher under way must not take a copied entry for one of its own.
    if (subscribers_ != nullptr)
        for (auto& [key, entry] : *subscribers_)
            entry.serial = nextSerial_++;
    return *this;
}

Publisher::~Publisher()
{
    // The marked records sit in stack frames that are still active, because this destructor is
    // then running inside their handlers.
    for (Delivery* delivery = deliveries_; delivery != nullptr; delivery = delivery->outer)
        delivery->publisherGone = true;
}

bool Publisher::CheckEnvironment() { return RunPass(checkedEnvironment_, &Subscriber::CheckEnvironment); }

bool Publisher::RegisterInterface() { return RunPass(registeredInterface_, &Subscriber::RegisterInterface); }

bool Publisher::Initialize() { return RunPass(initialized_, &Subscriber::Initialize); }

bool Publisher::RunPass(bool& flag, bool (Subscriber::*pass)())
{
    // Without a map the flag stays clear, so the pass can still run after a first subscription.
    if (flag || subscribers_ == nullptr)
        return false;
    // Set before any call, so a subscriber that starts the same pass again gets false instead of a
    // second round. It stays set when the pass stops early.
    flag = true;
    // A pass may subscribe others (a tool that makes its own helpers): walk the entries as they were.
    const std::vector<std::pair<EventKey, Entry>> entries(subscribers_->begin(), subscribers_->end());
    DeliveryScope scope(*this);
    for (const auto& [key, entry] : entries) {
        if (entry.subscriber == nullptr || !IsListed(key, entry.serial))
            continue;
        bool passed = (entry.subscriber->*pass)();
        // If the call destroyed the publisher, its own answer is returned, even true with entries
        // still uncalled.
        if (scope.PublisherGone() || !passed)
            return passed;
    }
    return true;
}

void Publisher::Subscribe(Subscriber* subscriber)
{
    if (subscriber == nullptr)
        return;
    if (subscribers_ == nullptr)
        subscribers_ = std::make_unique<SubscriberMap>();
    // Compares addresses only and gives the subscriber fresh serials below, so one that
    // resubscribes while handling an event is not offered that event again.
    Unsubscribe(subscriber);
    std::vector<EventKey> keys;
    subscriber->GetEventKeys(keys);
    // A subscriber without keys is still listed, under (0, 0), so that the start-up passes reach
    // it.
    if (keys.empty())
        keys.emplace_back(0, 0);
    // Keys are not checked for duplicates: a key named twice makes two entries.
    for (const EventKey& key : keys)
        subscribers_->emplace(key, Entry{subscriber, nextSerial_++});  // after the entries of an equal key
}

void Publisher::Unsubscribe(Subscriber* subscriber)
{
    if (subscribers_ == nullptr)
        return;
    std::erase_if(*subscribers_, [subscriber](const auto& entry) { return entry.second.subscriber == subscriber; });
}

void Publisher::UnsubscribeAll() { subscribers_.reset(); }

bool Publisher::IsSubscribed(const Subscriber* subscriber, const EventKey& key) const
{
    if (subscribers_ == nullptr)
        return false;
    auto [first, last] = subscribers_->equal_range(key);
    return std::any_of(first, last, [subscriber](const auto& entry) { return entry.second.subscriber == subscriber; });
}

bool Publisher::IsListed(const EventKey& key, uint64_t serial) const
{
    if (subscribers_ == nullptr)
        return false;
    auto [first, last] = subscribers_->equal_range(key);
    return std::any_of(first, last, [serial](const auto& entry) { return entry.second.serial == serial; });
}

bool Publisher::Publish(Event& event)
{
    if (subscribers_ == nullptr)
        return false;
    const EventKey key = event.GetKey();
    std::vector<std::pair<uint16_t, Entry>> listed;
    auto [first, last] = subscribers_->equal_range(key);
    // Priorities are read once, before any handler runs, so a change made by a handler counts from
    // the next event.
    for (auto entry = first; entry != last; ++entry)
        if (entry->second.subscriber != nullptr)
            listed.emplace_back(entry->second.subscriber->GetPriority(), entry->second);
    // Stability keeps the map's order within a priority: A, B and C with priorities 1, 5 and 5 are
    // called as B, C, A.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    DeliveryScope scope(*this);
    for (const auto& [priority, entry] : listed) {
        // One unsubscribed by an earlier handler of this event may be gone already, and another may
        // have been made in its place.
        if (!IsListed(key, entry.serial))
            continue;
        bool taken = entry.subscriber->Receive(event);
        if (taken || scope.PublisherGone())
            return taken;
    }
    return false;
}

}  // namespace morvaine
