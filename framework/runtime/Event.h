// What a publisher hands to its subscribers: a key that says what kind of event it is, and the object
// that raised it (or waits for its reply), if any. Events are made on the stack of whoever posts them
// and end when the post returns; a subscriber that keeps data of an event copies them.
#pragma once

#include "framework/runtime/EventKey.h"
#include "framework/runtime/Forward.h"

#include <memory>

namespace morvaine {

class Event {
public:
    explicit Event(const EventKey& key, Receiver* source = nullptr);
    Event(const Event& other) = default;
    Event& operator=(const Event& other) = default;
    virtual ~Event();

    const EventKey& GetKey() const { return key_; }
    Receiver* GetSource() const { return source_; }
    void SetSource(Receiver* source) { source_ = source; }

    // Hands the message to the source (nothing when there is none); the caller's reference is released
    // when Reply returns.
    void Reply(std::shared_ptr<Message> message) const;

private:
    Receiver* source_;
    EventKey key_;
};

}  // namespace morvaine
