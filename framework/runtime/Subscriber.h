// Whatever wants events from a publisher: it names the keys it wants and takes or declines each event
// offered. A virtual base of every subscriber kind, so that an object that is several kinds at once is
// one subscriber. Publishers never own their subscribers: the owner unsubscribes a subscriber before
// deleting it.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"

#include <cstdint>
#include <vector>

namespace morvaine {

class Subscriber {
public:
    virtual ~Subscriber();

    // Appends the keys of the events wanted; none means the single key (0, 0).
    virtual void GetEventKeys(std::vector<EventKey>& keys) const = 0;
    // True when the event is taken: the publisher offers it to nobody after this subscriber.
    virtual bool Receive(Event& event) = 0;
    // Higher priorities are offered events first; 0 unless set.
    virtual void SetPriority(uint16_t priority);
    virtual uint16_t GetPriority() const;
    // The start-up passes of the host (Publisher::CheckEnvironment ...); true unless a kind says more.
    virtual bool CheckEnvironment();
    virtual bool RegisterInterface();
    virtual bool Initialize();

protected:
    Subscriber() = default;
    Subscriber(const Subscriber& other) = default;
    Subscriber& operator=(const Subscriber& other) = default;

private:
    uint16_t priority_ = 0;
};

}  // namespace morvaine
